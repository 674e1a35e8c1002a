/*
 * Checks the value report and valuation layouts by filling freshly dimensioned tables and
 * comparing them cell by cell with hand-written item lists. A parameterised test covers the
 * complete report per country code; separate tests cover captions alone, tables of the wrong shape
 * and the fixed valuation cells. The item lists are kept apart from the row tables of the code, so
 * a moved row has to be changed in both places.
 */
#include "value_report_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;

// Items in none of the three cell lists are figures and must hold 0. The spacers are a subset of
// the blanks; the blanks left over are headings, which do have captions.
struct ValResCase {
  const char* country;
  int rows;
  const char* blanks;  // heading and spacer items: " "
  const char* single_rules;
  const char* double_rules;
  int wacc;  // "*WACC"; "  Cost of Capital" follows it
  const char* spacers;  // the blank items without a caption
};

// GoogleTest finds this overload by the type's namespace and prints the country as the parameter.
// Without it the struct would be shown as raw bytes, pointers included.
void PrintTo(const ValResCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

const ValResCase kValResUs{
    "US", 115,
    "1, 3, 14, 24, 35, 39, 40, 42, 67, 68, 70, 71, 76, 77, 82, 83, 87, 88, 92, 93, 99, 100, 106, 107, "
    "111, 112",
    "9, 11, 17, 21, 30, 63", "13, 19, 23, 32, 34, 65", 68,
    "39, 67, 70, 76, 82, 87, 92, 99, 106, 111"};
// Up to item 42 the lists equal the US ones; from the closing capital on they are two higher, as
// with the single rule at 65 instead of 63.
const ValResCase kValResAus{
    "AUS", 117,
    "1, 3, 14, 24, 35, 39, 40, 42, 69, 70, 72, 73, 78, 79, 84, 85, 89, 90, 94, 95, 101, 102, 108, "
    "109, 113, 114",
    "9, 11, 17, 21, 30, 65", "13, 19, 23, 32, 34, 67", 70,
    "39, 69, 72, 78, 84, 89, 94, 101, 108, 113"};

class ValResLayout : public ::testing::TestWithParam<ValResCase> {};

TEST_P(ValResLayout, StartingContentOfEveryCell) {
  const ValResCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: every column 2 to 44 still filled
  Initialise_ValRes_Details(*s);
  const EngineState& e = s->engine;
  // Stops on a wrong row count, before the loop reads items by the expected one.
  ASSERT_EQ(e.ValueReportArr.rows(), c.rows);

  const std::set<int> blanks = item_set(c.blanks);
  const std::set<int> single = item_set(c.single_rules);
  const std::set<int> dbl = item_set(c.double_rules);
  int wrong = 0;
  for (int item = 1; item <= c.rows; ++item) {
    // The lists don't overlap, so the order of these tests doesn't affect the result.
    const Cell want = blanks.count(item)   ? Cell(" ")
                      : single.count(item) ? Cell("________")
                      : dbl.count(item)    ? Cell("========")
                                           : Cell(int16_t{0});
    for (int p = 1; p <= kPeriodCols; ++p) {
      const Cell& got = e.ValueReportArr(item, p);
      // The increment runs only on a mismatch, so all of them are counted but just the first five
      // are reported; the final check gives the total.
      if (got != want && ++wrong <= 5) {
        ADD_FAILURE() << "item " << item << " period " << p << ": got '" << got.text() << "'";
      }
    }
  }
  EXPECT_EQ(wrong, 0);

  // Every item but the rules and spacers carries a caption.
  std::set<int> captioned;
  // For the US 12 rules and 10 spacers are left out, so 93 of the 115 items must have a caption.
  const std::set<int> uncaptioned = item_set(std::string(c.single_rules) + ", " + c.double_rules + ", " + c.spacers);
  for (int i = 1; i <= c.rows; ++i) {
    if (!uncaptioned.count(i)) captioned.insert(i);
  }
  EXPECT_EQ(captioned_items(e.ValRep_Labels), captioned);
  EXPECT_EQ(e.ValRep_Labels(c.wacc), "*WACC");
  EXPECT_EQ(e.ValRep_Labels(c.wacc + 1), "  Cost of Capital");
}

INSTANTIATE_TEST_SUITE_P(Countries, ValResLayout,
                         ::testing::Values(kValResUs, kValResAus,
                                           ValResCase{"UK", kValResUs.rows, kValResUs.blanks, kValResUs.single_rules,
                                                      kValResUs.double_rules, kValResUs.wacc, kValResUs.spacers}));

// The captions alone: the block loaders and the cost-of-capital captions
// write no cell.
TEST(ValResLayout, LoadLabelsWritesCaptionsOnly) {
  // Only the position of "*WACC" differs between the countries; item 1 belongs to the common head.
  for (const auto& [country, wacc] : {std::pair{"US", 68}, std::pair{"AUS", 70}}) {
    auto s = dimensioned_state(country);
    Load_ValRes_Labels(*s);
    EXPECT_EQ(s->engine.ValRep_Labels(wacc), "*WACC") << country;
    EXPECT_EQ(s->engine.ValRep_Labels(wacc + 1), "  Cost of Capital") << country;
    EXPECT_EQ(s->engine.ValRep_Labels(1), "*VBA NOPAT") << country;
    EXPECT_TRUE(testing::all_empty(s->engine.ValueReportArr));
  }
}

TEST(ValResLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    // Both calls must fail before writing, since the tables are inspected only after the second.
    expect_error(kSubscript, [&] { Initialise_ValRes_Details(*s); });
    expect_error(kSubscript, [&] { Load_ValRes_Labels(*s); });
    EXPECT_TRUE(captioned_items(s->engine.ValRep_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.ValueReportArr));
  }
}

TEST(ValuationLayout, FixedCellsInPeriods1To44Only) {
  for (const char* country : {"AUS", "US"}) {
    auto s = dimensioned_state(country, 1);
    EngineState& e = s->engine;
    ASSERT_EQ(e.ValuationArr.cols(), 45);
    const Cell marker(int32_t{9});
    // Fills the table with a value the layout doesn't use, so that a cell wrongly written or
    // wrongly skipped can be told apart.
    e.ValuationArr.fill(marker);
    Initialise_Valuation_Details(*s);

    const std::set<int> empty_text = item_set("5, 12, 19, 30, 38, 57, 61");
    const std::set<int> single = item_set("9, 27");
    const std::set<int> dbl = item_set("11, 24, 29, 35, 40");
    int wrong = 0;
    for (int item = 1; item <= kValuationRows; ++item) {
      for (int p = 1; p <= kValuationCols; ++p) {
        Cell want = marker;
        // Column 45 lies past the periods and must keep the marker, even in the rule rows.
        if (p <= kPeriodCols) {
          if (empty_text.count(item)) want = Cell(std::string());
          if (single.count(item)) want = Cell("________");
          if (dbl.count(item)) want = Cell("========");
        }
        const Cell& got = e.ValuationArr(item, p);
        if (got != want && ++wrong <= 5) {
          ADD_FAILURE() << country << " item " << item << " period " << p << ": got '" << got.text() << "'";
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    // Confirms that a blank item holds a text of length zero, which is a different kind from an
    // empty cell.
    EXPECT_EQ(e.ValuationArr(5, 1).kind(), Cell::Kind::Text);
    EXPECT_TRUE(captioned_items(e.Valuation_Labels).empty());
  }
}

}  // namespace
}  // namespace qv
