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
// The lines are the section us::pl::kDiscontinuedOperations
// (us_pl_sections.h): the grid shows them, below the year, through a
// StatementSectionModel over the company's document. While the analyst
// types, the column's results show what the section's rule makes of the
// typed figures.
//
// Close, when DataChanged is 1: the figures typed into each column go to
// the document, which stores them and works out the period's results and
// the P&L column they move (the P&L screen follows the document); the two
// switches and the allocation stored; DataChanged 0 and FileChanged 1.
// Nothing nobody typed is written. Otherwise nothing is stored.

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_section_schedule.h"

class QGroupBox;
class QRadioButton;

namespace qv {

class StatementSectionModel;

// The grid row that shows a line of the discontinued operations.
constexpr int Discontinued_Grid_Row(int16_t item) {
  return Section_Grid_Row(us::pl::kDiscontinuedOperations, item);
}

class frmDiscontOp : public USSectionSchedule {
  Q_OBJECT

 public:
  frmDiscontOp(AppState& state, StatPLUSParent& parent, QWidget* over);

  static constexpr int kYear = 0;
  static constexpr int kGrossInc = Discontinued_Grid_Row(us::pl::GrossIncome);
  static constexpr int kIncTax = Discontinued_Grid_Row(us::pl::TaxGrossInc);
  static constexpr int kNetInc = Discontinued_Grid_Row(us::pl::NetGrossIncome);
  static constexpr int kGrossGain = Discontinued_Grid_Row(us::pl::GrossGainSaleDiscOper);
  static constexpr int kGainTax = Discontinued_Grid_Row(us::pl::TaxGrossGainSaleDiscOper);
  static constexpr int kNetGain = Discontinued_Grid_Row(us::pl::NetGainSaleDiscOper);
  static constexpr int kTotOthIncDiscontOp = Discontinued_Grid_Row(us::pl::TotOthIncDiscontOper);
  static constexpr int kGrossLoss = Discontinued_Grid_Row(us::pl::GrossLoss);
  static constexpr int kLossTax = Discontinued_Grid_Row(us::pl::TaxBen);
  static constexpr int kNetLoss = Discontinued_Grid_Row(us::pl::NetLoss);
  static constexpr int kLossSale = Discontinued_Grid_Row(us::pl::GrossLossSaleDiscOper);
  static constexpr int kSaleTax = Discontinued_Grid_Row(us::pl::TaxBenLossSaleDiscOper);
  static constexpr int kNetSaleLoss = Discontinued_Grid_Row(us::pl::NetLossSaleDiscOper);
  static constexpr int kTermBen = Discontinued_Grid_Row(us::pl::TerminBenefit);
  static constexpr int kTotOthExpDiscontOp = Discontinued_Grid_Row(us::pl::TotOthExpDiscOper);
  static constexpr int kNetOthIncDiscontOp = Discontinued_Grid_Row(us::pl::NetOthIncDiscOper);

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
