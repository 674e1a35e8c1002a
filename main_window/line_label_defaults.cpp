/*
 * Fills the label lists of the engine state with stock captions, one loader for each block of P&L
 * lines. Each loader checks the company code before its first write, numbers the run of open
 * lines, then sets the fixed captions around them. The loaders write separate items of
 * StatPL_Labels, so they can run in any order. Only the sales loader also fills other lists, from
 * captions it has just written.
 */
#include "line_label_defaults.h"

#include <string>

#include "qv_error.h"

namespace qv {

namespace {

// Writes `prefix` + 1..count into items first.. of the list.
void write_numbered(TextTable& labels, int first, int count, const std::string& prefix) {
  // The list counts from 1, so first=5 and count=10 put number 1 into item 5 and number 10 into
  // item 14.
  for (int i = 1; i <= count; ++i) labels(first + i - 1) = prefix + std::to_string(i);
}

// Codes of 0 and below pass; from 1 up the loader's name goes into the error.
void require_default_labels(int32_t company_code, const char* loader) {
  if (company_code >= 1) raise_not_built(loader);
}

}  // namespace

void Load_SAL_Labels(AppState& state, int32_t company_code, int32_t /*sub_code*/) {
  require_default_labels(company_code, "Load_SAL_Labels");
  EngineState& e = state.engine;
  write_numbered(e.StatPL_Labels, 5, 10, "Sale");
  e.StatPL_Labels(16) = "*Total Sales";
  // Items 5-14 must be numbered by now, since this reads item 5 back and gives "Statutory Sale1".
  e.Audit_Labels(1) = "Statutory " + e.StatPL_Labels(5);
  e.Audit_Labels(8) = "*VBA " + e.StatPL_Labels(5);
  // The offset of 28 takes item 5 to 33 and item 14 to 42.
  for (int i = 5; i <= 14; ++i) e.VBAPL_Labels(i + 28) = e.StatPL_Labels(i);
}

void Load_COS_Labels(AppState& state, int32_t company_code, int32_t /*sub_code*/) {
  require_default_labels(company_code, "Load_COS_Labels");
  TextTable& labels = state.engine.StatPL_Labels;
  write_numbered(labels, 22, 10, "Cost");
  labels(19) = "Cost of Sales";
  labels(20) = "Fixed Cost of Sales";
  labels(21) = "Depreciation COS";
  labels(33) = "Total Cost of Sales";
}

void Load_VAR_Labels(AppState& state, int32_t company_code, int32_t /*sub_code*/) {
  require_default_labels(company_code, "Load_VAR_Labels");
  TextTable& labels = state.engine.StatPL_Labels;
  write_numbered(labels, 44, 4, "Var.Expense");
  labels(41) = "Variable Expenses";
  labels(42) = "Other Taxes & Duties";
  labels(43) = "Stat.ESOP Comp.Expense";
  labels(48) = "Other Variable Expenses";
  labels(50) = "Total Variable Expenses";
}

void Load_FIX_Labels(AppState& state, int32_t company_code, int32_t /*sub_code*/) {
  require_default_labels(company_code, "Load_FIX_Labels");
  TextTable& labels = state.engine.StatPL_Labels;
  write_numbered(labels, 55, 4, "Fix.Expense");
  labels(52) = "Fixed Expenses";
  labels(53) = "Other Taxes & Duties";
  labels(54) = "Stat.ESOP Comp.Expense";
  labels(59) = "Other Fixed Expenses";
  labels(60) = "Dep.& Amort. Expense";
  labels(62) = "Total Fixed Expenses";
}

}  // namespace qv
