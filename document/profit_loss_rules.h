#pragma once
// The rules of the statutory P&L of either layout and its schedules, no Qt
// (every rule and where it lives: rules.h): what both layouts share, the
// Australian P&L's profits after tax and other appropriation, the US P&L's
// totals with the sums of its income and expense schedules, and what an
// amount of the P&L sets going in its year column. Whole currency units in
// signed 32-bit integers; a result beyond that range raises 6 before anything
// is written.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app_state.h"
#include "cost_record.h"
#include "item_amount.h"
#include "recalc_driver.h"
#include "statement_cells.h"
#include "table.h"

namespace qv {

// ---- What both layouts share ----

// The operating profit the detailed expenses leave of total sales, sales -
// detailed (their difference against the automatic expenses, and the
// automatic expenses themselves, are the cost record's: cost_record.h).
int32_t Operating_Profit_Of(int32_t sales, int32_t detailed);

// Net interest: total = overdraft + short-term + long-term; net = total -
// capitalised (whatever the CapInt switch); after interest received (US
// layout; 0 in the Australian one).
struct InterestTotals {
  int32_t TotInt = 0;
  int32_t NetInt = 0;
  int32_t NetIntRecv = 0;
  bool operator==(const InterestTotals&) const = default;
};
InterestTotals Interest_Totals(int32_t od, int32_t st, int32_t lt, int32_t capitalised, int32_t received);

// A three-line schedule (cost of goods sold and its like): (first + second)
// + third, or when the last two are taken off, first - (second + third).
int32_t Three_Line_Total(int32_t first, int32_t second, int32_t third, bool deducts);

// ---- The Australian P&L: the profits after tax, the extraordinary items
// after tax, the other appropriation ----

// The amounts of an Australian column that its profits after tax are made of.
struct AUPLAmounts {
  int32_t OpProf = 0;       // operating profit (StatPLArr 64)
  int32_t IncTax = 0;       // income tax (65)
  int32_t NetExtItems = 0;  // net extraordinary items (72)
  int32_t EqtyInt = 0;      // minority interest (76)
};

struct AUPLTotals {
  int32_t OpProfAT = 0;     // Operating_Profit_After_Tax (operating_profit_after_tax.h)
  int32_t OpExtProfAT = 0;  // + net extraordinary items
  int32_t NetProfAT = 0;    // - minority interest

  bool operator==(const AUPLTotals&) const = default;
};

AUPLTotals AU_PL_Totals(const AUPLAmounts& a);

// The P&L's (`pl`, StatPLArr's) aus::pl::OpProfAT_B (operating profit after
// tax, before the extraordinary items) of every period 1 to `periods`, as
// the P&L screen shows it as it loads (Operating_Profit_After_Tax_Shown,
// operating_profit_after_tax.h): the cells that differ from what `pl`
// holds, for the document to write (CompanyDocument::put_cells).
StatementCells Operating_Profit_After_Tax_Cells(const Table& pl, int16_t periods);

// An amount less its tax (the Australian extraordinary items after tax).
int32_t After_Tax(int32_t before_tax, int32_t tax);

// The Australian other appropriation: the transfer from reserves less
// ((preference dividends + ordinary dividends) + the transfer to reserves).
struct OtherAppropriationAmounts {
  int32_t TransFrRes = 0, PrefDiv = 0, OrdDiv = 0, TransToRes = 0;
};
int32_t Other_Appropriation_Total(const OtherAppropriationAmounts& a);

// ---- The US P&L: the six totals from sales down to net income to common
// shareholders ----

// The ten amounts of a column that the totals are made of.
struct USPLAmounts {
  int32_t Sale = 0;
  int32_t Expense = 0;
  int32_t OthInc = 0;
  int32_t NetInt = 0;
  int32_t IncTax = 0;
  int32_t DiscontOpInc = 0;
  int32_t NetExtInc = 0;
  int32_t NetCumEff = 0;
  int32_t PrefStockDiv = 0;
  int32_t MinInt = 0;
};

struct USPLTotals {
  int32_t OpInc = 0;          // sales - expenses
  int32_t IncContBT = 0;      // other income + operating income - net interest
  int32_t IncContAT = 0;      // - income tax
  int32_t IncBefExtItem = 0;  // + discontinued operations
  int32_t NetInc = 0;         // + net extraordinary income + net cumulative effect
  int32_t NetIncComSh = 0;    // - preferred stock dividends - minority interest

