/*
 * Describes the equity statement as one constant row table and hands it to the shared layout
 * writers. Captions end up in the engine's ChangeEqty_Labels and the separator rules in the equity
 * table that the caller supplies. The caption loader can also be run alone, without the country
 * test that guards the full initialisation.
 */
#include "equity_layout.h"

#include <string_view>

#include "country_code.h"

namespace qv {

using namespace layout;

namespace {

// The writer picks rows by comparing this name with each row's loader, so a row under another name
// would be skipped without an error.
constexpr std::string_view kEquityLabels = "Load_ChangeSHEqty_Labels";

constexpr Row kEquityLayoutRows[] = {
    text(1, "Common Shares", kEquityLabels),
    text(2, "Preferred Stock", kEquityLabels),
    text(3, "Convertible Securities", kEquityLabels),
    none(4),
    text(5, "*Additional Paid-in-Capital :", kEquityLabels),
    text(6, "Balance at Begin.of Year", kEquityLabels),
    text(7, "Less Adjust.for Re-Organization", kEquityLabels),
    text(8, "*Balance at End of Year", kEquityLabels),
    none(9),
    text(10, "Other", kEquityLabels),
    text(11, "Foreign Currency Translation", kEquityLabels),
    none(12),
    text(13, "*Retained Earnings :", kEquityLabels),
    text(14, "Balance at Begin.of Year", kEquityLabels),
    text(15, "Net Income", kEquityLabels),
    text(16, "Less: Dividends Declared", kEquityLabels),
    text(17, "      Other Changes", kEquityLabels),
    rule(18, kSingleRule),
    text(19, "*Ret.Earnings End.Yr Before Adjust.", kEquityLabels),
    rule(20, kSingleRule),
    text(21, "Add Pooling of Interest Adjust.", kEquityLabels),
    text(22, "Less Adjust.for Re-Organization", kEquityLabels),
    rule(23, kSingleRule),
    text(24, "*Ret.Earnings End.Yr after Adjust.", kEquityLabels),
    rule(25, kDoubleRule),
    text(26, "*Net Investment Gains (Losses) :", kEquityLabels),
    text(27, "Gain on Investment", kEquityLabels),
    text(28, "Tax on Investment Gain", kEquityLabels),
    text(29, "*Net Investment Gain", kEquityLabels),
    none(30),
    text(31, "Unrealized Gain on Investment", kEquityLabels),
    text(32, "Tax Unrealiz. Investment Gain", kEquityLabels),
    text(33, "*Net Unrealiz. Gain on Investment", kEquityLabels),
    rule(34, kSingleRule),
    text(35, "*Total Net Investment Gain", kEquityLabels),
    rule(36, kDoubleRule),
    text(37, "Less: ESOP Obligations & Defd.Chrges", kEquityLabels),
    text(38, "Less: Treasury Shares", kEquityLabels),
    text(39, "Less: Minimum Pension Liab.Adjust.", kEquityLabels),
    none(40),
};

// The item count comes from the table's constant, not from the array's length; the shape checks
// compare against it.
constexpr Layout kEquityLayout{kChangeEqtyRows, kEquityLayoutRows};

}  // namespace

const Layout& ChangeSHEqty_Layout() { return kEquityLayout; }

void Initialise_ChangeSHEqty_Details(AppState& state, const StatementWrites& tables) {
  // Tested before any shape check, so a state whose equity table was never dimensioned returns
  // quietly instead of raising 9.
  if (!is_us_exact(state.company.CurrCountry)) return;
  // The shape is checked on the engine's table while the cells go through `tables`; the lambda
  // delays the captions until that check has passed.
  initialise_details(kEquityLayout, state.engine.ChangeEqtyArr, tables.equity,
                     [&] { Load_ChangeSHEqty_Labels(state); });
}

void Load_ChangeSHEqty_Labels(AppState& state) {
  write_captions(kEquityLayout, kEquityLabels, state.engine.ChangeEqty_Labels);
}

}  // namespace qv
