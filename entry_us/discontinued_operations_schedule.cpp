#include "discontinued_operations_schedule.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "adjustment_commands.h"
#include "company_document.h"
#include "number_format.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "us_rows.h"
#include "year_column_binding.h"

namespace qv {
namespace {

// The grid rows of the section with the screen's design: the year heading
// "YEAR" and each line at its own top (twips).
std::vector<GridRow> discontinued_operations_rows() {
  static constexpr int kDiscontinuedTops[] = {0,    675,  990,  1305, 1620, 1935, 2250, 2610, 3105,
                                              3420, 3735, 4050, 4365, 4680, 4995, 5310, 5625};
  return Period_Schedule_Grid_Rows(us::pl::kDiscontinuedOperations, false, "YEAR", kDiscontinuedTops);
}

}  // namespace

frmDiscontOp::frmDiscontOp(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USSectionSchedule(state, us::pl::kDiscontinuedOperations, discontinued_operations_rows(), CloseSequence::Guarded,
                        over, Showing::Beside, parent) {
  set_design("frmDiscontOp", "Discontinued Operations Income (Loss)", 3150, 3615);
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

void frmDiscontOp::Calc_DiscontOp_Details(int col) { section_.show_worked_out(grid(), col); }

bool frmDiscontOp::cmdClose_Click() {
  storing_ = state().company.DataChanged == 1 || grid().has_typing();
  return USIncomeSchedule::cmdClose_Click();
}

void frmDiscontOp::finish_close() {
  if (storing_) state().engine.Switches.DiscontOperAlloc = option_[0]->isChecked() ? 0 : 1;
}

}  // namespace qv
