/*
 * Fills the US trail rows for current assets, other investments and equity items from constant
 * tables of lines, one table for each step. A line names a trail row, the source and item of its
 * amount, how to take it and, where needed, the switch that turns it on. Lines for the same row
 * add up, a Sum line totals its block from the named row down, and Row lines carry finished rows
 * into later totals. Calc_AT_OthInvest_US drives TrailStep itself because it returns a figure; the
 * other methods hand their table to write_trail_lines.
 */
#include "us_balance_steps.h"

#include "int16.h"
#include "row_names.h"
#include "trail_line_names.h"
#include "trail_lines.h"

namespace qv {
namespace {

// {row, source, item, how, switch}
constexpr TrailLine kCurrAssetLines[] = {
    us_line(358, BS, ub::NetAccntRecvble),  // net accounts receivable
    us_line(359, BS, ub::AllowDbtfulAccnt, Val, &S::Prov_DDebts),
    us_line(360, Sum, 358),
    us_line(362, BS, ub::OthRecvble),  // other receivables
    us_line(363, W, 27),
    us_line(364, Sum, 362),
    us_line(366, BS, ub::SecurityTrade),  // securities for trading
    us_line(367, W, 33),
    us_line(368, W, 34),
    us_line(369, W, 40),
    us_line(370, W, 37),
    us_line(372, Sum, 366),
    // The pension schedule as entered.
    us_line(378, BS, ub::AnnuityPartAsset, Copy),
    us_line(379, BS, ub::UnrecogPriorServCost, Copy),
    us_line(380, BS, ub::UnrecogNetOblig, Copy),
    us_line(381, BS, ub::UnrecogNetLoss, Copy),
    us_line(383, BS, ub::TotalPart1, Copy),
    us_line(386, BS, ub::PVBenOblig, Copy),
    us_line(387, BS, ub::PVPostRetOblig, Copy),
    us_line(388, BS, ub::UnrecogNetBen, Copy),
    us_line(389, BS, ub::UnrecogNetGain, Copy),
    us_line(391, BS, ub::TotalPart2, Copy),
    us_line(393, BS, ub::NetPrepayObligBefPlanAsset, Copy),
    us_line(395, BS, ub::PlanAssetFairVal, Copy),
    us_line(397, BS, ub::PrepaidPension),  // prepaid pension
    us_line(399, BS, ub::EmpCompBen),  // employee compensation and benefits
    us_line(400, BS, ub::NetPrepayObligBefPlanAsset, Neg, &S::PrepaidPension),
    us_line(402, Row, 400),
    us_line(402, Row, 397),
    us_line(402, Row, 399, Neg),
    us_line(404, From::AdjNumber, ua::DecrPlanAssetPlan, Neg, &S::DecrPlanAssetVal),
    us_line(406, Row, 402),  // value-based plan assets
    us_line(406, Row, 404),
    us_line(408, BS, ub::ProvObs),  // provision for obsolete stock
    us_line(409, BS, ub::ProvObs, Neg, &S::ProvObs),
    us_line(410, Sum, 408),
    us_line(412, BS, ub::FG),  // finished goods
    us_line(413, From::AdjNumber, ua::LifoRes, Val, &S::Lifo),
    us_line(414, Sum, 412),
};

// A block with a switch holds the balance, its reversal and their sum, so 33 in row 417 and -33 in
// row 418 leave 0 in row 419. Row 441 adds the block totals and not the lines above them, which
// would count balances twice. Prepaid expenses have no adjustment, so row 439 goes in directly.
constexpr TrailLine kOthCurrAssetLines[] = {
    us_line(417, BS, ub::OthDefDebit_CA),
    us_line(418, BS, ub::OthDefDebit_CA, Neg, &S::OthDefDebit_CA),
    us_line(419, Sum, 417),
    us_line(421, BS, ub::UnearnInc_CA),
    us_line(422, BS, ub::UnearnInc_CA, Neg, &S::UnearnInc_CA),
    us_line(423, Sum, 421),
    us_line(425, BS, ub::Other_CA),  // other current assets and the working totals placed there
    us_line(426, W, 35), us_line(427, W, 41), us_line(428, W, 13), us_line(429, W, 11), us_line(430, W, 26),
    us_line(432, Sum, 425),
    us_line(435, BS, ub::DefExp_CA),
    us_line(436, BS, ub::DefExp_CA, Neg, &S::DefExp),
    us_line(437, Sum, 435),
    us_line(439, BS, ub::PrepaidExp),  // prepaid expenses
    us_line(441, Row, 419), us_line(441, Row, 423), us_line(441, Row, 432), us_line(441, Row, 437),
    us_line(441, Row, 439),
};

// Gains are taken out and their taxes put back, so the signs within a pair differ. With 5000
// invested, gains of 270 and 310, taxes of 280 and 320 and working totals of 7, row 485 is 5000 -
// 270 + 280 - 310 + 320 + 7 = 5027. The deferred debits are a block of their own, outside row 485.
constexpr TrailLine kOthInvestLines[] = {
    us_line(476, BS, ub::Oth_Inv),  // other investments
    us_line(477, E, uc::InvestGain, Neg, &S::InvGain),
    us_line(478, E, uc::TaxInvestGain, Val, &S::InvGain),
    us_line(479, E, uc::UnrealInvestGain, Neg, &S::UnrealInvGain),
    us_line(480, E, uc::TaxUnrealInvestGain, Val, &S::UnrealInvGain),
    us_line(481, W, 36),
    us_line(482, W, 39),
    us_line(483, W, 42),
    us_line(485, Sum, 476),
    us_line(488, BS, ub::OthDefDebit_OA),  // other deferred debits, other assets
    us_line(489, BS, ub::OthDefDebit_OA, Neg, &S::OthDefDebit_NCA),
    us_line(490, Sum, 488),
};

// Row 233 takes the value-based adjustment off the opening capital. With 60 in row 231 and an
// adjustment of 70 it is -10 while the switch is off, and 60 once row 228 cancels the 70.
constexpr TrailLine kSHEquityLines[] = {
    us_line(222, E, uc::For_Cur), us_line(223, E, uc::For_Cur, Neg, &S::For_Cur), us_line(224, Sum, 222),
    us_line(227, E, uc::ReOrgAdj), us_line(228, E, uc::ReOrgAdj, Neg, &S::ReorgAdj_BYr), us_line(230, Sum, 227),
    us_line(231, E, uc::BalBegYr),  // paid-in capital at the beginning of the year
    us_line(233, Row, 231), us_line(233, Row, 230, Neg),
};

// The re-organisation item here has its own switch, so turning on ReorgAdj_BYr for paid-in capital
// leaves rows 322 to 324 as they are.
constexpr TrailLine kPoolIntLines[] = {
    us_line(317, E, uc::PoolIntAdj), us_line(318, E, uc::PoolIntAdj, Neg, &S::PoolInt), us_line(319, Sum, 317),
    us_line(322, E, uc::ReOrgAdj_RE), us_line(323, E, uc::ReOrgAdj_RE, Neg, &S::ReorgAdj_EYr), us_line(324, Sum, 322),
};

// One switch reverses both a gain and its tax.
constexpr TrailLine kNetInvGainLines[] = {
    us_line(327, E, uc::InvestGain),
    us_line(328, E, uc::InvestGain, Neg, &S::InvGain),
    us_line(329, Sum, 327),
    us_line(331, E, uc::TaxInvestGain),
    us_line(332, E, uc::TaxInvestGain, Neg, &S::InvGain),
    us_line(333, Sum, 331),
    us_line(335, E, uc::UnrealInvestGain),
    us_line(336, E, uc::UnrealInvestGain, Neg, &S::UnrealInvGain),
    us_line(337, Sum, 335),
    us_line(339, E, uc::TaxUnrealInvestGain),
    us_line(340, E, uc::TaxUnrealInvestGain, Neg, &S::UnrealInvGain),
    us_line(341, Sum, 339),
    // Gains less their taxes.
    us_line(343, Row, 329), us_line(343, Row, 337), us_line(343, Row, 333, Neg), us_line(343, Row, 341, Neg),
    us_line(346, E, uc::ESOPOblig), us_line(347, W, 45), us_line(348, W, 46), us_line(350, Sum, 346),
    us_line(353, E, uc::MinPensionLiab),
    us_line(354, E, uc::MinPensionLiab, Neg, &S::MinPenLiab),
    us_line(355, Sum, 353),
};

}  // namespace

void Calc_AT_CurrAssets_US(AppState& state, int16_t p) {
  write_trail_lines<kCurrAssetLines>(state, p);
  // Rows 358 to 414 are already written here, so an error in this second step leaves them in place
  // while rows 417 to 441 keep their old cells.
  Calc_AT_OthCurrAssets_US(state, p);
}

void Calc_AT_OthCurrAssets_US(AppState& state, int16_t p) { write_trail_lines<kOthCurrAssetLines>(state, p); }

int32_t Calc_AT_OthInvest_US(AppState& state, int16_t p) {
  TrailStep step(state, p, state.engine.AuditArr);
  // The amounts are held in the step, and nothing reaches AuditArr until write.
  step.run<kOthInvestLines>();
  // Added before write, so that a sum beyond 32 bits raises its error while the table is still
  // untouched. When aus() holds, the result is 0 and neither row is read.
  const int32_t result = step.aus() ? 0 : add32(step.amount(485), step.amount(490));
  step.write();
  return result;
}

void Calc_AT_SHEquity_US(AppState& state, int16_t p) { write_trail_lines<kSHEquityLines>(state, p); }
void Calc_AT_PoolInt_ReOrg_US(AppState& state, int16_t p) { write_trail_lines<kPoolIntLines>(state, p); }
// With the switches off, gains of 270 and 310 and taxes of 280 and 320 give -20 in row 343.
// InvGain clears rows 329 and 333 together, which leaves 310 - 320 = -10.
void Calc_AT_NetInvGain_US(AppState& state, int16_t p) { write_trail_lines<kNetInvGainLines>(state, p); }

}  // namespace qv
