// The company search by every field over 200 companies of 10 periods each,
// all 200 meeting the criteria, with the loading of their stored results
// into the comparison table: one transaction. Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_database.h"
#include "company_search.h"
#include "comparison_columns.h"
#include "company_state.h"
#include "database.h"
#include "scripted_prompter.h"

namespace {

constexpr int kCompanies = 200;
constexpr int kSearchPeriods = 10;

// Writes 1 company row, 10 cost of equity rows, 1 projection row and 5 yearly projection rows for
// each code, 17 in all and 3400 for the 200 companies. One transaction holds them, and the
// connection closes on return, before the timing begins.
void fill_database(const std::string& path) {
  qv::Database db = qv::Database::open(path);
  qv::Transaction fill(db);
  for (int32_t code = 1; code <= kCompanies; ++code) {
    db.execute("INSERT INTO Companies (CCode, CName, Country, ResCountry, Industry) VALUES (?, ?, 'AUS', ?, ?)",
               {qv::Cell(code), qv::Cell("Company " + std::to_string(code)), qv::Cell("Australia"),
                qv::Cell("Mining")});
    // Periods 1 to 10 are headed Jun - 1995 to Jun - 2004; the last heading is also the StartYear
    // of the projection row below.
    for (int16_t p = 1; p <= kSearchPeriods; ++p)
      db.execute("INSERT INTO CostOfEqty (CCode, SCode, YearNum, Month, PeriodNum, WACC) VALUES (?, 0, ?, 12, ?, 11)",
                 {qv::Cell(code), qv::Cell("Jun - " + std::to_string(1994 + p)), qv::Cell(p)});
    db.execute(
        "INSERT INTO Projection_Table (CCode, SCode, StartYear, NoOfPeriods, NumProjYears, GrowthRate, tgprice, "
        "exmva, MVA, vfg, vfgpercent, nopatinc, actualvbanopat, openenroce, opencapspread, ecnva, MarketValue, "
        "capgrprempercent) VALUES (?, 0, 'Jun - 2004', 5, 5, 2.5, ?, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)",
        {qv::Cell(code), qv::Cell(12.5 * code)});
    // Five rows match the NumProjYears of 5 stored above, with a capital of 1000 to 5000.
    for (int k = 1; k <= 5; ++k)
      db.execute("INSERT INTO Specific_Projection_Table (CCode, SCode, YearNum, VBAActualCapital, WACC) "
                 "VALUES (?, 0, ?, ?, 10.5)",
                 {qv::Cell(code), qv::Cell(std::to_string(k)), qv::Cell(1000.0 * k)});
  }
  fill.commit();
}

void BM_Company_Search_All_Fields(benchmark::State& bench) {
  qv::bench::BenchDatabase db;
  fill_database(db.path());
  qv::testing::ScriptedPrompter prompter;
  qv::CompanyState company;
  company.CurrDB = db.path();
  // The industry is written in small letters although the rows hold Mining, so the count checked
  // below is reached only if the comparison ignores case.
  const qv::SearchFields fields{"Australia", "mining", "12", "5", "2004"};
  for (auto _ : bench) {
    // The count is checked as well as the outcome, because a search that found fewer companies
    // would load fewer results and look faster than it is.
    if (qv::Search_By_Fields(company, fields, qv::Compare_Reads()).outcome != qv::SearchOutcome::Compared ||
        company.NumCompared != kCompanies)
      bench.SkipWithError("the search did not compare every company");
  }
}
BENCHMARK(BM_Company_Search_All_Fields)->Unit(benchmark::kMillisecond);

}  // namespace
