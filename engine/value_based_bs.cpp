/*
 * Turns statutory balances and adjustment-trail rows into the net-asset half of the value-based
 * balance sheet, then calls the steps for the capital that finances it. A step opens the column of
 * one period, gathers its lines into 32-bit locals, sums them and puts lines and totals back
 * together. Later steps pick up earlier totals from that same column, so the order of calls within
 * a period matters: current assets, current liabilities, non-current assets, non-current
 * liabilities. The switches pick gross or net lines and move items between lines.
 */
#include "value_based_bs.h"

#include "capital_employed.h"
#include "row_names.h"
#include "step_column.h"
#include "vbabs_cells.h"

namespace qv {
namespace {

// The value-based plan assets (US trail row 406) as the asset they are when
// positive or zero, or as the liability (negated) when negative, on the line
// the allocation switch chooses: `current` for the allocation 0.
int32_t plan_asset(int32_t plan, int16_t allocation, bool current) {
  return plan >= 0 && (allocation == 0) == current ? plan : 0;
}
int32_t plan_liability(int32_t plan, int16_t allocation, bool current) {
  // A plan of -300 gives a liability of 300 on the chosen line. Zero fails the test here and
  // counts as an asset of 0, so the two functions never both return an amount for one plan.
  return plan < 0 && (allocation == 0) == current ? neg32(plan) : 0;
}

}  // namespace

StatementCells Calculate_VBA_BS(AppState& state, int16_t n) {
  StatementCells recalculated;
  // The counter is an int because a 16-bit one could not pass n = 32767 and the loop would not
  // end.
  for (int period = 1; period <= n; ++period) {
    const auto p = static_cast<int16_t>(period);
    Calc_VBABS_CA(state, p);
    Calc_VBABS_CL(state, p);
    Calc_VBABS_NCA(state, p);
    Calc_VBABS_NCL(state, p);
    // Equity, debt and other funding follow the net assets they are checked against. The rebuilt
    // cells are appended, so the result stays in period order.
    const StatementCells rebuilt = Calc_VBABS_SE(state, p);
    recalculated.insert(recalculated.end(), rebuilt.begin(), rebuilt.end());
    Calc_VBABS_Debt(state, p);
    Calc_VBABS_OthFund(state, p);
  }
  return recalculated;
}

void Calc_VBABS_CA(AppState& state, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  const AdjustmentSwitches& sw = c.sw();
  if (c.aus()) {
    // Gross trade debtors while the provision for doubtful debts is added back.
    const int32_t debtors =
        either(sw.Prov_DDebts, [&] { return c.S(ab::Debtors); }, [&] { return c.S(ab::Net_Debtors); });
    const int32_t other_debtors = c.AT(369);
    const int32_t raw = c.S(ab::RM);
    const int32_t in_progress = c.S(ab::WIP);
    // Finished goods less the provision for obsolescence unless that is written back.
    const int32_t finished =
        add32(c.AT(218), either(sw.ProvObs, [] { return 0; }, [&] { return neg32(c.S(ab::ProvObs)); }));
    const int32_t other_stock = c.S(ab::Oth_Stock);
    const int32_t other = c.AT(250);
    const int32_t unearned = c.AT(233);
    // Finished goods enter already net: 500 in trail row 218 less a provision of 40 counts as 460
    // when the provision is not written back.
    const int32_t total = sum32({debtors, other_debtors, raw, in_progress, finished, other_stock, other, unearned});
    // Row 13 has to be stored here because the current-liabilities step reads it back for the
    // working capital.
    c.put({{2, debtors},
           {3, other_debtors},
           {6, raw},
           {7, in_progress},
           {8, finished},
           {9, other_stock},
           {10, other},
           {11, unearned},
           {13, total}});
    return;
  }
  const int32_t receivable = c.AT(360);
  const int32_t other_receivables = c.AT(364);
  const int32_t securities = c.AT(372);
  // Takes the plan assets when they are not negative and the prepaid allocation is 0; otherwise
  // this line is 0 and another step carries them.
  const int32_t prepaid_pension = plan_asset(c.AT(406), sw.PrepaidAlloc_Stat, true);
  const int32_t raw = c.S(ub::RM);
  const int32_t in_progress = c.S(ub::WIP);
  // Trail row 410 is a deduction from row 414: 500 and 40 give 460.
  const int32_t finished = sub32(c.AT(414), c.AT(410));
  const int32_t other_stock = c.S(ub::Oth_Stock);
  const int32_t other = c.AT(441);
  const int32_t total = sum32(
      {receivable, other_receivables, securities, prepaid_pension, raw, in_progress, finished, other_stock, other});
  // Row 14 is a deferred-tax line fixed at 0, so the sum has no term for it. Row 16 is the total
  // that the current-liabilities step reads.
  c.put({{2, receivable},
         {3, other_receivables},
         {4, securities},
         {5, prepaid_pension},
         {8, raw},
         {9, in_progress},
         {10, finished},
         {11, other_stock},
         {13, other},
         {14, 0},
         {16, total}});
}

void Calc_VBABS_CL(AppState& state, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  const AdjustmentSwitches& sw = c.sw();
  // Income tax provisions stay here unless they go to the other funding.
  auto income_tax = [&](int r) { return either(sw.ProvIncTax_OthFund, [] { return 0; }, [&] { return c.S(r); }); };
  if (c.aus()) {
    const int32_t trade = c.S(ab::Tr_Cred);
    const int32_t other_creditors = c.AT(375);
    const int32_t accruals = c.S(ab::Accrual);
    const int32_t tax = income_tax(ab::Prov_IncTax_CL);
    const int32_t employee = c.AT(301);
    const int32_t provisions = add32(c.AT(307), c.AT(313));
    const int32_t other = c.S(ab::Oth_CL);
    const int32_t total = sum32({trade, other_creditors, accruals, tax, employee, provisions, other});
    // Row 13 comes from the current-assets step of the same period. Without that call first, the
    // subtraction would use whatever the column held before.
    const int32_t working_capital = sub32(c.own(13), total);
    c.put({{16, trade},
           {17, other_creditors},
           {18, accruals},
           {19, tax},
           {20, 0},
           {21, employee},
           {22, provisions},
           {23, other},
           {25, total},
           {27, working_capital}});
    return;
  }
  const int32_t payable = c.S(ub::AccntPayable_CL);
  const int32_t other_payable = c.AT(559);
  const int32_t accruals = c.S(ub::Accrual);
  // Uses the employee-compensation allocation, not the prepaid one: a plan of -300 with allocation
  // 0 adds 300 here and so lowers the working capital by 300.
  const int32_t compensation = plan_liability(c.AT(406), sw.EmpCompAlloc_Stat, true);
  const int32_t termination = c.AT(546);
  const int32_t deferred_compensation = c.AT(550);
  const int32_t tax = income_tax(ub::AccruedIncTax_CL);
  const int32_t post_employment = c.AT(563);
  const int32_t employee = c.AT(567);
  const int32_t other = c.AT(593);
  const int32_t total = sum32({payable, other_payable, accruals, compensation, termination, deferred_compensation,
                               tax, post_employment, employee, other});
  // The US layout keeps the current-asset total in row 16; assets of 900 less liabilities of 600
  // store 300 in row 33.
  const int32_t working_capital = sub32(c.own(16), total);
  c.put({{19, payable},
         {20, other_payable},
         {21, accruals},
         {22, compensation},
         {23, termination},
         {24, deferred_compensation},
         {25, tax},
         {26, 0},
         {27, post_employment},
         {28, employee},
         {29, other},
         {31, total},
         {33, working_capital}});
}

void Calc_VBABS_NCA(AppState& state, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  const AdjustmentSwitches& sw = c.sw();
  if (c.aus()) {
    const int32_t other = c.AT(294);
    const int32_t ppe = c.AT(212);
    const int32_t construction = c.AT(355);
    // Gross goodwill and patents while their amortisation is added back.
    const int32_t goodwill =
        either(sw.Prov_Amort, [&] { return c.S(ab::Intang); }, [&] { return c.S(ab::Net_Intang); });
    const int32_t patents =
        either(sw.AccumAmort_P, [&] { return c.S(ab::Patents); }, [&] { return c.S(ab::Net_Patents); });
    const int32_t intangibles = add32(goodwill, patents);
    const int32_t investments =
        either(sw.Prov_Dim, [&] { return c.S(ab::Invest); }, [&] { return c.S(ab::Net_Invst); });
    const int32_t total = sum32({other, ppe, construction, intangibles, investments});
    c.put({{30, other},
           {31, ppe},
           {32, construction},
           {33, intangibles},
           {34, investments},
           {35, 0},
           {37, total}});
    return;
  }
  const int32_t intangibles = c.AT(453);
  const int32_t gross_ppe = c.AT(525);
  const int32_t depreciation = c.AT(537);
  const int32_t net_ppe = sub32(gross_ppe, depreciation);
  const int32_t construction = c.AT(461);
  // The counterpart of the call in the current-assets step: any non-zero prepaid allocation brings
  // a plan that is not negative here.
  const int32_t prepaid_pension = plan_asset(c.AT(406), sw.PrepaidAlloc_Stat, false);
  const int32_t investments = c.AT(457);
  const int32_t other = c.AT(497);
  const int32_t total = sum32({intangibles, net_ppe, construction, prepaid_pension, investments, other});
  c.put({{36, intangibles},
         {38, gross_ppe},
         {39, depreciation},
         {40, net_ppe},
         {42, construction},
         {43, 0},
         {44, prepaid_pension},
         {45, investments},
         {46, other},
         {48, total}});
}

void Calc_VBABS_NCL(AppState& state, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  const AdjustmentSwitches& sw = c.sw();
  // The same switch governs the current and the non-current tax provision, so both leave the
  // liabilities together.
  auto income_tax = [&](int r) { return either(sw.ProvIncTax_OthFund, [] { return 0; }, [&] { return c.S(r); }); };
  if (c.aus()) {
    const int32_t creditors = c.S(ab::Cred);
    const int32_t tax = income_tax(ab::Prov_IncTax_NCL);
    const int32_t employee = c.AT(320);
    const int32_t provisions = add32(c.AT(326), c.AT(332));
    const int32_t other = c.S(ab::Oth_NCL);
    const int32_t total = sum32({creditors, tax, employee, provisions, other});
    // Row 37 must already hold this period's non-current asset total: 800 less liabilities of 300
    // gives 500.
    const int32_t net_non_current = sub32(c.own(37), total);
    // Row 27 is the working capital from the current-liabilities step; 200 plus the net 500 gives
    // net assets of 700. It must be the figure for this period, or the check against the capital
    // employed would compare different things.
    const int32_t net_assets = add32(c.own(27), net_non_current);
    c.put({{40, creditors},
           {41, tax},
           {42, 0},
           {43, employee},
           {44, provisions},
           {45, other},
           {47, total},
           {49, net_non_current},
           {51, net_assets}});
    return;
  }
  const int32_t payable = c.S(ub::AccntPayable_NCL);
  // Takes a negative plan when the employee-compensation allocation is not 0, the case in which
  // the current line gives 0.
  const int32_t compensation = plan_liability(c.AT(406), sw.EmpCompAlloc_Stat, false);
  const int32_t termination = c.AT(598);
  const int32_t deferred_compensation = c.AT(602);
  const int32_t post_employment = c.AT(606);
  const int32_t employee = c.AT(610);
  const int32_t tax = income_tax(ub::AccruedIncTax_NCL);
  const int32_t other = c.AT(625);
  const int32_t total =
      sum32({payable, compensation, termination, deferred_compensation, post_employment, employee, tax, other});
  const int32_t net_other = sub32(c.own(48), total);
  // Row 33 carries the current side, including any plan assets placed there, so the total holds
  // them whichever line was chosen.
  const int32_t net_assets = add32(c.own(33), net_other);
  c.put({{51, payable},
         {52, compensation},
         {53, termination},
         {54, deferred_compensation},
         {55, post_employment},
         {56, employee},
         {57, tax},
         {58, 0},
         {59, other},
         {61, total},
         {63, net_other},
         {65, net_assets}});
}

}  // namespace qv
