/*
 * Checks the balance-sheet captions and separator cells for the Australian and the US layout
 * against item lists written out by hand. Each test builds its own state, runs one or more loaders
 * on it and reads back BS_Labels and BSArr, so the tests share nothing and can run in any order.
 * The first two look at the finished layout; the others cover the division of work between the
 * section loaders, tables of the wrong shape and a rebuild after redimensioning.
 */
#include "statbs_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::changed_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;
using testing::LayoutCase;

// The figures have to balance: the three lists name 11, 28 and 10 items with no item in two lists,
// which leaves 161 - 49 = 112, the second number. Turning a caption into a separator therefore
// changes a list and that number together.
const LayoutCase kStatBSAus{"AUS", 161, 112, "35, 41, 47, 53, 59, 61, 69, 75, 98, 108, 132",
                  "4, 6, 18, 21, 23, 26, 32, 34, 38, 40, 44, 46, 50, 52, 56, 58, 66, 68, 72, 74, 81, 105, 107, 111, "
                  "130, 135, 137, 151",
                  "28, 83, 85, 113, 139, 141, 154, 156, 158, 161"};
// The same sum for the US: 10 + 18 + 13 = 41 listed items, and 196 - 41 = 155.
const LayoutCase kStatBSUs{"US", 196, 155, "5, 37, 41, 45, 49, 53, 55, 64, 68, 174",
                 "20, 23, 30, 60, 76, 108, 113, 137, 144, 146, 158, 160, 164, 166, 180, 187, 189, 193",
                 "25, 32, 62, 78, 80, 110, 115, 139, 148, 168, 170, 191, 196"};

class StatBSLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StatBSLayout, CaptionsAndSeparatorsOfTheLayout) {
  const LayoutCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: separators still in all 44 columns
  Initialise_StatBS_Details(*s, test_writes(*s));
  testing::expect_captions_and_separators(s->engine.BS_Labels, s->engine.BSArr, c);
}

// The third case runs the US expectations under the country code UK, which is thus expected to get
// the US table.
INSTANTIATE_TEST_SUITE_P(Countries, StatBSLayout,
                         ::testing::Values(kStatBSAus, kStatBSUs, testing::with_country(kStatBSUs, "UK")));

TEST(StatBSLayout, SampleCaptions) {
  // Each sample gives the layout (true for Australian), the item and its exact text. In item 190
  // the three hex escapes are the UTF-8 bytes of a typographic apostrophe; the last escape ends at
  // the P because P is no hex digit.
  const testing::CaptionSample samples[] = {
      {true, 1, "CURRENT ASSETS"},
      {true, 27, "*TOTAL CURRENT ASSETS"},
      {true, 64, "Other NCA's"},
      {true, 140, "TOTAL NET ASSETS"},
      {true, 155, "*TOT. SHAREHOLDERS EQTY"},
      {true, 157, "Difference (TNA - Tot.Eqty)"},
      {true, 160, "No.Conv. Notes"},
      {false, 1, "*CURRENT ASSETS"},
      {false, 81, "*LIABILITIES & STOCKHOLDER'S EQTY"},
      {false, 167, "*Total Liab's & S/holders' Equity"},
      {false, 169, "Difference"},
      {false, 171, "No. of Issued Shares"},
      {false, 178, "Unrecognized Net Obligations(1/1/86)"},
      {false, 190, "*Net Prepay.(Obligat.)Bef\xE2\x80\x99Plan Assets"},
      {false, 195, "*Employee Compensation&Benefit"},
  };
  testing::expect_sample_captions([](AppState& s) { Initialise_StatBS_Details(s, test_writes(s)); },
                                  &EngineState::BS_Labels, samples);
}

// Each section loader writes captions only inside its own section, and
// Load_BS_Labels itself only the headings and grand totals outside them.
TEST(StatBSLayout, SectionLoadersWriteOnlyTheirSections) {
  struct Section {
    void (*loader)(AppState&);
    const char* aus;
    const char* us;
  };
  const Section sections[] = {
      {Load_CA_Labels, "2-27", "2-31"},     {Load_NCA_Labels, "30-82", "34-77"},
      {Load_CL_Labels, "87-112", "83-114"}, {Load_NCL_Labels, "115-136", "117-145"},
      {Load_SE_Labels, "143-155", "150-195"},
  };
  for (const char* country : {"AUS", "US"}) {
    const bool aus = std::string(country) == "AUS";
    auto full = dimensioned_state(country);
    Load_BS_Labels(*full);
    // Starts as all items captioned by the full load; each section then strikes out what it wrote,
    // so the rest must be the headings and grand totals.
    std::set<int> outside = captioned_items(full->engine.BS_Labels);
    for (const Section& sec : sections) {
      // A fresh state for each loader, so that a caption found in it can only come from that
      // loader.
      auto s = dimensioned_state(country);
      sec.loader(*s);
      const std::set<int> written = captioned_items(s->engine.BS_Labels);
      const std::set<int> range = item_set(aus ? sec.aus : sec.us);
      EXPECT_FALSE(written.empty());
      for (int i : written) {
        EXPECT_TRUE(range.count(i)) << country << " item " << i;
        // The text must also match the full load, which shows that no later step replaces a
        // section's caption with another.
        EXPECT_EQ(s->engine.BS_Labels(i), full->engine.BS_Labels(i));
        outside.erase(i);
      }
      EXPECT_TRUE(testing::all_empty(s->engine.BSArr));
    }
    EXPECT_EQ(outside, item_set(aus ? "1, 29, 84, 86, 114, 138, 140, 142, 157, 159, 160"
                                    : "1, 33, 79, 81, 82, 116, 147, 149"))
        << country;
  }
}

TEST(StatBSLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    expect_error(kSubscript, [&] { Initialise_StatBS_Details(*s, test_writes(*s)); });
    // Runs on the same state as the call before it, so the checks below cover a section loader
    // called directly as well as the full initialisation.
    expect_error(kSubscript, [&] { Load_SE_Labels(*s); });
    EXPECT_TRUE(captioned_items(s->engine.BS_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.BSArr));
  }
}

TEST(StatBSLayout, RedimensioningEmptiesTheLayout) {
  auto s = dimensioned_state("AUS");
  Initialise_StatBS_Details(*s, test_writes(*s));
  // Kept for comparison, because the next call empties the table itself.
  const TextTable built = s->engine.BS_Labels;
  Dimension_Arrays(*s, test_writes(*s));
  EXPECT_TRUE(captioned_items(s->engine.BS_Labels).empty());
  EXPECT_TRUE(testing::all_empty(s->engine.BSArr));
  Initialise_StatBS_Details(*s, test_writes(*s));
  EXPECT_TRUE(changed_items(built, s->engine.BS_Labels).empty());
}

}  // namespace
}  // namespace qv
