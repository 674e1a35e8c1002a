/*
 * Checks the readers that return StoredRows for one owner: which rows they select, in what order
 * and up to what limit. Each test inserts its rows through add, opens a session on the same
 * database and compares one column of what was read, collected by periods or texts.
 */
#include "company_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "capitalisation_tables.h"
#include "core_test_support.h"
#include "number_format.h"

namespace qv {
namespace {

class CompanyTableRows : public testing::WorkingDbTest {
 protected:
  // The rows' `field` (PeriodNum unless told), in the order the reader gives them.
  static std::vector<int> periods(StoredRows rows, const std::string& field = "PeriodNum") {
    // The set is taken by value and stepped to its end with no move_first, so a reader has to hand
    // it over standing on its first row.
    std::vector<int> out;
    for (; !rows.eof(); rows.move_next()) out.push_back(cell_to_int32(rows.field(field)));
    return out;
  }
  static std::vector<std::string> texts(StoredRows rows, const std::string& field) {
    std::vector<std::string> out;
    for (; !rows.eof(); rows.move_next()) out.push_back(cell_text(rows.field(field)));
    return out;
  }
  // The rows belong to company 1, as its own (SCode 0) unless a subsidiary code is given. key and
  // period_field name the columns that differ between the tables.
  void add(const std::string& table, const std::string& key, const Cell& value, int16_t period, int32_t scode = 0,
           const std::string& period_field = "PeriodNum") {
    insert(table, {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(scode)}, {key, value}, {period_field, Cell(period)}});
  }
};

TEST_F(CompanyTableRows, CapitalAndAssetRowsComeInTheOrderAsked) {
  // Written as 2, 1, 3 so that stored order and period order give different results.
  for (int16_t period : {2, 1, 3}) {
    add("WO_CapExpense", "ItemName", Cell("CAPEXP"), period);
    add("WO_Capital", "AssetNum", Cell(int16_t{2}), period);
  }
  add("WO_CapExpense", "ItemName", Cell("RESDEV"), 4);  // another item
  add("WO_Capital", "AssetNum", Cell(int16_t{2}), 5, 7);  // a subsidiary's row
  StoreSession session(path(), StoreSession::Mode::Connection);
  EXPECT_EQ(periods(Read_Capital_Item_Rows(session, 1, 0, "CAPEXP", RowOrder::Written)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(periods(Read_Capital_Item_Rows(session, 1, 0, "CAPEXP", RowOrder::ByPeriod)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(periods(Read_Asset_Rows(session, 1, 0, 2, RowOrder::Written)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(periods(Read_Asset_Rows(session, 1, 0, 2, RowOrder::ByPeriod)), (std::vector<int>{1, 2, 3}));
  // The same table read for subsidiary 7 gives period 5 alone, the row that the asset reads above
  // had to leave out.
  EXPECT_EQ(periods(Read_Period_Rows(session, "WO_Capital", 1, 7)), (std::vector<int>{5}));
}

TEST_F(CompanyTableRows, HistoryRowsByNameWithinTheLimit) {
  add("WO_History_Table", "ItemName", Cell("Plant"), 1, 0, "Stat_Start_Yr");
  add("WO_History_Table", "ItemName", Cell("PLANT"), 2, 0, "Stat_Start_Yr");
  add("WO_History_Table", "ItemName", Cell("Plant"), 3, 0, "Stat_Start_Yr");
  add("History_Table", "ItemName", Cell("x' OR ''='"), 1, 0, "Start_Yr");
  StoreSession session(path(), StoreSession::Mode::Connection);
  // The three rows match whichever way any_case is set, PLANT included. The limit of 2 then keeps
  // the first two written, 1 and 2, and an empty limit keeps all three.
  struct Case {
    bool any_case;
    std::optional<int> limit;
    std::vector<int> expected;
  };
  // The working database's text columns compare regardless of letter case.
  for (const Case& c : {Case{false, {}, {1, 2, 3}}, Case{true, {}, {1, 2, 3}}, Case{true, 2, {1, 2}}})
    EXPECT_EQ(periods(Read_Asset_History_Rows(session, 1, 0, "Plant", c.any_case, c.limit), "Stat_Start_Yr"),
              c.expected);
  // The name is a bound value, never part of the statement.
  EXPECT_EQ(texts(Read_History_Rows(session, 1, 0, "x' OR ''='"), "ItemName"), (std::vector<std::string>{"x' OR ''='"}));
  // No history row has this name. An empty set is at eof from the start, so loops such as those in
  // periods and texts need no separate check.
  EXPECT_TRUE(Read_History_Rows(session, 1, 0, "CAPEXP").eof());
}

}  // namespace
}  // namespace qv
