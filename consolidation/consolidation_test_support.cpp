#include "consolidation_test_support.h"

#include "balance_sheet_maps.h"
#include "country_code.h"
#include "dimension_arrays.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"

namespace qv::testing {

int32_t fixture_amount(int seed, int row, int period) { return seed * 100000 + row * 100 + period; }

std::string fixture_heading(int first_year, int p) { return "Jun - " + std::to_string(first_year + p - 1); }

void ConsolidationTest::use_country(const std::string& country) {
  company().CurrCountry = country;
  Dimension_Arrays(state());
  QuarvelGenFunc lib;
  Initialise_All_Arrays(state(), lib);
}

int32_t ConsolidationTest::add_company(const std::string& name, const FixtureStatements& statements,
                                       int16_t year_end) {
  insert("Companies", {{"CName", Cell(name)},
                       {"Description", Cell(" ")},
                       {"NumOfSub", Cell(int16_t{0})},
                       {"Periods", Cell(statements.periods)},
                       {"YearEnd", Cell(year_end)},
                       {"Country", Cell(company().CurrCountry)}});
  const int32_t ccode = QuarvelGenFunc().GetComCode(path(), name, company().CurrCountry);
  write_statements(ccode, 0, statements);
  return ccode;
}

int32_t ConsolidationTest::add_subsidiary(int32_t ccode, const std::string& name,
                                          const FixtureStatements& statements, int16_t year_end) {
  insert("Subsidiaries", {{"CCode", Cell(ccode)},
                          {"SName", Cell(name)},
                          {"Description", Cell(" ")},
                          {"Periods", Cell(statements.periods)},
                          {"YearEnd", Cell(year_end)},
                          {"Country", Cell(company().CurrCountry)}});
  int32_t c = 0, s = 0;
  QuarvelGenFunc().GetSubCode(path(), name, company().CurrCountry, c, s);
  write_statements(ccode, s, statements);
  return s;
}

void ConsolidationTest::write_statements(int32_t ccode, int32_t scode, const FixtureStatements& f) {
  const std::string& country = company().CurrCountry;
  AppState scratch;
  scratch.company.CurrCountry = country;
  Dimension_Arrays(scratch);
  QuarvelGenFunc lib;
  Initialise_All_Arrays(scratch, lib);
  EngineState& e = scratch.engine;
  const auto layout = period_records::map_layout(country);
  for (int p = 1; p <= f.periods; ++p) {
    e.StatPLArr(1, p) = Cell(fixture_heading(f.first_year, p));
    e.StatPLArr(2, p) = Cell(f.months);
    for (const auto& rf : profit_loss::stored_map(layout)) e.StatPLArr(rf.row, p) = Cell(fixture_amount(f.seed, rf.row, p));
    for (balance_sheet::Section s : balance_sheet::sections(layout))
      for (const auto& rf : balance_sheet::section_map(s, layout)) e.BSArr(rf.row, p) = Cell(fixture_amount(f.seed, rf.row, p));
    if (!is_aus_any_case(country))
      for (const auto& rf : change_equity::item_map()) e.ChangeEqtyArr(rf.row, p) = Cell(fixture_amount(f.seed, rf.row, p));
  }
  lib.Update_StatPL_Details(path(), ccode, scode, e.StatPLArr, e.StatPL_Labels, 0, country, f.periods);
  if (!f.balance_sheet) return;
  lib.Update_StatBS_Details(path(), ccode, scode, e.BSArr, e.StatPLArr, country, f.periods);
  if (!is_aus_any_case(country))
    lib.Update_ChangeSHEqty_Details(path(), ccode, scode, e.StatPLArr, e.ChangeEqtyArr, f.periods);
}

}  // namespace qv::testing
