/*
 * Pins the profit and loss maps down from several sides: counts per layout, agreement with the
 * StatPL schema, exact row numbers, section order, and agreement with the rows the initialiser
 * sets. The helpers reduce the maps to sets or single rows, comparing field names without regard
 * to letter case. The fixed numbers are meant to be changed together with the maps, since adding
 * one field moves several of them at once.
 */
#include "profit_loss_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "marked_table.h"
#include "quarvel_gen_func.h"
#include "test_lower_case.h"
#include "working_db_schema.h"

namespace {

using qv::period_records::RowField;
using qv::profit_loss::Layout;
using PlSection = qv::profit_loss::Section;
using qv::testing::lower;

// The fields a store writes in a layout, lower-cased.
std::set<std::string> written(Layout layout) {
  // Being a set, it merges names that differ only in letter case; the count test compares its size
  // with the full list to expose such repeats.
  std::set<std::string> out;
  for (const std::string& f : qv::profit_loss::stored_fields(layout)) out.insert(lower(f));
  return out;
}

// The item row a layout writes a field from.
int row_of(const std::string& field, Layout layout) {
  for (const RowField& f : qv::profit_loss::stored_map(layout))
    if (lower(f.field) == lower(field)) return f.row;
  // Zero stands for a field outside the row map, which includes fields that are stored without an
  // item row.
  return 0;
}

std::set<int> mapped_rows(qv::period_records::RowMap map) {
  std::set<int> rows;
  for (const RowField& f : map) rows.insert(f.row);
  return rows;
}

TEST(ProfitLossMaps, FieldsAndItemRowsPerLayout) {
  struct Case {
    Layout layout;
    size_t stored, item_fields, item_rows;
  };
  // The numbers hang together: 55 mapped fields plus two without a row make 57, and 134 plus one
  // make 135. Two fields in each layout share a row with another, hence 53 and 132 rows.
  const Case cases[] = {{Layout::Aus, 57, 55, 53}, {Layout::Us, 135, 134, 132}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout == Layout::Aus ? "AUS" : "US");
    EXPECT_EQ(qv::profit_loss::stored_fields(c.layout).size(), c.stored);
    EXPECT_EQ(written(c.layout).size(), c.stored) << "a field named twice";
    EXPECT_EQ(qv::profit_loss::stored_map(c.layout).size(), c.item_fields);
    EXPECT_EQ(mapped_rows(qv::profit_loss::stored_map(c.layout)).size(), c.item_rows);
    // Checking both the list size and the number of distinct rows shows that no row appears twice
    // in the read-back map.
    EXPECT_EQ(qv::profit_loss::read_back_map(c.layout).size(), c.item_rows);
    EXPECT_EQ(mapped_rows(qv::profit_loss::read_back_map(c.layout)).size(), c.item_rows);
  }
}

TEST(ProfitLossMaps, FieldsByLayoutCoverTheTableWithTaxRateInNeither) {
  const std::set<std::string> aus = written(Layout::Aus), us = written(Layout::Us);
  std::set<std::string> both, aus_only, us_only;
  for (const auto& f : aus) (us.count(f) ? both : aus_only).insert(f);
  for (const auto& f : us)
    if (!aus.count(f)) us_only.insert(f);
  // Cross-check by layout: 33 + 24 = 57 Australian fields and 33 + 102 = 135 US fields.
  EXPECT_EQ(both.size(), 33u);
  EXPECT_EQ(aus_only.size(), 24u);
  EXPECT_EQ(us_only.size(), 102u);

  std::set<std::string> all = both;
  all.insert(aus_only.begin(), aus_only.end());
  all.insert(us_only.begin(), us_only.end());
  // The union of the three groups has 33 + 24 + 102 = 159 names; TaxRate, which neither layout
  // writes, brings it to the schema's 160.
  all.insert("taxrate");
  const auto names = qv::working_db::field_names("StatPL");
  std::set<std::string> schema;
  // Starts at the sixth schema name, so the first five stay out of the comparison with the stored
  // value fields.
  for (size_t i = 5; i < names.size(); ++i) schema.insert(lower(names[i]));
  EXPECT_EQ(schema.size(), 160u);
  EXPECT_EQ(all, schema);
  EXPECT_FALSE(both.count("taxrate") || aus_only.count("taxrate") || us_only.count("taxrate"));

  for (const char* f : {"sales", "opprofat_b", "cogs", "vcs", "v_costs", "oth_costs", "ret_prof_eyr"})
    EXPECT_TRUE(aus_only.count(f)) << f;
  for (const char* f : {"sales1", "costs2", "totfixexp", "operincome", "netinccommonsh", "restructcost"})
    EXPECT_TRUE(us_only.count(f)) << f;
}

