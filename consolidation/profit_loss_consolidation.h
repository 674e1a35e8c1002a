#pragma once
// The statutory P&L step of a consolidation: the base company's StatPL rows
// loaded into the right-aligned period slots of StatPLArr, and each further
// company checked against the base (year-end month, rows present, period
// headings and months, number of periods) and added slot by slot.
//
// A company of n periods fills slots 45 - n to 44, its k-th row in PeriodNum
// order in slot 44 - n + k. Every stored field the base load places is added
// once by the addition rule (consolidation_addition.h); pl::Heading and
// pl::Months take the further company's heading and months; the Australian
// aus::pl::NetAndOpening is rebuilt as Net_Prof + Ret_Prof_BYr. The US layout
// copies us::pl::NetIncCommonSH into ChangeEqtyArr us::ce::NetIncome; both
// add the stored cost reconciliation into CostRec_Arr. The further companies
// are added into the tables the document lent the run.

#include <cstdint>
#include <span>

#include "app_state.h"
#include "company_rows.h"
#include "main_window_view.h"
#include "period_records.h"
#include "statement_writes.h"
#include "store_session.h"

namespace qv::consolidation {

// The StatPL rows of the codes in PeriodNum order.
StoredRows StatPL_Rows(StoreSession& db, int32_t CCode, int32_t SCode);

// Loads the base. With at least one row: NumRecs := the row count n,
// FirstCol := 45 - n and the rows fill slots FirstCol to 44; with none both
// outputs keep their values. Advances the progress bar by 5 per cent.
void Load_PL_Details(AppState& state, const StatementWrites& tables, MainWindowView& view, StoreSession& db,
                     int32_t CCode, int32_t SCode, int16_t& NumRecs, int16_t& FirstCol);

// Checks a further company against the base (base record count n) and adds
// it from slot FirstCol. The first failed check shows its message ("Consolidation
// Error") and sets Success false; otherwise every row is added and Success is
// true. Sets NumConSolRecs(2) to the company's row count when it reaches the
// count check.
void Consol_PL_Details(AppState& state, const StatementWrites& tables, StoreSession& db, int32_t CCode, int32_t SCode,
                       int16_t FirstCol, int16_t n, VbBool& Success);

// True when the further company's rows (Rs, in PeriodNum order) carry, last
// to first, the headings (letter case ignored) and months of StatPLArr's
// slots 44, 43, ...; false when it has more rows than the base (NumPeriod).
VbBool Years_Month_Matched(const AppState& state, StoredRows& Rs, int16_t NumPeriod);

// Adds the row Rs stands on into slot i.
void Add_PL_Details(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i);

// One adder of Add_PL_Details: its name and the (row, field) pairs it adds in
// the layout, in order. The main rows (the record's own fields) are listed as
// "Main"; Australian row 81 is not among them (it is rebuilt).
struct PLAdder {
  const char* name;
  std::span<const period_records::RowField> fields;
};
std::span<const PLAdder> pl_adders(period_records::Layout layout);

}  // namespace qv::consolidation
