/*
 * Checks the statement sections of the export by storing period rows for a company, building the
 * lines and comparing cells at fixed line numbers. Expected texts come from the same helpers that
 * define the stored amounts, and the recorded prompter messages show whether a section reported
 * missing rows. The cases vary the country, the period count and the number of rows, since these
 * decide the line numbers and the cells per line.
 */
#include "statement_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange_test_support.h"
#include "exchange_text.h"

namespace qv {
namespace {

using testing::ExchangeTest;

class StatementExport : public ExchangeTest {
 protected:
  // A company of the country with `rows` rows in each of the tables.
  int32_t company_with(const std::string& country, int16_t periods, const std::vector<std::string>& tables,
                       int16_t rows) {
    // The counter gives each company of a test its own name, Co1, Co2 and so on.
    const int32_t code = add_company("Co" + std::to_string(++companies_), country, periods);
    for (const auto& t : tables)
      for (int16_t p = 1; p <= rows; ++p) add_period_row(t, code, 0, p);
    return code;
  }
  // Counts messages whose whole text equals the given one; a partial match does not count.
  int count_of(const std::string& text) {
    const auto texts = prompter_.texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
  int companies_ = 0;
};

TEST_F(StatementExport, BalanceSheetLines) {
  const int32_t aus = add_company("Aus", "AUS", 3);
  const int32_t tca[] = {100, 200, 300};
  for (int16_t p = 1; p <= 3; ++p) add_period_row("StatBSheet", aus, 0, p, {{"TCA", Cell(tca[p - 1])}});
  auto lines = build({"Aus", aus, 0}, false);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[76], "100,200,300");
  EXPECT_EQ(cells(lines[74])[0], amount_text("UnearnInc_CA", 1, "StatBSheet"));
  EXPECT_EQ(cells(lines[75])[0], amount_text("Other_CA", 1, "StatBSheet"));
  // One cell for each of the three periods on every line of the section, so a line that no writer
  // fills fails here.
  for (int line = 58; line <= 161; ++line) EXPECT_EQ(cells(lines[line]).size(), 3u) << line;
  EXPECT_EQ(count_of("Error. Statutory B/Sheet Record not found."), 0);

