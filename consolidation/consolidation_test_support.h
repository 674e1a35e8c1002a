#pragma once
// For the consolidation tests: a working database with companies and
// subsidiaries whose statements are written by the period-record writers,
// each stored field holding a distinct amount, and the program state shaped
// for the country.

#include <cstdint>
#include <string>

#include "consolidation_driver.h"
#include "core_test_support.h"
#include "main_window_view.h"

namespace qv::testing {

// The amount a fixture company (seed 1 to 9) stores in item row `row` of its
// period p: distinct for every row and period, positive, and small enough for
// four companies to add up within 32 bits.
int32_t fixture_amount(int seed, int row, int period);

// The heading of a fixture period: "Jun - <first_year + p - 1>".
std::string fixture_heading(int first_year, int p);

struct FixtureStatements {
  int16_t periods = 3;
  int seed = 1;
  int first_year = 2001;  // heading year of period 1
  int16_t months = 12;
  bool balance_sheet = true;  // write StatBSheet (and, US, ChangeSHEqty) rows
};

class ConsolidationTest : public WorkingDbTest {
 protected:
  // Shapes and resets every table for the country.
  void use_country(const std::string& country);

  // Adds a company of the current country with its statements; returns its CCode.
  int32_t add_company(const std::string& name, const FixtureStatements& statements, int16_t year_end = 6);
  // Adds a subsidiary of company ccode with its statements; returns its SCode.
  int32_t add_subsidiary(int32_t ccode, const std::string& name, const FixtureStatements& statements,
                         int16_t year_end = 6);
  // Writes the statements of the codes through the library's writers.
  void write_statements(int32_t ccode, int32_t scode, const FixtureStatements& statements);

  consolidation::Outcome consolidate(const std::vector<std::string>& names) {
    return consolidation::Process_Consolidation(state(), view_, names);
  }

  RecordingMainWindowView view_;
};

}  // namespace qv::testing
