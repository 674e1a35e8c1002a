#pragma once
// frmCOGS_US, "Cost of Goods Sold": the fixed cost of sales, the depreciation
// and amortisation charged to cost of sales and ten cost lines named by the
// analyst (StatPLArr us::pl::FCS to us::pl::Costs10), and their total
// (us::pl::TotCOS), for the shown periods. Beside the depreciation line the box of the statutory
// depreciation trio showing DepExp_COGS, and "..." (Command2).
//
// Opened modally from the expenses summary; its columns are built and filled
// when it is first shown, once per opening. Its Close, only when
// DataChanged is 1, hands the document the figures typed into each shown
// column (the document works out the total, which the summary's COGS cell
// follows) and stores the box; every Close leaves DataChanged 0 and
// FileChanged 1.

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

namespace qv {

// The grid row that shows a line of the section.
constexpr int Cost_Of_Sales_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kCostOfSales, item) + 1; }

class frmCOGS_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmCOGS_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links = {});

  // The grid's rows: the year and the months, then the section's lines in their order.
  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kFCOS = Cost_Of_Sales_Grid_Row(us::pl::FCS);
  static constexpr int kDepExp = Cost_Of_Sales_Grid_Row(us::pl::DepCOS);
  static constexpr int kCost1 = Cost_Of_Sales_Grid_Row(us::pl::Costs1);
  static constexpr int kCost2 = Cost_Of_Sales_Grid_Row(us::pl::Costs2);
  static constexpr int kCost3 = Cost_Of_Sales_Grid_Row(us::pl::Costs3);
  static constexpr int kCost4 = Cost_Of_Sales_Grid_Row(us::pl::Costs4);
  static constexpr int kCost5 = Cost_Of_Sales_Grid_Row(us::pl::Costs5);
  static constexpr int kCost6 = Cost_Of_Sales_Grid_Row(us::pl::Costs6);
  static constexpr int kCost7 = Cost_Of_Sales_Grid_Row(us::pl::Costs7);
  static constexpr int kCost8 = Cost_Of_Sales_Grid_Row(us::pl::Costs8);
  static constexpr int kCost9 = Cost_Of_Sales_Grid_Row(us::pl::Costs9);
  static constexpr int kCost10 = Cost_Of_Sales_Grid_Row(us::pl::Costs10);
  static constexpr int kTotCOGS = Cost_Of_Sales_Grid_Row(us::pl::TotCOS);

  QToolButton* Command2() const { return depreciation_info(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void store_column(int col, int16_t period) override;
  void finish_close() override;

 private:
  bool loaded_ = false;
};

}  // namespace qv
