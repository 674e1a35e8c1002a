#pragma once
// frmY1NCA, "Non-Current Assets": the non-current assets of the shown
// periods, one column of 17 cells each. The net amounts of the five paired
// asset schedules and of the other non-current assets schedule (BSArr rows
// 33, 39, 45, 51, 57, 67) are shown read-only beside the buttons that open
// those schedules, and are stored by the schedules, never here; gross plant
// less its provision for depreciation gives the net plant; the total is row
// 82. Two switch boxes: the provision for depreciation, which switches the
// three depreciation adjustments together after asking (depreciation_box.h),
// and construction in progress. Shown modally by the balance sheet summary;
// the lines are aus::bs::kNonCurrentAssets, shown over the company's document
// (aus_balance_section.h).

#include <array>

#include "aus_balance_section.h"
#include "balance_sheet_parents.h"

class QCheckBox;

namespace qv {

class frmY1NCA : public AusBalanceSheetSection, public GridSectionParent<NonCurrentAssetsParent> {
  Q_OBJECT

 public:
  frmY1NCA(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkProvDep() { return chkProvDep_; }
  QCheckBox* chkConsIP() { return chkConsIP_; }
  QPushButton* cmdBttn(int index) { return cmdBttn_.at(static_cast<size_t>(index)); }

  // PPENet := PPE - ProvDep and the total of column i; DataChanged := 1.
  void Calc_TNCA_Details(int i) { work_out_column(i); }
  // The boxes from their switches, and whether they may be used: both not
  // while the adjustments are locked, chkProvDep also not while the first
  // asset record carries its roll-over mark.
  void Display_NCA_Status();
  // cmdBttn(index): 0-4 the paired asset schedule of kind index + 1, 5 the
  // other non-current assets; the cells they feed are not recomputed here.
  void cmdBttn_Click(int index);
  // The depreciation box pressed (mouse or keyboard).
  void chkProvDep_Press();

 protected:
  void display() override;
  void recompute_column(int col) override { Calc_TNCA_Details(col); }
  void finish_close() override;

 private:
  QCheckBox* chkProvDep_;
  QCheckBox* chkConsIP_;
  std::array<QPushButton*, 6> cmdBttn_{};
};

}  // namespace qv
