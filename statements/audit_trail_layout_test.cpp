#include "audit_trail_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "layout_test_support.h"
#include "statement_table_test_support.h"
#include "statpl_layout.h"

namespace qv {
namespace {

using testing::changed_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;
using testing::items_written_by;

constexpr const char* kS = "________";

// The trail as a reset builds it: the statutory P&L captions first.
std::unique_ptr<AppState> built_trail(const std::string& country) {
  auto s = dimensioned_state(country);
  Initialise_StatPL_Details(*s, test_writes(*s));
  Initialise_AT_Details(*s);
  return s;
}

// The separator lists of each layout by the periods they are in.
struct SeparatorLists {
  const char* from_second_single;
  const char* from_second_double;
  const char* first_single;
  const char* first_double;
  const char* every_single;
  const char* every_double;
};

const SeparatorLists kAusSeparators{
    "7, 9, 20, 22, 35, 37, 66, 83, 85, 89, 93, 95, 99, 104, 110",
    "68, 101, 106, 112",
    "165",
    "167",
    "195, 207, 209, 211, 217, 222, 227, 232, 239, 242, 247, 249, 255, 257, 261, 263, 269, 276, 278, 282, 284, 287, "
    "289, 293, 300, 302, 306, 308, 312, 314, 319, 321, 325, 327, 331, 333, 340, 342, 347, 349, 354, 362, 364, 368, "
    "370, 374",
    "197, 213, 219, 224, 229, 234, 244, 265, 271, 295, 335, 356, 376"};
const SeparatorLists kUsSeparators{
    "7, 22, 27, 76, 89, 97, 108, 123, 139, 158, 160, 176, 183, 191, 199",
    "9, 24, 29, 78, 92, 99, 110, 112, 125, 141, 162, 178, 185, 193, 201, 203",
    "313",
    "315",
    "229, 232, 342, 349, 371, 382, 390, 392, 394, 396, 398, 401, 403, 405, 431, 433, 440, 442, 452, 484, 496, 524, "
    "536, 592, 624, 631",
    "234, 344, 351, 373, 384, 407, 454, 486, 498, 526, 538, 540, 542, 594, 626, 633"};

// The number of separator cells per column of periods first..last, after
// checking that every other cell is the blank " ".
int rules_per_column(const Table& t, int first, int last, const std::string& single, const std::string& dbl) {
  testing::expect_only_separators_in(t, first, last, single, dbl, Cell(" "));
  return static_cast<int>(item_set(single).size() + item_set(dbl).size());
}

struct TrailCase {
  const char* country;
  int rows;
  size_t captions;  // written by the loaders built here
  const SeparatorLists* separators;
  int rules_in_first;
  int rules_in_later;
  const char* blank;  // items the sections leave blank
};

void PrintTo(const TrailCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

const TrailCase kTrailAus{"AUS", 376, 268, &kAusSeparators, 61, 78,
                          "79, 147, 158, 187, 191, 258, 266, 272, 279, 303, 309, 322, 328, 343, 365, 371"};
const TrailCase kTrailUs{
    "US", 634, 501, &kUsSeparators, 44, 73,
    "131, 135, 146, 150, 154, 208, 212, 216, 220, 225, 308, 361, 365, 377, 383, 391, 411, 448, 458, "
    "462, 467, 471, 474, 491, 547, 551, 556, 560, 564, 568, 573, 577, 581, 585, 589, 599, 603, 607, "
    "611, 616"};

class TrailLayout : public ::testing::TestWithParam<TrailCase> {};

TEST_P(TrailLayout, CaptionsBlanksAndSeparators) {
  const TrailCase& c = GetParam();
  auto s = built_trail(c.country);
  const EngineState& e = s->engine;
  ASSERT_EQ(e.Audit_Labels.size(), c.rows);

  // Every caption not written is the single blank.
  size_t written = 0;
  for (int i = 1; i <= c.rows; ++i) {
    ASSERT_FALSE(e.Audit_Labels(i).empty()) << "item " << i;
    if (e.Audit_Labels(i) != " ") ++written;
  }
  EXPECT_EQ(written, c.captions);
  for (int i : item_set(c.blank)) EXPECT_EQ(e.Audit_Labels(i), " ") << "item " << i;

  const SeparatorLists& l = *c.separators;
  const std::string comma = ", ";
  EXPECT_EQ(rules_per_column(e.AuditArr, 1, 1, l.first_single + comma + l.every_single,
                                    l.first_double + comma + l.every_double),
            c.rules_in_first);
  EXPECT_EQ(rules_per_column(e.AuditArr, 2, kPeriodCols, l.from_second_single + comma + l.every_single,
                                    l.from_second_double + comma + l.every_double),
            c.rules_in_later);
  for (int i : item_set(std::string(l.from_second_single) + comma + l.from_second_double + comma + l.first_single +
                        comma + l.first_double + comma + l.every_single + comma + l.every_double)) {
    EXPECT_EQ(e.Audit_Labels(i), " ") << "separator item " << i;
  }
}

// Any code other than "AUS" gets the US captions and separators; the code
// "US" itself adds the pension and pooling sections (53 captions), which
// "UK" leaves blank.
INSTANTIATE_TEST_SUITE_P(Countries, TrailLayout,
                         ::testing::Values(kTrailAus, kTrailUs,
                                           TrailCase{"UK", kTrailUs.rows, kTrailUs.captions - 53, kTrailUs.separators,
                                                     kTrailUs.rules_in_first, kTrailUs.rules_in_later,
                                                     "83-111, 316-355"}));

using Loader = void (*)(AppState&);

struct Section {
  Loader load;
  const char* name;
  const char* aus;  // the section's items, "" for none
  const char* us;
};

// The section map, in loading order.
const Section kSections[] = {
    {Load_AT_OthInc_Labels, "OthInc", "11-22", "163-178"},
    {Load_AT_COGS_Labels, "COGS", "24-37", "10-29"},
    {Load_AT_FixExp_Labels, "FixExp", "38-68", "40-81"},
    {Load_AT_VarExp_Labels, "VarExp", "", "30-38"},
    {Load_AT_OthCost_Labels, "OthCost", "69-85", "113-162"},
    {Load_AT_IntPaid_Labels, "IntPaid", "86-95", "179-203"},
    {Load_AT_ExtItems_Labels, "ExtItems", "96-112", "204-234"},
    {Load_AT_Closing_RetInc_Labels, "Closing_RetInc", "114-141", "235-292"},
    {Load_AT_ManAdj_ClosingRetInc_Labels, "ManAdj_ClosingRetInc", "142-167", "293-315"},
    {Load_AT_PPE_Labels, "PPE", "169-197", "499-526"},
    {Load_AT_PPE_Prov_Labels, "PPE_Prov", "198-213", "527-542"},
    {Load_AT_CAAdj_Labels, "CAAdj", "214-234", "357-414"},
    {Load_AT_OthCAAdj_Labels, "OthCAAdj", "235-250", "417-442"},
    {Load_AT_NCAAdj_Labels, "NCAAdj", "252-295", "443-498"},
    {Load_AT_CLAdj_Labels, "CLAdj", "297-314", "543-594"},
    {Load_AT_NCLAdj_Labels, "NCLAdj", "316-335", "595-627"},
    {Load_AT_ResAdj_Labels, "ResAdj", "337-349", "629-633"},
    {Load_AT_ConsIP_Labels, "ConsIP", "351-356", ""},
    {Load_AT_TransPrice_Labels, "TransPrice", "358-376", "552-559"},
    {Load_AT_PenRet_Labels, "PenRet", "", "83-112"},
    {Load_AT_PoolInt_Labels, "PoolInt", "", "316-355"},
};

std::set<int> range_items(const char* range) { return *range ? item_set(range) : std::set<int>{}; }

// Each loader writes only inside its section, no two write the same item,
// and the sales captions of Load_AT_Labels take items 1-8.
TEST(TrailLayout, EachLoaderWritesInsideItsSectionOnly) {
  for (const TrailCase& c : {kTrailAus, kTrailUs}) {
    const bool aus = c.rows == 376;
    auto s = dimensioned_state(c.country);
    Initialise_StatPL_Details(*s, test_writes(*s));
    std::map<int, std::string> owner;
    for (const Section& sec : kSections) {
      const std::set<int> range = range_items(aus ? sec.aus : sec.us);
      // The pension and pooling loaders are run for the US layout alone.
      if (aus && (sec.load == Load_AT_PenRet_Labels || sec.load == Load_AT_PoolInt_Labels)) continue;
      for (int i : items_written_by(*s, s->engine.Audit_Labels, sec.load)) {
        EXPECT_TRUE(range.count(i)) << c.country << " " << sec.name << " wrote item " << i;
        EXPECT_TRUE(owner.emplace(i, sec.name).second) << c.country << " item " << i << " written twice";
      }
    }
    EXPECT_EQ(owner.size() + 7, c.captions) << c.country;  // and the seven sales captions

    // Load_AT_Labels writes exactly the sales captions on top of the sections.
    std::set<int> all = items_written_by(*s, s->engine.Audit_Labels, Load_AT_Labels);
    for (const auto& [item, name] : owner) all.erase(item);
    EXPECT_EQ(all, item_set("1-6, 8")) << c.country;
  }
}

// The row table has one row for every item of the layout.
TEST(TrailLayout, RowTablesCoverEveryItem) {
  for (bool aus : {true, false}) {
    const layout::Layout& l = AT_Layout(aus);
    ASSERT_EQ(l.rows.size(), static_cast<size_t>(l.items));
    for (size_t k = 0; k < l.rows.size(); ++k) EXPECT_EQ(l.rows[k].item, static_cast<int>(k + 1));
  }
}

TEST(TrailLayout, BuiltCaptionsFollowTheStatutoryCaptions) {
  auto s = built_trail("US");
  TextTable& labels = s->engine.Audit_Labels;
  const testing::CaptionSample defaults[] = {
      {false, 1, "Statutory Sale1"}, {false, 8, "*VBA Sale1"},           {false, 11, "Stat   Cost1"},  // P&L caption 22 carries its indent
      {false, 23, "*VBA   Cost1"},     {false, 204, "*Ext.Inc.(Loss)"}, {false, 214, "A/B Oth.Ext.Inc.(Loss)"},
  };
  for (const auto& x : defaults) EXPECT_EQ(labels(x.item), x.caption) << "item " << x.item;

  // The loader reads the P&L caption as it stands when it runs.
  s->engine.StatPL_Labels(186) = "Windfall";
  const TextTable before = labels;
  Load_AT_ExtItems_Labels(*s);
  EXPECT_EQ(changed_items(before, labels), item_set("204-207, 209-211, 213-215, 217-219"));
  EXPECT_EQ(labels(204), "*Windfall");
  EXPECT_EQ(labels(214), "A/B Oth.Windfall");
  EXPECT_EQ(labels(217), "Stat.Tax on Oth.Windfall");

  s->engine.StatPL_Labels(5) = "Exports";
  s->engine.StatPL_Labels(22) = "Freight";
  Initialise_AT_Details(*s);
  EXPECT_EQ(labels(1), "Statutory Exports");
  EXPECT_EQ(labels(8), "*VBA Exports");
  EXPECT_EQ(labels(11), "Stat Freight");
  EXPECT_EQ(labels(23), "*VBA Freight");
}

TEST(TrailLayout, SampleCaptions) {
  const testing::CaptionSample samples[] = {
      {true, 1, "Sales - Statutory"},
      {true, 119, "Openning Reval.Decr."},
      {true, 120, "Openning Reval.Incr."},
      {true, 174, "Foreign Exhange Gains"},
      {false, 512, "Foreign Exhange Gains"},
      {true, 143, "    Net Fur.Expend.W/B (CA)"},
      {false, 294, "Net Fur.Expend.W/B (CA)"},
      {true, 262, " *VBA Patents & Trade Mark"},
      {false, 451, "*VBA Patents & Trade Mark"},
      {false, 569, "*Other Liabilities (Current Liab.):"},
      {false, 593, "*Other Liabilities (Current Liab.):"},
      {true, 334, "PV of Oper. Leases"},
      {false, 627, "PV of Oper. Leases"},
      {false, 629, "Adjustment to Other Reserves"},
      {false, 286, "Def\xE2\x80\x99" "d Credits (Inc. in advance) - CL"},
      {false, 586, "Stat.Def\xE2\x80\x99" "d Credit (Income in advance)"},
      {true, 375, "*VBA Other Creditors"},
      {false, 632, "*VBA Asset Reval. Res."},
  };
  testing::expect_sample_captions(Initialise_AT_Details, &EngineState::Audit_Labels, samples);
}

// The Australian additional adjustments are indented by four blanks; the US
// captions of the same lines are not.
TEST(TrailLayout, IndentedAustralianAdjustments) {
  auto aus = built_trail("AUS");
  auto us = built_trail("US");
  for (int i : item_set("143-146, 149-157")) {
    const std::string& c = aus->engine.Audit_Labels(i);
    EXPECT_EQ(c.substr(0, 4), "    ") << i;
    EXPECT_NE(c[4], ' ') << i;
  }
  for (int i : item_set("294-297, 299-307")) EXPECT_NE(us->engine.Audit_Labels(i)[0], ' ') << i;
}

// The pension and pooling sections are captioned for "US" only; the
// variable expenses for every code but "AUS"; construction in progress is an
// Australian section.
TEST(TrailLayout, CountrySections) {
  struct Case {
    const char* country;
    bool pension;
    bool variable;
    size_t cons_ip_items;
  };
  for (const Case& c : {Case{"US", true, true, 0}, Case{"UK", false, true, 0}, Case{"AUS", false, false, 4}}) {
    auto s = built_trail(c.country);
    const TextTable& labels = s->engine.Audit_Labels;
    if (std::string(c.country) != "AUS") {
      EXPECT_EQ(labels(83) != " ", c.pension) << c.country;
      EXPECT_EQ(labels(316) != " ", c.pension) << c.country;
    }
    EXPECT_EQ(labels(30) == "*Other: Variable Expenses", c.variable) << c.country;

    EXPECT_EQ(items_written_by(*s, s->engine.Audit_Labels, Load_AT_VarExp_Labels).size(), c.variable ? 8u : 0u)
        << c.country;
    EXPECT_EQ(items_written_by(*s, s->engine.Audit_Labels, Load_AT_ConsIP_Labels).size(), c.cons_ip_items)
        << c.country;
  }
}

// One period column at a time, and the country's layout only.
TEST(TrailLayout, SeparatorsOfOnePeriod) {
  auto s = dimensioned_state("AUS");
  Clear_AT_Arr(*s);
  Initialise_AT_Aust(*s, 1);
  EXPECT_EQ(s->engine.AuditArr(165, 1), Cell(kS));
  EXPECT_EQ(s->engine.AuditArr(7, 1), Cell(" "));
  EXPECT_EQ(s->engine.AuditArr(195, 2), Cell(" "));
  Initialise_AT_Aust(*s, 44);
  EXPECT_EQ(s->engine.AuditArr(7, 44), Cell(kS));
  EXPECT_EQ(s->engine.AuditArr(165, 44), Cell(" "));
  expect_error(kSubscript, [&] { Initialise_AT_Aust(*s, 45); });
  expect_error(kSubscript, [&] { Initialise_AT_US(*s, 2); });  // an Australian-shaped table
  EXPECT_EQ(s->engine.AuditArr(7, 2), Cell(" "));
}

TEST(TrailLayout, ClearFillsEveryCellWithABlank) {
  auto s = dimensioned_state("US");
  s->engine.AuditArr(5, 44) = Cell(int16_t{3});
  Clear_AT_Arr(*s);
  for (int i = 1; i <= 634; ++i) {
    for (int p = 1; p <= kPeriodCols; ++p) ASSERT_EQ(s->engine.AuditArr(i, p), Cell(" "));
  }
  // A row count beyond the table is refused before anything is written.
  auto t = dimensioned_state("AUS");
  t->engine.NumAuditRows = 634;
  expect_error(kSubscript, [&] { Clear_AT_Arr(*t); });
  EXPECT_TRUE(testing::all_empty(t->engine.AuditArr));
}

// Tables of the other country's shape are refused and left as they were.
TEST(TrailLayout, OtherShapeWritesNothing) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    s->engine.Audit_Labels(1) = "kept";
    expect_error(kSubscript, [&] { Initialise_AT_Details(*s); });
    EXPECT_EQ(s->engine.Audit_Labels(1), "kept");
    EXPECT_TRUE(testing::all_empty(s->engine.AuditArr));
  }
  // A US trail needs the statutory P&L captions it copies.
  auto s = dimensioned_state("US");
  s->engine.StatPL_Labels.dimension(96);
  s->engine.Audit_Labels(1) = "kept";
  expect_error(kSubscript, [&] { Initialise_AT_Details(*s); });
  EXPECT_EQ(s->engine.Audit_Labels(1), "kept");
  EXPECT_TRUE(testing::all_empty(s->engine.AuditArr));
}

}  // namespace
}  // namespace qv
