/*
 * Works out the total lines of a P&L year column in the Australian and US layouts, and the totals
 * of the schedules that feed it. PL_Column_Totals picks the layout by country, finds whether the
 * expenses agree, and hands over to that layout's column function. That function reads its lines
 * through a callback, applies what the changed lines set going to a local copy of the cost record,
 * and then runs the chain of profits. It returns the worked lines and the record's change, and
 * leaves the writing to its caller.
 */
#include "profit_loss_rules.h"

#include <algorithm>

#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "cell.h"
#include "column_sums.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "operating_profit_after_tax.h"
#include "passing_total.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {

// ---- What both layouts share ----

int32_t Operating_Profit_Of(int32_t sales, int32_t detailed) { return sub32(sales, detailed); }

InterestTotals Interest_Totals(int32_t od, int32_t st, int32_t lt, int32_t capitalised, int32_t received) {
  // The three amounts follow from one another: 100, 200 and 300 with 50 capitalised and 40
  // received give 600, 550 and 510.
  InterestTotals t;
  t.TotInt = add32(add32(od, st), lt);
  t.NetInt = sub32(t.TotInt, capitalised);
  t.NetIntRecv = sub32(t.NetInt, received);
  return t;
}

int32_t Three_Line_Total(int32_t first, int32_t second, int32_t third, bool deducts) {
  // The deducted lines are added first, so their sum must fit by itself: 0 - (2147483647 + 1)
  // raises even though -2147483648 would fit.
  return deducts ? sub32(first, add32(second, third)) : add32(add32(first, second), third);
}

// ---- The Australian P&L ----

AUPLTotals AU_PL_Totals(const AUPLAmounts& a) {
  namespace apl = aus::pl;
  AUPLTotals t;
  t.OpProfAT = Named_Line(Statement::ProfitLoss, "Op.Profit AT", apl::OpProfAT_B,
                          [&] { return Operating_Profit_After_Tax(a.OpProf, a.IncTax); });
  // Each profit starts from the one before, so the order is fixed: 700 after tax with NetExtItems
  // 50 and EqtyInt 20 gives 750, then 730.
  t.OpExtProfAT = Named_Line(Statement::ProfitLoss, apl::kStatement, apl::OpProfAT_A,
                             [&] { return add32(t.OpProfAT, a.NetExtItems); });
  t.NetProfAT = Named_Line(Statement::ProfitLoss, apl::kStatement, apl::Net_Prof,
                           [&] { return sub32(t.OpExtProfAT, a.EqtyInt); });
  return t;
}

StatementCells Operating_Profit_After_Tax_Cells(const Table& pl, int16_t periods) {
  StatementCells cells;
  for (int16_t p = 1; p <= periods; ++p) {
    // The figure is stored into a copy of the cell, and the copy is compared with the table's
    // cell. Only periods whose cell would differ are returned, and the table stays untouched.
    Cell cell = pl(aus::pl::OpProfAT_B, p);
    store_figure(cell, Cell(Operating_Profit_After_Tax_Shown(pl, p)));
    if (!(cell == pl(aus::pl::OpProfAT_B, p))) cells.push_back({Statement::ProfitLoss, aus::pl::OpProfAT_B, p, cell});
  }
  return cells;
}

int32_t After_Tax(int32_t before_tax, int32_t tax) { return sub32(before_tax, tax); }

int32_t Other_Appropriation_Total(const OtherAppropriationAmounts& a) {
  // The three deductions are summed before they are taken off: 100 less (30 + 20 + 10) leaves 40.
  return sub32(a.TransFrRes, add32(add32(a.PrefDiv, a.OrdDiv), a.TransToRes));
}

// ---- The US P&L and its schedules ----

