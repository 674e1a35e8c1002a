#pragma once
// frmY1NCA_US, "Other Assets": the other (non-current) assets of a US
// company for the shown periods, one column of 20 cells each. The net
// amounts of the five paired asset schedules (BSArr 36, 40, 44, 48, 52) and
// of the other non-current assets (61, frmCOGS's use 2) stand read-only
// beside the buttons cmdBttn(0-5) that open those schedules and are stored
// by them, never here; the prepaid pension (63) beside cmdBttn(6), the
// pension schedule; ten typed lines; net property, plant and equipment
// (67 = 65 - 66) and the total (77) worked out. Five switch boxes
// chkBox(0-4): PrepaidPension, ProvDep, ConsIP, OthDefDebit_NCA and
// UnearnInc_NCA. chkBox(1) is the depreciation box (depreciation_box.h): a
// press asks and switches the depreciation trio at once, and after a
// switch-on every box shows its switch again.
//
// The section's lines are us::bs::kOtherAssets (us_balance_sections.h): the
// grid shows them through a StatementSectionModel over the company's
// document. While the analyst types, the column's net and total show what
// the section's rule makes of the typed figures. Shown modally by the US
// summary (CmdBttn(1)). Close hands the figures typed into each shown
// column to the document, which stores them and works out the net and the
// total of the period, stores the boxes, writes the summary's TNCA from its
// total and TCA from BSArr us::bs::TCA, and sets DataChanged. The schedules
// hand their figures to the document, and the section shows what it works
// out.

#include <array>

#include "balance_sheet_parents.h"
#include "us_balance_section.h"
#include "us_rows.h"

class QCheckBox;

namespace qv {

class frmY1NCA_US : public UsBalanceSheetSection, public GridSectionParent<NonCurrentAssetsParent> {
  Q_OBJECT

 public:
  frmY1NCA_US(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdBttn(int index) { return cmdBttn_.at(static_cast<size_t>(index)); }

  // PPENet := PPE - ProvDep and TNCA := the 16 lines of column i (from 0),
  // the net counted, PPE and ProvDep not; DataChanged := 1.
  void Calc_TNCA_Details(int i) { work_out_column(i); }
  // The boxes from their switches, and whether they may be used: none while
  // the adjustments are locked, chkBox(1) also not while the first asset
  // record carries its roll-over mark.
  void Display_NCA_Status();
  // cmdBttn(index): 0-4 the paired asset schedule of kind index + 1, 5 the
  // other non-current assets (then every column worked out), 6 the pension
  // schedule.
  void cmdBttn_Click(int index);
  // The depreciation box pressed (mouse or keyboard).
  void chkProvDep_Press();

 protected:
  void display() override;
  void recompute_column(int col) override { Calc_TNCA_Details(col); }
  void finish_close() override;

 private:
  std::array<QCheckBox*, 5> chkBox_{};
  std::array<QPushButton*, 7> cmdBttn_{};
};

}  // namespace qv
