#pragma once
// For the report screens' tests: the scripted prompter, and companies whose report tables hold a distinct
// number in every cell (item k of period p holds k * 100 + p) under captions
// "Item k", so that a test can tell exactly which cell landed where.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "app_state.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"

namespace qv::testing {

inline double numbered(int item, int period) { return item * 100.0 + period; }
// The grid text of numbered(item, period): "###,###,##0".
inline std::string numbered_text(int item, int period) { return format_number(numbered(item, period), kPicAmount); }

inline void number_table(Table& table, TextTable& labels, int periods) {
  for (int k = 1; k <= table.rows(); ++k) {
    labels(k) = "Item " + std::to_string(k);
    for (int p = 1; p <= periods; ++p) table(k, p) = Cell(numbered(k, p));
  }
}

// A company of that country and period count (headings "Dec - 2001", ... of
// 12 months) whose audit trail, value-based P&L and balance sheet and value
// report are numbered throughout.
inline std::unique_ptr<AppState> numbered_company(const std::string& country, int16_t periods) {
  auto state = make_empty_company(country, periods);
  state->company.FirstDispPeriod = 1;
  state->company.NumDispPeriods = static_cast<int16_t>(periods < 6 ? periods : 6);
  EngineState& e = state->engine;
  number_table(e.AuditArr, e.Audit_Labels, periods);
  number_table(e.VBAPL_Arr, e.VBAPL_Labels, periods);
  number_table(e.VBABS_Arr, e.VBABS_Labels, periods);
  number_table(e.ValueReportArr, e.ValRep_Labels, periods);
  return state;
}

class ReportTest : public ::testing::Test {
 protected:
  ScriptedPrompter prompter_;
};

}  // namespace qv::testing
