#pragma once
// frmPrepaidPen_US, "Defined Benefit & Post Retirement Benefit": the
// defined-benefit and post-retirement block of the US balance sheet (rows
// 176-195, prepaid_pension.h), shown modally by the four US balance-sheet
// section screens. One column of 15 cells per shown period: the year, the
// four plan components and their total, "Less : -" the four obligations and
// their total, the net prepayment before plan assets, the plan assets at
// fair value and the two results, the prepaid pension cost and the employee
// compensation and benefits.
//
// chkNetPrepay carries the switch PrepaidPension; two frames choose where
// the results go (PrepaidAlloc_Stat: 0 "Current Asset", 1 "Other Assets";
// EmpCompAlloc_Stat: 0 "Current Liabilities", 1 "Other Liabilities"). The
// box and the options are disabled while the adjustments are locked; any
// change the analyst makes to them, like every key in an input cell and
// every recomputation, marks DataChanged.
//
// The cells show the lines of us::bs::kPension through a model over the
// company's document; a figure typed is held in an open edit of the document
// as its cell is left, and the totals and results show what committing the
// edit would leave (DocumentEdit::preview, the section's rule
// US_Pension_Totals).
//
// Close, the only way out: a cell holding refused text beeps, takes the
// focus and keeps the dialog open. Otherwise, only with DataChanged 1, every
// shown column is recomputed for the screen (a sum beyond 32 bits keeps the
// dialog open), then each hands the document only the figures typed into
// it; the document works out the block's totals and results, and the
// schedule hands it the two results for the sections chosen (0 for the
// other section of the side) where they differ from what the sections
// hold: the document works out the sections' totals and the summary's, which
// their screens show. Then, edited or not, the three switches are stored
// and the state of chkNetPrepay is handed back to the opener named by
// CurScrn. Close changes no flag and runs no recalculation: the opener
// commits under the system's rule.

#include <cstdint>
#include <functional>

#include "balance_sheet_schedule.h"
#include "prepaid_pension.h"
#include "section_binding.h"
#include "us_balance_sections.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace qv {

class frmPrepaidPen_US : public BalanceSheetSchedule {
  Q_OBJECT

 public:
  // CurScrn names the opener: 0 current assets, 1 other assets, 2 current
  // liabilities, 3 other liabilities; any other value gets nothing back.
  frmPrepaidPen_US(AppState& state, int16_t CurScrn, QWidget* parent = nullptr);

  enum Row : int {
    kYear, kAnnParAsset, kUnrecogPriorServCost, kUnrecogNetOblig, kUnrecogNetLoss, kTotal1, kPVBenOblig,
    kPVPostRetOblig, kUnrecogNetBen, kUnrecogNetGain, kTotal2, kNetPrepay, kPlanAssetFairVal, kPrepaidPen,
    kEmpCompBen
  };

  int16_t CurScrn() const { return CurScrn_; }
  // The opener sets it from its own box of PrepaidPension after the load.
  QCheckBox* chkNetPrepay() const { return chkNetPrepay_; }
  QRadioButton* optPrepaidPenStat(int index) const { return optPrepaidPenStat_[index]; }
  QRadioButton* OptEmpCompBenStat(int index) const { return OptEmpCompBenStat_[index]; }
  QGroupBox* PrepaidFrame() const { return prepaidFrame_; }
  QGroupBox* EmpCompFrame() const { return empCompFrame_; }
  QLabel* lblLess() const { return lblLess_; }

  // Receives the state of chkNetPrepay when Close hands it back.
  void set_box_return(std::function<void(bool ticked)> hand_back) { hand_back_ = std::move(hand_back); }

  // Totals and results of column k (from 0) from its inputs; DataChanged :=
  // 1. Raises 6 (no cell changed) when a sum leaves 32 bits.
  void Calc_PrepaidPen_Details(int k);
  bool cmdClose_Click() override;

 protected:
  void recompute_column(int col) override { Calc_PrepaidPen_Details(col); }
  void display() override;

 private:
  void Display_PrepaidPen_Status();
  void Save_PrepaidPen_Status();
  // Column k's typed figures to the document, then the two results into
  // the sections chosen.
  void Store_PrepaidPen_Column(int k, int16_t period, bool other_assets, bool other_liabilities);

  int16_t CurScrn_;
  std::function<void(bool)> hand_back_;
  QCheckBox* chkNetPrepay_;
  QGroupBox* prepaidFrame_;
  QGroupBox* empCompFrame_;
  QRadioButton* optPrepaidPenStat_[2];
  QRadioButton* OptEmpCompBenStat_[2];
  QLabel* lblLess_;
  ShownSection section_{Statement::BalanceSheet, us::bs::kPension, us::bs::kItems};
};

// The openers' side of the handshake: shows the schedule modally for opener
// CurScrn with chkNetPrepay set from the opener's box, and returns the box
// state Close handed back (the opener's own state when nothing came back).
bool Open_PrepaidPen_US(AppState& state, int16_t CurScrn, bool opener_box, QWidget* parent);

}  // namespace qv
