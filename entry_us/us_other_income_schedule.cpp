#include "us_other_income_schedule.h"

#include <array>

#include "us_income_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> us_other_income_rows() {
  const auto dbl = StoreForm::Double;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 45},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .us_row = pl::Months, .top = 405,
       .back_colour = 0x00808080},
      {.name = "OthInc", .caption = "Other Income ", .us_row = us::pl::OthInc, .store = dbl, .top = 1215},
      {.name = "CapInc", .caption = "Capital Income ", .us_row = us::pl::CapInc, .store = dbl, .top = 1575},
      {.name = "FEGains", .caption = "Foreign Exchange Gains", .us_row = us::pl::FEGains, .store = dbl, .top = 1935},
      {.name = "OthIncAdj", .caption = "Other Income Adjustment", .us_row = us::pl::OthIncAdj, .store = dbl,
       .top = 2295},
      {.name = "RealGain_PPE", .caption = "Realised gains-to PPE (O.A)", .us_row = us::pl::RealGain_PPE, .store = dbl,
       .top = 2655},
      {.name = "UnrealGain_SecTrad", .caption = "Unreal'd gains-Sec's for Trad.", .us_row = us::pl::UnrealGain_SecTrad,
       .store = dbl,
       .top = 3015},
      {.name = "RealGain_SecTrad", .caption = "Realised gains-Sec's for Trad.", .us_row = us::pl::RealGain_SecTrad,
       .store = dbl,
       .top = 3375},
      {.name = "RealGain_OthCA", .caption = "Realised gains-to Other CA", .us_row = us::pl::RealGain_OthCA,
       .store = dbl, .top = 3735},
      {.name = "RealGain_Inv", .caption = "Realised gains-to Invest. (OA)", .us_row = us::pl::RealGain_Inv,
       .store = dbl,
       .top = 4095},
      {.name = "TOInc", .caption = "Total Other Income", .kind = CellKind::Computed, .bold = true,
       .us_row = us::pl::Tot_OthInc,
       .store = dbl, .top = 4500},
  };
}

}  // namespace

frmOthInc_US::frmOthInc_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USIncomeSchedule(state, us_other_income_rows(), CloseSequence::Guarded, state.engine.StatPLArr, over,
                       Showing::Beside,
                       {.parent = &parent, .cell = StatPLUSParent::PLCell::OthInc, .total_row = kTOInc}) {
  setObjectName("frmOthInc_US");
  setWindowTitle("Other Income");
  grid().set_caption_width(3000);
  grid().set_first_column_left(3465);
  add_heading("lblContinuing", "From Continuing Operations:", 990);
  AdjustmentSwitches& s = state.engine.Switches;
  add_box(0, s.CapInc, kCapInc);
  add_box(1, s.FEGains, kFEGains);
  add_box(2, s.OthIncAdj, kOthIncAdj);
  add_box(3, s.ProfAsset, kRealGain_PPE);
  add_box(4, s.UnrealGain_SecTrad, kUnrealGain_SecTrad);
  add_box(5, s.RealGain_SecTrad, kRealGain_SecTrad);
  add_box(6, s.RealGain_OthCA, kRealGain_OthCA);
  add_box(7, s.RealGain_Inv, kRealGain_Inv);
  Load();
}

void frmOthInc_US::Calc_TotOtherIncome(int col) {
  std::array<int32_t, 9> lines{};
  for (int r = kOthInc; r <= kRealGain_Inv; ++r) lines[static_cast<size_t>(r - kOthInc)] = grid().amount(r, col);
  grid().set_amount(kTOInc, col, Sum_Lines(lines));
}

}  // namespace qv
