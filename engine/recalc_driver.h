#pragma once
// The recalculation chain: its first step, which rebuilds the adjustment
// trail period by period, the reset of every table of the open company, the
// expense test of the navigation guard, the analysis step, and the functions
// the commands run the chain through.
//
// A command that has changed any input runs the whole chain with
// Run_Recalculation_Chain inside Run_At_Command_Boundary; the cost-of-capital
// screen, which changes nothing the first three steps read, runs only
// Run_Analysis_Chain. The steps must run in their order: each reads what the
// steps before it wrote.

#include <cstdint>
#include <functional>

#include "app_state.h"
#include "command_boundary.h"  // Run_At_Command_Boundary, the rule for reporting failures
#include "quarvel_gen_func.h"
#include "statement_initialisers.h"
#include "statement_writes.h"

namespace qv {

// The first step of the chain: rebuilds AuditArr columns 1 to n (0 to 44;
// callers pass NumYrs, or each period in turn from 1) from the statutory
// tables, the adjustment switches and the carried-forward totals. It first
// resets the carried-forward working state; then for each period it brings
// the working totals up to the period and runs the period's steps in a fixed
// order. Period 1 runs the opening step instead of the P&L steps. Columns
// above n are left as they were; n of 0 or less does only the resets, n above
// 44 raises 9 when the period is reached. Shows the hourglass while it runs.
void Calculate_Adjustments(AppState& state, int16_t n);

// Period 1: the value-based closing retained income of the base year (AUS row
// 166, US row 314) from the statutory one, the opening write-backs and the
// carried-forward working totals.
void Calc_Opening_Period_Adjustments(AppState& state);

// Resets every table of the open company for CurrCountry through the
// library's initialisers (columns 1 to 44), then the carried-forward, capital,
// asset, graph and valuation tables and the cost-reconciliation records. The
// tables must already be dimensioned for the country. The statement tables
// and the records are written into `tables`.
void Initialise_All_Arrays(AppState& state, const StatementWrites& tables, IQuarvelGenFunc& lib);

// The same reset before a company of `periods` periods is loaded and worked
// out: the value-based P&L and balance sheet only after its last period,
// since the recalculation of periods 1 to `periods` (Calculate_Adjustments,
// Calculate_VBA_PL, Calculate_VBA_BS) writes every cell of theirs the reset
// would; the adjustment trail not at all, since that recalculation writes
// its periods and Reset_Columns_After (run before this) the columns after
// them; the statements, the adjustments and the cost of capital without the
// rows `loading` marks, which their loads fill and the resets after the loads
// complete; the rest as Initialise_All_Arrays.
void Initialise_Arrays_Before_Load(AppState& state, const StatementWrites& tables, IQuarvelGenFunc& lib,
                                   int16_t periods, const StatementLoadRows& loading);

// The cost-reconciliation record of a period as a reader sees it.
using CostRecordOf = std::function<CostRec(int16_t period)>;

// True (-1) when the detailed and automatic expenses of some period 1 to
// NumYrs disagree: in CostRec_Arr, or in the records `record` reads.
VbBool ExpensesNotReconciled(const AppState& state);
VbBool ExpensesNotReconciled(const AppState& state, const CostRecordOf& record);

// The fourth step of the chain: the analysis engine clears its tables, loads
// the value-based and statutory figures and computes the per-period results.
// LoadGraphDataRec is true except for an import that read the adjustments.
void Recalculate_Analysis(AppState& state, VbBool LoadGraphDataRec);

// The whole chain for NumYrs periods, in order: Calculate_Adjustments,
// Calculate_VBA_PL, Calculate_VBA_BS, Recalculate_Analysis, then the three
// valuation steps. Errors reach the caller. Returns the statement cells the
// chain worked out (Calculate_VBA_BS), unwritten: no later step reads them,
// and the caller has the company's document write them
// (document/recalculation.h) or writes them into the tables it was lent.
StatementCells Run_Recalculation_Chain(AppState& state, VbBool LoadGraphDataRec = kTrue);

// The last four steps: the analysis and the three valuation steps.
void Run_Analysis_Chain(AppState& state);

// The first four steps for n periods, as a consolidation recalculates its
// result: Calculate_Adjustments, Calculate_VBA_PL, Calculate_VBA_BS and
// Recalculate_Analysis (flag true); the valuation steps do not run.
// `after_step` (optional) runs after the first, the second and the fourth
// step, where the consolidation moves its progress bar. Errors reach the
// caller. Returns the statement cells worked out, unwritten, as
// Run_Recalculation_Chain does.
StatementCells Run_Consolidation_Chain(AppState& state, int16_t n, const std::function<void()>& after_step = {});

}  // namespace qv
