#pragma once
// frmOthCost_US, "OTHER EXPENSES": the other expenses from continuing
// operations of the shown periods (StatPLArr us::pl::RestructCost to
// us::pl::WOFurExp: restructuring costs, other expenses, foreign exchange
// loss, revaluation decrements and the write-offs of research and
// development, of other projects and capital and of further expenditure) and
// their total (us::pl::TotOthExpContOper). The periods' headings
// and months are shown as stored.
//
// Five switch boxes beside the lines (chkBox(0) to (4): FE_Losses_PL,
// Rev_Decr_PL, RD_WO, Oth_Proj_WO, WOExp) are disabled while the adjustments
// are locked; the box of a write-off whose capitalised-expenditure record is
// rolled over stays disabled, until the capitalisation dialog's method
// "None" frees it (not while locked). A change of a box marks DataChanged.
//
// Storing a column also writes the three write-offs into the write-off
// amounts (WO_CapExp) of CapExp_RESDEV, CapExp_CAPEXP and CapExp_FUREXP.
// "..." on each write-off line (InfoBttn(2) to (4)) stores every shown
// column (the figures typed go to the document, which works out the total;
// no switch, no flag) and shows the capitalisation dialog on that item;
// nothing follows its close.
//
// Opened modally from the expenses summary. Its Close, only when
// DataChanged is 1, stores every shown column (the summary's OC cell follows
// the document's total) and stores the boxes, then DataChanged := 0 and
// FileChanged := 1; otherwise it stores nothing.

#include <array>

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

class QLabel;

namespace qv {

// The grid row that shows a line of the section.
constexpr int Other_Expenses_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kOtherExpenses, item) + 1; }

class frmOthCost_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmOthCost_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links = {});

  // The grid's rows: the year and the months, then the section's lines.
  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kRestruct = Other_Expenses_Grid_Row(us::pl::RestructCost);
  static constexpr int kOthExp = Other_Expenses_Grid_Row(us::pl::OthExpense);
  static constexpr int kForExLoss = Other_Expenses_Grid_Row(us::pl::FE_Losses_PL);
  static constexpr int kRevalDecr = Other_Expenses_Grid_Row(us::pl::Rev_Decr_PL);
  static constexpr int kResDevWO = Other_Expenses_Grid_Row(us::pl::RD_WO);
  static constexpr int kOthProjWO = Other_Expenses_Grid_Row(us::pl::Oth_Proj_WO);
  static constexpr int kWOExp = Other_Expenses_Grid_Row(us::pl::WOFurExp);
  static constexpr int kTOC = Other_Expenses_Grid_Row(us::pl::TotOthExpContOper);

  // chkBox(0) to chkBox(4); InfoBttn(2) to InfoBttn(4) (nullptr otherwise).
  QCheckBox* chkBox(int index) const;
  QToolButton* InfoBttn(int index) const;
  QLabel* heading() const { return heading_; }

  // The boxes from their switches, with their enabling.
  void Display_OthCost_Status();
  // Column col (from 1) into StatPLArr of the period, the write-offs into
  // the capitalised-expenditure records.
  void Save_OthCost_Details(int col, int16_t period);
  // "..." of a write-off line, index 2 to 4.
  void InfoBttn_Click(int index);

 protected:
  void store_column(int col, int16_t period) override { Save_OthCost_Details(col + 1, period); }

 private:
  // The box of write-off item 1 to 3 may be switched again.
  void enable_schedule_box(int16_t box);

  std::array<QCheckBox*, 5> chkBox_{};
  std::array<QToolButton*, 3> InfoBttn_{};
  QLabel* heading_;
};

}  // namespace qv
