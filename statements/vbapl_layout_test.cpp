/*
 * Checks the value-based P&L layout: captions, separators by period, the catalogue's row names,
 * and the detail that only the US layout has. Unlike the balance sheet, period 1 has its own
 * expectation, and some US captions are copies of statutory ones, so these tests use a case type
 * of their own and vary what is loaded beforehand. Each test builds a fresh state for a country,
 * runs the initialiser or the caption loader, and compares labels and cells with literal lists.
 */
#include "vbapl_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "value_based_rows.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::expect_only_separators_in;
using testing::item_set;

// The expected layout for one country. The lists are text that item_set can parse, with ranges
// such as 7-11, and the rules are given twice because period 1 carries fewer of them than the
// later periods.
struct VBAPLCase {
  const char* country;
  int rows;
  const char* captioned;  // items that carry a caption without statutory P&L captions loaded
  int bottom_line;
  const char* bottom_caption;
  const char* single_rules;  // periods 2-44
  const char* double_rules;
  const char* first_single;  // period 1
  const char* first_double;
};

// GoogleTest finds this overload through the namespace of the type and uses it to show the
// parameter in test output; without it the struct would be printed as raw bytes.
void PrintTo(const VBAPLCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

// Items count from 1, so the "0" for single rules in period 1 matches no row: the only separator
// there is the double rule at 46, below the bottom line. The 28 captions, 10 single and 3 double
// rules leave 5 blank items out of 46.
const VBAPLCase kVBAPLAus{"AUS",
                          46,
                          "1, 2, 4, 7-11, 13, 16, 17, 19, 20, 22, 25, 26, 28, 31, 32, 34, 35, 37-39, 41-43, 45",
                          45,
                          "*RET.PROF.END-OF-YEAR",
                          "3, 12, 18, 21, 23, 29, 33, 36, 40, 44",
                          "5, 14, 46",
                          "0",
                          "46"};
// The lists name 53 captions, 15 single and 9 double rules, 77 of the 117 items. The other 40 are
// the 38 copies of statutory captions, empty in this case, and the blanks 108 and 111. Items 29
// and 31 are in the lists for both period ranges, as they frame the bottom line at 30.
const VBAPLCase kVBAPLUs{
    "US",
    117,
    "1, 2, 4, 6-10, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26-28, 30, "
    "46-49, 51, 53, 64, 65, 67, 77-79, 81, 91-94, 96, 98-102, 104, 106, 107, 109, 110, 112-114, 116",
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
  // ASSERT ends the test here if the size is wrong, so the reads by item number below do not run
  // on a table of another shape.
  ASSERT_EQ(e.VBAPL_Labels.size(), c.rows);

  // The US detail items that repeat statutory P&L captions stay empty here:
  // no statutory caption is loaded.
  EXPECT_EQ(captioned_items(e.VBAPL_Labels), item_set(c.captioned));
  EXPECT_EQ(e.VBAPL_Labels(c.bottom_line), c.bottom_caption);

  // The two calls together cover all period columns. A rule meant for periods 2 to 44 that slipped
  // into period 1 would pass this call and fail the next one.
  expect_only_separators_in(e.VBAPL_Arr, 2, kPeriodCols, c.single_rules, c.double_rules);
  expect_only_separators_in(e.VBAPL_Arr, 1, 1, c.first_single, c.first_double);
}

// The UK case repeats the US one field by field with only the code changed, to show that a code
// other than the Australian one gets the US layout.
INSTANTIATE_TEST_SUITE_P(Countries, VBAPLLayout,
                         ::testing::Values(kVBAPLAus, kVBAPLUs,
                                           VBAPLCase{"UK", kVBAPLUs.rows, kVBAPLUs.captioned, kVBAPLUs.bottom_line,
                                                     kVBAPLUs.bottom_caption, kVBAPLUs.single_rules,
                                                     kVBAPLUs.double_rules, kVBAPLUs.first_single,
                                                     kVBAPLUs.first_double}));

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
  // The caption loader alone is enough, since no separators are looked at. Texts must match to the
  // letter, including double and leading spaces and the spelling "Prefered".
  testing::expect_sample_captions(Load_VBAPL_Labels, &EngineState::VBAPL_Labels, samples);
}

