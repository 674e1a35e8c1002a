/*
 * Checks the two input rules of the write-off dialogs as plain functions, including the limits
 * themselves, values just outside them and text that is no number.
 */
#include "write_off_dialog.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WriteOffChecks, YearsToDepreciate) {
  struct Case {
    const char* text;
    std::optional<int16_t> years;
    const char* message;
  } const cases[] = {
      {"0", 0, ""},
      {"10", 10, ""},
      {"4.5", 4, ""},  // halves to even
      {"5.5", 6, ""},
      {"11", std::nullopt, "No. of years to depreciate must be between 0 and 10 inclusively."},
      {"-1", std::nullopt, "No. of years to depreciate must be between 0 and 10 inclusively."},
      {"abc", std::nullopt, "Year to depreciate must be Numeric."},
      {"", std::nullopt, "Year to depreciate must be Numeric."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh string for each case shows that accepted years leave the message empty, while a
    // refusal sets the text for its own reason.
    std::string message;
    EXPECT_EQ(Years_To_Depreciate(c.text, message), c.years);
    EXPECT_EQ(message, c.message);
  }
}

// Both ends are valid; unlike the years, the rate is not rounded to a whole number, so 12.5 passes
// and 100.01 fails.
TEST(WriteOffChecks, RateOfDepreciationFromNoneToAll) {
  const std::pair<const char*, bool> cases[] = {{"0", true},    {"100", true},  {"12.5", true}, {"100.01", false},
                                                {"-0.5", false}, {"ten", false}, {"", false}};
  for (const auto& [text, valid] : cases) EXPECT_EQ(Is_Valid_Dep_Rate(text), valid) << text;
}

}  // namespace
}  // namespace qv
