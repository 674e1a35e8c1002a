#pragma once
// For the consolidation tests: a working database with companies and
// subsidiaries (consolidation_fixture.h) and the program state shaped for the
// country.

#include <cstdint>
#include <string>
#include <vector>

#include "consolidation_driver.h"
#include "consolidation_fixture.h"
#include "core_test_support.h"
#include "main_window_view.h"
#include "statement_table_test_support.h"

namespace qv::testing {

class ConsolidationTest : public WorkingDbTest {
 protected:
  // Shapes and resets every table for the country.
  void use_country(const std::string& country);

  // Companies and subsidiaries of the current country.
  int32_t add_company(const std::string& name, const FixtureStatements& statements, int16_t year_end = 6) {
    return add_fixture_company(path(), company().CurrCountry, name, statements, year_end);
  }
  int32_t add_subsidiary(int32_t ccode, const std::string& name, const FixtureStatements& statements,
                         int16_t year_end = 6) {
    return add_fixture_subsidiary(path(), company().CurrCountry, ccode, name, statements, year_end);
  }

  consolidation::Outcome consolidate(const std::vector<std::string>& names) {
    return consolidation::Process_Consolidation(state(), test_writes(state()), view_, names);
  }

  RecordingMainWindowView view_;
};

}  // namespace qv::testing
