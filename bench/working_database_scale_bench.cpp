// Opening and saving one 24-period US company in working databases of 10 to
// 33,000 companies, all made from that company. Each size runs on the same
// file as the program keeps it and as earlier builds left it (indexes:
// 0 no company indexes and the folder not flushed, as builds before the
// indexes; 1 the company indexes but none by name, as builds before the
// look-up by name through an index; 2 all of them, as this build makes and
// keeps them), so that the figures come from one run on one machine.
//
// Up to 1,000 companies the file is made by the program's own Save As of the
// first company; from 10,000 on it is made from the same first company, its
// rows copied under each new code by one statement a table (Save As 10,000
// times would take minutes); every tenth company gets two subsidiaries. On
// the larger files BM_OpenCompany opens the first company, BM_CompareTen
// loads the comparison of ten companies chosen by name, BM_SearchAll
// searches by fields that every company meets (and loads the comparison of
// all of them), BM_OpenFilesTree fills the Open Files screen's tree and
// BM_ConsolidationTree and BM_DeleteDialogTree the trees of the
// Consolidation screen and the Delete dialog, BM_TransferTree the tree the
// transfer screen and the import/export dialog choose their source in, and
// BM_SearchWindowList the selection criteria window with its list of every
// company. BM_CompareWindowAll shows the
// comparison window of every company as a search of all leaves it (the
// window before it closed and deleted), BM_CompareWindowSort sorts its rows.
// BM_OpenFirst opens the first company and BM_ReadFirstBare reads the same
// rows with SQLite alone: every SELECT the open runs, recorded on one open
// and prepared once, stepped through and each column read, on a connection
// of its own kept open as the program keeps its own. The two compared come from
// one run.
//
// BM_SaveFlushes saves the company a fixed number of times: run it under
//   strace -f -c -e trace=fsync,fdatasync quarvex_bench --benchmark_filter=BM_SaveFlushes
// and divide the calls by the saves (the set-up's flushes cancel out between
// two runs of different counts).
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_application.h"
#include "bench_database.h"
#include "company_save.h"
#include "company_search.h"
#include "company_tables.h"
#include "compare_window.h"
#include "comparison_columns.h"
#include "comparison_windows.h"
#include "consolidation_screen.h"
#include "database.h"
#include "database_schema.h"
#include "delete_dialog.h"
#include "earlier_build_files.h"
#include "kept_connection.h"
#include "main_window_view.h"
#include "no_window.h"
#include "open_company.h"
#include "open_screen.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "save_as.h"
#include "scripted_prompter.h"
#include "search_criteria_window.h"
#include "statement_table_test_support.h"
#include "transfer_screen.h"
#include "working_db_schema.h"

