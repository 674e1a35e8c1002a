#pragma once
// For the report printing tests: companies whose printed tables hold a
// number in every cell under captions "Item k", the jobs a recording
// printer kept read back as title, page n of m, periods and item rows, and
// the pages of a PDF file.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app_state.h"
#include "recalc_fixture.h"
#include "recording_page_target.h"
#include "statement_table_test_support.h"

namespace qv::testing {

// Counts the pages of a PDF file written by Qt (-1 when it cannot be read).
inline int pdf_pages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(f.readAll());
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

// Every printed table numbered (item k of period p holds k * 100 + p) under
// captions "Item k", headings "Dec - 2001", ... of 12 months.
inline std::unique_ptr<AppState> printing_company(const std::string& country, int16_t periods) {
  auto state = make_empty_company(country, periods);
  state->company.CurrComName = "Print Test Co";
  EngineState& e = state->engine;
  std::vector<std::pair<Table*, TextTable*>> tables = {
      {&writable(e.StatPLArr), &e.StatPL_Labels},   {&writable(e.BSArr), &e.BS_Labels},         {&e.AdjArr, &e.Adj_Labels},
      {&e.WACC_Arr, &e.WACC_Labels},      {&e.Cap_Arr, &e.Cap_Labels},      {&e.Cap_WO_Arr, &e.Cap_WO_Labels},
      {&e.AuditArr, &e.Audit_Labels},     {&e.VBAPL_Arr, &e.VBAPL_Labels},  {&e.VBABS_Arr, &e.VBABS_Labels},
      {&e.Analysis.GraphDataRec, &e.Analysis.GraphData_Labels}, {&e.ValueReportArr, &e.ValRep_Labels}};
  if (country == "US") tables.push_back({&writable(e.ChangeEqtyArr), &e.ChangeEqty_Labels});
  for (auto [table, labels] : tables)
    for (int k = 1; k <= table->rows(); ++k) {
      if (table == &e.StatPLArr.table() && k <= 2) continue;  // the headings and months
      (*labels)(k) = "Item " + std::to_string(k);
      for (int p = 1; p <= periods; ++p) (*table)(k, p) = Cell(k * 100.0 + p);
    }
  return state;
}

struct Job {
  std::string title;
  int page = 0;
  int of = 0;
  std::vector<std::string> periods;  // the "YEAR" line's headings
  std::vector<int> items;            // the item rows printed, in order
};

inline Job read_job(const PrintedPage& page) {
  Job job;
  const PrintedText* year = page.find("YEAR");
  for (const PrintedText& t : page.texts) {
    if (t.underline && job.title.empty()) job.title = t.text;
    if (t.text.rfind("Page ", 0) == 0) std::sscanf(t.text.c_str(), "Page %d of %d", &job.page, &job.of);
    if (year && &t != year && t.y == year->y) job.periods.push_back(t.text);
    if (t.text.rfind("Item ", 0) == 0) job.items.push_back(std::stoi(t.text.substr(5)));
  }
  return job;
}

inline std::vector<Job> read_jobs(const RecordingPageTarget& printer) {
  std::vector<Job> jobs;
  for (const PrintedPage& p : printer.sent) jobs.push_back(read_job(p));
  return jobs;
}

}  // namespace qv::testing
