#include "vbapl_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "stand_in_log.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::expect_only_separators_in;
using testing::item_set;

// What one country's layout must contain. The item lists are texts with ranges, so "7-11" means
// items 7, 8, 9, 10 and 11.
struct VBAPLCase {
  const char* country;
  int rows;
  const char* captioned;  // items 1 to the bottom line that carry a caption
  int bottom_line;
  const char* bottom_caption;
  const char* single_rules;  // periods 2-44
  const char* double_rules;
  const char* first_single;  // period 1
  const char* first_double;
};

// GoogleTest finds this overload by its name and prints the country in a failure message instead
// of the raw bytes of the struct.
void PrintTo(const VBAPLCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

// Item 46 is listed both for periods 2 to 44 and for period 1, since it is the one rule written
// for every period. Items start at 1, so the "0" for single rules in period 1 matches none.
const VBAPLCase kAus{"AUS",
                     46,
                     "1, 2, 4, 7-11, 13, 16, 17, 19, 20, 22, 25, 26, 28, 31, 32, 34, 35, 37-39, 41-43, 45",
                     45,
                     "*RET.PROF.END-OF-YEAR",
                     "3, 12, 18, 21, 23, 29, 33, 36, 40, 44",
                     "5, 14, 46",
                     "0",
                     "46"};
// The bottom line, item 30, has a single rule above it and a double rule below it in period 1 too,
// hence 29 and 31 in both pairs of lists. The captions stop at 30 because the detail loader writes
// nothing in these tests.
const VBAPLCase kUs{"US",
                    117,
                    "1, 2, 4, 6-10, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26-28, 30",
                    30,
                    "*Net Income(loss)to common s/h's",
                    "3, 11, 16, 19, 22, 25, 29, 43, 45, 50, 66, 80, 95, 103, 115",
                    "5, 13, 31, 52, 68, 82, 97, 105, 117",
                    "29",
                    "31"};

class VBAPLLayout : public ::testing::TestWithParam<VBAPLCase> {};

TEST_P(VBAPLLayout, CaptionsAndSeparatorsOfTheLayout) {
  const VBAPLCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: separators still in columns 2 to 44
  Initialise_VBAPL_Details(*s);
  const EngineState& e = s->engine;
  // An assertion that ends the test: the checks below index the table by item and mean nothing if
  // its size is wrong.
  ASSERT_EQ(e.VBAPL_Labels.size(), c.rows);

  // The US detail captions come from their own loader, not built yet.
  EXPECT_EQ(captioned_items(e.VBAPL_Labels), item_set(c.captioned));
  EXPECT_EQ(e.VBAPL_Labels(c.bottom_line), c.bottom_caption);

  // Columns 2 to 44 and column 1 are checked apart because most rules skip the first period. Both
  // calls also fail on a rule in an item that is not listed.
  expect_only_separators_in(e.VBAPL_Arr, 2, kPeriodCols, c.single_rules, c.double_rules);
  expect_only_separators_in(e.VBAPL_Arr, 1, 1, c.first_single, c.first_double);
}

// The UK case repeats the US expectations under its own country code, which pins down that a
// country other than Australia gets the US layout.
INSTANTIATE_TEST_SUITE_P(Countries, VBAPLLayout,
                         ::testing::Values(kAus, kUs,
                                           VBAPLCase{"UK", kUs.rows, kUs.captioned, kUs.bottom_line,
                                                     kUs.bottom_caption, kUs.single_rules, kUs.double_rules,
                                                     kUs.first_single, kUs.first_double}));

TEST(VBAPLLayout, SampleCaptions) {
  const testing::CaptionSample samples[] = {
      {true, 1, "SALES"},
      {true, 8, "-Cost of Goods Sold"},
      {true, 25, "Prof(Loss) Ext.Items"},
      {true, 38, "*Ret.Prof.Beg.-of-Year"},
      {false, 8, "Other:  Variable Expenses"},
      {false, 14, "*E.B.I.T."},
      {false, 21, "Net Extraord.Income(Loss)"},
      {false, 23, "*Oper.& Extraord.Inc.(Loss)After Tax"},
      {false, 27, "Less  Prefered Stock Dividends"},
      {false, 28, "      Minority Interest"},
  };
  // The flag in each sample selects the Australian layout when true. Item 8, for one, is sampled
  // in both layouts and must differ.
  testing::expect_sample_captions(Load_VBAPL_Labels, &EngineState::VBAPL_Labels, samples);
}

TEST(VBAPLLayout, LoadLabelsWritesNoCells) {
  for (const char* country : {"AUS", "US"}) {
    auto s = dimensioned_state(country);
    Load_VBAPL_Labels(*s);
    EXPECT_TRUE(testing::all_empty(s->engine.VBAPL_Arr)) << country;
  }
}

// The US detail loader runs after items 1-30 are written; the Australian
// layout has no detail.
TEST(VBAPLLayout, DetailLoaderRunsAfterTheSummaryInTheUsLayoutOnly) {
  for (const char* country : {"US", "UK", "AUS"}) {
    auto s = dimensioned_state(country);
    std::string bottom_at_call;
    // The callback copies caption 30 at the moment the detail loader is called. A check after the
    // reset could not tell whether the summary was written before or after that call.
    testing::StandInLog log(
        [&](std::string_view, const AppState& state) { bottom_at_call = state.engine.VBAPL_Labels(30); });
    Initialise_VBAPL_Details(*s);
    if (std::string(country) == "AUS") {
      EXPECT_TRUE(log.calls.empty());
    } else {
      EXPECT_EQ(log.calls, std::vector<std::string>{"Load_VBAPL_Other_Labels"}) << country;
      EXPECT_EQ(bottom_at_call, "*Net Income(loss)to common s/h's");
    }
  }
}

// The detail captions that repeat statutory captions are not overwritten by
// the summary: a reset loads the statutory captions first.
TEST(VBAPLLayout, KeepsDetailCaptionsWrittenBefore) {
  // Items 32 to 117 are filled beforehand, rules and blanks included, so a caption written by
  // mistake to any of them shows up.
  auto s = dimensioned_state("US");
  for (int i = 32; i <= 117; ++i) s->engine.VBAPL_Labels(i) = "detail";
  Initialise_VBAPL_Details(*s);
  for (int i = 32; i <= 117; ++i) EXPECT_EQ(s->engine.VBAPL_Labels(i), "detail") << i;
}

TEST(VBAPLLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    testing::StandInLog log;
    // Both entry points must fail by themselves. The empty log and tables afterwards show that the
    // error came before the first write and before the detail loader.
    expect_error(kSubscript, [&] { Initialise_VBAPL_Details(*s); });
    expect_error(kSubscript, [&] { Load_VBAPL_Labels(*s); });
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(captioned_items(s->engine.VBAPL_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.VBAPL_Arr));
  }
}

}  // namespace
}  // namespace qv
