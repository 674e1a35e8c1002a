/*
 * Fills the value-based P&L one period column at a time. Calculate_VBA_PL picks the routine for a
 * period, which has Calc_VBAPL_Expenses total the costs, passes the figures through cascade and
 * writes the summary rows in one put. The US layout first runs schedules that fill lower rows of
 * the same column, and the summary then reads their totals back. Columns depend on each other only
 * in the Australian layout, where a period opens with the closing of the one before.
 */
#include "value_based_pl.h"

#include "row_names.h"
#include "step_column.h"
#include "us_vba_pl_steps.h"

namespace qv {
namespace {

// Through this column AT(row) reads the adjustment trail, P(row) the statutory P&L, own(row) the
// VBAPL_Arr column itself and own_prev(row) the column before it.
StepColumn pl_column(AppState& state, int16_t p) { return StepColumn(state, state.engine.VBAPL_Arr, p); }

// The steps from the income down to the profit after the non-operating
// items, alike in both layouts.
struct Cascade {
  int32_t income, ebit, before_tax, after_tax, with_extraordinary, after_non_operating;
};

// Costs, interest, tax and non-operating items come in positive and are subtracted. Sales 1000,
// other income 100, expenses 700, interest 20, tax 90 and non-operating 10 give 1100, 400, 380,
// 290, 290 and 280. An overflow at one step raises even if a later step would bring the figure
// back into range.
Cascade cascade(int32_t sales, int32_t other_income, int32_t expenses, int32_t interest, int32_t tax,
                int32_t extraordinary, int32_t non_operating) {
  Cascade r{};
  r.income = add32(sales, other_income);
  r.ebit = sub32(r.income, expenses);
  r.before_tax = sub32(r.ebit, interest);
  r.after_tax = sub32(r.before_tax, tax);
  r.with_extraordinary = add32(r.after_tax, extraordinary);
  r.after_non_operating = sub32(r.with_extraordinary, non_operating);
  return r;
}

void Calc_VBAPL_Base_Period(AppState& state) {
  StepColumn c = pl_column(state, 1);
  // The trail's value-based closing retained income of the base year.
  const int32_t closing = c.AT(c.row(166, 314));
  // row(a, b) takes its first number in the Australian layout and its second in the US one, so
  // trail row 166 goes to row 45, or 314 to row 30.
  c.put({{c.row(45, 30), closing}});
}

// The summary figures are computed before the put, so a bad cell or an overflow leaves the summary
// rows as they were, though the expense rows may already be new.
void Calc_VBAPL_Period_AUS(AppState& state, int16_t p) {
  int32_t expenses = 0;
  Calc_VBAPL_Expenses(state, expenses, p);
  StepColumn c = pl_column(state, p);
  const int32_t sales = c.AT(8);
  const int32_t other_income = c.AT(21);
  const int32_t interest = c.AT(94);
  const int32_t tax = c.AT(111);
  const int32_t extraordinary = c.AT(100);
  const int32_t extraordinary_tax = c.AT(105);
  // The tax on the extraordinary items is added: a benefit is held negative.
  const int32_t extraordinary_net = add32(extraordinary, extraordinary_tax);
  const int32_t non_operating = c.P(ap::NonOpCost);
  const Cascade r = cascade(sales, other_income, expenses, interest, tax, extraordinary_net, non_operating);
  const int32_t minority = c.P(ap::MinorityInt_PL);
  const int32_t after_minority = sub32(r.after_non_operating, minority);
  // The previous period's bottom line opens the year.
  const int32_t opening = c.own_prev(45);
  const int32_t from_reserves = c.P(ap::Trans_Fr_Res);
  // With 275 after minority, 200 brought forward and nothing from reserves, 475 is available;
  // dividends of 30 leave a closing of 445.
  const int32_t available = sum32({after_minority, opening, from_reserves});
  const int32_t dividends = add32(c.P(ap::OrdDiv), c.P(ap::PrefDiv));
  const int32_t to_reserves = c.P(ap::Trans_To_Res);
  const int32_t closing = sub32(sub32(available, dividends), to_reserves);
  // The expense total is missing here because Calc_VBAPL_Expenses has already put it in row 13.
  c.put({{1, sales},
         {2, other_income},
         {4, r.income},
         {16, r.ebit},
         {17, interest},
         {19, r.before_tax},
         {20, tax},
         {22, r.after_tax},
         {25, extraordinary},
         {26, extraordinary_tax},
         {28, extraordinary_net},
         {31, r.with_extraordinary},
         {32, non_operating},
         {34, r.after_non_operating},
         {35, minority},
         {37, after_minority},
         {38, opening},
         {39, from_reserves},
         {41, available},
         {42, dividends},
         {43, to_reserves},
         {45, closing}});
}

// The schedules must run before the summary reads rows 44, 51 and 116, or it would pick up what an
// earlier run left there.
void Calc_VBAPL_Period_US(AppState& state, int16_t p) {
  Calc_VBAPL_Sales_US(state, p);
  Calc_VBAPL_OthInc_US(state, p);
  int32_t expenses = 0;
  Calc_VBAPL_Expenses(state, expenses, p);
  StepColumn c = pl_column(state, p);
  // Sales, other income and the non-operating total as the schedules left them.
  const int32_t sales = c.own(44);
  const int32_t other_income = c.own(51);
  const int32_t interest = c.AT(184);
  // The statutory income tax.
  const int32_t tax = c.P(up::Tax);
  // Extraordinary and other extraordinary income (loss), each less its tax.
  const int32_t extraordinary = sub32(add32(sub32(c.AT(207), c.AT(211)), c.AT(215)), c.AT(219));
  // Row 116 is filled by the non-operating schedule, which runs inside Calc_VBAPL_Expenses.
  const int32_t non_operating = c.own(116);
  const Cascade r = cascade(sales, other_income, expenses, interest, tax, extraordinary, non_operating);
  const int32_t preferred = c.P(up::PrefStockDiv);
  const int32_t minority = c.P(up::MinorityInt_PL);
  const int32_t to_common = sub32(sub32(r.after_non_operating, preferred), minority);
  c.put({{1, sales},
         {2, other_income},
         {4, r.income},
         {12, expenses},
         {14, r.ebit},
         {15, interest},
         {17, r.before_tax},
         {18, tax},
         {20, r.after_tax},
         {21, extraordinary},
         {23, r.with_extraordinary},
         {24, non_operating},
         {26, r.after_non_operating},
         {27, preferred},
         {28, minority},
         {30, to_common}});
}

}  // namespace

void Calculate_VBA_PL(AppState& state, int16_t n) {
  // The counter is an int so that it can pass n = 32767; a 16-bit one could not, and the loop
  // would not end.
  for (int period = 1; period <= n; ++period) {
    const auto p = static_cast<int16_t>(period);
    if (p == 1)
      Calc_VBAPL_Base_Period(state);
    else if (uses_aus_rows(state.company))
      Calc_VBAPL_Period_AUS(state, p);
    else
      Calc_VBAPL_Period_US(state, p);
  }
}

// Total is overwritten, not added to, and is set only once the parts have been read.
void Calc_VBAPL_Expenses(AppState& state, int32_t& Total, int16_t p) {
  StepColumn c = pl_column(state, p);
  if (c.aus()) {
    const int32_t cost_of_goods = c.AT(36);
    const int32_t variable = c.P(ap::V_Costs);  // the statutory amount
    const int32_t fixed = c.AT(67);
    const int32_t other = c.AT(84);
    Total = sum32({cost_of_goods, variable, fixed, other});
    c.put({{8, cost_of_goods}, {9, variable}, {10, fixed}, {11, other}, {13, Total}});
    return;
  }
  const int32_t cost_of_sales = Calc_VBAPL_COS_US(state, p);
  const int32_t variable = Calc_VBAPL_VarExp_US(state, p);
  const int32_t fixed = Calc_VBAPL_FixExp_US(state, p);
  const int32_t other = Calc_VBAPL_OthExp_US(state, p);
  // The non-operating schedule enters the P&L below the operating income,
  // not through the expenses.
  Calc_VBAPL_NonOpExp_US(state, p);
  Total = sum32({cost_of_sales, variable, fixed, other});
  c.put({{7, cost_of_sales}, {8, variable}, {9, fixed}, {10, other}, {12, Total}});
}

}  // namespace qv
