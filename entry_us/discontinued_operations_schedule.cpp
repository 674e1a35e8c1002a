#include "discontinued_operations_schedule.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "adjustment_commands.h"
#include "us_income_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> discontinued_operations_rows() {
  const auto computed = CellKind::Computed;
  const auto dbl = StoreForm::Double;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 0},
      {.name = "GrossInc", .caption = "Gross Income", .us_row = us::pl::GrossIncome, .store = dbl, .top = 675},
      {.name = "IncTax", .caption = "Less Tax", .us_row = us::pl::TaxGrossInc, .store = dbl, .top = 990},
      {.name = "NetInc", .caption = "Net Income", .kind = computed, .bold = true, .us_row = us::pl::NetGrossIncome,
       .store = dbl,
       .top = 1305},
      {.name = "GrossGain", .caption = "Gross gain sale discont.oper's.", .us_row = us::pl::GrossGainSaleDiscOper,
       .store = dbl, .top = 1620},
      {.name = "GainTax", .caption = "Less Tax ", .us_row = us::pl::TaxGrossGainSaleDiscOper, .store = dbl,
       .top = 1935},
      {.name = "NetGain", .caption = "Net gain sale of discont. oper's.", .kind = computed, .bold = true,
       .us_row = us::pl::NetGainSaleDiscOper, .store = dbl, .top = 2250},
      {.name = "TotOthIncDiscontOp", .caption = "Tot.Oth.Inc. Discont.Oper's.", .kind = computed, .bold = true,
       .us_row = us::pl::TotOthIncDiscontOper, .store = dbl, .top = 2610},
      {.name = "GrossLoss", .caption = "Gross Loss", .us_row = us::pl::GrossLoss, .store = dbl, .top = 3105},
      {.name = "LossTax", .caption = "Less Tax benefit", .us_row = us::pl::TaxBen, .store = dbl, .top = 3420},
      {.name = "NetLoss", .caption = "Net Loss", .kind = computed, .bold = true, .us_row = us::pl::NetLoss,
       .store = dbl,
       .top = 3735},
      {.name = "LossSale", .caption = "Gross loss sale discont.oper's.", .us_row = us::pl::GrossLossSaleDiscOper,
       .store = dbl, .top = 4050},
      {.name = "SaleTax", .caption = "Less Tax benefit", .us_row = us::pl::TaxBenLossSaleDiscOper, .store = dbl,
       .top = 4365},
      {.name = "NetSaleLoss", .caption = "Net Loss sale discont. oper's.", .kind = computed, .bold = true,
       .us_row = us::pl::NetLossSaleDiscOper, .store = dbl, .top = 4680},
      {.name = "TermBen", .caption = "Termination Benefits", .us_row = us::pl::TerminBenefit, .store = dbl,
       .top = 4995},
      {.name = "TotOthExpDiscontOp", .caption = "Tot.Oth.Loss Discont.Oper's.", .kind = computed, .bold = true,
       .us_row = us::pl::TotOthExpDiscOper, .store = dbl, .top = 5310},
      {.name = "NetOthIncDiscontOp", .caption = "Net Oth.Inc.(Loss)Disc.Oper", .kind = computed, .bold = true,
       .us_row = us::pl::NetOthIncDiscOper, .store = dbl, .top = 5625},
  };
}

}  // namespace

frmDiscontOp::frmDiscontOp(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USIncomeSchedule(state, discontinued_operations_rows(), CloseSequence::Guarded, state.engine.StatPLArr, over,
                       Showing::Beside,
                       {.parent = &parent,
                        .cell = StatPLUSParent::PLCell::DiscontOpInc,
                        .total_row = kNetOthIncDiscontOp,
                        .plain_digits = true}) {
  setObjectName("frmDiscontOp");
  setWindowTitle("Discontinued Operations Income (Loss)");
  grid().set_caption_width(3150);
  grid().set_first_column_left(3615);
  add_heading("lblDiscontOp", "Discontinued Operations", 270);
  add_heading("lblIncome", "Income :", 495);
  add_heading("lblExpenses", "Less Expenses :", 2925);
  AdjustmentSwitches& s = state.engine.Switches;
  add_box(0, s.GrssGainSaleDiscOper, kGrossGain);
  add_box(1, s.GrssLossSaleDiscOper, kLossSale);

  // The allocation frame below the grid, "&Close" to its right.
  Frame1_ = new QGroupBox("Allocate Net Oth.Inc.(Loss) Disc.Oper to...", this);
  Frame1_->setObjectName("Frame1");
  option_[0] = new QRadioButton("Include in E.B.I.T", Frame1_);
  option_[0]->setObjectName("Option1_0");
  option_[1] = new QRadioButton("Include in Non Op. Expenses", Frame1_);
  option_[1]->setObjectName("Option1_1");
  auto* options = new QHBoxLayout(Frame1_);
  for (QRadioButton* b : option_) {
    options->addWidget(b);
    grid().add_trailing_control(b);
    // The analyst's choice is an edit: Close stores it.
    connect(b, &QRadioButton::clicked, this, [this] { this->state().company.DataChanged = 1; });
  }
  if (auto* dialog_layout = qobject_cast<QBoxLayout*>(layout())) {
    dialog_layout->removeWidget(close_button());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame1_);
    bottom->addStretch(1);
    bottom->addWidget(close_button(), 0, Qt::AlignBottom);
    dialog_layout->addLayout(bottom);
  }
  (state.engine.Switches.DiscontOperAlloc != 0 ? option_[1] : option_[0])->setChecked(true);
  Load();
  // The allocation is one of the locked switches: it follows the lock like the boxes.
  Frame1_->setEnabled(!is_true(Is_Adjustment_Locked(state.company)));
}

void frmDiscontOp::Calc_DiscontOp_Details(int col) {
  YearColumnGrid& g = grid();
  const DiscontOpTotals t = Discont_Op_Totals({.GrossInc = g.amount(kGrossInc, col),
                                               .IncTax = g.amount(kIncTax, col),
                                               .GrossGain = g.amount(kGrossGain, col),
                                               .GainTax = g.amount(kGainTax, col),
                                               .GrossLoss = g.amount(kGrossLoss, col),
                                               .LossTax = g.amount(kLossTax, col),
                                               .LossSale = g.amount(kLossSale, col),
                                               .SaleTax = g.amount(kSaleTax, col),
                                               .TermBen = g.amount(kTermBen, col)});
  g.set_amount(kNetInc, col, t.NetInc);
  g.set_amount(kNetGain, col, t.NetGain);
  g.set_amount(kTotOthIncDiscontOp, col, t.TotOthIncDiscontOp);
  g.set_amount(kNetLoss, col, t.NetLoss);
  g.set_amount(kNetSaleLoss, col, t.NetSaleLoss);
  g.set_amount(kTotOthExpDiscontOp, col, t.TotOthExpDiscontOp);
  g.set_amount(kNetOthIncDiscontOp, col, t.NetOthIncDiscontOp);
}

bool frmDiscontOp::cmdClose_Click() {
  storing_ = state().company.DataChanged == 1;
  return USIncomeSchedule::cmdClose_Click();
}

void frmDiscontOp::finish_close() {
  if (storing_) state().engine.Switches.DiscontOperAlloc = option_[0]->isChecked() ? 0 : 1;
}

}  // namespace qv