USPLTotals US_PL_Totals(const USPLAmounts& a) {
  namespace upl = us::pl;
  const SectionLines lines = upl::kStatement;
  USPLTotals t;
  // Every line below feeds the next, and Named_Line puts the caption of the failing one on an
  // overflow. Sale 1000, Expense 600, OthInc 50, NetInt 30 and IncTax 120 give 400, 420 and 300;
  // DiscontOpInc 10 then makes 310, and with no further items PrefStockDiv 20 and MinInt 10 leave
  // 280.
  t.OpInc = Named_Line(Statement::ProfitLoss, lines, upl::OperIncome, [&] { return sub32(a.Sale, a.Expense); });
  t.IncContBT = Named_Line(Statement::ProfitLoss, lines, upl::IncContOperBT,
                           [&] { return sub32(add32(a.OthInc, t.OpInc), a.NetInt); });
  t.IncContAT =
      Named_Line(Statement::ProfitLoss, lines, upl::IncContOperAT, [&] { return sub32(t.IncContBT, a.IncTax); });
  t.IncBefExtItem =
      Named_Line(Statement::ProfitLoss, lines, upl::IncBefExtrItem, [&] { return add32(a.DiscontOpInc, t.IncContAT); });
  t.NetInc = Named_Line(Statement::ProfitLoss, lines, upl::NetIncome,
                        [&] { return add32(add32(a.NetExtInc, t.IncBefExtItem), a.NetCumEff); });
  t.NetIncComSh = Named_Line(Statement::ProfitLoss, lines, upl::NetIncCommonSH,
                             [&] { return sub32(sub32(t.NetInc, a.PrefStockDiv), a.MinInt); });
  return t;
}

TwoNets Two_Nets(int32_t first, int32_t first_tax, int32_t second, int32_t second_tax) {
  TwoNets t;
  t.First = sub32(first, first_tax);
  t.Second = sub32(second, second_tax);
  t.Total = add32(t.Second, t.First);
  return t;
}

DiscontOpTotals Discont_Op_Totals(const DiscontOpAmounts& a) {
  DiscontOpTotals t;
  t.NetInc = sub32(a.GrossInc, a.IncTax);
  t.NetGain = sub32(a.GrossGain, a.GainTax);
  t.TotOthIncDiscontOp = add32(t.NetGain, t.NetInc);
  t.NetLoss = sub32(a.GrossLoss, a.LossTax);
  t.NetSaleLoss = sub32(a.LossSale, a.SaleTax);
  // TermBen joins the expenses as it stands, while the two losses come in net of their tax.
  t.TotOthExpDiscontOp = add32(add32(t.NetSaleLoss, t.NetLoss), a.TermBen);
  t.NetOthIncDiscontOp = sub32(t.TotOthIncDiscontOp, t.TotOthExpDiscontOp);
  return t;
}

PensionCostTotals Pension_Cost_Totals(const std::array<int32_t, 5>& costs, int32_t RetPlanAsset) {
  // Costs of 10, 20, 30, 40 and 50 against an asset of 60 return 150 and 90.
  const int32_t total = Sum_Lines(costs);
  return {total, sub32(total, RetPlanAsset)};
}

LossTotals Loss_Totals(const std::array<int32_t, 3>& unrealised, const std::array<int32_t, 4>& realised) {
  const int32_t unrealised_total = Sum_Lines(unrealised);
  const int32_t realised_total = Sum_Lines(realised);
  return {unrealised_total, realised_total, add32(unrealised_total, realised_total)};
}

ExpensesRecomputed Recompute_Period_Expenses(const AppState& state, int16_t p, int32_t detailed, bool unreconciled) {
  ExpensesRecomputed r;
  // The total is kept in the statement too: the company's save stores it as
  // the detailed (and, the expenses agreeing, the automatic) expenses, so
  // the company opens with the reconciliation it was saved with.
  r.record = {.detailed = detailed, .detailed_in_statement = true};
  // Only agreeing expenses carry the detailed total over to the automatic ones and set an
  // operating income: sales of 1000 and a detailed total of 650 give 350. Otherwise the change
  // holds the detailed total alone and OpInc keeps its default.
  if (!unreconciled) {
    r.record.automatic = detailed;
    r.OpInc = sub32(cell_to_int32(state.engine.StatPLArr(us::pl::Tot_Sales, p)), detailed);
  }
  return r;
}