  // Both countries are held to the same line numbers, because "UK" takes the US layout.
  for (const std::string country : {"US", "UK"}) {
    open_company(country, 2);
    const int32_t us = company_with(country, 2, {"StatBSheet"}, 2);
    lines = build({"Co", us, 0}, false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(cells(lines[156])[1], amount_text("Other_CA", 2, "StatBSheet"));
    EXPECT_EQ(cells(lines[157])[1], amount_text("UnearnInc_CA", 2, "StatBSheet"));
    EXPECT_EQ(lines[193], amount_text("AccntPayable_CL", 1, "StatBSheet") + "," +
                              amount_text("AccntPayable_CL", 2, "StatBSheet"));
    EXPECT_EQ(cells(lines[267])[0], amount_text("EmpCompBen", 1, "StatBSheet"));
    for (int line = 136; line <= 267; ++line) EXPECT_EQ(cells(lines[line]).size(), 2u) << line;
  }
}

TEST_F(StatementExport, NoBalanceSheetRowsOrNoPeriods) {
  const int32_t none = company_with("AUS", 2, {"Adjustments"}, 2);
  // Clearing the messages makes the counts below cover this build alone.
  prompter_.messages.clear();
  auto lines = build({"Co", none, 0}, false);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(count_of("Error. Statutory B/Sheet Record not found."), 1);
  for (int line = 58; line <= 161; ++line) EXPECT_EQ(lines[line], "") << line;
  EXPECT_NE(lines[162], "");  // later sections are written

  // Two rows are stored but the header asks for no periods. The row set is not empty, so the
  // sections count as found: their lines stay empty and no message appears.
  const int32_t zero = company_with("AUS", 0, {"StatBSheet", "Adjustments"}, 2);
  prompter_.messages.clear();
  lines = build({"Co", zero, 0}, false);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(count_of("Error. Statutory B/Sheet Record not found."), 0);
  for (int line = 58; line <= 189; ++line) EXPECT_EQ(lines[line], "") << line;
}

TEST_F(StatementExport, AdjustmentAndLeaseLines) {
  struct Case {
    std::string country;
    int16_t periods, rows;
    int first, lease, last;
  };
  // The first two cases have as many rows as periods. The third runs out of rows before periods,
  // and the fourth has one row more than its periods.
  for (const Case& c : {Case{"AUS", 3, 3, 162, 172, 189}, Case{"US", 3, 3, 268, 281, 298},
                        Case{"AUS", 5, 3, 162, 172, 189}, Case{"US", 2, 3, 268, 281, 298}}) {
    open_company(c.country, c.periods);
    const int32_t code = company_with(c.country, c.periods, {"Adjustments"}, c.rows);
    const auto lines = build({"Co", code, 0}, false);
    ASSERT_FALSE(lines.empty());
    // The shorter of the two limits applies: 5 periods with 3 rows give 3 cells, and 2 periods
    // with 3 rows give 2.
    const size_t entries = static_cast<size_t>(std::min(c.periods, c.rows));
    for (int line = c.first; line <= c.last; ++line) EXPECT_EQ(cells(lines[line]).size(), entries) << line;
    EXPECT_EQ(cells(lines[c.lease])[0], amount_text("OPL_1", 1, "Adjustments"));
    // The line just before the leases is the last adjustment line, 171 for AUS and 280 for US,
    // which pins the border between the two writers.
    EXPECT_EQ(cells(lines[c.lease - 1])[0], amount_text("LifoRes", 1, "Adjustments"));
    // Rates, factors and the charge keep their decimals; amounts are whole.
    for (const char* field : {"Disc_Rate", "DF_1", "Int_Rate", "Int_Chrge"}) {
      const int offset = field == std::string("Disc_Rate") ? 5 : field == std::string("DF_1") ? 6
                         : field == std::string("Int_Rate") ? 15 : 17;
      // Dividing by 8 leaves decimals unless the amount is a multiple of 8, as 9 / 8 = 1.125, and
      // the check for a point below relies on that.
      const float v = static_cast<float>(amount(field_position(field, "Adjustments"), 1)) / 8.0f;
      EXPECT_EQ(cells(lines[c.lease + offset])[0], exchange::value_text(Cell(v), exchange::Format::Single)) << field;
      EXPECT_NE(cells(lines[c.lease + offset])[0].find('.'), std::string::npos) << field;
    }
    EXPECT_EQ(lines[c.lease + 16].find('.'), std::string::npos);  // Lease
  }

  const int32_t none = company_with("US", 2, {"StatBSheet"}, 2);
  open_company("US", 2);
  prompter_.messages.clear();
  const auto lines = build({"Co", none, 0}, false);
  EXPECT_EQ(count_of("Error. Additional Adjustments Record not found."), 1);
  for (int line = 268; line <= 298; ++line) EXPECT_EQ(lines[line], "") << line;
}

TEST_F(StatementExport, ChangesInEquity) {
  open_company("US", 4);
  const int32_t code = add_company("Eq", "US", 4);
  for (int16_t p = 1; p <= 4; ++p) add_pl_row(code, 0, p);
  // One equity row fewer than P&L rows, so a line copied from the P&L can be told from one read
  // from the equity table by its cell count.
  for (int16_t p = 1; p <= 3; ++p) add_period_row("ChangeSHEqty", code, 0, p);
  auto lines = build({"Eq", code, 0}, false);
  // The index is the line number itself, so 325 entries run from 0 to the last equity line, 324.
  ASSERT_EQ(lines.size(), 325u);
  EXPECT_EQ(lines[308], lines[135]);
  EXPECT_EQ(cells(lines[308]).size(), 4u);
  EXPECT_EQ(cells(lines[299]).size(), 3u);
  EXPECT_EQ(cells(lines[324]).size(), 3u);
  EXPECT_EQ(cells(lines[299])[0], amount_text("CommonShares", 1, "ChangeSHEqty"));
  // The line right after the copied one must still hold its own field, which shows that the copy
  // does not shift the lines that follow.
  EXPECT_EQ(cells(lines[309])[0], amount_text("DivDeclared", 1, "ChangeSHEqty"));
  EXPECT_EQ(cells(lines[324])[2], amount_text("MinPensionLiab", 3, "ChangeSHEqty"));

  const int32_t none = add_company("NoEq", "US", 4);
  add_pl_row(none, 0, 1);
  prompter_.messages.clear();
  lines = build({"NoEq", none, 0}, false);
  for (int line = 299; line <= 324; ++line) EXPECT_EQ(lines[line], "") << line;
  EXPECT_EQ(prompter_.texts().size(), 2u);  // balance sheet and adjustments only
}

}  // namespace
}  // namespace qv
