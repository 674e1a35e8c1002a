#pragma once
// The defined-benefit and post-retirement block of the US balance sheet over
// the tables, no widgets: the net prepayment of one period, its split into a
// prepaid pension cost (an asset) or an employee compensation and benefit
// obligation (a liability), and the posting of each into the section the
// analyst chose.
//
// BSArr rows of the block (us::bs::): AnnuityPartAsset annuity
// participation asset, UnrecogPriorServCost unrecognised prior service
// cost, UnrecogNetOblig unrecognised net obligations, UnrecogNetLoss
// unrecognised net loss, TotalPart1 their total; PVBenOblig present value of
// benefit obligations, PVPostRetOblig of post-retirement obligations,
// UnrecogNetBen unrecognised net benefits, UnrecogNetGain unrecognised net
// gain, TotalPart2 their total; NetPrepayObligBefPlanAsset the net
// prepayment (obligation) before plan assets; PlanAssetFairVal plan assets at
// fair value; PrepaidPension prepaid pension cost; EmpCompBen employee
// compensation and benefits.
//
// The sections: the prepaid pension cost stands in current assets
// (us::bs::PrepaidPension_CA, total us::bs::TCA) or other assets
// (us::bs::PrepaidRetCost, total us::bs::TOA); employee compensation and
// benefits in current liabilities (us::bs::EmplCompBen_CL, total
// us::bs::TCL) or other liabilities (us::bs::EmplCompBen_NCL, total
// us::bs::TOL).
//
// Amounts are whole currency units in signed 32 bits; every function works
// its figures out before it writes any (a table cell that is not a number
// raises 13, a sum beyond 32 bits 6, and the tables stay as they were).

#include <cstdint>

#include "app_state.h"
#include "balance_sheet_rules.h"
#include "us_rows.h"

namespace qv {

// PensionInputs, PensionResults and Calc_Pension: balance_sheet_rules.h.

// Where one of the two amounts is posted: a section row and its total, and
// the other section's row and total.
struct PensionSections {
  int first_item, first_total, second_item, second_total;
};
// The prepaid pension: current assets, else other assets.
inline constexpr PensionSections kPrepaidPenSections{us::bs::PrepaidPension_CA, us::bs::TCA, us::bs::PrepaidRetCost,
                                                     us::bs::TOA};
// The employee compensation and benefits: current, else other liabilities.
inline constexpr PensionSections kEmpCompBenSections{us::bs::EmplCompBen_CL, us::bs::TCL, us::bs::EmplCompBen_NCL,
                                                     us::bs::TOL};

// Puts `amount` of period n into the first section's row (`to_second`
// false) or the second's, 0 into the other row, and moves each section's
// total by the change of its row.
void Allocate_Pension_Amount(AppState& state, const PensionSections& sections, int32_t amount, bool to_second,
                             int16_t n);

// Allocate_Pension_Amount over the prepaid pension cost; PrepaidAlloc_Stat 0
// is current assets.
void Allocate_PrepaidPen_Details(AppState& state, int32_t amount, int16_t n, bool other_assets);
// Over employee compensation and benefits; EmpCompAlloc_Stat 0 is current
// liabilities.
void Allocate_EmpCompBen_Details(AppState& state, int32_t amount, int16_t n, bool other_liabilities);

// Stores one period: the inputs and their results into the block (176-195)
// and both amounts posted into their sections, all or nothing.
void Save_Prepaid_Pension(AppState& state, int16_t n, const PensionInputs& in, bool prepaid_other_assets,
                          bool empcomp_other_liabilities);

}  // namespace qv
