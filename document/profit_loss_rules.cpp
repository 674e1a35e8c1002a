#include "profit_loss_rules.h"

#include <algorithm>

#include "au_pl_totals.h"
#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "changes_in_equity_rules.h"
#include "country_code.h"
#include "operating_profit_after_tax.h"
#include "passing_total.h"
#include "pl_totals.h"
#include "recalc_driver.h"
#include "us_income_totals.h"
#include "us_pl_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

bool pl_column_moved(std::span<const int16_t> changed, int16_t item) {
  return std::find(changed.begin(), changed.end(), item) != changed.end();
}

// The record of period p once `change` moved it, and the change kept with
// what moved it before (the later expenses stand).
CostRec move_record(const CostRec& record, const CostRecordChange& change, std::optional<CostRecordChange>& moved) {
  const CostRec after = Cost_Record_After(record, change);
  moved = CostRecordChange{.detailed = after.Detailed, .automatic = after.Automatic};
  return after;
}

// The detailed expenses became `detailed` (the expenses' total): while
// every period's expenses agree the automatic expenses follow them, so that
// the operating profit becomes the sales less them; otherwise only the
// difference follows.
CostRecordChange detailed_change(const AppState& state, const CostRecordOf& record, int32_t detailed) {
  if (is_true(ExpensesNotReconciled(state, record))) return {.detailed = detailed};
  return {.detailed = detailed, .automatic = detailed};
}

PLColumnWorked us_pl_column_totals(const AppState& state, int16_t p, std::span<const int16_t> changed,
                                   const AmountOfItem& amount, const CostRecordOf& record) {
  namespace upl = us::pl;
  const int32_t sales = amount(upl::Tot_Sales);
  CostRec rec = record(p);
  std::optional<CostRecordChange> moved;
  if (pl_column_moved(changed, upl::Tot_Sales))
    rec = move_record(
        rec, Sales_Change(is_true(ExpensesNotReconciled(state, record)), sales, amount(upl::OperIncome), rec.Automatic),
        moved);
  if (pl_column_moved(changed, upl::OperIncome))
    rec = move_record(rec, Operating_Profit_Change(sales, amount(upl::OperIncome)), moved);
  if (pl_column_moved(changed, upl::Tot_Costs))
    rec = move_record(rec, detailed_change(state, record, amount(upl::Tot_Costs)), moved);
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
                                   const AmountOfItem& amount, const CostRecordOf& record) {
  namespace apl = aus::pl;
  const int32_t sales = amount(apl::Tot_Sales);
  int32_t operating = amount(apl::Prof_BTax);
  std::vector<ItemAmount> worked;
  std::optional<CostRecordChange> moved;
  CostRec rec = record(p);
  if (pl_column_moved(changed, apl::Tot_Costs))
    rec = move_record(rec, detailed_change(state, record, amount(apl::Tot_Costs)), moved);
  const bool follows = !is_true(ExpensesNotReconciled(state, record));
  if (follows && (pl_column_moved(changed, apl::Tot_Sales) || pl_column_moved(changed, apl::Tot_Costs))) {
    // The operating profit the statutory screen shows of the sales and the
    // expenses.
    operating = Named_Line(Statement::ProfitLoss, apl::kStatement, apl::Prof_BTax,
                           [&] { return Operating_Profit_Of(sales, rec.Automatic); });
    worked.push_back({apl::Prof_BTax, operating});
  } else if (pl_column_moved(changed, apl::Tot_Sales) || pl_column_moved(changed, apl::Prof_BTax)) {
    move_record(rec, Operating_Profit_Change(sales, operating), moved);
  }
  const AUPLTotals t = AU_PL_Totals({.OpProf = operating,
                                     .IncTax = amount(apl::Tax),
                                     .NetExtItems = amount(apl::NetExtItems_B),
                                     .EqtyInt = amount(apl::MinorityInt_PL)});
  if (Works_Out_Operating_Profit_After_Tax(state.engine.Switches.Disp_Before))
    worked.push_back({apl::OpProfAT_B, t.OpProfAT});
  worked.push_back({apl::OpProfAT_A, t.OpExtProfAT});
  worked.push_back({apl::Net_Prof, t.NetProfAT});
  return {worked, moved};
}

}  // namespace

PLColumnWorked PL_Column_Totals(const AppState& state, int16_t p, std::span<const int16_t> changed,
                                const AmountOfItem& amount, const CostRecordOf& record) {
  const CostRecordOf read =
      record ? record : CostRecordOf([&state](int16_t period) { return state.engine.CostRec_Arr[period]; });
  if (is_aus_exact(state.company.CurrCountry)) return au_pl_column_totals(state, p, changed, amount, read);
  return us_pl_column_totals(state, p, changed, amount, read);
}

StatementCells PL_Column_Follow_Up(const AppState& state, int16_t p, std::span<const ItemAmount> worked) {
  if (is_aus_exact(state.company.CurrCountry)) return {};
  for (const ItemAmount& line : worked)
    if (line.item == us::pl::NetIncCommonSH) return Follow_US_Net_Income(state.engine, p, line.amount);
  return {};
}

}  // namespace qv
