/*
 * Builds the database rows that consolidation tests start from. A company or subsidiary row is
 * inserted first, its code is read back, and the statements are then written under that code pair,
 * with subsidiary code 0 standing for the company itself. The statement writer fills a scratch
 * program state period by period and hands its arrays to the library's update routines. Amounts
 * and rates are computed from seed, row and period, so a test can work out an expected sum without
 * reading the database.
 */
#include "consolidation_fixture.h"

#include <vector>

#include "adjustments_maps.h"
#include "app_state.h"
#include "balance_sheet_maps.h"
#include "country_code.h"
#include "database.h"
#include "dimension_arrays.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "statement_table_test_support.h"

namespace qv::testing {

// Seed 2, row 15, period 3 gives 201503. The digits stay apart while periods are below 100 and
// rows below 1000.
int32_t fixture_amount(int seed, int row, int period) { return seed * 100000 + row * 100 + period; }

// Seed 2, row 10, period 3 gives 2 + 0.10 + 0.75 = 2.85. The floating divisors keep the fractions.
double fixture_rate(int seed, int row, int period) { return seed + row / 100.0 + period / 4.0; }

// The names go into the INSERT text as column names, and their order fixes the amount each series
// gets.
const std::array<const char*, 12> kGraphSeries{
    "VBAOpenCap",     "VBACloseCap",     "VBAAvgCap",       "StatOpenCap",     "StatCloseCap",     "StatAvgCap",
    "VBAOpenCapChrg", "VBACloseCapChrg", "VBAAvgCapChrg",   "StatOpenCapChrg", "StatCloseCapChrg", "StatAvgCapChrg"};

std::string fixture_heading(int first_year, int p) { return "Jun - " + std::to_string(first_year + p - 1); }

int32_t add_fixture_company(const std::string& db_path, const std::string& country, const std::string& name,
                            const FixtureStatements& statements, int16_t year_end) {
  Database::open(db_path).execute(
      "INSERT INTO Companies (CName, Description, NumOfSub, Periods, YearEnd, Country) VALUES (?, ' ', 0, ?, ?, ?)",
      {Cell(name), Cell(statements.periods), Cell(year_end), Cell(country)});
  // The row must exist before this lookup, which supplies the code the statements are stored
  // under.
  const int32_t ccode = QuarvelGenFunc().GetComCode(db_path, name, country);
  write_fixture_statements(db_path, country, ccode, 0, statements);
  return ccode;
}

int32_t add_fixture_subsidiary(const std::string& db_path, const std::string& country, int32_t ccode,
                               const std::string& name, const FixtureStatements& statements, int16_t year_end) {
  Database::open(db_path).execute(
      "INSERT INTO Subsidiaries (CCode, SName, Description, Periods, YearEnd, Country) VALUES (?, ?, ' ', ?, ?, ?)",
      {Cell(ccode), Cell(name), Cell(statements.periods), Cell(year_end), Cell(country)});
  int32_t c = 0, s = 0;
  // The lookup fills both codes; the company code is already known, so s alone is used.
  QuarvelGenFunc().GetSubCode(db_path, name, country, c, s);
  write_fixture_statements(db_path, country, ccode, s, statements);
  return s;
}

void write_fixture_statements(const std::string& db_path, const std::string& country, int32_t ccode, int32_t scode,
                              const FixtureStatements& f) {
  // A state of its own keeps the caller's open company untouched. The country is set before the
  // arrays are dimensioned and initialised, and they are filled after that.
  AppState scratch;
  scratch.company.CurrCountry = country;
  Dimension_Arrays(scratch, test_writes(scratch));
  QuarvelGenFunc lib;
  Initialise_All_Arrays(scratch, test_writes(scratch), lib);
  EngineState& e = scratch.engine;
  const auto layout = period_records::map_layout(country);
  for (int p = 1; p <= f.periods; ++p) {
    writable(e.StatPLArr)(1, p) = Cell(fixture_heading(f.first_year, p));
    writable(e.StatPLArr)(2, p) = Cell(f.months);
    for (const auto& rf : profit_loss::stored_map(layout))
      writable(e.StatPLArr)(rf.row, p) = Cell(fixture_amount(f.seed, rf.row, p));
    for (balance_sheet::Section s : balance_sheet::sections(layout))
      for (const auto& rf : balance_sheet::section_map(s, layout))
        writable(e.BSArr)(rf.row, p) = Cell(fixture_amount(f.seed, rf.row, p));
    if (!is_aus_any_case(country))
      for (const auto& rf : change_equity::item_map())
        writable(e.ChangeEqtyArr)(rf.row, p) = Cell(fixture_amount(f.seed, rf.row, p));
    // The map says which rows hold amounts and which hold rates, so each cell gets a value of its
    // kind.
    for (auto map : {adjustments::additional_map(layout), adjustments::lease_map(layout)})
      for (const auto& af : map)
        e.AdjArr(af.row, p) = af.value == adjustments::Value::Amount ? Cell(fixture_amount(f.seed, af.row, p))
                                                                     : Cell(fixture_rate(f.seed, af.row, p));
  }
  lib.Update_StatPL_Details(db_path, ccode, scode, writable(e.StatPLArr), e.StatPL_Labels, 0, country, f.periods);
  for (const char* status : {"StatPLStatus", "StatBSStatus", "AccumCF_Table"})
    Database::open(db_path).execute(std::string("INSERT INTO ") + status + " (CCode, SCode) VALUES (?, ?)",
                                    {Cell(ccode), Cell(scode)});
  // Without a balance sheet, the profit and loss rows and the three status rows are all that is
  // stored.
  if (!f.balance_sheet) return;
  lib.Update_StatBS_Details(db_path, ccode, scode, writable(e.BSArr), writable(e.StatPLArr), country, f.periods);
  lib.Update_Adj_Details(db_path, ccode, scode, e.AdjArr, writable(e.StatPLArr), country, f.periods);
  Database db = Database::open(db_path);
  for (int p = 1; p <= f.periods; ++p) {
    std::string sql = "INSERT INTO GraphData (CCode, SCode, PeriodNum, YearNum, ConSol, DataType, CostOfCapital";
    std::string values = "?, ?, ?, ?, 0, ?, ?";
    std::vector<Cell> params{Cell(ccode), Cell(scode), Cell(int16_t(p)), Cell(fixture_heading(f.first_year, p)),
                             Cell("Seed" + std::to_string(f.seed)), Cell(fixture_rate(f.seed, 0, p))};
    // Column, placeholder and parameter grow together, so they must stay in step: 6 bound values
    // before the loop, 18 after it. Seed 1, period 2 stores 100102 in the first series.
    for (size_t k = 0; k < kGraphSeries.size(); ++k) {
      sql += std::string(", ") + kGraphSeries[k];
      values += ", ?";
      params.emplace_back(fixture_amount(f.seed, static_cast<int>(k) + 1, p));
    }
    db.execute(sql + ") VALUES (" + values + ")", params);
  }
  if (!is_aus_any_case(country))
    lib.Update_ChangeSHEqty_Details(db_path, ccode, scode, writable(e.StatPLArr), writable(e.ChangeEqtyArr), f.periods);
}

}  // namespace qv::testing
