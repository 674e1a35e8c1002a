#include "wacc_layout.h"

#include <string_view>

#include "clear_label.h"

namespace qv {

using namespace layout;

namespace {

constexpr std::string_view kLabels = "Load_WACC_Labels";

// The items between the rates keep the " " caption of Clear_Label and hold a
// blank cell.
constexpr Row blank(int16_t item) { return none(item).with_cell(" "); }

constexpr Row kRows[] = {
    text(1, "RiskFree Rate %", kLabels),
    text(2, "Market Return %", kLabels),
    text(3, "Risk Index %", kLabels),
    blank(4),
    text(5, "COST OF EQUITY", kLabels),
    blank(6),
    text(7, "Int. % Debt", kLabels),
    text(8, "Tax % Int", kLabels),
    blank(9),
    text(10, "COST OF DEBT", kLabels),
    blank(11),
    text(12, "Target Debt", kLabels),
    blank(13),
    text(14, "*WACC", kLabels),
    rule(15, kDoubleRule),
};

constexpr Layout kLayout{kWACCRows, kRows};

}  // namespace

const Layout& WACC_Layout() { return kLayout; }

void Initialise_WACC_Details(AppState& state) {
  EngineState& e = state.engine;
  check_shape(kLayout, e.WACC_Arr);
  check_shape(kLayout, e.WACC_Labels);
  Clear_Label(e.WACC_Labels, kWACCRows);
  Load_WACC_Labels(state);
  write_cells(kLayout, e.WACC_Arr);
}

void Load_WACC_Labels(AppState& state) { write_captions(kLayout, kLabels, state.engine.WACC_Labels); }

}  // namespace qv
