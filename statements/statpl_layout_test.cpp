/*
 * Checks the statutory P&L layouts by dimensioning a state for a country, running the layout
 * functions on it and comparing its caption and cell tables with item lists written out by hand.
 * The state has to be dimensioned before anything is loaded, because the loaders reject a table of
 * another shape. The parameterised test covers the complete layout per country code; the others
 * sample exact texts, the spread of default labels into further tables, single loaders, rejected
 * shapes and a rebuild. The tests share no state, so their order doesn't matter.
 */
#include "label_rows.h"
#include "statpl_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "line_labels.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::changed_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::expect_only_separators;
using testing::item_set;
using testing::LayoutCase;

// Items that keep the default line labels of the US layout.
const char* const kUsDefaultLabelItems = "5-14, 16, 19-31, 33, 41-48, 50, 52-60, 62";

// The groups add up to the table: 63 captions, 8 uncaptioned items, 24 single rules and 1 double
// rule make 96. An item that changes group has to move in these lists and, if it gains or loses a
// caption, in the count.
const LayoutCase kStatPLAus{"AUS", 96, 63, "1, 2, 37, 75, 81, 85, 94, 95",
                  "12, 14, 16, 22, 24, 29, 32, 34, 40, 42, 44, 46, 57, 59, 61, 63, 66, 71, 73, 77, 80, 82, 89, 91",
                  "93"};
// The count of 109 leaves out the 44 default line labels, which the test removes before counting.
// With 11 uncaptioned items, 24 single and 20 double rules the sum is 109 + 44 + 11 + 24 + 20 =
// 208.
const LayoutCase kStatPLUs{"US", 208, 109, "1-4, 96, 123, 161, 172, 176, 184, 189",
                 "15, 32, 38, 49, 61, 70, 73, 79, 91, 99, 107, 109, 115, 117, 135, 142, 145, 148, 153, 165, 178, 193, "
                 "200, 206",
                 "17, 34, 40, 51, 63, 75, 81, 93, 101, 119, 121, 137, 150, 155, 167, 180, 182, 195, 202, 208"};

class StatPLLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StatPLLayout, CaptionsAndSeparatorsOfTheLayout) {
  const LayoutCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: separators still in all 44 columns
  Initialise_StatPL_Details(*s, test_writes(*s));
  const EngineState& e = s->engine;
  // A wrong size ends the test here, before the lookups below use item numbers the table may not
  // have.
  ASSERT_EQ(e.StatPL_Labels.size(), c.rows);

  std::set<int> captions = captioned_items(e.StatPL_Labels);
  // The row count tells the US layout, not the code, so the "UK" and empty-code cases take this
  // branch too.
  const bool us = c.rows == 208;
  if (us) {
    for (int i : item_set(kUsDefaultLabelItems)) {
      // erase returns the number of elements removed: 0 for a missing label, which fails, and 1
      // for a present one, which then no longer counts towards c.captions.
      EXPECT_TRUE(captions.erase(i)) << "default label missing at " << i;
    }
  }
  EXPECT_EQ(captions.size(), c.captions);

  for (int i : item_set(c.uncaptioned)) EXPECT_EQ(e.StatPL_Labels(i), "") << "item " << i;
  for (int i : item_set(std::string(c.single_rules) + ", " + c.double_rules)) {
    EXPECT_EQ(e.StatPL_Labels(i), "") << "separator item " << i << " has a caption";
  }
  expect_only_separators(e.StatPLArr, c.single_rules, c.double_rules);
}

// Any code other than "AUS" gets the US layout.
INSTANTIATE_TEST_SUITE_P(Countries, StatPLLayout,
                         ::testing::Values(kStatPLAus, kStatPLUs,
                                           LayoutCase{"UK", kStatPLUs.rows, kStatPLUs.captions, kStatPLUs.uncaptioned,
                                                      kStatPLUs.single_rules, kStatPLUs.double_rules},
                                           LayoutCase{"", kStatPLUs.rows, kStatPLUs.captions, kStatPLUs.uncaptioned,
                                                      kStatPLUs.single_rules, kStatPLUs.double_rules}));

struct Sample {
  const char* country;
  int item;
  const char* caption;
};

