/*
 * Checks both adjustment layouts against hand-written item lists instead of the row tables, so a
 * row that moves or changes kind shows up as a difference. Each test dimensions a fresh state for
 * a country, runs the set-up or one loader, and then inspects Adj_Labels and AdjArr.
 */
#include "adjustments_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;
using testing::items_written_by;
using testing::LayoutCase;

// The counts must add up: 34 captions, 7 blank items, 4 single and 2 double rules make 47.
const LayoutCase kAdjAus{"AUS", 47, 34, "6, 9, 14, 18, 30, 35, 40", "26, 28, 41, 43", "21, 47"};
// Likewise 37 captions, 9 blank items, 2 single and 2 double rules make 50.
const LayoutCase kAdjUs{"US", 50, 37, "5, 7, 11, 14, 19, 23, 26, 35, 40", "31, 45", "33, 47"};

class AdjLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AdjLayout, CaptionsAndSeparatorsOfTheLayout) {
  const LayoutCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: separators still in all 44 columns
  Initialise_Adj_Details(*s);
  testing::expect_captions_and_separators(s->engine.Adj_Labels, s->engine.AdjArr, c);
}

// The UK case reuses the US expectations, which pins down that a code other than "AUS" or "US"
// takes the US layout.
INSTANTIATE_TEST_SUITE_P(Countries, AdjLayout, ::testing::Values(kAdjAus, kAdjUs, testing::with_country(kAdjUs, "UK")));

// The first field is true for the Australian layout. The band caption is sampled in all three
// lease sub-blocks of each layout to hold its two blanks in place.
TEST(AdjLayout, SampleCaptions) {
  const testing::CaptionSample samples[] = {
      {true, 23, ">1 Yr  & <= 2 Yrs"},
      {true, 32, ">1 Yr  & <= 2 Yrs"},
      {true, 37, ">1 Yr  & <= 2 Yrs"},
      {false, 28, ">1 Yr  & <= 2 Yrs"},
      {false, 37, ">1 Yr  & <= 2 Yrs"},
      {false, 42, ">1 Yr  & <= 2 Yrs"},
      {true, 12, "    Incr. to Other Debtors"},
      {true, 20, "    Tot.Change in Fin.Goods(B/Sheet)"},
      {false, 25, "    Total LIFO Reserve"},
      {true, 42, "*TOTAL PV OF OP.LEASE"},
      {false, 46, "*TOTAL PV OF OP.LEASE"},
      {true, 46, "Interest Charge"},
      {false, 50, "Interest Charge"},
      {true, 1, "*INCREASES TO NCA"},
      {false, 1, "Decr.Fixed Expenditure (O.A.)"},
  };
  testing::expect_sample_captions(Initialise_Adj_Details, &EngineState::Adj_Labels, samples);
}

TEST(AdjLayout, EachLoaderWritesOnlyItsOwnBlock) {
  struct LoaderCase {
    const char* country;
    void (*loader)(AppState&);
    const char* own_items;
  };
  // The two lists of a country share no item and together cover its captions: 16 and 18 make 34,
  // 19 and 18 make 37.
  const LoaderCase cases[] = {
      {"AUS", Load_Adj_Man_Labels, "1-5, 7, 8, 10-13, 15-17, 19, 20"},
      {"AUS", Load_Adj_OpLease_Labels, "22-25, 27, 29, 31-34, 36-39, 42, 44-46"},
      {"US", Load_Adj_Man_Labels, "1-4, 6, 8-10, 12, 13, 15-18, 20-22, 24, 25"},
      {"US", Load_Adj_OpLease_Labels, "27-30, 32, 34, 36-39, 41-44, 46, 48-50"},
  };
  for (const LoaderCase& c : cases) {
    // A new state for each case keeps one loader's captions from hiding what the next one writes.
    auto s = dimensioned_state(c.country);
    EXPECT_EQ(items_written_by(*s, s->engine.Adj_Labels, c.loader), item_set(c.own_items)) << c.country;
    EXPECT_TRUE(testing::all_empty(s->engine.AdjArr));
  }
}

// The full set-up and a single loader must each refuse the table; the checks after them cover both
// calls, since they share one state.
TEST(AdjLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    expect_error(kSubscript, [&] { Initialise_Adj_Details(*s); });
    expect_error(kSubscript, [&] { Load_Adj_OpLease_Labels(*s); });
    EXPECT_TRUE(captioned_items(s->engine.Adj_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.AdjArr));
  }
}

}  // namespace
}  // namespace qv
