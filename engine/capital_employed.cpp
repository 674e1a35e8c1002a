/*
 * Works out how the capital of one period is funded: equity, debt and other funding, taken from
 * statutory cells, trail rows and rows of its own column. Each group of amounts is summed in
 * locals before its rows are put. The totals travel through the column: Calc_VBABS_OthFund reads
 * back the equity total (row 73 for Australia, 109 otherwise) and the debt total (102 or 148) and
 * sets the capital against the net assets of row 51 or 65. The equity and debt steps therefore
 * have to run before it, and the trail before all of them.
 */
#include "capital_employed.h"

#include "operating_profit_after_tax.h"
#include "row_names.h"
#include "step_column.h"
#include "us_retained_earnings.h"
#include "vbabs_cells.h"

namespace qv {
namespace {

// Adds from left to right, so each partial sum has to fit 32 bits, not just the final one. An
// empty list gives 0.
int32_t sum_of(std::initializer_list<RowAmount> rows) {
  int32_t total = 0;
  for (const RowAmount& r : rows) total = add32(total, r.amount);
  return total;
}

// Writes the rows and returns their sum (checked before anything is written).
int32_t put_summed(StepColumn& c, std::initializer_list<RowAmount> rows) {
  const int32_t total = sum_of(rows);
  c.put(rows);
  return total;
}

// An empty Australian period: no operating profit after tax, no liabilities,
// no net assets and no issued capital.
bool empty_period_aus(const StepColumn& c) {
  // All four amounts have to be 0. The test stops at the first one that is not, and the remaining
  // cells are then not read.
  return Operating_Profit_After_Tax(c.P(ap::Prof_BTax), c.P(ap::Tax)) == 0 && c.S(ab::TL) == 0 && c.S(ab::TNA) == 0 &&
         c.S(ab::Iss_Cap) == 0;
}

void Calc_VBABS_SE_AUS(StepColumn& c) {
  // Enters the equity twice in an empty period: with 500 retained and statutory other reserves of
  // 200, row 63 becomes -300, row 68 stays 500, and together they leave the 200.
  const int32_t retained = c.VP(45);
  const int32_t issued = c.S(ab::Iss_Cap);
  const int32_t notes = c.S(ab::Conv_Notes);
  const int32_t premium = c.S(ab::Sh_Prem);
  const int32_t capital_profits = c.S(ab::Cap_Prof);
  const int32_t revaluation = c.AT(348);
  const int32_t translation = c.AT(341);
  // In an empty period the other reserves give up the retained profits again,
  // so the equity reduces to the statutory reserves and the other lines.
  const int32_t other_reserves = sub32(c.S(ab::Oth_Res), empty_period_aus(c) ? retained : 0);
  // Loans from shareholders net of loans to them: 80 owed and 30 lent give 50.
  const int32_t loans_current = sub32(c.S(ab::LoansEqty), c.S(ab::Loans_Eqty_CA));
  // What is held in or owed by associates reduces equity. The rows carry the minus sign
  // themselves, so the chief entity's equity is a plain sum of rows 56 to 68.
  const int32_t investments = neg32(c.S(ab::Inv_Eqty));
  const int32_t owing = neg32(c.S(ab::Owing_Eqty));
  const int32_t loans_non_current = c.S(ab::Loans_Eqty_NCL);
  const int32_t chief_entity = sum32({issued, notes, premium, capital_profits, revaluation, translation,
                                      other_reserves, loans_current, investments, owing, loans_non_current, retained});
  // Kept out of row 70 and added in row 73, the total that Calc_VBABS_OthFund picks up.
  const int32_t minority = c.S(ab::Min_In_BS);
  const int32_t total = add32(chief_entity, minority);
  c.put({{56, issued},
         {57, notes},
         {59, premium},
         {60, capital_profits},
         {61, revaluation},
         {62, translation},
         {63, other_reserves},
         {64, loans_current},
         {65, investments},
         {66, owing},
         {67, loans_non_current},
         {68, retained},
         {70, chief_entity},
         {72, minority},
         {73, total}});
}

void Calc_VBABS_SE_US(AppState& state, StepColumn& c, StatementCells& recalculated) {
  // The retained earnings enter the subtotal but are not among the rows put below. The call also
  // gets the recalculated cells, which Calc_VBABS_SE hands back to its caller.
  const int32_t retained = Calc_VBA_RetEarnings_US(state, c.period(), recalculated);
  const AdjustmentSwitches& sw = c.sw();
  const int32_t common = c.E(1);
  const int32_t preferred = c.E(2);
  const int32_t convertible = c.E(3);
  const int32_t paid_in = c.AT(233);
  const int32_t other = c.E(10);
  const int32_t translation = c.AT(224);
  const int32_t investment_gain = c.AT(343);
  const int32_t loans_current = c.S(ub::LoansEqty);
  const int32_t loans_other = c.S(ub::Loans_Eqty_NCL);
  const int32_t revaluation = c.AT(632);
  const int32_t subtotal = sum32({common, preferred, convertible, paid_in, other, translation, retained,
                                  investment_gain, loans_current, loans_other, revaluation});
  const int32_t esop = c.AT(350);
  // The treasury shares reduce the equity here or the debt, never both.
  const int32_t treasury = c.when(sw.TreasuryAlloc, [&] { return c.E(38); });
  const int32_t pension = c.AT(355);
  const int32_t loans_held = c.S(ub::Loans_Eqty_CA);
  const int32_t assoc_loans_held = c.S(ub::Owing_Eqty);
  const int32_t assoc_investments = c.S(ub::Inv_Eqty);
  // Unlike the Australian lines, these are written with their own sign and subtracted once as a
  // sum: a subtotal of 1000 less deductions of 150 gives 850, and a minority of 50 brings the
  // total to 900.
  const int32_t deductions = sum32({esop, treasury, pension, loans_held, assoc_loans_held, assoc_investments});
  const int32_t shareholders = sub32(subtotal, deductions);
  const int32_t minority = c.S(ub::MinInterest_NCL);
  const int32_t total = add32(shareholders, minority);
  c.put({{70, common},
         {71, preferred},
         {72, convertible},
         {73, paid_in},
         {74, other},
         {75, translation},
         {89, investment_gain},
         {90, loans_current},
         {91, loans_other},
         {92, revaluation},
         {94, subtotal},
         {97, esop},
         {98, treasury},
         {99, pension},
         {100, loans_held},
         {101, assoc_loans_held},
         {102, assoc_investments},
         {104, deductions},
         {106, shareholders},
         {107, minority},
         {109, total}});
}

}  // namespace

StatementCells Calc_VBABS_SE(AppState& state, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  // Stays as constructed for Australia, whose step does not take it.
  StatementCells recalculated;
  if (c.aus())
    Calc_VBABS_SE_AUS(c);
  else
    Calc_VBABS_SE_US(state, c, recalculated);
  return recalculated;
}

// Total is set, not added to, and receives its value after the rows are written. Codes other than
// the Australian one share the second list.
void Calc_VBABS_ShortTermDebt(AppState& state, int32_t& Total, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  // The overdraft is the trail's net bank overdraft.
  Total = c.aus() ? put_summed(c, {{84, c.AT(363)},
                                   {85, c.S(ab::Bnk_Loans_CL)},
                                   {86, c.S(ab::Trm_Loans_CL)},
                                   {87, c.S(ab::Bill_Fac_CL)},
                                   {88, c.S(ab::Leases_CL)},
                                   {89, c.S(ab::Hire_CL)},
                                   {90, c.S(ab::Oth_Dbt_CL)}})
                  : put_summed(c, {{113, c.AT(555)},
                                   {114, c.S(ub::Bnk_Loans_CL)},
                                   {115, c.S(ub::Trm_Loans_CL)},
                                   {116, c.S(ub::Bill_Fac_CL)},
                                   {117, c.S(ub::Leases_CL)},
                                   {118, c.S(ub::Hire_CL)},
                                   {119, c.S(ub::Oth_Dbt_CL)}});
}

// The lease rows 334 and 627 must already stand in the trail. They are 0 while Tot_PV_L is off, so
// operating leases count as debt just when that switch is on.
void Calc_VBABS_LongTermDebt(AppState& state, int32_t& Total, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  // The present value of the operating leases is the trail's.
  Total = c.aus() ? put_summed(c, {{93, c.S(ab::Loans_Debt_NCL)},
                                   {94, c.S(ab::Bnk_Loans_NCL)},
                                   {95, c.S(ab::Trm_Loans_NCL)},
                                   {96, c.S(ab::Bill_Fac_NCL)},
                                   {97, c.S(ab::Leases_NCL)},
                                   {98, c.S(ab::Hire_NCL)},
                                   {99, c.S(ab::Oth_Dbt_NCL)},
                                   {100, c.AT(334)}})
                  : put_summed(c, {{122, c.S(ub::Loans_Debt_NCL)},
                                   {123, c.S(ub::Bnk_Loans_NCL)},
                                   {124, c.S(ub::Trm_Loans_NCL)},
                                   {125, c.S(ub::Bill_Fac_NCL)},
                                   {126, c.S(ub::Leases_NCL)},
                                   {127, c.S(ub::Hire_NCL)},
                                   {128, c.S(ub::Oth_Dbt_NCL)},
                                   {129, c.AT(627)}});
}

void Calc_VBABS_Debt(AppState& state, int16_t p) {
  int32_t short_term = 0, long_term = 0;
  // The two borrowing steps write their own rows and hand back their totals, which the net debt
  // below starts from.
  Calc_VBABS_ShortTermDebt(state, short_term, p);
  Calc_VBABS_LongTermDebt(state, long_term, p);
  StepColumn c = vbabs_column(state, p);
  // Debt held among the assets counts negative.
  if (c.aus()) {
    const int32_t other_debt = neg32(c.S(ab::Oth_Dt_CA));
    const int32_t assoc_loans = neg32(c.S(ab::Loans_Debt_CA));
    // One row for deposits and cash together: 30 and 20 give -50. The other layout keeps them
    // apart in rows 136 and 137.
    const int32_t cash = sub32(neg32(c.S(ab::ST_Dep_Dt)), c.S(ab::Cash));
    const int32_t owing = neg32(c.S(ab::Owing_Debt));
    const int32_t total = sum32({short_term, long_term, other_debt, assoc_loans, cash, owing});
    // The numbers of shares and convertible notes are carried along here and take no part in the
    // total.
    c.put({{77, other_debt},
           {79, assoc_loans},
           {80, cash},
           {81, owing},
           {102, total},
           {120, c.S(ab::Num_Shares)},
           {121, c.S(ab::Num_Conv_Notes)}});
    return;
  }
  const int32_t borrowed = add32(short_term, long_term);
  const int32_t loans = neg32(c.S(ub::Loans_Debt_CA));
  const int32_t deposits = neg32(c.S(ub::ST_Dep_Dt));
  const int32_t cash = neg32(c.S(ub::Cash));
  const int32_t other_loans = neg32(c.S(ub::Oth_Dt_CA));
  const int32_t assoc_loans = neg32(c.S(ub::Owing_Debt));
  // The mirror image of the equity step: treasury shares of 40 lower the debt by 40 while
  // TreasuryAlloc is off, and the equity by 40 while it is on.
  const int32_t treasury = either(c.sw().TreasuryAlloc, [] { return 0; }, [&] { return neg32(c.E(38)); });
  const int32_t held = sum32({loans, deposits, cash, other_loans, assoc_loans, treasury});
  // The held amounts are negative already, so they are added: 500 borrowed and -120 held give 380.
  // The result falls below 0 when more is held than borrowed.
  const int32_t total = add32(borrowed, held);
  c.put({{131, borrowed},
         {135, loans},
         {136, deposits},
         {137, cash},
         {140, other_loans},
         {141, assoc_loans},
         {144, treasury},
         {146, held},
         {148, total}});
}

void Calc_VBABS_OthFund(AppState& state, int16_t p) {
  StepColumn c = vbabs_column(state, p);
  // The income-tax provisions come here while ProvIncTax_OthFund is on.
  const int16_t tax_here = c.sw().ProvIncTax_OthFund;
  if (c.aus()) {
    // A list initialised straight from braces keeps its array alive as long as the name, which is
    // why it can be summed here and written later.
    const std::initializer_list<RowAmount> funding = {
        {106, c.S(ab::Prov_Div_CL)},
        {107, c.when(tax_here, [&] { return c.S(ab::Prov_IncTax_CL); })},
        {108, c.S(ab::Prov_DefTax_CL)},
        {110, c.S(ab::Prov_Div_NCL)},
        {111, c.when(tax_here, [&] { return c.S(ab::Prov_IncTax_NCL); })},
        {112, c.S(ab::Prov_DefTax_NCL)},
        {113, neg32(c.S(ab::FITB))},
        {114, c.AT(353)}};
    const int32_t total = sum_of(funding);
    const int32_t capital = sum32({c.own(73), c.own(102), total});
    const int32_t net_assets = c.own(51);
    // Net assets less capital, 0 when both sides agree: 900 against 880 gives 20.
    const int32_t difference = sub32(net_assets, capital);
    c.put(funding);
    // Capital goes into rows 118 and 125, the second time beside the net assets so that the
    // difference in row 127 can be followed.
    c.put({{116, total}, {118, capital}, {124, net_assets}, {125, capital}, {127, difference}});
    return;
  }
  const std::initializer_list<RowAmount> liabilities = {
      {152, c.S(ub::DivPayable_CL)},
      {153, c.when(tax_here, [&] { return c.S(ub::AccruedIncTax_CL); })},
      {154, c.S(ub::Prov_DefTax_CL)},
      {157, c.S(ub::DivPayable_NCL)},
      {158, c.when(tax_here, [&] { return c.S(ub::AccruedIncTax_NCL); })},
      {159, c.S(ub::Prov_DefTax_NCL)}};
  // The deferred taxes are negated, but trail row 460 is taken as it stands: it is an adjustment,
  // already negative for an amount taken out and 0 while ConsIP is off. Row 353 plays the same
  // part for Australia.
  const std::initializer_list<RowAmount> assets = {
      {165, neg32(c.S(ub::DefIncTax_CA))}, {168, c.AT(460)}, {169, neg32(c.S(ub::DefdIncTax_OA))}};
  const int32_t from_liabilities = sum_of(liabilities);
  const int32_t from_assets = sum_of(assets);
  const int32_t total = add32(from_liabilities, from_assets);
  const int32_t capital = sum32({c.own(109), c.own(148), total});
  // The next period reads this balance back from row 177, so periods have to be worked through in
  // ascending order. A balance of 20 after one of 5 gives a differential of 15; the first period
  // has none before it and gets 0.
  const int32_t balance = sub32(c.own(65), capital);
  // How the balance moved since the previous period.
  const int32_t differential = c.period() == 1 ? 0 : sub32(balance, c.own_prev(177));
  c.put(liabilities);
  c.put({{161, from_liabilities}});
  c.put(assets);
  c.put({{171, from_assets}, {173, total}, {175, capital}, {177, balance}, {178, differential}});
}

}  // namespace qv