namespace {

using qv::bench::NoWindow;

constexpr const char* kFirst = "Bench Corporation";
constexpr int kCopiedFrom = 10000;  // from this size on the file is copied by statement

struct Scaled {
  qv::bench::BenchDatabase db;
  std::unique_ptr<qv::AppState> s;
};

// The fields of a table but its auto-numbers, joined by ", "; each written
// as `prefix` + name, CCode as `code`.
std::string copied_fields(const qv::working_db::TableDef& table, const std::string& prefix, const std::string& code) {
  std::string fields;
  for (const qv::working_db::FieldDef& f : table.fields) {
    if (f.type == qv::working_db::FieldType::Counter) continue;
    if (!fields.empty()) fields += ", ";
    fields += f.name == "CCode" ? code : prefix + f.name;
  }
  return fields;
}

// Companies 2 to `companies` ("Copy 2", ...) as copies of company 1, every
// row of it under the new code, in one transaction; every tenth company with
// two subsidiaries of its own.
bool copy_first_company(const std::string& path, int companies) {
  qv::Database db = qv::Database::open(path);
  qv::Transaction copy(db);
  const std::string codes =
      "WITH RECURSIVE n(code) AS (SELECT 2 UNION ALL SELECT code + 1 FROM n WHERE code < " +
      std::to_string(companies) + ") ";
  for (const qv::working_db::TableDef& table : qv::working_db::tables()) {
    const std::string name = "\"" + table.name + "\"";
    if (table.name == "Companies") {
      std::string fields, values;
      for (const qv::working_db::FieldDef& f : table.fields) {
        if (f.name == "CCode" || f.name == "CName") continue;
        fields += ", " + f.name;
        values += ", t." + f.name;
      }
      db.execute(codes + "INSERT INTO Companies (CCode, CName" + fields + ") SELECT n.code, 'Copy ' || n.code" +
                 values + " FROM n, Companies AS t WHERE t.CCode = 1 ORDER BY n.code");
      continue;
    }
    const qv::working_db::FieldDef* company = table.find_field("CCode");
    if (!company || company->type == qv::working_db::FieldType::Counter || table.name == "Subsidiaries") continue;
    db.execute(codes + "INSERT INTO " + name + " (" + copied_fields(table, "", "CCode") + ") SELECT " +
               copied_fields(table, "t.", "n.code") + " FROM n, " + name +
               " AS t WHERE t.CCode = 1 ORDER BY n.code, t.rowid");
  }
  for (int code = 10; code <= companies; code += 10) {
    for (int k = 1; k <= 2; ++k)
      db.execute("INSERT INTO Subsidiaries (CCode, SName, Description, Periods, YearEnd, Country) "
                 "VALUES (?, ?, ' ', 24, 12, 'US')",
                 {qv::Cell(int32_t{code}), qv::Cell("Copy " + std::to_string(code) + " Part " + std::to_string(k))});
    db.execute("UPDATE Companies SET NumOfSub = 2 WHERE CCode = ?", {qv::Cell(int32_t{code})});
  }
  copy.commit();
  return true;
}

// The working database of `companies` companies, made once per size.
Scaled* scaled(int companies) {
  static std::map<int, std::unique_ptr<Scaled>> made;
  auto& slot = made[companies];
  if (slot) return slot.get();
  auto w = std::make_unique<Scaled>();
  w->s = qv::testing::make_full_company("US", 24);
  qv::AppState& s = *w->s;
  s.company.CurrDB = w->db.path();
  s.company.CurrComName = kFirst;
  s.company.CurrYearEndMonth = 12;
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  if (!qv::Add_Company_Record(s.company, kFirst, 24, 12, "US") || !qv::Save_All_Details(s, view, lib)) return nullptr;
  qv::testing::ScriptedPrompter prompter;
  if (companies >= kCopiedFrom) {
    if (!copy_first_company(s.company.CurrDB, companies)) return nullptr;
  } else {
    for (int i = 2; i <= companies; ++i) {
      view.calls.clear();
      if (qv::Save_Company_As(s, view, "Copy " + std::to_string(i), "", qv::testing::recalculate_tables) !=
          qv::SaveAsResult::Saved)
        return nullptr;
    }
  }
  // What every company meets in the search by fields.
  qv::Database::open(s.company.CurrDB)
      .execute("UPDATE Companies SET ResCountry = 'United States', Industry = 'Manufacturing'");
  slot = std::move(w);
  return slot.get();
}

// The indexes of the companies and subsidiaries by name and country, as the
// look-ups by name compare them.
constexpr const char* kNameIndexes[][2] = {
    {"Companies_Name", "CREATE INDEX IF NOT EXISTS Companies_Name ON Companies (CName COLLATE NOCASE, "
                       "Country COLLATE NOCASE)"},
    {"Subsidiaries_Name", "CREATE INDEX IF NOT EXISTS Subsidiaries_Name ON Subsidiaries (SName COLLATE NOCASE, "
                          "Country COLLATE NOCASE)"}};

// The file with the indexes of `indexes` (see above): the kept connection
// is opened on it, then the indexes a build did not have are dropped (and,
// before the company indexes, its commits are flushed without the folder)
// and the others made.
bool prepare(Scaled& w, int indexes) {
  qv::AppState& s = *w.s;
  close_working_connection(s.working_database);
  if (!keep_working_connection(s.working_database, s.company.CurrDB)) return false;
  qv::Database db = qv::Database::open(s.company.CurrDB);  // the kept connection
  qv::add_company_indexes(db);
  for (const auto& [name, create] : kNameIndexes) db.execute(indexes >= 2 ? create : "DROP INDEX IF EXISTS " + std::string(name));
  if (indexes == 0) {
    for (const qv::working_db::TableDef& table : qv::working_db::tables())
      if (!qv::working_db::company_index_statement(table).empty())
        db.execute("DROP INDEX IF EXISTS \"" + qv::working_db::company_index_name(table) + "\"");
    db.execute("PRAGMA synchronous = FULL");
  }
  return true;
}

bool open_first(qv::AppState& s) {
  qv::RecordingMainWindowView view;
  NoWindow window;
  qv::QuarvelGenFunc lib;
  return qv::Process_Data_For_Open_File(s, view, window, lib, kFirst, "") == qv::OpenResult::Opened;
}

void BM_OpenCompany(benchmark::State& bench) {
  Scaled* w = scaled(static_cast<int>(bench.range(0)));
  if (!w || !prepare(*w, static_cast<int>(bench.range(1)))) {
    bench.SkipWithError("the working database could not be made");
    return;
  }
  for (auto _ : bench)
    if (!open_first(*w->s)) bench.SkipWithError("the open failed");
  close_working_connection(w->s->working_database);
}

void BM_SaveCompany(benchmark::State& bench) {
  Scaled* w = scaled(static_cast<int>(bench.range(0)));
  if (!w || !prepare(*w, static_cast<int>(bench.range(1))) || !open_first(*w->s)) {
    bench.SkipWithError("the working database could not be made");
    return;
  }
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  int saves = 0;
  for (auto _ : bench) {
    view.calls.clear();
    w->s->company.PerpWACC = 9.5 + 0.01 * (++saves % 100);  // one changed amount per save
    if (!qv::Save_All_Details(*w->s, view, lib)) bench.SkipWithError("the save failed");
  }
  close_working_connection(w->s->working_database);
}

// Arguments: companies in the file, the indexes it has (see above).
void sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"companies", "indexes"});
  for (int n : {10, 100, 1000})
    for (int indexes : {0, 2}) b->Args({n, indexes});
}
// The open at 1,000 to 33,000 companies, without and with the indexes by name.
void open_sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"companies", "indexes"});
  b->Args({10, 0})->Args({100, 0});
  for (int n : {1000, 10000, 33000})
    for (int indexes : {0, 1, 2}) b->Args({n, indexes});
}
BENCHMARK(BM_OpenCompany)->Apply(open_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCompany)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The companies under the root of a company tree (-1 when it has no one
// root).
int companies_under_root(const QAbstractItemView& tree) {
  const QAbstractItemModel* model = tree.model();
  if (model->rowCount() != 1) return -1;
  return model->rowCount(model->index(0, 0));
}

// The file of `companies` companies as this build keeps it, with the kept
// connection open on it; nullptr when it could not be made.
Scaled* kept(benchmark::State& bench) {
  Scaled* w = scaled(static_cast<int>(bench.range(0)));
  if (!w || !prepare(*w, 2)) {
    bench.SkipWithError("the working database could not be made");
    return nullptr;
  }
  return w;
}

// The comparison of ten companies chosen by name, spread over the file.
void BM_CompareTen(benchmark::State& bench) {
  Scaled* w = kept(bench);
  if (!w) return;
  const int companies = static_cast<int>(bench.range(0));
  std::vector<int32_t> codes;
  for (int i = 0; i < 10; ++i) codes.push_back(1 + i * (companies / 10));
  qv::testing::ScriptedPrompter prompter;
  for (auto _ : bench)
    if (qv::Select_By_Codes(w->s->company, codes, qv::Compare_Reads()) != qv::SearchOutcome::Compared ||
        w->s->company.NumCompared != 10)
      bench.SkipWithError("the comparison was not loaded");
  close_working_connection(w->s->working_database);
}

// The search by resident country, industry and months that every company
// meets, with the comparison of all of them.
void BM_SearchAll(benchmark::State& bench) {
  Scaled* w = kept(bench);
  if (!w) return;
  qv::testing::ScriptedPrompter prompter;
  const qv::SearchFields fields{"United States", "manufacturing", "12", "", ""};
  for (auto _ : bench)
    if (qv::Search_By_Fields(w->s->company, fields, qv::Compare_Reads()).outcome != qv::SearchOutcome::Compared ||
        w->s->company.NumCompared != bench.range(0))
      bench.SkipWithError("the search did not compare every company");
  close_working_connection(w->s->working_database);
}

// Fills a company tree afresh from the file, timed: `make` makes the screen
// that holds it, `fill` fills it and `tree` is its view, which must then
// hold every company under its root.
template <typename Screen, typename Tree>
void time_tree_fill(benchmark::State& bench,
                    const std::function<std::unique_ptr<Screen>(qv::AppState&, qv::MainWindowView&)>& make,
                    void (Screen::*fill)(), Tree* (Screen::*tree)() const) {
  qv::bench::application();
  Scaled* w = kept(bench);
  if (!w) return;
  w->s->company.CurrCountry = "US";
  qv::RecordingMainWindowView view;
  qv::testing::ScriptedPrompter prompter;
  std::unique_ptr<Screen> screen = make(*w->s, view);
  for (auto _ : bench) (*screen.*fill)();
  if (companies_under_root(*(*screen.*tree)()) != bench.range(0))
    bench.SkipWithError("the tree does not hold every company");
  screen.reset();
  close_working_connection(w->s->working_database);
}

// The Open Files screen's tree.
void BM_OpenFilesTree(benchmark::State& bench) {
  time_tree_fill<qv::OpenFilesScreen>(
      bench,
      [](qv::AppState& s, qv::MainWindowView& view) {
        return std::make_unique<qv::OpenFilesScreen>(s, view, std::make_shared<NoWindow>(), [] {});
      },
      &qv::OpenFilesScreen::Display_Company_List, &qv::OpenFilesScreen::tree);
}

// The Consolidation screen's tree.
void BM_ConsolidationTree(benchmark::State& bench) {
  time_tree_fill<qv::ConsolidationScreen>(
      bench,
      [](qv::AppState& s, qv::MainWindowView& view) {
        return std::make_unique<qv::ConsolidationScreen>(s, view, qv::ConsolidationScreen::Hooks{});
      },
      &qv::ConsolidationScreen::Display_Company_List, &qv::ConsolidationScreen::tree);
}

// The Delete dialog's tree.
void BM_DeleteDialogTree(benchmark::State& bench) {
  time_tree_fill<qv::DeleteDialog>(
      bench,
      [](qv::AppState& s, qv::MainWindowView&) { return std::make_unique<qv::DeleteDialog>(s, qv::test_replace(s)); },
      &qv::DeleteDialog::UpdateComList, &qv::DeleteDialog::tree);
}

// The transfer screen's tree, filled as the import/export dialog's is.
void BM_TransferTree(benchmark::State& bench) {
  time_tree_fill<qv::frmTransfer>(
      bench, [](qv::AppState& s, qv::MainWindowView& view) { return std::make_unique<qv::frmTransfer>(s, view); },
      &qv::frmTransfer::Display_Company_List, &qv::frmTransfer::MyTree);
}

// The selection criteria window made, its list of every company filled.
void BM_SearchWindowList(benchmark::State& bench) {
  qv::bench::application();
  Scaled* w = kept(bench);
  if (!w) return;
  w->s->company.CurrCountry = "US";
  qv::testing::ScriptedPrompter prompter;
  for (auto _ : bench) {
    qv::SearchCriteriaWindow window(w->s->company, [] {});
    if (window.List1()->model()->rowCount() != bench.range(0))
      bench.SkipWithError("the list does not hold every company");
  }
  close_working_connection(w->s->working_database);
}

// The search by fields that every company meets; false when it did not
// compare them all.
bool compare_all(qv::CompanyState& company, int companies) {
  qv::testing::ScriptedPrompter prompter;
  const qv::SearchFields fields{"United States", "manufacturing", "12", "", ""};
  return qv::Search_By_Fields(company, fields, qv::Compare_Reads()).outcome == qv::SearchOutcome::Compared &&
         company.NumCompared == companies;
}

// The comparison window of every company, shown as a search leaves it: the
// window before it closed and deleted, the new one made, loaded, shown and
// drawn.
void BM_CompareWindowAll(benchmark::State& bench) {
  qv::bench::application();
  Scaled* w = kept(bench);
  if (!w) return;
  const int companies = static_cast<int>(bench.range(0));
  qv::CompanyState& company = w->s->company;
  if (!compare_all(company, companies)) {
    bench.SkipWithError("the search did not compare every company");
    return;
  }
  {
    qv::ComparisonWindows windows(company);
    for (auto _ : bench) {
      qv::CompareWindow* c = windows.Show_Compare_Window();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
      if (c->findChild<QAbstractItemView*>("MSFlexGrid1")->model()->rowCount() != companies)
        bench.SkipWithError("the window does not show every company");
    }
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  close_working_connection(w->s->working_database);
}

// The comparison of every company sorted by one column, ascending and
// descending in turn.
void BM_CompareWindowSort(benchmark::State& bench) {
  qv::bench::application();
  Scaled* w = kept(bench);
  if (!w) return;
  qv::CompanyState& company = w->s->company;
  if (!compare_all(company, static_cast<int>(bench.range(0)))) {
    bench.SkipWithError("the search did not compare every company");
    return;
  }
  {
    qv::ComparisonWindows windows(company);
    qv::CompareWindow* c = windows.Show_Compare_Window();
    c->optNopat()->setChecked(true);
    bool ascending = false;
    for (auto _ : bench) {
      ascending = !ascending;
      (ascending ? c->optAsc() : c->optDesc())->setChecked(true);
      c->Command(2)->click();  // "&SORT"
    }
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  close_working_connection(w->s->working_database);
}

void large(benchmark::internal::Benchmark* b) { b->ArgNames({"companies"})->Arg(1000)->Arg(10000); }
BENCHMARK(BM_CompareWindowAll)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareWindowSort)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareTen)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAll)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFilesTree)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsolidationTree)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteDialogTree)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferTree)->Apply(large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWindowList)->Apply(large)->Unit(benchmark::kMillisecond);

