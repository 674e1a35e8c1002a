/*
 * Checks the maps that tie table rows to record fields, for the balance sheet and for the changes
 * in equity. No test opens a database: each walks the maps in memory, gathers rows and fields, and
 * compares them with literal numbers, row limits or the field names of the schema. Field names are
 * lower-cased before they meet the schema, so a map may differ from it in letter case. The record
 * code loads and stores through these maps, so a shifted row would put an amount into the wrong
 * field.
 */
#include "balance_sheet_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "test_lower_case.h"
#include "working_db_schema.h"

namespace {

using qv::balance_sheet::Layout;
using qv::balance_sheet::Section;
using qv::period_records::RowMap;
using qv::testing::lower;

// The value fields of a table (after the row header), lower-cased.
std::set<std::string> schema_value_fields(const char* table) {
  const auto names = qv::working_db::field_names(table);
  std::set<std::string> out;
  // Index 5 skips the row header. A header that grew by one field would leak that field into the
  // result and fail the comparisons with the maps.
  for (size_t i = 5; i < names.size(); ++i) out.insert(lower(names[i]));
  return out;
}

TEST(BalanceSheetMaps, BlockSizesPerLayout) {
  struct Case {
    Layout layout;
    std::vector<size_t> sizes;  // per block, in the layout's block order
    int rows;
  };
  const Case cases[] = {{Layout::Aus, {19, 31, 20, 20, 14}, 104}, {Layout::Us, {24, 33, 28, 26, 7, 14}, 132}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout == Layout::Aus ? "AUS" : "US");
    std::vector<size_t> sizes;
    int rows = 0;
    for (Section s : qv::balance_sheet::sections(c.layout)) {
      sizes.push_back(qv::balance_sheet::section_map(s, c.layout).size());
      rows += static_cast<int>(sizes.back());
    }
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(rows, c.rows);
  }
  // The Aus layout has five blocks, and asking it for the sixth gives an empty map, not an error.
  EXPECT_TRUE(qv::balance_sheet::section_map(Section::PostRetirement, Layout::Aus).empty());
}

TEST(BalanceSheetMaps, EveryValueFieldInExactlyOneBlockAndNothingTwiceWithinALayout) {
  // Declared outside the loop, unlike the two sets inside it: a field may occur in both layouts,
  // but then it must sit in the same block in both.
  std::map<std::string, std::set<Section>> blocks_of_field;
  for (Layout layout : {Layout::Aus, Layout::Us}) {
    SCOPED_TRACE(layout == Layout::Aus ? "AUS" : "US");
    std::set<int> rows;
    std::set<std::string> fields;
    const int max_row = layout == Layout::Aus ? qv::balance_sheet::kMinRowsAus : qv::balance_sheet::kMinRowsUsPostRetirement;
    for (Section s : qv::balance_sheet::sections(layout)) {
      int previous = 0;
      for (const auto& f : qv::balance_sheet::section_map(s, layout)) {
        EXPECT_TRUE(rows.insert(f.row).second) << "row " << f.row << " twice";
        EXPECT_TRUE(fields.insert(lower(f.field)).second) << f.field << " twice";
        EXPECT_GT(f.row, previous) << "rows must ascend within a block";
        EXPECT_LE(f.row, max_row);
        previous = f.row;
        blocks_of_field[lower(f.field)].insert(s);
      }
    }
  }
  const std::set<std::string> schema = schema_value_fields("StatBSheet");
  // The layouts place 104 + 132 = 236 fields in all, so with 170 distinct ones 66 fields serve
  // both layouts.
  EXPECT_EQ(schema.size(), 170u);
  std::set<std::string> mapped;
  for (const auto& [field, blocks] : blocks_of_field) {
    mapped.insert(field);
    EXPECT_EQ(blocks.size(), 1u) << field << " is in more than one block";
  }
  EXPECT_EQ(mapped, schema);
}

TEST(BalanceSheetMaps, RowsBetweenTheItemsAndTheEquityRowsFromTheChangesInEquityAreUnmapped) {
  auto mapped = [](Layout layout) {
    std::set<int> rows;
    for (Section s : qv::balance_sheet::sections(layout))
      for (const auto& f : qv::balance_sheet::section_map(s, layout)) rows.insert(f.row);
    return rows;
  };
  const std::set<int> aus = mapped(Layout::Aus), us = mapped(Layout::Us);
  for (int row : {4, 6, 13, 18, 21, 23, 26, 32, 34, 151, 154, 156, 158, 124, 139}) EXPECT_FALSE(aus.count(row)) << row;
  // This list holds all eleven rows that the changes in equity mirror into. A block that mapped
  // one of them would give that cell two sources on a load for "US".
  for (int row : {5, 15, 30, 37, 41, 150, 151, 152, 153, 154, 155, 156, 157, 160, 161, 162, 163, 180, 193})
    EXPECT_FALSE(us.count(row)) << row;
}

TEST(BalanceSheetMaps, LayoutByCountryCode) {
  // Only the three letters in any case select Aus; a longer code or an empty one falls through to
  // Us.
  const std::pair<const char*, Layout> cases[] = {{"AUS", Layout::Aus}, {"aus", Layout::Aus}, {"Aus", Layout::Aus},
                                                  {"US", Layout::Us},   {"UK", Layout::Us},   {"AUST", Layout::Us},
                                                  {"", Layout::Us}};
  for (const auto& [code, layout] : cases) EXPECT_EQ(qv::balance_sheet::map_layout(code), layout) << code;
}

TEST(ChangeEquityMaps, ItemsMirrorAndSchemaAgree) {
  const RowMap items = qv::change_equity::item_map();
  // Stops the test on a wrong count, so that rbegin below is never read from an empty set.
  ASSERT_EQ(items.size(), 25u);
  std::set<std::string> fields;
  std::set<int> rows;
  int previous = 0;
  for (const auto& f : items) {
    EXPECT_TRUE(fields.insert(lower(f.field)).second) << f.field;
    EXPECT_TRUE(rows.insert(f.row).second) << f.row;
    EXPECT_GT(f.row, previous);
    previous = f.row;
  }
  EXPECT_EQ(fields, schema_value_fields("ChangeSHEqty"));
  EXPECT_FALSE(rows.count(15));  // net income is no field of the record
  EXPECT_EQ(*rows.rbegin(), qv::change_equity::kMinRows);

  // The mirror: rows 150 to 157 and 161 to 163, each from a field of the record.
  const RowMap mirror = qv::change_equity::balance_sheet_mirror();
  std::vector<int> mirror_rows;
  std::map<std::string, int> item_of;
  for (const auto& f : items) item_of[f.field] = f.row;
  for (const auto& f : mirror) {
    mirror_rows.push_back(f.row);
    EXPECT_TRUE(item_of.count(f.field)) << f.field;
  }
  EXPECT_EQ(mirror_rows, (std::vector<int>{150, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163}));
  std::map<int, std::string> field_at;
  for (const auto& f : mirror) field_at[f.row] = f.field;
  // The two fields swap order on the way: item rows 10 and 11 go to rows 155 and 154. The mirror
  // therefore can't be replaced by adding a fixed offset to the item row.
  EXPECT_EQ(field_at[154], "For_Cur");
  EXPECT_EQ(item_of["For_Cur"], 11);
  EXPECT_EQ(field_at[155], "Oth_Res");
  EXPECT_EQ(item_of["Oth_Res"], 10);
}

}  // namespace
