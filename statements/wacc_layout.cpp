/*
 * Keeps the rows of the cost-of-capital table in one compile-time list and fills both captions and
 * cells from it. Initialise_WACC_Details passes the list to initialise_details together with a
 * step that checks the caption table, blanks it and then writes the captions. That order matters,
 * because blanking last would erase the captions.
 */
#include "wacc_layout.h"

#include <string_view>

#include "clear_label.h"
#include "cost_of_capital_rows.h"

namespace qv {

using namespace layout;

namespace {

constexpr std::string_view kWACCLabels = "Load_WACC_Labels";

// The items between the rates keep the " " caption of Clear_Label and hold a
// blank cell.
constexpr Row blank(int16_t item) { return none(item).with_cell(" "); }

// The rate rows give a caption and no cell, which is how initialising leaves the rates in WACC_Arr
// alone.
constexpr Row kWaccLayoutRows[] = {
    text(wacc::RFRate, "RiskFree Rate %", kWACCLabels),
    text(wacc::MKRate, "Market Return %", kWACCLabels),
    text(wacc::RIndex, "Risk Index %", kWACCLabels),
    blank(4),
    text(wacc::CEqty, "COST OF EQUITY", kWACCLabels),
    blank(6),
    text(wacc::IntDebt, "Int. % Debt", kWACCLabels),
    text(wacc::TaxIntDebt, "Tax % Int", kWACCLabels),
    blank(9),
    text(wacc::CDebt, "COST OF DEBT", kWACCLabels),
    blank(11),
    text(wacc::TgtDebt, "Target Debt", kWACCLabels),
    blank(13),
    text(wacc::WACC, "*WACC", kWACCLabels),
    rule(wacc::Rule, kDoubleRule),
};

constexpr Layout kWaccLayout{kWACCRows, kWaccLayoutRows};

}  // namespace

const Layout& WACC_Layout() { return kWaccLayout; }

void Initialise_WACC_Details(AppState& state) {
  EngineState& e = state.engine;
  initialise_details(kWaccLayout, e.WACC_Arr, [&] {
    check_shape(kWaccLayout, e.WACC_Labels);
    Clear_Label(e.WACC_Labels, kWACCRows);
    Load_WACC_Labels(state);
  });
}

void Load_WACC_Labels(AppState& state) { write_captions(kWaccLayout, kWACCLabels, state.engine.WACC_Labels); }

}  // namespace qv