TEST(ProfitLossMaps, SameRowNumbersMeanDifferentItemsPerLayout) {
  struct Case {
    const char* field;
    int aus_row, us_row;  // 0: the layout does not write it
  };
  // Row 62 holds Tot_Costs in the Australian layout but TotFixExp in the US one, so a row number
  // means nothing without its layout. OpProfAT_B and Dif_Costs show 0 twice although they are
  // stored, because neither comes from the row map.
  const Case cases[] = {
      {"COGS", 23, 0},      {"Costs2", 0, 23},      {"Tot_Costs", 62, 120}, {"TotFixExp", 0, 62},
      {"Tot_Sales", 15, 16}, {"DepExpense", 48, 60}, {"IntRecv", 7, 147},   {"FCS", 20, 20},
      {"DepCOS", 21, 21},   {"Aut_Costs", 62, 120}, {"NetExtItems_A", 72, 188}, {"NetExtItems_B", 72, 188},
      {"Tax", 65, 152},     {"MinorityInt_PL", 76, 205}, {"OpProfAT_A", 74, 0}, {"OpProfAT_B", 0, 0},
      {"Dif_Costs", 0, 0},  {"TaxRate", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row_of(c.field, Layout::Aus), c.aus_row) << c.field;
    EXPECT_EQ(row_of(c.field, Layout::Us), c.us_row) << c.field;
  }
}

