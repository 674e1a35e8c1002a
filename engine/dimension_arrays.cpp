/*
 * Picks the Australian or US row counts from the company's country code, stores them in the engine
 * state and sizes the tables and caption lists to match.
 */
#include "dimension_arrays.h"

#include "country_code.h"

namespace qv {

bool is_aus_shape(std::string_view country) { return is_aus_any_case(country); }

namespace {

// Table and captions get the same row count, so a row index is valid in both.
void dimension(Table& table, TextTable& labels, int rows, int cols) {
  table.dimension(rows, cols);
  labels.dimension(rows);
}

}  // namespace

void Dimension_Arrays(AppState& state, const StatementWrites& tables) {
  EngineState& e = state.engine;
  const bool aus = is_aus_shape(state.company.CurrCountry);
  const LayoutRowCounts& counts = aus ? kAusRowCounts : kUsRowCounts;

  // These come first because the calls below read the row counts back from the engine state.
  e.NumStatPLRows = counts.StatPL;
  e.NumBSRows = counts.BS;
  e.NumAdjRows = counts.Adj;
  e.NumAuditRows = counts.Audit;
  e.NumVBAPLRows = counts.VBAPL;
  e.NumVBABSRows = counts.VBABS;
  e.NumValRepRows = counts.ValRep;
  if (!aus) dimension(tables.equity, e.ChangeEqty_Labels, kChangeEqtyRows, kPeriodCols);

  dimension(tables.pl, e.StatPL_Labels, e.NumStatPLRows, kPeriodCols);
  dimension(tables.bs, e.BS_Labels, e.NumBSRows, kPeriodCols);
  dimension(e.AdjArr, e.Adj_Labels, e.NumAdjRows, kPeriodCols);
  dimension(e.AuditArr, e.Audit_Labels, e.NumAuditRows, kPeriodCols);
  dimension(e.VBAPL_Arr, e.VBAPL_Labels, e.NumVBAPLRows, kPeriodCols);
  dimension(e.VBABS_Arr, e.VBABS_Labels, e.NumVBABSRows, kPeriodCols);
  dimension(e.ValueReportArr, e.ValRep_Labels, e.NumValRepRows, kPeriodCols);
  // The valuation table has the same shape in both layouts and its own column count instead of one
  // column per period.
  dimension(e.ValuationArr, e.Valuation_Labels, kValuationRows, kValuationCols);
}

}  // namespace qv