// The catalogue's names of the value-based P&L rows stand on the rows of
// their captions.
TEST(VBAPLLayout, TheCatalogueNamesRowsByTheirCaptions) {
  // Names directly under vba::pl are tried against both layouts because sales, other income and
  // total income stand on items 1, 2 and 4 in each. The rest are split by country: E.B.I.T., for
  // instance, is on item 16 in the Australian table and on 14 in the US one.
  const testing::CaptionSample samples[] = {
      {true, vba::pl::Sales, "SALES"},
      {false, vba::pl::Sales, "Sales"},
      {true, vba::pl::OtherIncome, "Add Other Income"},
      {false, vba::pl::OtherIncome, "Other Income"},
      {true, vba::pl::TotalIncome, "*TOTAL INCOME"},
      {false, vba::pl::TotalIncome, "*Total Income"},
      {true, vba::aus::pl::CostOfGoodsSold, "-Cost of Goods Sold"},
      {true, vba::aus::pl::VariableExpenses, "-Variable Expenses"},
      {true, vba::aus::pl::TotalExpenses, "*TOTAL EXPENSES"},
      {true, vba::aus::pl::EBIT, "*E.B.I.T"},
      {true, vba::aus::pl::NetInterest, "Less Net Interest"},
      {true, vba::aus::pl::ProfitBeforeTax, "*OPER. PROFIT-B.TAX"},
      {true, vba::aus::pl::IncomeTax, "Less INCOME TAX"},
      {true, vba::aus::pl::ExtraordinaryProfitAfterTax, "*Prof(Loss)Ext.Items-A.Tax"},
      {true, vba::aus::pl::OutsideEquityInterest, "Less Outside Eqty Int."},
      {true, vba::aus::pl::TransferFromReserves, "Trans.From Reserves"},
      {true, vba::aus::pl::TransferToReserves, "Trans. To Reserves"},
      {true, vba::aus::pl::RetainedProfitsEndOfYear, "*RET.PROF.END-OF-YEAR"},
      {false, vba::us::pl::CostOfSales, "Cost of Sales"},
      {false, vba::us::pl::VariableExpenses, "Other:  Variable Expenses"},
      {false, vba::us::pl::EBIT, "*E.B.I.T."},
      {false, vba::us::pl::NetInterest, "Net Interest Expense"},
      {false, vba::us::pl::ProfitBeforeTax, "*Operating Income Before Tax"},
      {false, vba::us::pl::IncomeTax, "Less Income Tax"},
      {false, vba::us::pl::NetExtraordinaryIncome, "Net Extraord.Income(Loss)"},
      {false, vba::us::pl::PreferredDividends, "Less  Prefered Stock Dividends"},
      {false, vba::us::pl::MinorityInterest, "      Minority Interest"},
      {false, vba::us::pl::NetIncomeToCommon, "*Net Income(loss)to common s/h's"},
      {false, vba::us::pl::DepreciationCostOfSales, "Depreciation cost of sales"},
      {false, vba::us::pl::TotalCostOfSales, "*Cost of Sales"},
      {false, vba::us::pl::FixedExpensesDepreciation, "CVA Oth: Fix.Exp.Dep.& Amort"},
      {false, vba::us::pl::TotalFixedExpenses, "*Total Fixed Expenses"},
      {false, vba::us::pl::TotalOtherExpenses, "*VBA Other Expenses"},
      {false, vba::us::pl::OtherLosses, "Other Losses"},
      {false, vba::us::pl::DiscontinuedOperations, "*VBA Tot.Net Oth.Inc.(Loss) Discont.Oper"},
      {false, vba::us::pl::AccountingChangesEffect, "Net Cum.Effect on Prior Yrs.of Acc.Ch."},
  };
  testing::expect_sample_captions(Load_VBAPL_Labels, &EngineState::VBAPL_Labels, samples);
}

TEST(VBAPLLayout, LoadLabelsWritesNoCells) {
  for (const char* country : {"AUS", "US"}) {
    auto s = dimensioned_state(country);
    Load_VBAPL_Labels(*s);
    // Separator cells come only from the initialiser, so the loader can be run again for captions
    // without touching the period table.
    EXPECT_TRUE(testing::all_empty(s->engine.VBAPL_Arr)) << country;
  }
}

// The US layout adds the detail after the summary; the Australian layout has
// none. The detail's copies take the statutory captions loaded before it.
TEST(VBAPLLayout, DetailInTheUsLayoutOnly) {
  for (const char* country : {"US", "UK", "AUS"}) {
    auto s = dimensioned_state(country);
    // Each statutory caption gets its own number as text, so a copied label shows which item it
    // came from. This has to precede the initialiser, which copies the captions as they are at
    // that moment.
    for (int i = 1; i <= s->engine.StatPL_Labels.size(); ++i) s->engine.StatPL_Labels(i) = "P&L " + std::to_string(i);
    // A marker in every label tells an item that was left alone from one that was overwritten,
    // which an empty table could not show.
    for (int i = 1; i <= s->engine.VBAPL_Labels.size(); ++i) s->engine.VBAPL_Labels(i) = "before";
    Initialise_VBAPL_Details(*s);
    const TextTable& l = s->engine.VBAPL_Labels;
    if (std::string(country) == "AUS") {
      // Item 46 is the closing double rule and has no caption, so the marker survives there.
      EXPECT_EQ(l(46), "before");
    } else {
      EXPECT_EQ(l(30), "*Net Income(loss)to common s/h's") << country;
      // The three copies checked are the first of the detail, the one after the rule at 43, and
      // the last: 32 takes 4, 44 takes 16 and 90 takes 59.
      EXPECT_EQ(l(32), "P&L 4") << country;
      EXPECT_EQ(l(44), "P&L 16") << country;
      EXPECT_EQ(l(90), "P&L 59") << country;
      EXPECT_EQ(l(116), "*VBA Non-Op.Expenses (Income)") << country;
      // Items the layout gives no caption keep theirs.
      for (int i : item_set("31, 43, 45, 50, 52, 66, 68, 80, 82, 95, 97, 103, 105, 108, 111, 115, 117"))
        EXPECT_EQ(l(i), "before") << country << " item " << i;
    }
  }
}

// Under the Australian code all 46 items would fit into a table of 117, so the error has to come
// from a comparison of shapes and not from an index out of range. Both entry points are tried on
// one state, which works because neither may change it.
TEST(VBAPLLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    expect_error(kSubscript, [&] { Initialise_VBAPL_Details(*s); });
    expect_error(kSubscript, [&] { Load_VBAPL_Labels(*s); });
    // Nothing written after both failures means that the shape is checked before the first
    // caption.
    EXPECT_TRUE(captioned_items(s->engine.VBAPL_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.VBAPL_Arr));
  }
}

}  // namespace
}  // namespace qv
