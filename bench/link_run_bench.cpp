// A US database run of the link: every item of the four data types mapped to
// its own column of one source table, 44 periods, through unixODBC and the
// SQLite ODBC driver. The data type passes query the other mapped data types
// again, so one run sends four queries per item. Target: under 300 ms per run.
//
// A US workbook run: every item mapped to its own worksheet row, 44 periods
// (columns B to AS), read through one workbook reader process per run (its
// start, the workbook's parsing and one request per data type included).
// Target: the same, under 300 ms per run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "link_items.h"
#include "link_placing.h"
#include "link_query.h"
#include "odbc_connection.h"
#include "quarvel_gen_func.h"
#include "workbook_reader_client.h"
#include "workbook_run.h"

namespace {

constexpr int kLinkPeriods = 44;
constexpr int kColumns = 250;

// Writes the source database and a driver and data-source list of its own
// into a temporary folder, and points the driver manager at them.
std::string make_source() {
  const auto dir = std::filesystem::temp_directory_path() / "qv_link_bench";
  std::filesystem::create_directories(dir);
  const std::string db_path = (dir / "source.db").string();
  std::filesystem::remove(db_path);
  sqlite3* db = nullptr;
  sqlite3_open(db_path.c_str(), &db);
  std::string create = "CREATE TABLE Figures (CompanyID INTEGER, PeriodNum INTEGER, Yr TEXT";
  for (int c = 1; c <= kColumns; ++c) create += ", F" + std::to_string(c) + " REAL";
  sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (int p = 1; p <= kLinkPeriods; ++p) {
    std::string row = "INSERT INTO Figures VALUES (1, " + std::to_string(p) + ", '" + std::to_string(1980 + p) + "'";
    for (int c = 1; c <= kColumns; ++c) row += ", " + std::to_string(c * 10 + p);
    sqlite3_exec(db, (row + ")").c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::ofstream(dir / "odbcinst.ini") << "[SQLite3]\nDriver=" << QV_SQLITE_ODBC_DRIVER << "\n";
  std::ofstream(dir / "odbc.ini") << "[QvLinkBench]\nDriver=SQLite3\nDatabase=" << db_path << "\n";
  std::ofstream(dir / "user_odbc.ini") << "";
  setenv("ODBCSYSINI", dir.string().c_str(), 1);
  setenv("ODBCINI", (dir / "user_odbc.ini").string().c_str(), 1);
  return "QvLinkBench";
}

// Every item of the four data types on its own worksheet row: the P&L's
// first two items on the year and months rows.
void map_every_row(qv::LinkState& link) {
  int16_t row = 2;
  qv::LinkItemTable* tables[] = {&link.LinkPLItems, &link.LinkBSItems, &link.LinkAdjItems, &link.LinkSHEqtyItems};
  for (int16_t d = 1; d <= 4; ++d) {
    qv::LinkItemTable& t = *tables[d - 1];
    t.resize_columns(2);
    for (int i = 1; i <= t.items(); ++i) {
      if (d == 1 && i <= 2) t.at(i, 2) = {i == 1 ? "Year" : "Months", static_cast<int16_t>(i)};
      else t.at(i, 2) = {"F" + std::to_string(row - 1), ++row};
    }
  }
}

void map_every_item(qv::LinkState& link) {
  int column = 0;
  qv::LinkItemTable* tables[] = {&link.LinkPLItems, &link.LinkBSItems, &link.LinkAdjItems, &link.LinkSHEqtyItems};
  for (int16_t d = 1; d <= 4; ++d) {
    qv::LinkItemTable& t = *tables[d - 1];
    t.resize_columns(2);
    for (int i = 1; i <= t.items(); ++i)
      t.at(i, 2).Name = (d == 1 && i == 1) ? "Yr" : "F" + std::to_string(++column);
    link.LinkSources[d].TableName = "Figures";
  }
}

// A US link: its item lists and linked tables.
void prepare_us_link(qv::LinkState& link, qv::LinkSettings& settings) {
  settings.Country = "US";
  qv::Dimension_Link_Tables(link, "US");
  qv::Load_All_Item_Lists(link, "US");
  qv::Dimension_Linked_Tables(link, settings);
}

}  // namespace

static void BM_LinkDatabaseRunUS(benchmark::State& state) {
  const std::string dsn = make_source();
  auto source = qv::OdbcConnection::connect(dsn, "", "");
  qv::LinkState link;
  qv::LinkSettings settings;
  prepare_us_link(link, settings);
  map_every_item(link);
  qv::QuarvelGenFunc lib;
  for (auto _ : state) {
    const bool ok = qv::Process_TableLikeDBase_Details(
        link, *source, {"CompanyID=1", "None", "None", "PeriodNum=1to44"}, settings, lib);
    if (!ok) state.SkipWithError("the run failed");
    benchmark::DoNotOptimize(link.LinkedPLArr(5, kLinkPeriods));
  }
}
BENCHMARK(BM_LinkDatabaseRunUS)->Unit(benchmark::kMillisecond);

static void BM_LinkWorkbookRunUS(benchmark::State& state) {
  qv::WorkbookReaderSettings reader;
  reader.Program = QV_WORKBOOK_READER;
  qv::Set_Workbook_Reader(reader);
  qv::LinkState link;
  qv::LinkSettings settings;
  prepare_us_link(link, settings);
  map_every_row(link);
  qv::QuarvelGenFunc lib;
  const std::filesystem::path book(QV_BENCH_WORKBOOK);
  if (!std::filesystem::exists(book)) {
    state.SkipWithError("no benchmark workbook (python3-xlwt is needed to write it)");
    return;
  }
  const qv::WorkbookRunInput input{book.parent_path().string(), book.filename().string(), "B", "AS", "1"};
  for (auto _ : state) {
    if (!qv::Process_Excel_Details(link, input, settings, lib)) state.SkipWithError("the run failed");
    benchmark::DoNotOptimize(link.LinkedPLArr(5, kLinkPeriods));
  }
}
BENCHMARK(BM_LinkWorkbookRunUS)->Unit(benchmark::kMillisecond);
