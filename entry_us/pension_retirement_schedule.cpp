#include "pension_retirement_schedule.h"

#include <array>

#include <QRadioButton>

#include "adjustment_commands.h"
#include "allocation_options.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> pension_retirement_rows() {
  const auto amount = StoreForm::Double;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading},
      {.name = "ServCost", .caption = "Service Cost", .us_row = us::pl::ServiceCost_PR, .store = amount},
      {.name = "IntProjBenOblig", .caption = "Interest Proj. Benefit Obligations", .us_row = us::pl::ProjBenObligInt,
       .store = amount},
      {.name = "UnrecPriorServCost", .caption = "Amort. Unrec. Prior Service Cost",
       .us_row = us::pl::UnrecPriorSerCostAmort, .store = amount},
      {.name = "UnrecGains", .caption = "Amort. Unrec. Gains (Losses)", .us_row = us::pl::UnrecGainsAmort,
       .store = amount},
      {.name = "UnrecPriorNetOblig", .caption = "Amort. Unrec. Prior Net Oblig.",
       .us_row = us::pl::UnrecPriorNetObligAmort, .store = amount},
      {.name = "Total1", .caption = "", .kind = CellKind::Computed, .bold = true, .us_row = us::pl::TotPenRetCosts,
       .store = amount},
      {.name = "RetPlanAsset", .caption = "Less Actual Return Plan Assets", .us_row = us::pl::PlanAssetRet,
       .store = amount},
      {.name = "NetPenRetCost", .caption = "Net Pension && Retire. Cost", .kind = CellKind::Computed, .bold = true,
       .us_row = us::pl::NetPenRetCosts, .store = amount},
  };
}

}  // namespace

frmPenRet_US::frmPenRet_US(AppState& state, ExpenseParent& /*parent*/, QWidget* over)
    : USExpenseSchedule(state, pension_retirement_rows(), CloseSequence::Plain, us::pl::kPensionRetirement, over) {
  setObjectName("frmPenRet_US");
  setWindowTitle("Pension & Retirement Costs");
  grid().set_caption_width(3150);
  grid().set_first_column_left(3285);
  frame_ = new AllocationOptions("Allocate Net Pension && Retirement Cost to...", "Option1", "Variable Expenses",
                                 "Fixed Expenses", this);
  frame_->setObjectName("Frame1");
  // Any choice the analyst makes marks the screen edited.
  frame_->pressed = [this] { this->state().company.DataChanged = 1; };
  add_below_grid(frame_);
  grid().add_trailing_control(Option1(0));
  grid().add_trailing_control(Option1(1));
  Load();
  frame_->show_switch(state.engine.Switches.PenRetAlloc);
  // The allocation belongs to the locked set.
  frame_->setEnabled(!is_true(Is_Adjustment_Locked(state.company)));
}

QRadioButton* frmPenRet_US::Option1(int index) const { return frame_->option(index); }

void frmPenRet_US::finish_close() { state().engine.Switches.PenRetAlloc = frame_->value(); }

}  // namespace qv