// Compares whole strings, so leading spaces, asterisks and abbreviations are part of what is
// pinned. US item 92 has the three-byte UTF-8 apostrophe where item 151 has the plain ASCII one;
// the two are not interchangeable here.
TEST(StatPLLayout, SampleCaptions) {
  const Sample samples[] = {
      {"AUS", 3, "Sales"},
      {"AUS", 60, "Tax Ben.Abn.NR Loss *"},
      {"AUS", 68, "EXTRAORD. ITEMS"},
      {"AUS", 79, "Ret.Prof.Begining-of-Year"},
      {"AUS", 87, "     Pref. Dividends"},
      {"AUS", 88, "     Trans. to Resrv"},
      {"AUS", 92, "*RETAINED PROFIT END-OF-YEAR"},
      {"AUS", 96,
       "(* As the Tax benefit is already included in the Statutory Income Tax expense so it is not included "
       "in Total Other Expenses.)"},
      {"US", 18, "*Less EXPENSES"},
      {"US", 92, "*Total Oth.Exp.Cont.Oper\xE2\x80\x99s"},
      {"US", 151, "*Inc.Continuing Oper's Bef.Tax"},
      {"US", 186, "Ext.Inc.(Loss)"},
      {"US", 204, "Less Pref'd Stock Dividends"},
      {"US", 205, "     Minority Interest"},
      {"US", 207, "*Net Inc.(Loss)Common S/Holders"},
      // The default line labels of a reset.
      {"US", 5, "Sale1"},
      {"US", 14, "Sale10"},
      {"US", 16, "*Total Sales"},
      {"US", 19, "Cost of Sales"},
      {"US", 20, "Fixed Cost of Sales"},
      {"US", 21, "Depreciation COS"},
      {"US", 22, "  Cost1"},
      {"US", 31, "  Cost10"},
      {"US", 33, "Total Cost of Sales"},
      {"US", 41, "Variable Expenses"},
      {"US", 42, "Other Taxes & Duties"},
      {"US", 43, "Stat.ESOP Comp.Expense"},
      {"US", 44, "  Var.Expense1"},
      {"US", 47, "  Var.Expense4"},
      {"US", 48, "Other Variable Expenses"},
      {"US", 50, "Total Variable Expenses"},
      {"US", 52, "Fixed Expenses"},
      {"US", 53, "Other Taxes & Duties"},
      {"US", 54, "Stat.ESOP Comp.Expense"},
      {"US", 55, "  Fix.Expense1"},
      {"US", 58, "  Fix.Expense4"},
      {"US", 59, "Other Fixed Expenses"},
      {"US", 60, "Dep.& Amort. Expense"},
      {"US", 62, "Total Fixed Expenses"},
  };
  auto aus = dimensioned_state("AUS");
  auto us = dimensioned_state("US");
  Initialise_StatPL_Details(*aus, test_writes(*aus));
  Initialise_StatPL_Details(*us, test_writes(*us));
  // Both states are complete before the loop and are only read in it, so samples can be added in
  // any order.
  for (const Sample& x : samples) {
    const AppState& s = std::string(x.country) == "AUS" ? *aus : *us;
    EXPECT_EQ(s.engine.StatPL_Labels(x.item), x.caption) << x.country << " item " << x.item;
  }
}

// The default labels of the US layout are also copied into the audit and value-based tables, under
// other item numbers.
TEST(StatPLLayout, DefaultSalesLabelFeedsTrailAndValueBasedCaptions) {
  auto s = dimensioned_state("US");
  Initialise_StatPL_Details(*s, test_writes(*s));
  EXPECT_EQ(s->engine.Audit_Labels(1), "Statutory Sale1");
  EXPECT_EQ(s->engine.Audit_Labels(8), "*VBA Sale1");
  // Sales items 5-14 land 28 higher: item 5 gives VBAPL item 33 with "Sale1", item 14 gives 42
  // with "Sale10".
  for (int i = 5; i <= 14; ++i) EXPECT_EQ(s->engine.VBAPL_Labels(i + 28), "Sale" + std::to_string(i - 4));
  // The cost, variable and fixed names reach the value-based P&L without
  // their indent, the first cost name the trail.
  EXPECT_EQ(s->engine.VBAPL_Labels(54), "Cost1");
  // Fixed expense 4 is StatPL item 58, so this group lies 31 higher, not 28 as the sales do.
  EXPECT_EQ(s->engine.VBAPL_Labels(89), "Fix.Expense4");
  EXPECT_EQ(s->engine.Audit_Labels(11), "Statutory Cost1");
  // The full sets also catch a stray caption outside the expected ranges, which the single lookups
  // above would miss.
  EXPECT_EQ(captioned_items(s->engine.VBAPL_Labels), item_set("33-42, 54-63, 72-75, 86-89"));
  EXPECT_EQ(captioned_items(s->engine.Audit_Labels), item_set("1, 8, 11, 23"));
}

