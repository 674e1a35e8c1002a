/*
 * Works out, for one period, how each balance sheet item moves from its statutory to its
 * value-based amount, and writes the workings into the audit table. Calc_BS_Adjustments runs the
 * steps in turn; each opens its own column on that table, reads amounts and switches through it,
 * forms its items and stores them with one put per layout. Australian and US layouts use different
 * row numbers, so a row changed in one branch has no effect on the other. The amounts are whole
 * numbers added through 32-bit helpers.
 */
#include "bs_adjustments.h"

#include "row_names.h"
#include "step_column.h"
#include "trail_period_steps.h"
#include "us_balance_steps.h"

namespace qv {
namespace {

// An adjusted item: statutory amount, adjustment, value-based amount.
struct Item {
  // The three figures belong together: vba is stat plus adj, which holds as long as items are
  // built through item() below.
  int32_t stat, adj, vba;
};

Item item(int32_t stat, int32_t adj) { return {stat, adj, add32(stat, adj)}; }

// An item the value-based accounts take out while the switch is on.
Item removed(const PeriodCells& c, int16_t sw, int r) {
  // Taking out is done by an adjustment equal and opposite to the amount. A statutory 500 gives
  // adj -500 and vba 0 with the switch on, or adj 0 and vba 500 with it off.
  const int32_t stat = c.S(r);
  return item(stat, c.when(sw, [&] { return neg32(stat); }));
}

// A net asset r whose provision or accumulated amortisation q is added back
// while the switch is on.
Item grossed(const PeriodCells& c, int16_t sw, int r, int q) {
  // The adjustment is q's own amount, added with its sign as held: net 900 and q 100 give vba 1000
  // while the switch is on, and 900 while it is off.
  const int32_t net = c.S(r);
  return item(net, c.when(sw, [&] { return c.S(q); }));
}

// Each step builds a fresh column for period p, so the steps share results through the state and
// not through local objects.
StepColumn trail(AppState& state, int16_t p) { return StepColumn(state, state.engine.AuditArr, p); }

}  // namespace

void Calc_BS_Adjustments(AppState& state, int16_t p) {
  // Only the opening steps differ here by company. The shared steps after them choose their rows
  // themselves, through the column's aus() and row().
  if (uses_aus_rows(state.company)) {
    Calc_CA_Adjustments_AUS(state, p);
  } else {
    Calc_AT_CurrAssets_US(state, p);
    Calc_AT_PoolInt_ReOrg_US(state, p);
    Calc_AT_NetInvGain_US(state, p);
  }
  Calc_NCA_Adjustments(state, p);
  Calc_CL_Adjustments(state, p);
  Calc_NCL_Adjustments(state, p);
  Calc_Reserve_Adjustments(state, p);
  Calc_Transfer_Pricing_BS(state, p);
}

void Calc_CA_Adjustments_AUS(AppState& state, int16_t p) {
  StepColumn c = trail(state, p);
  const AdjustmentSwitches& sw = c.sw();
  // The stock adjustment's total change in finished goods.
  const Item finished = item(c.S(ab::FG), c.when(sw.Lifo, [&] { return c.A(aa::LifoRes); }));
  // Debtors are grossed up and not removed: their provision is added back to the net figure,
  // whereas the next two items are cancelled outright.
  const Item debtors = grossed(c, sw.Prov_DDebts, ab::Net_Debtors, ab::Prov_DDebts);
  const Item obsolete = removed(c, sw.ProvObs, ab::ProvObs);
  const Item unearned = removed(c, sw.UnearnInc_CA, ab::UnearnInc_CA);
  // Running totals since period 1, each counted only while its switch is on:
  // fixed expenditure capitalised as a current asset, further expenditure
  // written off, and capitalised interest (held negative).
  const int32_t other = c.S(ab::Other_CA);
  const int32_t decrease_fixed = c.AC(13);
  const int32_t further = c.AC(11);
  // This subtotal gets a row of its own before interest is applied. With other 1000, fixed 50,
  // further 20 and interest -30 it is 1070, and other_vba is 1040.
  const int32_t with_expenditure = sum32({other, decrease_fixed, further});
  const int32_t interest = c.AC(26);
  const int32_t other_vba = add32(with_expenditure, interest);
  // While the DefExp switch is on, this item's value-based amount is 0 and the total below equals
  // other_vba.
  const Item deferred = removed(c, sw.DefExp, ab::DefExp_CA);
  // Finished goods, debtors, obsolete stock and unearned income stay out.
  const int32_t total = add32(other_vba, deferred.vba);
  // In the Australian rows an item's statutory amount and adjustment stand together and its
  // value-based amount comes two rows after the adjustment, as in 215, 216 and 218. Row 217 is not
  // written by this step.
  c.put({{215, finished.stat}, {216, finished.adj},  {218, finished.vba}, {220, debtors.stat},
         {221, debtors.adj},   {223, debtors.vba},   {225, obsolete.stat}, {226, obsolete.adj},
         {228, obsolete.vba},  {230, unearned.stat}, {231, unearned.adj},  {233, unearned.vba},
         {236, other},         {237, decrease_fixed}, {238, further},      {240, with_expenditure},
         {241, interest},      {243, other_vba},     {245, deferred.stat}, {246, deferred.adj},
         {248, deferred.vba},  {250, total}});
}

void Calc_NCA_Adjustments(AppState& state, int16_t p) {
  StepColumn c = trail(state, p);
  const AdjustmentSwitches& sw = c.sw();
  const bool aus = c.aus();
  // row() takes the Australian index first and the US one second; swapping the two would read an
  // unrelated line of the balance sheet.
  const Item goodwill =
      grossed(c, sw.Prov_Amort, c.row(ab::Net_Intang, ub::Net_Intang), c.row(ab::Prov_Amort, ub::Prov_Amort));
  const Item patents = grossed(c, sw.AccumAmort_P, c.row(ab::Net_Patents, ub::Net_Patents),
                               c.row(ab::AccumAmort_P, ub::AccumAmort_P));
  // Adding the statutory amounts and adjustments gives the same figure as adding the two
  // value-based amounts: 300 + 50 and 80 + 20 make 450.
  const int32_t intangibles = sum32({goodwill.stat, goodwill.adj, patents.stat, patents.adj});
  const Item investments =
      grossed(c, sw.Prov_Dim, c.row(ab::Net_Invst, ub::Net_Invst), c.row(ab::Prov_Dim, ub::AllowDiminution));
  const Item deferred = grossed(c, sw.AccumAmort_DE, c.row(ab::Net_DefExp, ub::Net_DefExp),
                                c.row(ab::AccumAmort_DE, ub::AccumAmort_DE));
  const Item receivables = grossed(c, sw.ProvDDebt_R, c.row(ab::Net_Receivables, ub::Net_Receivables),
                                   c.row(ab::ProvDDebt_R, ub::AllowDbtfulLoan));
  // Removed items still take part in the total below through vba, so they count in full while
  // their switch is off and as 0 while it is on.
  const Item unearned = removed(c, sw.UnearnInc_NCA, c.row(ab::UnearnInc_NCA, ub::UnearnInc_OA));
  const int32_t inventories = c.S(c.row(ab::Invent, ub::Invent));
  const int32_t prepayments = c.S(c.row(ab::Prepay, ub::Prepay));
  // Construction is worked out for its own rows only. Leaving it out of the total means its switch
  // does not change that figure.
  const Item construction = removed(c, sw.ConsIP, c.row(ab::Cap_WIP, ub::Cap_WIP));
  // AUS: the other non-current assets. US: the value-based other investments
  // and other deferred debits, whose step writes its own rows.
  const int32_t other = aus ? c.S(ab::OthNCA) : Calc_AT_OthInvest_US(state, p);
  // Intangibles, investments and construction in progress stay out.
  const int32_t total = sum32({deferred.vba, receivables.vba, unearned.vba, inventories, prepayments, other});
  // Both branches store the same items and total. The other amount has a row here, 292, but in the
  // US branch it appears only as part of total 497.
  if (aus) {
    c.put({{253, goodwill.stat},     {254, goodwill.adj},     {256, goodwill.vba},    {259, patents.stat},
           {260, patents.adj},       {262, patents.vba},      {264, intangibles},     {267, investments.stat},
           {268, investments.adj},   {270, investments.vba},  {274, deferred.stat},   {275, deferred.adj},
           {277, deferred.vba},      {280, receivables.stat}, {281, receivables.adj}, {283, receivables.vba},
           {285, unearned.stat},     {286, unearned.adj},     {288, unearned.vba},    {290, inventories},
           {291, prepayments},       {292, other},            {294, total},           {352, construction.stat},
           {353, construction.adj},  {355, construction.vba}});
  } else {
    // US items fill three consecutive rows, such as 445, 446 and 447, without the gap the
    // Australian rows have. Copying row offsets from one branch to the other would therefore
    // misplace the value-based amounts.
    c.put({{445, goodwill.stat},     {446, goodwill.adj},     {447, goodwill.vba},     {449, patents.stat},
           {450, patents.adj},       {451, patents.vba},      {453, intangibles},      {455, investments.stat},
           {456, investments.adj},   {457, investments.vba},  {459, construction.stat}, {460, construction.adj},
           {461, construction.vba},  {464, deferred.stat},    {465, deferred.adj},     {466, deferred.vba},
           {468, receivables.stat},  {469, receivables.adj},  {470, receivables.vba},  {472, inventories},
           {473, prepayments},       {493, unearned.stat},    {494, unearned.adj},     {495, unearned.vba},
           {497, total}});
  }
}

void Calc_CL_Adjustments(AppState& state, int16_t p) {
  StepColumn c = trail(state, p);
  const AdjustmentSwitches& sw = c.sw();
  // The Australian layout has three switched items and no total in this step, so it stores them
  // and returns before any US row index is used.
  if (c.aus()) {
    const Item employee = removed(c, sw.Prov_Empl_CL, ab::Prov_Empl_CL);
    const Item provisions = removed(c, sw.Prov_Oth_CL, ab::Prov_Oth_CL);
    const Item advance = removed(c, sw.AdvInc_CL, ab::AdvInc_CL);
    c.put({{298, employee.stat}, {299, employee.adj}, {301, employee.vba}, {304, provisions.stat},
           {305, provisions.adj}, {307, provisions.vba}, {310, advance.stat}, {311, advance.adj},
           {313, advance.vba}});
    return;
  }
  const Item termination = removed(c, sw.TermBenAccrued_CL, ub::TermBenAccrued_CL);
  const Item compensation = removed(c, sw.DefCompLiab_CL, ub::DefCompLiab_CL);
  const Item post_employment = removed(c, sw.PostEmpBen_CL, ub::PostEmpBen_CL);
  // Prov_Empl_CL, Prov_Oth_CL and AdvInc_CL serve both layouts: here they govern other employee
  // obligations, other contingencies and deferred credits, and above the Australian provisions and
  // advance income.
  const Item employee = removed(c, sw.Prov_Empl_CL, ub::OthEmployeeOblig_CL);
  const Item contingencies = removed(c, sw.Prov_Oth_CL, ub::OthContingProv_CL);
  const Item warranty = removed(c, sw.WarrantyProv, ub::WarrantyProv);
  const Item returns = removed(c, sw.ProvCOSRet, ub::ProvCOSRet);
  const Item processing = removed(c, sw.AccruedCOPRet, ub::AccruedCOPRet);
  const Item deferred = removed(c, sw.AdvInc_CL, ub::DefdCredit_CL);
  // Preferred dividends and other liabilities have no switch, so they enter the total at their
  // statutory amounts.
  const int32_t preferred = c.S(ub::AccruedPrefDiv_CL);
  const int32_t other = c.S(ub::Oth_CL);
  // The employee items (termination, compensation, post-employment and other
  // employee obligations) stay out of the other liabilities.
  const int32_t total = sum32(
      {contingencies.vba, warranty.vba, returns.vba, processing.vba, deferred.vba, preferred, other});
  // A switched-on item contributes nothing to total: contingencies of 40 left in and a warranty
  // provision of 60 taken out add 40, not 100.
  c.put({{544, termination.stat},     {545, termination.adj},     {546, termination.vba},
         {548, compensation.stat},    {549, compensation.adj},    {550, compensation.vba},
         {561, post_employment.stat}, {562, post_employment.adj}, {563, post_employment.vba},
         {565, employee.stat},        {566, employee.adj},        {567, employee.vba},
         {570, contingencies.stat},   {571, contingencies.adj},   {572, contingencies.vba},
         {574, warranty.stat},        {575, warranty.adj},        {576, warranty.vba},
         {578, returns.stat},         {579, returns.adj},         {580, returns.vba},
         {582, processing.stat},      {583, processing.adj},      {584, processing.vba},
         {586, deferred.stat},        {587, deferred.adj},        {588, deferred.vba},
         {590, preferred},            {591, other},               {593, total}});
}

void Calc_NCL_Adjustments(AppState& state, int16_t p) {
  StepColumn c = trail(state, p);
  const AdjustmentSwitches& sw = c.sw();
  const bool aus = c.aus();
  // Cells only the US layout has are read for "US" itself; another
  // non-Australian code gets those rows with 0.
  const bool us = runs_us_steps(state.company);
  // Standing in for an item, this puts 0 in all three of its rows and needs no read of the balance
  // sheet.
  const Item none = item(0, 0);
  const Item termination = us ? removed(c, sw.TermBenAccrued_NCL, ub::TermBenAccrued_NCL) : none;
  // The current-liability switch governs both deferred-compensation liabilities.
  const Item compensation = us ? removed(c, sw.DefCompLiab_CL, ub::DefCompLiab_NCL) : none;
  const Item post_employment = us ? removed(c, sw.PostEmpBen_NCL, ub::PostEmpBen_NCL) : none;
  // These three items have a row in both layouts, so they are read without testing for the US.
  const Item employee = removed(c, sw.Prov_Empl_NCL, c.row(ab::Prov_Empl_NCL, ub::OthEmployeeOblig_NCL));
  const Item provisions = removed(c, sw.Prov_Oth_NCL, c.row(ab::Prov_Oth_NCL, ub::OthContingProv_NCL));
  const Item advance = removed(c, sw.AdvInc_NCL, c.row(ab::AdvInc_NCL, ub::DefdCredit_NCL));
  const int32_t preferred = us ? c.S(ub::AccruedPrefDiv_NCL) : 0;
  const int32_t other = us ? c.S(ub::OthLiab) : 0;
  const int32_t commitments = us ? c.S(ub::OthCommitment) : 0;
  // The present value of the operating leases, converted as a number.
  const int32_t leases = c.when(sw.Tot_PV_L, [&] { return c.N(c.row(aa::Tot_PV_L, ua::Tot_PV_L)); });
  // The lease value is stored but joins no sum: it has row 334 here, and row 627 below, after the
  // total in 625.
  if (aus) {
    c.put({{317, employee.stat}, {318, employee.adj}, {320, employee.vba}, {323, provisions.stat},
           {324, provisions.adj}, {326, provisions.vba}, {329, advance.stat}, {330, advance.adj},
           {332, advance.vba}, {334, leases}});
    return;
  }
  // The employee items stay out of the other liabilities.
  const int32_t total = sum32({provisions.vba, advance.vba, preferred, other, commitments});
  // Preferred, other and commitments have a single row each because no adjustment applies to them;
  // they go into total 625 unchanged.
  c.put({{596, termination.stat},     {597, termination.adj},     {598, termination.vba},
         {600, compensation.stat},    {601, compensation.adj},    {602, compensation.vba},
         {604, post_employment.stat}, {605, post_employment.adj}, {606, post_employment.vba},
         {608, employee.stat},        {609, employee.adj},        {610, employee.vba},
         {613, provisions.stat},      {614, provisions.adj},      {615, provisions.vba},
         {617, advance.stat},         {618, advance.adj},         {619, advance.vba},
         {621, preferred},            {622, other},               {623, commitments},
         {625, total},                {627, leases}});
}

void Calc_Reserve_Adjustments(AppState& state, int16_t p) {
  StepColumn c = trail(state, p);
  const AdjustmentSwitches& sw = c.sw();
  // The accumulated additional adjustment of asset revaluation to reserve.
  const int32_t to_reserve = c.AC(17);
  // Outside the Australian layout the running adjustment is the only component, so the same amount
  // fills both the item row and the result row.
  if (!c.aus()) {
    c.put({{630, to_reserve}, {632, to_reserve}});
    return;
  }
  const Item translation = removed(c, sw.For_Cur, ab::For_Cur);
  const Item revaluation = removed(c, sw.ARR, ab::ARR);
  // The running adjustment is added after the statutory reserve has been dealt with, so it
  // survives the reserve's removal. With a reserve of 700 and to_reserve 50, row 348 gets 50 while
  // the ARR switch is on and 750 while it is off.
  const int32_t revaluation_vba = add32(revaluation.vba, to_reserve);
  c.put({{338, translation.stat}, {339, translation.adj}, {341, translation.vba}, {344, revaluation.stat},
         {345, revaluation.adj}, {346, to_reserve}, {348, revaluation_vba}});
}

}  // namespace qv
