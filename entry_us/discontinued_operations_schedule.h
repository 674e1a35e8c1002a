#pragma once
// frmDiscontOp, "Discontinued Operations Income (Loss)": the income side
// (gross income and its tax, gross gain on sale and its tax) and the expense
// side (gross loss and its tax benefit, gross loss on sale and its tax
// benefit, termination benefits) of a US company's discontinued operations
// per shown period, with the seven results down to the net other income
// (loss) (StatPLArr us::pl::GrossIncome to us::pl::NetOthIncDiscOper); the
// switch boxes of the two sale lines (GrssGainSaleDiscOper,
// GrssLossSaleDiscOper); and the frame "Allocate Net Oth.Inc.(Loss) Disc.Oper
// to..." whose two options hold DiscontOperAlloc (0 "Include in E.B.I.T", 1
// "Include in Non Op. Expenses"). Shown beside the P&L screen (its
// "Discont.Oper's Inc.") with the main window disabled until it closes. Enter
// and recomputing are no edit; choosing an option is. The options, like the
// boxes, are disabled while the adjustments are locked.
//
// Close, when DataChanged is 1: each column recomputed and stored, its net
// put into the P&L screen's DiscontOpInc cell as plain digits and that
// column recomputed; the two switches and the allocation stored;
// DataChanged 0 and FileChanged 1. Otherwise nothing is stored.

#include "us_income_schedule.h"

class QGroupBox;
class QRadioButton;

namespace qv {

class frmDiscontOp : public USIncomeSchedule {
  Q_OBJECT

 public:
  frmDiscontOp(AppState& state, StatPLUSParent& parent, QWidget* over);

  enum Row : int {
    kYear, kGrossInc, kIncTax, kNetInc, kGrossGain, kGainTax, kNetGain, kTotOthIncDiscontOp, kGrossLoss, kLossTax,
    kNetLoss, kLossSale, kSaleTax, kNetSaleLoss, kTermBen, kTotOthExpDiscontOp, kNetOthIncDiscontOp
  };

  QGroupBox* Frame1() const { return Frame1_; }
  QRadioButton* Option1(int index) const { return index == 0 ? option_[0] : option_[1]; }

  // The seven results of column col; 6 beyond 32 bits.
  void Calc_DiscontOp_Details(int col);

  bool cmdClose_Click() override;

 protected:
  void recompute_column(int col) override { Calc_DiscontOp_Details(col); }
  void finish_close() override;

 private:
  QGroupBox* Frame1_;
  QRadioButton* option_[2];
  bool storing_ = false;
};

}  // namespace qv
