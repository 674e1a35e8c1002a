#include "consolidation_test_support.h"

#include "dimension_arrays.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"

namespace qv::testing {

void ConsolidationTest::use_country(const std::string& country) {
  company().CurrCountry = country;
  Dimension_Arrays(state());
  QuarvelGenFunc lib;
  Initialise_All_Arrays(state(), lib);
}

}  // namespace qv::testing
