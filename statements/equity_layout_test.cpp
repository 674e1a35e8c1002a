#include "equity_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::expect_only_separators;
using testing::item_set;

constexpr const char* kSingle = "18, 20, 23, 34";
constexpr const char* kDouble = "25, 36";

TEST(ChangeSHEqtyLayout, UsGetsCaptionsAndSeparators) {
  auto s = dimensioned_state("US", 1);  // one period: separators still in all 44 columns
  Initialise_ChangeSHEqty_Details(*s, test_writes(*s));
  const EngineState& e = s->engine;
  ASSERT_EQ(e.ChangeEqty_Labels.size(), 40);

  const std::set<int> captions = captioned_items(e.ChangeEqty_Labels);
  EXPECT_EQ(captions.size(), 29u);
  std::set<int> uncaptioned = item_set("4, 9, 12, 30, 40");
  for (int i : item_set(std::string(kSingle) + ", " + kDouble)) uncaptioned.insert(i);
  for (int i : uncaptioned) EXPECT_FALSE(captions.count(i)) << "item " << i;
  EXPECT_EQ(captions.size() + uncaptioned.size(), 40u);

  EXPECT_EQ(e.ChangeEqty_Labels(6), "Balance at Begin.of Year");
  EXPECT_EQ(e.ChangeEqty_Labels(14), "Balance at Begin.of Year");
  EXPECT_EQ(e.ChangeEqty_Labels(7), "Less Adjust.for Re-Organization");
  EXPECT_EQ(e.ChangeEqty_Labels(22), "Less Adjust.for Re-Organization");
  EXPECT_EQ(e.ChangeEqty_Labels(17), "      Other Changes");
  EXPECT_EQ(e.ChangeEqty_Labels(1), "Common Shares");
  EXPECT_EQ(e.ChangeEqty_Labels(39), "Less: Minimum Pension Liab.Adjust.");

  expect_only_separators(e.ChangeEqtyArr, kSingle, kDouble);
}

// Only the code "US" itself has the statement: other non-Australian codes
// keep the 40-item table without captions or cells.
TEST(ChangeSHEqtyLayout, OtherCodesWriteNothing) {
  for (const char* country : {"UK", "us", ""}) {
    auto s = dimensioned_state(country);
    ASSERT_EQ(s->engine.ChangeEqty_Labels.size(), 40);
    Initialise_ChangeSHEqty_Details(*s, test_writes(*s));
    EXPECT_TRUE(captioned_items(s->engine.ChangeEqty_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.ChangeEqtyArr)) << country;
  }
}

// The Australian shapes leave the table as the last US run left it, and the
// Australian reset does not touch it.
TEST(ChangeSHEqtyLayout, AusKeepsTheTableOfAnEarlierUsRun) {
  auto s = dimensioned_state("US");
  Initialise_ChangeSHEqty_Details(*s, test_writes(*s));
  writable(s->engine.ChangeEqtyArr)(1, 1) = Cell(int32_t{7});
  const TextTable labels = s->engine.ChangeEqty_Labels;

  s->company.CurrCountry = "AUS";
  Dimension_Arrays(*s, test_writes(*s));
  Initialise_ChangeSHEqty_Details(*s, test_writes(*s));
  EXPECT_TRUE(testing::changed_items(labels, s->engine.ChangeEqty_Labels).empty());
  EXPECT_EQ(s->engine.ChangeEqtyArr(1, 1), Cell(int32_t{7}));
  EXPECT_EQ(s->engine.ChangeEqtyArr(25, 44), Cell("========"));

  // Never dimensioned since start-up: nothing to write, nothing raised.
  auto fresh = dimensioned_state("AUS");
  Initialise_ChangeSHEqty_Details(*fresh, test_writes(*fresh));
  EXPECT_EQ(fresh->engine.ChangeEqty_Labels.size(), 0);
}

TEST(ChangeSHEqtyLayout, LoadLabelsWritesItems1To39AndNoCells) {
  auto s = dimensioned_state("US");
  EXPECT_EQ(testing::items_written_by(*s, s->engine.ChangeEqty_Labels, Load_ChangeSHEqty_Labels),
            item_set("1-3, 5-8, 10, 11, 13-17, 19, 21, 22, 24, 26-29, 31-33, 35, 37-39"));
  EXPECT_TRUE(testing::all_empty(s->engine.ChangeEqtyArr));

  // A list without its 40 items is refused.
  auto aus = dimensioned_state("AUS");
  expect_error(kSubscript, [&] { Load_ChangeSHEqty_Labels(*aus); });
}

}  // namespace
}  // namespace qv
