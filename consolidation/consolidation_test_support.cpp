/*
 * Prepares the program state for a test, setting the country first because the shaping and
 * resetting of the tables depend on it.
 */
#include "consolidation_test_support.h"

#include "dimension_arrays.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "statement_table_test_support.h"

namespace qv::testing {

void ConsolidationTest::use_country(const std::string& country) {
  company().CurrCountry = country;
  Dimension_Arrays(state(), test_writes(state()));
  QuarvelGenFunc lib;
  Initialise_All_Arrays(state(), test_writes(state()), lib);
}

}  // namespace qv::testing
