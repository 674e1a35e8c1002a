/*
 * Describes each detail block of the value-based P&L as a constexpr table and runs it for one
 * period through a TrailStep. A line names its target row, source and item, and may add how the
 * amount is taken and which switch admits it. The closing Sum line names the first row it adds, so
 * the lines between that row and the total make up the result. Blocks share the allocation
 * switches: an amount shut out of one table is admitted by another.
 */
#include "us_vba_pl_steps.h"

#include <span>

#include "row_names.h"
#include "trail_line_names.h"
#include "trail_lines.h"

namespace qv {
namespace {

// {row, source, item, how, switch, counts while the switch is 0}
constexpr TrailLine kSalesLines[] = {
    us_line(33, AT, 8),  // value-based first sales line
    us_line(34, PL, up::Sales2, Copy), us_line(35, PL, up::Sales3, Copy), us_line(36, PL, up::Sales4, Copy),
    us_line(37, PL, up::Sales5, Copy), us_line(38, PL, up::Sales6, Copy), us_line(39, PL, up::Sales7, Copy),
    us_line(40, PL, up::Sales8, Copy), us_line(41, PL, up::Sales9, Copy), us_line(42, PL, up::Sales10, Copy),
    us_line(44, Sum, 33),
};

// Gain and Loss split one signed amount between this block and kOthExpLines. With the switch at 0,
// +500 lands in row 48 and leaves row 100 at 0; -500 does the reverse.
constexpr TrailLine kOthIncLines[] = {
    us_line(47, AT, 177),  // other income of continuing operations
    us_line(48, AT, 202, Take::Gain, &S::DiscontOperAlloc, kWhileOff),
    us_line(49, PL, up::Net_CumEffect, Take::Gain, &S::AccumEffAlloc, kWhileOff),
    us_line(51, Sum, 47),
};

// Copy keeps the statutory cell as it is, even text; the Sum line still needs a number there and
// raises otherwise.
constexpr TrailLine kCosLines[] = {
    us_line(54, AT, 23),  // value-based first cost-of-sales line
    us_line(55, PL, up::Costs2, Copy), us_line(56, PL, up::Costs3, Copy), us_line(57, PL, up::Costs4, Copy),
    us_line(58, PL, up::Costs5, Copy), us_line(59, PL, up::Costs6, Copy), us_line(60, PL, up::Costs7, Copy),
    us_line(61, PL, up::Costs8, Copy), us_line(62, PL, up::Costs9, Copy), us_line(63, PL, up::Costs10, Copy),
    us_line(64, PL, up::FCS),  // fixed cost of sales
    us_line(65, AT, 28),  // value-based depreciation in cost of sales
    us_line(67, Sum, 54),
};

constexpr TrailLine kVarExpLines[] = {
    us_line(70, PL, up::OthTax_V),
    us_line(71, AT, 33),
    us_line(72, PL, up::VarExp1, Copy),
    us_line(73, PL, up::VarExp2, Copy),
    us_line(74, PL, up::VarExp3, Copy),
    us_line(75, PL, up::VarExp4, Copy),
    us_line(76, AT, 38),
    us_line(77, PL, up::SellGenAdmin_VarExp),
    us_line(78, AT, 98, Val, &S::PenRetAlloc, kWhileOff),
    us_line(79, AT, 111, Val, &S::DefCompAlloc, kWhileOff),
    us_line(81, Sum, 70),
};

// Rows 92 and 93 take the same trail items as rows 78 and 79 but count while the switch is not 0.
// Change both pairs together, or a cost is counted twice or dropped.
constexpr TrailLine kFixExpLines[] = {
    us_line(84, PL, up::OthTax_F),
    us_line(85, AT, 43),
    us_line(86, PL, up::FixExp1, Copy),
    us_line(87, PL, up::FixExp2, Copy),
    us_line(88, PL, up::FixExp3, Copy),
    us_line(89, PL, up::FixExp4, Copy),
    us_line(90, AT, 77),
    us_line(91, PL, up::SellGenAdmin_FixExp),
    us_line(92, AT, 98, Val, &S::PenRetAlloc),
    us_line(93, AT, 111, Val, &S::DefCompAlloc),
    us_line(94, AT, 81),
    us_line(96, Sum, 84),
};

constexpr TrailLine kOthExpLines[] = {
    us_line(99, AT, 124),
    us_line(100, AT, 202, Take::Loss, &S::DiscontOperAlloc, kWhileOff),
    us_line(101, AT, 161),
    us_line(102, PL, up::Net_CumEffect, Take::Loss, &S::AccumEffAlloc, kWhileOff),
    us_line(104, Sum, 99),
};

// The sum starts at row 112, so rows 107 to 110 are shown but do not enter row 116. Rows 113 and
// 114 keep their sign.
constexpr TrailLine kNonOpExpLines[] = {
    us_line(107, PL, up::OthLoss),
    us_line(109, PL, up::OthGains),
    us_line(110, PL, up::NonOpInc),
    us_line(112, PL, up::NonOpCost),
    us_line(113, AT, 202, Val, &S::DiscontOperAlloc),
    us_line(114, PL, up::Net_CumEffect, Val, &S::AccumEffAlloc),
    us_line(116, Sum, 112),
};

// Writes the block into VBAPL_Arr column p and returns the amount of its
// result row (0 when the layout has no such row).
template <const auto& Lines>
int32_t write_block(AppState& state, int16_t p, int result_row) {
  // Results stay in the step until write(), so an error raised earlier leaves the column as it
  // was.
  TrailStep step(state, p, state.engine.VBAPL_Arr);
  step.run<Lines>();
  const int32_t result = step.aus() ? 0 : step.amount(result_row);
  step.write();
  return result;
}

}  // namespace

// The number passed must be the Sum row of the same table, since it picks the amount returned.
void Calc_VBAPL_Sales_US(AppState& state, int16_t p) { write_block<kSalesLines>(state, p, 44); }
void Calc_VBAPL_OthInc_US(AppState& state, int16_t p) { write_block<kOthIncLines>(state, p, 51); }
int32_t Calc_VBAPL_COS_US(AppState& state, int16_t p) { return write_block<kCosLines>(state, p, 67); }
int32_t Calc_VBAPL_VarExp_US(AppState& state, int16_t p) { return write_block<kVarExpLines>(state, p, 81); }
int32_t Calc_VBAPL_FixExp_US(AppState& state, int16_t p) { return write_block<kFixExpLines>(state, p, 96); }
int32_t Calc_VBAPL_OthExp_US(AppState& state, int16_t p) { return write_block<kOthExpLines>(state, p, 104); }
void Calc_VBAPL_NonOpExp_US(AppState& state, int16_t p) { write_block<kNonOpExpLines>(state, p, 116); }

}  // namespace qv
