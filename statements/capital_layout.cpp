/*
 * Sets up the captions of the two capital write-off schedules and resets the data behind them. The
 * row tables here are sparse, listing captioned items only, so the label tables have to be blanked
 * before the loaders run. Initialise_Capital_Details keeps that order and then hands over to
 * Clear_Capital_Details and Initialise_Asset_Records.
 */
#include "capital_layout.h"

#include "asset_records.h"
#include "capital_schedules.h"

#include <string_view>

#include "clear_label.h"

namespace qv {

using namespace layout;

namespace {

// Each tag must match between the rows of a table and the loader that passes it to write_captions,
// or those rows get no caption.
constexpr std::string_view kCapital = "Load_Capital_Labels";
constexpr std::string_view kCapWO = "Load_CapWO_Labels";

// Every item not listed keeps the " " of Clear_Label.
constexpr Row kCapitalTable[] = {
    text(1, "W/O Research & Dev.", kCapital),
    text(2, "Months to End-Of_Year", kCapital),
    text(4, "*VBA Amortisation of R&D", kCapital),
    text(8, "W/O Capital Expenditure", kCapital),
    text(9, "Months to End-Of_Year", kCapital),
    text(11, "*VBA Amortisation of Cap.Exp", kCapital),
    text(15, "W/O Further Expenditure", kCapital),
    text(16, "Months to End-Of_Year", kCapital),
    text(18, "*VBA Amortisation", kCapital),
};

// Default captions of the asset blocks, until an asset is given its name;
// items 4, 8, 12, 16 and 20 keep the " " of Clear_Label.
constexpr Row kCapWOTable[] = {
    text(1, "Write Back of Asset1", kCapWO),
    text(2, "Depreciation W/B of Asset1", kCapWO),
    text(3, "*VBA Depreciation of Asset1", kCapWO),
    text(5, "Write Back of Asset2", kCapWO),
    text(6, "Depreciation W/B of Asset2", kCapWO),
    text(7, "*VBA Depreciation of Asset2", kCapWO),
    text(9, "Write Back of Asset3", kCapWO),
    text(10, "Depreciation W/B of Asset3", kCapWO),
    text(11, "*VBA Depreciation of Asset3", kCapWO),
    text(13, "Write Back of Asset4", kCapWO),
    text(14, "Depreciation W/B of Asset4", kCapWO),
    text(15, "*VBA Depreciation of Asset4", kCapWO),
    text(17, "Write Back of Asset5", kCapWO),
    text(18, "Depreciation W/B of Asset5", kCapWO),
    text(19, "*VBA Depreciation of Asset5", kCapWO),
};

// The size has to come from kCapRows, because the table skips the items without a caption.
constexpr Layout kCapitalLayout{kCapRows, kCapitalTable};
// Asset n takes items 4n-3 to 4n-1 and leaves 4n blank, so asset 3 has 9, 10 and 11, with 12
// blank.
constexpr Layout kCapWOLayout{kCapWORows, kCapWOTable};

}  // namespace

const Layout& Capital_Layout() { return kCapitalLayout; }
const Layout& CapWO_Layout() { return kCapWOLayout; }

void Initialise_Capital_Details(AppState& state) {
  EngineState& e = state.engine;
  // Both shapes are checked before the first write, so a mismatch in the second table cannot leave
  // the first one half set up.
  check_shape(kCapitalLayout, e.Cap_Labels);
  check_shape(kCapWOLayout, e.Cap_WO_Labels);
  // Blanking comes before loading; the other way round it would wipe the captions just written.
  Clear_Label(e.Cap_Labels, kCapRows);
  Clear_Label(e.Cap_WO_Labels, kCapWORows);
  Load_Capital_Labels(state);
  Load_CapWO_Labels(state);
  Clear_Capital_Details(state);
  Initialise_Asset_Records(state);
}

void Load_Capital_Labels(AppState& state) { write_captions(kCapitalLayout, kCapital, state.engine.Cap_Labels); }

// Running this again puts the default captions back on the fifteen listed items, over whatever
// text they hold by then.
void Load_CapWO_Labels(AppState& state) { write_captions(kCapWOLayout, kCapWO, state.engine.Cap_WO_Labels); }

}  // namespace qv