struct StatPLLoaderCase {
  const char* country;
  void (*loader)(AppState&);
  const char* own_items;
};

// Each loader writes its own items and no other: every caption is first set
// to a marker, and exactly the loader's items change.
TEST(StatPLLayout, EachLoaderWritesOnlyItsOwnItems) {
  // The same loader appears once per country because its items differ between the layouts.
  const StatPLLoaderCase cases[] = {
      {"AUS", Load_StatPL_OthCost_Labels, "47-56, 58, 60"},
      {"US", Load_StatPL_OthCost_Labels, "82-90, 92"},
      {"AUS", Load_StatPL_ExtItems_Labels, "67-70, 72, 74"},
      {"US", Load_StatPL_ExtItems_Labels, "185-188, 190-192, 194"},
  };
  for (const StatPLLoaderCase& c : cases) {
    auto s = dimensioned_state(c.country);
    TextTable& labels = s->engine.StatPL_Labels;
    // The marker equals none of the captions, so even an item overwritten with the empty text
    // would count as changed.
    for (int i = 1; i <= labels.size(); ++i) labels(i) = "?";
    const TextTable before = labels;
    c.loader(*s);
    EXPECT_EQ(changed_items(before, labels), item_set(c.own_items)) << c.country;
    EXPECT_TRUE(testing::all_empty(s->engine.StatPLArr));
  }
}

TEST(StatPLLayout, LoadLabelsWritesNoCells) {
  for (const char* country : {"AUS", "US"}) {
    auto s = dimensioned_state(country);
    Load_StatPL_Labels(*s);
    EXPECT_TRUE(testing::all_empty(s->engine.StatPLArr)) << country;
  }
}

// A country code that the shapes and the layout read differently ("aus": the
// Australian shapes, the US layout), or tables left in the other country's
// shape, raise 9 and leave the tables as they were.
TEST(StatPLLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  struct ShapeCase {
    const char* dimensioned_for;
    const char* country;
  };
  // The first field fixes the table shape, the second the layout asked for. In the last case "UK"
  // asks for the 208 US items while the tables have the 96 Australian ones.
  const ShapeCase cases[] = {{"aus", "aus"}, {"US", "AUS"}, {"AUS", "US"}, {"AUS", "UK"}};
  for (const ShapeCase& c : cases) {
    auto s = dimensioned_state(c.dimensioned_for);
    // Set after dimensioning, so the tables keep the shape of the first code.
    s->company.CurrCountry = c.country;
    expect_error(kSubscript, [&] { Initialise_StatPL_Details(*s, test_writes(*s)); });
    expect_error(kSubscript, [&] { Load_StatPL_Labels(*s); });
    expect_error(kSubscript, [&] { Load_StatPL_OthCost_Labels(*s); });
    expect_error(kSubscript, [&] { Load_StatPL_ExtItems_Labels(*s); });
    // Checked after all four rejected calls, so a partial write by one of them would show here.
    EXPECT_TRUE(captioned_items(s->engine.StatPL_Labels).empty()) << c.dimensioned_for << "/" << c.country;
    EXPECT_TRUE(testing::all_empty(s->engine.StatPLArr));
  }
}

TEST(StatPLLayout, RebuildingAfterRedimensioningGivesTheSameLayout) {
  auto s = dimensioned_state("US");
  Initialise_StatPL_Details(*s, test_writes(*s));
  const TextTable first = s->engine.StatPL_Labels;
  // Item 17 is a double rule of the US layout, so the number put here must be gone after the
  // rebuild.
  writable(s->engine.StatPLArr)(17, 3) = Cell(int32_t{5});
  Dimension_Arrays(*s, test_writes(*s));
  Initialise_StatPL_Details(*s, test_writes(*s));
  EXPECT_TRUE(changed_items(first, s->engine.StatPL_Labels).empty());
  EXPECT_EQ(s->engine.StatPLArr(17, 3), Cell("========"));
}

TEST(LineLabelDefaults, CodesBelowOneGiveTheDefaultsWithoutADatabase) {
  auto s = dimensioned_state("US");  // no working database set
  // Calls the label loaders directly, without the layout functions, and covers both a negative and
  // a zero first code.
  Load_SAL_Labels(*s, -1, 0);
  Load_COS_Labels(*s, 0, 0);
  EXPECT_EQ(s->engine.StatPL_Labels(5), "Sale1");
  EXPECT_EQ(s->engine.StatPL_Labels(22), "  Cost1");
}

}  // namespace
}  // namespace qv
