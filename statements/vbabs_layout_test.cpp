#include "vbabs_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;
using testing::LayoutCase;

const LayoutCase kVBABSAus{
    "AUS", 128, 101, "4, 54, 75, 82, 91, 122",
    "12, 14, 24, 26, 28, 36, 38, 46, 48, 50, 52, 69, 71, 74, 101, 103, 115, 117, 119, 126", "128"};
const LayoutCase kVBABSUs{
    "US", 180, 135, "6, 12, 37, 41, 68, 76, 94, 120, 138, 142, 155, 166, 180",
    "15, 30, 32, 47, 60, 62, 64, 82, 86, 93, 95, 103, 105, 108, 130, 132, 145, 147, 160, 162, 170, "
    "172, 174",
    "17, 34, 49, 66, 88, 110, 149, 176, 179"};

class VBABSLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(VBABSLayout, CaptionsAndSeparatorsOfTheLayout) {
  const LayoutCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: separators still in all 44 columns
  Initialise_VBABS_Details(*s);
  testing::expect_captions_and_separators(s->engine.VBABS_Labels, s->engine.VBABS_Arr, c);
}

INSTANTIATE_TEST_SUITE_P(Countries, VBABSLayout,
                         ::testing::Values(kVBABSAus, kVBABSUs, testing::with_country(kVBABSUs, "UK")));

// The rows that the valuation, the reports and the transfer file read by
// number, and captions that recur on rows of their own.
TEST(VBABSLayout, RowsReadByNumber) {
  const testing::CaptionSample samples[] = {
      {true, 51, "*TOTAL NET ASSETS"},
      {false, 65, "*TOTAL NET ASSETS"},
      {true, 73, "*TOTAL EQUITY CAPITAL"},
      {false, 109, "*TOTAL EQUITY CAPITAL"},
      {true, 102, "*TOTAL DEBT"},
      {false, 148, "*TOTAL DEBT"},
      {true, 118, "*TOTAL CAPITAL EMPLOYED"},
      {false, 175, "*TOTAL CAPITAL"},
      {true, 127, "*Diff. Should = 0"},
      {false, 177, "*BALANCE (should = 0)"},
      {false, 178, "*Differential ="},
      {false, 114, "Bank Loans"},
      {false, 123, "Bank Loans"},
      {false, 131, "*Sub Total"},
      {false, 146, "*Sub Total"},
      {false, 14, "Deferred Income Taxes"},
      {false, 43, "Deferred Income Taxes"},
      {false, 165, "Deferred Income Taxes"},
      {false, 169, "Deferred Income Taxes"},
      {true, 110, "-Provision for  Dividend"},
      {false, 80, "Less:  Dividends Declared"},
      {false, 81, "       Other Changes"},
      {true, 1, "*CURRENT ASSETS"},
      {false, 1, "*CURRENT ASSETS"},
  };
  testing::expect_sample_captions(Initialise_VBABS_Details, &EngineState::VBABS_Labels, samples);
}

// Each section loader writes exactly its own captions, and the seven together
// write every caption of the layout.
TEST(VBABSLayout, SectionLoadersWriteOnlyTheirSections) {
  struct Section {
    void (*loader)(AppState&);
    const char* aus;
    const char* us;
  };
  const Section sections[] = {
      {Load_VBABS_CA_Labels, "1-14", "1-17"},      {Load_VBABS_CL_Labels, "15-28", "18-34"},
      {Load_VBABS_NCA_Labels, "29-38", "35-49"},   {Load_VBABS_NCL_Labels, "39-52", "50-66"},
      {Load_VBABS_SE_Labels, "53-74", "67-110"},   {Load_VBABS_Debt_Labels, "76-103", "111-149"},
      {Load_VBABS_OthFund_Labels, "104-128", "150-179"},
  };
  for (const char* country : {"AUS", "US"}) {
    const bool aus = std::string(country) == "AUS";
    auto full = dimensioned_state(country);
    Load_VBABS_Labels(*full);
    const std::set<int> all = captioned_items(full->engine.VBABS_Labels);
    std::set<int> seen;
    for (const Section& sec : sections) {
      auto s = dimensioned_state(country);
      const std::set<int> written = testing::items_written_by(*s, s->engine.VBABS_Labels, sec.loader);
      const std::set<int> range = item_set(aus ? sec.aus : sec.us);
      EXPECT_FALSE(written.empty());
      for (int i : written) {
        EXPECT_TRUE(range.count(i)) << country << " item " << i;
        EXPECT_EQ(s->engine.VBABS_Labels(i), full->engine.VBABS_Labels(i));
        EXPECT_TRUE(seen.insert(i).second) << country << " item " << i << " written twice";
      }
      EXPECT_TRUE(testing::all_empty(s->engine.VBABS_Arr));
    }
    EXPECT_EQ(seen, all) << country;
  }
}

TEST(VBABSLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    expect_error(kSubscript, [&] { Initialise_VBABS_Details(*s); });
    expect_error(kSubscript, [&] { Load_VBABS_Debt_Labels(*s); });
    EXPECT_TRUE(captioned_items(s->engine.VBABS_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.VBABS_Arr));
  }
}

}  // namespace
}  // namespace qv
