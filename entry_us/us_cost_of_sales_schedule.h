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

#include "us_expense_schedule.h"

namespace qv {

class frmCOGS_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmCOGS_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links = {});

  enum Row : int {
    kYear, kMonth, kFCOS, kDepExp, kCost1, kCost2, kCost3, kCost4, kCost5, kCost6, kCost7, kCost8, kCost9, kCost10,
    kTotCOGS
  };

  QToolButton* Command2() const { return depreciation_info(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void store_column(int col, int16_t period) override;
  void finish_close() override;

 private:
  bool loaded_ = false;
};

}  // namespace qv
