#include "equity_layout.h"

#include <string_view>

#include "country_code.h"

namespace qv {

using namespace layout;

namespace {

constexpr std::string_view kLabels = "Load_ChangeSHEqty_Labels";

constexpr Row kRows[] = {
    text(1, "Common Shares", kLabels),
    text(2, "Preferred Stock", kLabels),
    text(3, "Convertible Securities", kLabels),
    none(4),
    text(5, "*Additional Paid-in-Capital :", kLabels),
    text(6, "Balance at Begin.of Year", kLabels),
    text(7, "Less Adjust.for Re-Organization", kLabels),
    text(8, "*Balance at End of Year", kLabels),
    none(9),
    text(10, "Other", kLabels),
    text(11, "Foreign Currency Translation", kLabels),
    none(12),
    text(13, "*Retained Earnings :", kLabels),
    text(14, "Balance at Begin.of Year", kLabels),
    text(15, "Net Income", kLabels),
    text(16, "Less: Dividends Declared", kLabels),
    text(17, "      Other Changes", kLabels),
    rule(18, kSingleRule),
    text(19, "*Ret.Earnings End.Yr Before Adjust.", kLabels),
    rule(20, kSingleRule),
    text(21, "Add Pooling of Interest Adjust.", kLabels),
    text(22, "Less Adjust.for Re-Organization", kLabels),
    rule(23, kSingleRule),
    text(24, "*Ret.Earnings End.Yr after Adjust.", kLabels),
    rule(25, kDoubleRule),
    text(26, "*Net Investment Gains (Losses) :", kLabels),
    text(27, "Gain on Investment", kLabels),
    text(28, "Tax on Investment Gain", kLabels),
    text(29, "*Net Investment Gain", kLabels),
    none(30),
    text(31, "Unrealized Gain on Investment", kLabels),
    text(32, "Tax Unrealiz. Investment Gain", kLabels),
    text(33, "*Net Unrealiz. Gain on Investment", kLabels),
    rule(34, kSingleRule),
    text(35, "*Total Net Investment Gain", kLabels),
    rule(36, kDoubleRule),
    text(37, "Less: ESOP Obligations & Defd.Chrges", kLabels),
    text(38, "Less: Treasury Shares", kLabels),
    text(39, "Less: Minimum Pension Liab.Adjust.", kLabels),
    none(40),
};

constexpr Layout kLayout{kChangeEqtyRows, kRows};

}  // namespace

const Layout& ChangeSHEqty_Layout() { return kLayout; }

void Initialise_ChangeSHEqty_Details(AppState& state) {
  if (!is_us_exact(state.company.CurrCountry)) return;
  check_shape(kLayout, state.engine.ChangeEqtyArr);
  Load_ChangeSHEqty_Labels(state);
  write_cells(kLayout, state.engine.ChangeEqtyArr);
}

void Load_ChangeSHEqty_Labels(AppState& state) { write_captions(kLayout, kLabels, state.engine.ChangeEqty_Labels); }

}  // namespace qv