// ---- What an amount of the P&L sets going in its year column ----

namespace {

bool pl_column_moved(std::span<const int16_t> changed, int16_t item) {
  // An empty list matches no line, so the totals are then worked out without moving the record.
  return std::find(changed.begin(), changed.end(), item) != changed.end();
}

// The record of period p once `change` moved it, and the change kept with
// what moved it before (the later expenses stand).
CostRec move_record(const CostRec& record, const CostRecordChange& change, std::optional<CostRecordChange>& moved) {
  const CostRec after = Cost_Record_After(record, change);
  // The change kept states both resulting amounts outright, so it can replace an earlier one
  // without losing its effect: detailed 650 followed by automatic 600 leaves one change holding
  // both.
  moved = CostRecordChange{.detailed = after.Detailed, .automatic = after.Automatic};
  return after;
}

// The detailed expenses became `detailed` (the expenses' total): while
// every period's expenses agree the automatic expenses follow them, so that
// the operating profit becomes the sales less them; otherwise only the
// difference follows.
CostRecordChange detailed_change(bool unreconciled, int32_t detailed) {
  if (unreconciled) return {.detailed = detailed};
  return {.detailed = detailed, .automatic = detailed};
}

PLColumnWorked us_pl_column_totals(int16_t p, std::span<const int16_t> changed, const AmountOfItem& amount,
                                   const CostRecordOf& record, bool unreconciled, bool kept_apart) {
  namespace upl = us::pl;
  const int32_t sales = amount(upl::Tot_Sales);
  CostRec rec = record(p);
  std::optional<CostRecordChange> moved;
  // Sales, operating income and expenses are applied in this order, each to the record the last
  // one left, so the later one prevails where two set the same amount. `moved` stays empty when
  // none of the three changed.
  if (pl_column_moved(changed, upl::Tot_Sales))
    rec = move_record(rec, Sales_Change(unreconciled, sales, amount(upl::OperIncome), rec.Automatic), moved);
  if (pl_column_moved(changed, upl::OperIncome))
    rec = move_record(rec, Operating_Profit_Change(sales, amount(upl::OperIncome)), moved);
  // Expenses kept apart are treated like unreconciled ones: the detailed amount moves, while the
  // automatic amount, and with it the operating income, stays.
  if (pl_column_moved(changed, upl::Tot_Costs))
    rec = move_record(rec, detailed_change(unreconciled || kept_apart, amount(upl::Tot_Costs)), moved);
  // Expense is the automatic amount of the record as just moved, not the Tot_Costs line. A typed
  // operating income therefore comes back unchanged: sales 1000 and income 400 make the automatic
  // expenses 600, and 1000 - 600 is 400 again.
  const USPLTotals t = US_PL_Totals({.Sale = sales,
                                     .Expense = rec.Automatic,
                                     .OthInc = amount(upl::Tot_OthInc),
                                     .NetInt = amount(upl::NetIntPaid),
                                     .IncTax = amount(upl::Tax),
                                     .DiscontOpInc = amount(upl::NetOthIncDiscOper),
                                     .NetExtInc = amount(upl::TotNetOthExtInc),
                                     .NetCumEff = amount(upl::Net_CumEffect),
                                     .PrefStockDiv = amount(upl::PrefStockDiv),
                                     .MinInt = amount(upl::MinorityInt_PL)});
  return {{{upl::OperIncome, t.OpInc},
           {upl::IncContOperBT, t.IncContBT},
           {upl::IncContOperAT, t.IncContAT},
           {upl::IncBefExtrItem, t.IncBefExtItem},
           {upl::NetIncome, t.NetInc},
           {upl::NetIncCommonSH, t.NetIncComSh}},
          moved};
}

PLColumnWorked au_pl_column_totals(const AppState& state, int16_t p, std::span<const int16_t> changed,
                                   const AmountOfItem& amount, const CostRecordOf& record, bool unreconciled,
                                   bool kept_apart) {
  namespace apl = aus::pl;
  const int32_t sales = amount(apl::Tot_Sales);
  int32_t operating = amount(apl::Prof_BTax);
  std::vector<ItemAmount> worked;
  std::optional<CostRecordChange> moved;
  CostRec rec = record(p);
  // Expenses kept apart still move the record below, but do not by themselves work out the
  // operating profit anew.
  const bool costs_follow = pl_column_moved(changed, apl::Tot_Costs) && !kept_apart;
  // The expenses must move the record before the next branch reads its automatic amount. Agreeing
  // expenses changed to 650 set that amount to 650, and sales of 1000 then leave an operating
  // profit of 350.
  if (pl_column_moved(changed, apl::Tot_Costs))
    rec = move_record(rec, detailed_change(unreconciled || kept_apart, amount(apl::Tot_Costs)), moved);
  // While the expenses agree, changed sales outrank an operating profit changed along with them:
  // the profit is worked out again and the record's automatic amount stands.
  if (!unreconciled && (pl_column_moved(changed, apl::Tot_Sales) || costs_follow)) {
    // The operating profit the statutory screen shows of the sales and the
    // expenses.
    operating = Named_Line(Statement::ProfitLoss, apl::kStatement, apl::Prof_BTax,
                           [&] { return Operating_Profit_Of(sales, rec.Automatic); });
    worked.push_back({apl::Prof_BTax, operating});
  } else if (pl_column_moved(changed, apl::Tot_Sales) || pl_column_moved(changed, apl::Prof_BTax)) {
    // Here the operating profit stands and the automatic expenses give way: sales 1000 and profit
    // 350 make them 650. The returned record is not needed, since the totals below start from
    // `operating`.
    move_record(rec, Operating_Profit_Change(sales, operating), moved);
  }
  const AUPLTotals t = AU_PL_Totals({.OpProf = operating,
                                     .IncTax = amount(apl::Tax),
                                     .NetExtItems = amount(apl::NetExtItems_B),
                                     .EqtyInt = amount(apl::MinorityInt_PL)});
  // The after-tax line is reported only under this switch, yet the lines after it are built on
  // t.OpProfAT either way.
  if (Works_Out_Operating_Profit_After_Tax(state.engine.Switches.Disp_Before))
    worked.push_back({apl::OpProfAT_B, t.OpProfAT});
  worked.push_back({apl::OpProfAT_A, t.OpExtProfAT});
  worked.push_back({apl::Net_Prof, t.NetProfAT});
  return {worked, moved};
}

}  // namespace

PLColumnWorked PL_Column_Totals(const AppState& state, int16_t p, std::span<const int16_t> changed,
                                const AmountOfItem& amount, const CostRecordOf& record, const CostRecordOf& shown,
                                bool kept_apart) {
  // An empty `record` falls back on the state's own table. `shown` serves only the agreement test
  // below, and falls back on this same reader; the period's record is moved from `read`, not from
  // `shown`.
  const CostRecordOf read =
      record ? record : CostRecordOf([&state](int16_t period) { return state.engine.CostRec_Arr[period]; });
  const bool aus = is_aus_exact(state.company.CurrCountry);
  // Whether the expenses agree matters only when the sales or the expenses
  // moved; it is read over every period's record, so only then.
  const bool unreconciled = (pl_column_moved(changed, aus ? aus::pl::Tot_Sales : us::pl::Tot_Sales) ||
                             pl_column_moved(changed, aus ? aus::pl::Tot_Costs : us::pl::Tot_Costs)) &&
                            is_true(ExpensesNotReconciled(state, shown ? shown : read));
  if (aus) return au_pl_column_totals(state, p, changed, amount, read, unreconciled, kept_apart);
  return us_pl_column_totals(p, changed, amount, read, unreconciled, kept_apart);
}

}  // namespace qv
