#pragma once
// frmCOGS: one small schedule of three lines and a total per shown period,
// serving four items chosen by CurrScrn before it opens:
//   0 cost of goods sold (Australian expenses schedule),
//   1 net non-operating expenses (Australian expenses schedule, or the US
//     expenses screen),
//   2 other non-current assets (US other-assets section),
//   3 net cumulative effect of accounting changes (US statutory P&L).
// The use decides the captions, the section shown (aus::pl::kCostOfGoodsSold,
// the layout's kNonOperatingExpenses, us::bs::kOtherNonCurrentAssets,
// us::pl::kCumulativeEffect) and the extra controls. Each use shows its
// section through a model over the company's document; while the analyst
// types, the total shows the section's rule over the cells. Its Close hands
// the document only the figures typed into a column, and the document works
// out the total and what counts it: the P&L column (the P&L screen follows
// the document; the expenses schedule shows the totals as the table holds
// them once this closes) or the other assets' total. The US expenses
// screen's net non-operating expenses are shown the document's total. Use 0
// carries the switch box of the depreciation trio (DepExp_COGS, DepExp_OC,
// ProvDep), use 3 the choice of where the cumulative effect is allocated.

#include <cstdint>

#include "section_binding.h"
#include "year_column_dialog.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QToolButton;

namespace qv {

class frmCOGS : public YearColumnDialog {
  Q_OBJECT

 public:
  // `parent`: the grid of the opening screen, whose cells by name take the
  // total (use 1 in the US layout: NonOpCost; uses 0, 2, 3 and the
  // Australian 1 write none). `window_edit`: the edit of the statement
  // window the schedule is opened from (the P&L screen's), which the figures
  // typed go to and whose lines of the section the Close commits; none: the
  // schedule's own.
  frmCOGS(AppState& state, int16_t CurrScrn, YearColumnGrid& parent, DocumentEdit* window_edit = nullptr);

  enum Row : int { kYear, kVCOS, kFCOS, kDepAmort, kTotCOGS };

  int16_t CurrScrn() const { return CurrScrn_; }
  QCheckBox* chkDepExp() { return chkDepExp_; }
  QToolButton* Command2() { return Command2_; }
  QGroupBox* Frame1() { return Frame1_; }
  QRadioButton* Option1(int index) { return index == 0 ? optEbit_ : optNonOp_; }

  void Display_Schedule_Details();
  void Display_Schedule_Status();
  void Calc_TotCOGS(int col);
  void Save_Schedule_Details(int col, int16_t period);
  // The trio box pressed (mouse or keyboard): asks, then sets the switches.
  void chkDepExp_Press();
  void Command2_Click();

 protected:
  void display() override { Display_Schedule_Details(); }
  void recompute_column(int col) override { Calc_TotCOGS(col); }
  void store_column(int col, int16_t period) override { Save_Schedule_Details(col + 1, period); }
  void finish_close() override;

 private:
  void Set_Schedule_Captions();
  // The statement item a grid row shows (0: none), and the grid row of an
  // item (-1: none).
  int item_of_row(int row) const;
  int row_of_item(int16_t item) const;

  int16_t CurrScrn_;
  YearColumnGrid& parent_;
  QCheckBox* chkDepExp_ = nullptr;
  QToolButton* Command2_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QRadioButton* optEbit_ = nullptr;
  QRadioButton* optNonOp_ = nullptr;
  // The use's section shown through the company's document.
  ShownSection section_;
};

}  // namespace qv