// Every SELECT that one open of the first company runs, with its values.
std::vector<std::string> selects_of_an_open(Scaled& w) {
  std::vector<std::string> selects;
  qv::Database db = qv::Database::open(w.s->company.CurrDB);  // the kept connection
  sqlite3_trace_v2(
      db.handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* context, void* statement, void*) {
        auto* stmt = static_cast<sqlite3_stmt*>(statement);
        if (!sqlite3_stmt_readonly(stmt) || sqlite3_column_count(stmt) == 0) return 0;
        char* sql = sqlite3_expanded_sql(stmt);
        if (sql) static_cast<std::vector<std::string>*>(context)->push_back(sql);
        sqlite3_free(sql);
        return 0;
      },
      &selects);
  const bool opened = open_first(*w.s);
  sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
  if (!opened) selects.clear();
  return selects;
}

void BM_OpenFirst(benchmark::State& bench) {
  Scaled* w = kept(bench);
  if (!w) return;
  for (auto _ : bench)
    if (!open_first(*w->s)) bench.SkipWithError("the open failed");
  close_working_connection(w->s->working_database);
}

void BM_ReadFirstBare(benchmark::State& bench) {
  Scaled* w = kept(bench);
  if (!w) return;
  const std::vector<std::string> selects = selects_of_an_open(*w);
  close_working_connection(w->s->working_database);
  sqlite3* db = nullptr;
  if (selects.empty() ||
      sqlite3_open_v2(w->s->company.CurrDB.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    bench.SkipWithError("the open's reads could not be recorded");
    sqlite3_close(db);
    return;
  }
  // Each statement prepared once, as the program's statement cache keeps its
  // own: what is measured is the stepping and the reading of the columns.
  std::vector<sqlite3_stmt*> statements;
  for (const std::string& sql : selects) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
      bench.SkipWithError(("not prepared: " + sql).c_str());
      break;
    }
    statements.push_back(stmt);
  }
  int64_t rows = 0;
  int64_t bytes = 0;
  if (statements.size() == selects.size())
    for (auto _ : bench) {
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
      for (sqlite3_stmt* stmt : statements) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
          ++rows;
          for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
              case SQLITE_INTEGER: bytes += sqlite3_column_int64(stmt, c) != 0; break;
              case SQLITE_FLOAT: bytes += sqlite3_column_double(stmt, c) != 0; break;
              case SQLITE_TEXT:
              case SQLITE_BLOB:
                benchmark::DoNotOptimize(sqlite3_column_blob(stmt, c));
                bytes += sqlite3_column_bytes(stmt, c);
                break;
              default: break;
            }
          }
        }
        sqlite3_reset(stmt);
      }
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
  for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
  benchmark::DoNotOptimize(bytes);
  bench.counters["selects"] = static_cast<double>(selects.size());
  bench.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
  sqlite3_close(db);
}

void open_and_read(benchmark::internal::Benchmark* b) { b->ArgNames({"companies"})->Arg(10)->Arg(10000); }
BENCHMARK(BM_OpenFirst)->Apply(open_and_read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFirstBare)->Apply(open_and_read)->Unit(benchmark::kMillisecond);

// A fixed number of saves of the company in a working database of 10, for
// counting the flushes per save (see above).
void BM_SaveFlushes(benchmark::State& bench) {
  Scaled* w = scaled(10);
  if (!w || !prepare(*w, bench.range(1) != 0 ? 0 : 2) || !open_first(*w->s)) {
    bench.SkipWithError("the working database could not be made");
    return;
  }
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  for (auto _ : bench)
    for (int i = 0; i < bench.range(0); ++i) {
      w->s->company.PerpWACC = 9.5 + 0.01 * (i + 1);  // one changed amount per save
      if (!qv::Save_All_Details(*w->s, view, lib)) bench.SkipWithError("the save failed");
    }
  close_working_connection(w->s->working_database);
}
BENCHMARK(BM_SaveFlushes)
    ->ArgNames({"saves", "earlier_build"})
    ->Args({10, 1})
    ->Args({20, 1})
    ->Args({10, 0})
    ->Args({20, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