  bool operator==(const USPLTotals&) const = default;
};

// The six totals of a column, in that order.
USPLTotals US_PL_Totals(const USPLAmounts& a);

// ---- The US P&L's income-side schedules ----

// Sales, net interest, other income, the extraordinary income and the net
// investment gains, discontinued operations. The sales and other income
// lines are added with Sum_Lines (column_sums.h), net interest with
// Interest_Totals (above), shared with the Australian layout.

// Two incomes each less its tax, and the two nets added (second + first):
// the extraordinary income and the net investment gains.
struct TwoNets {
  int32_t First = 0;   // first income - its tax
  int32_t Second = 0;  // second income - its tax
  int32_t Total = 0;   // Second + First
  bool operator==(const TwoNets&) const = default;
};
TwoNets Two_Nets(int32_t first, int32_t first_tax, int32_t second, int32_t second_tax);

// Discontinued operations: the nine entries of a column and the seven
// results. The tax benefits of the expense side are subtracted like the
// taxes; termination benefits count in full as an expense.
struct DiscontOpAmounts {
  int32_t GrossInc = 0, IncTax = 0, GrossGain = 0, GainTax = 0, GrossLoss = 0, LossTax = 0, LossSale = 0, SaleTax = 0,
          TermBen = 0;
};
struct DiscontOpTotals {
  int32_t NetInc = 0, NetGain = 0, TotOthIncDiscontOp = 0, NetLoss = 0, NetSaleLoss = 0, TotOthExpDiscontOp = 0,
          NetOthIncDiscontOp = 0;
  bool operator==(const DiscontOpTotals&) const = default;
};
DiscontOpTotals Discont_Op_Totals(const DiscontOpAmounts& a);

// ---- The US expenses summary ----

// Over the tables: the detailed expenses of a period (the nine expense
// groups added up), the difference against the automatic expenses, and the
// two ways a recomputation treats the cost-reconciliation record: while the
// expenses disagreed when the summary opened, only the detailed total and
// the difference follow; while they agreed, the detailed total becomes the
// expense figure (record detailed = automatic, no difference) and operating
// income is total sales less it.

// A schedule's lines and the nine expense groups (us::pl::kExpenses,
// us_pl_sections.h) are added with Sum_Lines (column_sums.h).

// One column of the pension and retirement costs schedule: the subtotal of
// the five cost components and the net cost, the subtotal less the actual
// return on plan assets.
struct PensionCostTotals {
  int32_t Total1 = 0;
  int32_t NetPenRetCost = 0;
  bool operator==(const PensionCostTotals&) const = default;
};
PensionCostTotals Pension_Cost_Totals(const std::array<int32_t, 5>& costs, int32_t RetPlanAsset);

// One column of the unrealised and realised losses schedule: the total of
// the three unrealised losses, of the four realised ones, and of both.
struct LossTotals {
  int32_t TotUnrealLoss = 0;
  int32_t TotRealLoss = 0;
  int32_t TotUnrealRealLoss = 0;
  bool operator==(const LossTotals&) const = default;
};
LossTotals Loss_Totals(const std::array<int32_t, 3>& unrealised, const std::array<int32_t, 4>& realised);

// What a recomputation of period p gives the summary and the P&L screen.
struct ExpensesRecomputed {
  CostRecordChange record;       // what moves CostRec_Arr(p) (cost_record.h)
  std::optional<int32_t> OpInc;  // agreed mode only: total sales less detailed
};

// Recomputes period p with the detailed total `detailed`, writing nothing.
// Unreconciled mode (the expenses disagreed at opening): detailed :=
// detailed, automatic kept, the difference against them. Agreed mode:
// detailed and automatic := detailed (no difference), and OpInc :=
// StatPLArr us::pl::Tot_Sales of p - detailed. Either way the detailed
// total is kept in the statement too, as us::pl::Tot_Costs (the total
// expenses, stored as Tot_Costs and Aut_Costs).
ExpensesRecomputed Recompute_Period_Expenses(const AppState& state, int16_t p, int32_t detailed, bool unreconciled);

// ---- What an amount of the P&L sets going in its year column ----

// Either layout: a change of the total sales, of the operating profit or of
// the expenses' total moves the cost-reconciliation record as the P&L and
// expenses screens move it (worked out, the document writes it), then the
// layout's totals follow.

// The lines of a P&L column worked out, and what moves the period's
// cost-reconciliation record (cost_record.h) when the sales or the operating
// profit moved it; nothing written.
struct PLColumnWorked {
  std::vector<ItemAmount> lines;
  std::optional<CostRecordChange> record;
};

// Period p of the P&L after the `changed` lines (StatPLArr rows: the one
// typed and the section totals it moved) took their amounts; `amount` reads
// the column's whole amounts. Works out the move of the period's
// cost-reconciliation record when the sales or the operating profit changed
// and the lines that follow, the record as moved; writes nothing.
//
// The total sales: while some period's expenses differ, the operating profit
// stays and the automatic expenses take up the change; otherwise the
// automatic expenses stay and the operating profit follows. The operating
// profit: automatic expenses := sales - operating profit. The expenses'
// total (the detailed expenses, Tot_Costs of either layout): the record's
// detailed expenses take it; while every period's expenses agree the
// automatic expenses take it too and the operating profit follows (sales -
// expenses).
//
// US: the six totals from operating income to the net income to common
// shareholders, the expenses being the automatic expenses. Australian: the
// operating profit after tax (unless the switch shows the profits after the
// extraordinary items alone), after the extraordinary items, and the net
// profit. What follows the column in the US changes in equity is
// PL_Column_Follow_Up's (changes_in_equity_rules.h).
//
// The cost-reconciliation records are read through `record` (an open
// edit's view of them, CompanyDocument::shown_cost_record); none given,
// from CostRec_Arr. Whether every period's expenses agree is read from
// `shown`, the records as the screens show them, the moves the open edits
// hold counted (so a commit leaves what the screens showed while it was
// typed); none given, from `record`. `kept_apart` (an expenses screen that
// opened on disagreeing expenses is open, CompanyDocument::ExpensesKeptApart):
// a move of the expenses' total moves only the difference, whatever the
// records say; the sales still follow the records.
PLColumnWorked PL_Column_Totals(const AppState& state, int16_t p, std::span<const int16_t> changed,
                                const AmountOfItem& amount, const CostRecordOf& record = {},
                                const CostRecordOf& shown = {}, bool kept_apart = false);

}  // namespace qv
