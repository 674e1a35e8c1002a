/*
 * Fills the US expense and income rows of the adjustment trail from four tables of lines, one for
 * each method. A typical block starts with the statutory amount, adds adjustments that count only
 * under their switch and closes with a Sum line for the value-based amount. Fall and Change lines
 * compare period p with the period before it, so the steps that hold them need an earlier period.
 * The four steps write separate rows and read none of each other's.
 */
#include "us_expense_steps.h"

#include "row_names.h"
#include "trail_line_names.h"
#include "trail_lines.h"

namespace qv {
namespace {

// {row, source, item, how, switch}
constexpr TrailLine kVarExpOtherLines[] = {
    us_line(31, PL, up::ESOPCompExp_V),  // statutory ESOP compensation expense, variable
    us_line(32, From::AdjNumber, ua::DecrESOPCompExp_Var, Neg, &S::DecrESOPCompExp_Var),
    us_line(33, Sum, 31),
    us_line(35, PL, up::OthVarExp),  // other variable expenses
    us_line(36, BS, ub::WarrantyProv, Take::Fall, &S::WarrantyProv),
    us_line(37, BS, ub::AccruedCOPRet, Take::Fall, &S::AccruedCOPRet),
    us_line(38, Sum, 35),
};

// The copied rows 84 to 91 are for display and stay out of the total, which starts at row 93.
// Change is this period less the last: 200 to 260 gives 60, and -40 to -10 gives 30, so costs of
// 1000 become 1090 in row 98.
constexpr TrailLine kPenRetLines[] = {
    us_line(84, PL, up::ServiceCost_PR, Take::Copy),
    us_line(85, PL, up::ProjBenObligInt, Take::Copy),
    us_line(86, PL, up::UnrecPriorSerCostAmort, Take::Copy),
    us_line(87, PL, up::UnrecGainsAmort, Take::Copy),
    us_line(88, PL, up::UnrecPriorNetObligAmort, Take::Copy),
    us_line(90, PL, up::TotPenRetCosts, Take::Copy),
    us_line(91, PL, up::PlanAssetRet, Take::Copy),
    us_line(93, PL, up::NetPenRetCosts),  // statutory net pension and retirement costs
    us_line(94, From::AdjNumber, ua::DecrPlanAssetPlan, Take::Change, &S::DecrPlanAssetVal),
    us_line(95, BS, ub::NetPrepayObligBefPlanAsset, Take::Change, &S::PrepaidPension),
    us_line(96, From::Equity, uc::MinPensionLiab, Take::Change, &S::MinPenLiab),
    us_line(98, Sum, 93),
};

// Each loss: statutory, added back under its switch, value-based.
constexpr TrailLine kLossLines[] = {
    us_line(128, PL, up::UnrealLoss_SecTrad),
    us_line(129, PL, up::UnrealLoss_SecTrad, Neg, &S::UnrealLoss_SecTrad),
    us_line(130, Sum, 128),
    us_line(132, PL, up::UnrealLoss_PPE),
    us_line(133, PL, up::UnrealLoss_PPE, Neg, &S::UnrealLoss_PPE),
    us_line(134, Sum, 132),
    us_line(136, PL, up::UnrealLoss_Invest),
    us_line(137, PL, up::UnrealLoss_Invest, Neg, &S::UnrealLoss_Inv),
    us_line(138, Sum, 136),
    us_line(140, Row, 130), us_line(140, Row, 134), us_line(140, Row, 138),  // value-based unrealised
    us_line(143, PL, up::RealLoss_PPE),
    us_line(144, PL, up::RealLoss_PPE, Neg, &S::LossAsset),
    us_line(145, Sum, 143),
    us_line(147, PL, up::RealLoss_SecTrad),
    us_line(148, PL, up::RealLoss_SecTrad, Neg, &S::RealLoss_SecTrad),
    us_line(149, Sum, 147),
    us_line(151, PL, up::RealLoss_OthCA),
    us_line(152, PL, up::RealLoss_OthCA, Neg, &S::RealLoss_OthCA),
    us_line(153, Sum, 151),
    us_line(155, PL, up::RealLoss_Invest),
    us_line(156, PL, up::RealLoss_Invest, Neg, &S::RealLoss_Inv),
    us_line(157, Sum, 155),
    us_line(159, Row, 145), us_line(159, Row, 149), us_line(159, Row, 153), us_line(159, Row, 157),  // realised
    us_line(161, Row, 140), us_line(161, Row, 159),
};

// Two lines share row 196, each under its own switch, so the row holds the sum of the falls that
// are switched on. Gains and losses on sale are taken out and their taxes put back. Row 202 is
// income less expense, so 300 against 800 gives -500.
constexpr TrailLine kDiscontOperLines[] = {
    us_line(188, PL, up::TotOthIncDiscontOper),  // other income of discontinued operations
    us_line(189, PL, up::GrossGainSaleDiscOper, Neg, &S::GrssGainSaleDiscOper),
    us_line(190, PL, up::TaxGrossGainSaleDiscOper, Val, &S::GrssGainSaleDiscOper),
    us_line(192, Sum, 188),
    us_line(195, PL, up::TotOthExpDiscOper),  // other expense of discontinued operations
    us_line(196, BS, ub::TermBenAccrued_CL, Take::Fall, &S::TermBenAccrued_CL),
    us_line(196, BS, ub::TermBenAccrued_NCL, Take::Fall, &S::TermBenAccrued_NCL),
    us_line(197, PL, up::GrossLossSaleDiscOper, Neg, &S::GrssLossSaleDiscOper),
    us_line(198, PL, up::TaxBenLossSaleDiscOper, Val, &S::GrssLossSaleDiscOper),
    us_line(200, Sum, 195),
    us_line(202, Row, 192),  // net other income (loss)
    us_line(202, Row, 200, Neg),
};

}  // namespace

// Fall is last period less this one: a provision that drops from 150 to 100 adds 50 to row 36, and
// one that rises from 100 to 150 takes 50 off.
void Calc_AT_VarExp_Other_US(AppState& state, int16_t p) { write_trail_lines<kVarExpOtherLines>(state, p); }
void Calc_AT_PenRet_US(AppState& state, int16_t p) { write_trail_lines<kPenRetLines>(state, p); }
// A loss of 100 gives 100, -100 and 0 with its switch on, and 100, 0 and 100 with it off. The
// seven value-based rows feed rows 140 and 159, which meet in row 161.
void Calc_AT_UnrealRealLoss_US(AppState& state, int16_t p) { write_trail_lines<kLossLines>(state, p); }
void Calc_AT_DiscontOper_US(AppState& state, int16_t p) { write_trail_lines<kDiscontOperLines>(state, p); }

}  // namespace qv
