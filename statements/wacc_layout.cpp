#include "wacc_layout.h"

#include <string_view>

#include "clear_label.h"

namespace qv {

using namespace layout;

namespace {

constexpr std::string_view kWACCLabels = "Load_WACC_Labels";

// The items between the rates keep the " " caption of Clear_Label and hold a
// blank cell.
constexpr Row blank(int16_t item) { return none(item).with_cell(" "); }

constexpr Row kWaccLayoutRows[] = {
    text(1, "RiskFree Rate %", kWACCLabels),
    text(2, "Market Return %", kWACCLabels),
    text(3, "Risk Index %", kWACCLabels),
    blank(4),
    text(5, "COST OF EQUITY", kWACCLabels),
    blank(6),
    text(7, "Int. % Debt", kWACCLabels),
    text(8, "Tax % Int", kWACCLabels),
    blank(9),
    text(10, "COST OF DEBT", kWACCLabels),
    blank(11),
    text(12, "Target Debt", kWACCLabels),
    blank(13),
    text(14, "*WACC", kWACCLabels),
    rule(15, kDoubleRule),
};

constexpr Layout kWaccLayout{kWACCRows, kWaccLayoutRows};

}  // namespace

const Layout& WACC_Layout() { return kWaccLayout; }

void Initialise_WACC_Details(AppState& state) {
  EngineState& e = state.engine;
  check_shape(kWaccLayout, e.WACC_Arr);
  check_shape(kWaccLayout, e.WACC_Labels);
  Clear_Label(e.WACC_Labels, kWACCRows);
  Load_WACC_Labels(state);
  write_cells(kWaccLayout, e.WACC_Arr);
}

void Load_WACC_Labels(AppState& state) { write_captions(kWaccLayout, kWACCLabels, state.engine.WACC_Labels); }

}  // namespace qv