TEST(ProfitLossMaps, WritersPerLayoutAndFieldsWrittenTwiceReadOneCell) {
  struct Case {
    Layout layout;
    std::vector<std::pair<PlSection, size_t>> writers;  // in store order, with their item-row fields
  };
  const Case cases[] = {
      {Layout::Aus,
       {{PlSection::Record, 16}, {PlSection::Costs, 8}, {PlSection::COGS, 4}, {PlSection::Interest, 6},
        {PlSection::NonOpCost, 4}, {PlSection::ExtItems, 4}, {PlSection::OthInc, 10}, {PlSection::OthCost, 11}}},
      {Layout::Us,
       {{PlSection::Record, 11}, {PlSection::Sales, 11}, {PlSection::SellGenAdmin, 3}, {PlSection::VarExp, 8},
        {PlSection::FixExp, 9}, {PlSection::PenRet, 8}, {PlSection::DefComp, 3}, {PlSection::UnrealRealLoss, 10},
        {PlSection::DiscontOper, 16}, {PlSection::NetAccumEff, 4}, {PlSection::COGS, 13}, {PlSection::Interest, 8},
        {PlSection::NonOpCost, 4}, {PlSection::ExtItems, 8}, {PlSection::OthInc, 10}, {PlSection::OthCost, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout == Layout::Aus ? "AUS" : "US");
    const auto sections = qv::profit_loss::sections(c.layout);
    ASSERT_EQ(sections.size(), c.writers.size());
    // Lives across all sections of one layout, so that a field met again in a later section can be
    // compared with its first row.
    std::map<std::string, int> row_of_field;
    for (size_t i = 0; i < sections.size(); ++i) {
      EXPECT_EQ(sections[i], c.writers[i].first) << "writer " << i;
      const auto map = qv::profit_loss::section_map(sections[i], c.layout);
      EXPECT_EQ(map.size(), c.writers[i].second) << "writer " << i;
      int previous = 0;
      for (const RowField& f : map) {
        // Equal neighbours are allowed, since two fields may share a row: Tot_Costs and Aut_Costs
        // are both on row 62 in the Australian Costs section. The comparison starts afresh in each
        // section.
        EXPECT_GE(f.row, previous) << f.field << ": rows ascend within a writer";
        previous = f.row;
        // When the field is already present, emplace leaves the old entry and returns it, so the
        // next check sets the first row against the current one. For a new field the check holds
        // trivially.
        auto [it, added] = row_of_field.emplace(lower(f.field), f.row);
        EXPECT_EQ(it->second, f.row) << f.field << " written from two cells";
      }
    }
  }
  EXPECT_TRUE(qv::profit_loss::section_map(PlSection::Sales, Layout::Aus).empty());
  EXPECT_TRUE(qv::profit_loss::section_map(PlSection::Costs, Layout::Us).empty());
}

TEST(ProfitLossMaps, ReadRowsAreTheInitialisedFigureRows) {
  // Rows the store reads are exactly the figure rows the initialiser sets,
  // less the heading and months (rows 1 and 2) and the Australian rows the
  // store never reads (67, shown from OpProfAT_B, and 81, computed).
  struct Case {
    const char* country;
    Layout layout;
    int rows;
    std::set<int> set_not_read;
  };
  const Case cases[] = {{"AUS", Layout::Aus, 96, {1, 2, 67, 81}}, {"US", Layout::Us, 208, {1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    qv::Table pl = qv::testing::marked_table(c.rows);
    qv::QuarvelGenFunc().Initialise_StatPLArr(pl, 1, 1, c.country);
    // The rows the initialiser touched are found by comparing the table with its marked state, so
    // the expected set comes from running that code rather than from a second list.
    std::set<int> expected = qv::testing::changed_rows(pl, 1);
    // Requiring exactly one erased element also proves that the initialiser really sets each
    // excepted row. For the Australian layout 57 touched rows less 4 leave 53; for US 134 less 2
    // leave 132.
    for (int r : c.set_not_read) EXPECT_EQ(expected.erase(r), 1u) << r;
    EXPECT_EQ(mapped_rows(qv::profit_loss::read_back_map(c.layout)), expected);
  }
}

TEST(ProfitLossMaps, LabelSetsNameTheUserNamedLines) {
  EXPECT_EQ(qv::profit_loss::extraordinary_labels(Layout::Aus).first, 68);
  EXPECT_EQ(qv::profit_loss::extraordinary_labels(Layout::Us).first, 186);
  EXPECT_EQ(row_of("Ext_Income", Layout::Us), 186);
  const std::map<std::string, std::string> line_of_type = {
      {"SAL", "Sales"}, {"COS", "Costs"}, {"VAR", "VarExp"}, {"FIX", "FixExp"}};
  std::vector<std::string> types;
  for (const auto& set : qv::profit_loss::us_labels()) {
    types.push_back(set.type);
    // The conditional operator binds more loosely than ||, so 10 applies to both Sales and Costs
    // and 4 to the other two. An unknown type makes at throw, which fails the test.
    EXPECT_EQ(set.count, line_of_type.at(set.type) == "Sales" || line_of_type.at(set.type) == "Costs" ? 10 : 4);
    // Walks each set label by label to prove the rows are consecutive: for COS, label 2 must be
    // the row of Costs2, 22 + 2 - 1 = 23.
    for (int k = 1; k <= set.count; ++k)
      EXPECT_EQ(row_of(line_of_type.at(set.type) + std::to_string(k), Layout::Us), set.first + k - 1)
          << set.type << " label " << k;
  }
  // Comparing the whole list fixes the order too, and catches a set that is missing or listed
  // twice.
  EXPECT_EQ(types, (std::vector<std::string>{"SAL", "COS", "VAR", "FIX"}));
}

}  // namespace
