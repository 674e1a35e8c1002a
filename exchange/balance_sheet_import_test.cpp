// The balance sheet of an imported file, read through the reader as the
// import reads it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "balance_sheet_maps.h"
#include "import_test_support.h"
#include "number_format.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::TemplateFile;

class BalanceSheetImport : public testing::ImportReading {
 protected:
  const Table& bs() { return context().engine.BSArr; }
  double at(int row, int p = 1) { return cell_leading_number(bs()(row, p)); }
  // An own file of two periods whose balance-sheet lines hold "<line>1" and
  // "<line>2" (lines AUS 58-161, US 136-267), and the US equity lines
  // 299-324 "<line>".
  std::string numbered_own_file(const std::string& country) {
    std::map<int, std::string> lines;
    const bool aus = country == "AUS";
    for (int line = aus ? 58 : 136; line <= (aus ? 161 : 267); ++line) {
      lines[line] = std::to_string(line) + "1," + std::to_string(line) + "2";
    }
    if (!aus) {
      for (int line = 299; line <= 324; ++line) lines[line] = std::to_string(line) + "," + std::to_string(line);
    }
    return own_file(country, 2, aus ? 189 : 324, lines);
  }
};

TEST_F(BalanceSheetImport, OwnFileLinesLandInTheirRowsAsTheyStand) {
  struct Case {
    const char* country;
    int line, row;
  };
  const Case cases[] = {{"AUS", 58, 2},    {"AUS", 76, 27},   {"AUS", 107, 84},  {"AUS", 108, 87},
                        {"AUS", 146, 138}, {"AUS", 147, 140}, {"AUS", 157, 153}, {"AUS", 161, 160},
                        {"US", 136, 2},    {"US", 192, 79},   {"US", 247, 159},  {"US", 248, 165},
                        {"US", 253, 173},  {"US", 267, 195}};
  for (const std::string country : {"AUS", "US"}) {
    ASSERT_TRUE(read(numbered_own_file(country)));
    EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
    for (const Case& c : cases) {
      if (c.country != country) continue;
      EXPECT_EQ(bs()(c.row, 1), Cell(std::to_string(c.line) + "1")) << country << " line " << c.line;
      EXPECT_EQ(bs()(c.row, 2), Cell(std::to_string(c.line) + "2")) << country << " line " << c.line;
    }
    // Every other row (headings, spacers) keeps what the reset left; the
    // US equity rows are the changes in equity's.
    AppState reset;
    reset.company.CurrCountry = country;
    RecordingMainWindowView view;
    Initialisation(reset, test_writes(reset), view);
    const auto layout = balance_sheet::map_layout(country);
    std::set<int> mapped;
    for (auto section : balance_sheet::sections(layout))
      for (const auto& rf : balance_sheet::section_map(section, layout)) mapped.insert(rf.row);
    for (int r = 1; r <= bs().rows(); ++r) {
      if (mapped.count(r) == 0 && (country == "AUS" || r < 150 || r > 163)) {
        EXPECT_EQ(bs()(r, 1), reset.engine.BSArr(r, 1)) << country << " row " << r;
      }
    }
  }
  // US: common shares (line 299) and the minimum pension liability (324).
  EXPECT_EQ(bs()(150, 1), Cell("299"));
  EXPECT_EQ(bs()(163, 2), Cell("324"));
}

TEST_F(BalanceSheetImport, OwnFileTotalsStayAndAShortFileLeavesCellsEmpty) {
  const std::string file = own_file("AUS", 1, 189, {{58, "100"}, {59, "10"}, {60, "7"}});
  ASSERT_TRUE(read(file));
  EXPECT_EQ(bs()(5, 1), Cell("7"));  // not 90
  // The file cut after line 99.
  size_t end = 0;
  for (int line = 1; line <= 99; ++line) end = file.find("\r\n", end) + 2;
  ASSERT_TRUE(read(file.substr(0, end)));
  EXPECT_EQ(steps_.Abandoned, std::vector<std::string>{"The file ends at line 99, its header names 189 lines."});
  EXPECT_EQ(bs()(2, 1), Cell("100"));
  EXPECT_EQ(bs()(71, 1), Cell("0"));  // line 99
  EXPECT_EQ(bs()(73, 1), Cell());     // line 100 and after are not in the file
  EXPECT_EQ(bs()(160, 1), Cell());
}

TEST_F(BalanceSheetImport, AustralianTemplate) {
  TemplateFile t("AUS", 2);
  t.set(73, {"500", "0"});                                   // retained profit of the P&L: row 92 is 500 in period 1
  t.set(92, {"1000", "1000"}).set(93, {"50", "-50"});        // debtors, provision
  t.set(94, {"777", "777"});                                 // not read
  t.set(96, {"abc", "20"}).set(103, {"10", "10"}).set(104, {"5", "5"}).set(108, {"3", "3"});
  t.set(117, {"0", "40"}).set(118, {"12", "12"}).set(139, {"8", "8"});
  t.set(162, {"300", "300"}).set(186, {"100", "100"});
  t.set(213, {"200", "200"}).set(220, {"999", "999"}).set(222, {"12", "12"});
  t.set(226, {"5000000", "6"}).set(227, {"0", "7"});
  ASSERT_TRUE(read(t.text())) << ::testing::PrintToString(texts());
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
  const std::map<int, std::pair<double, double>> rows{
      {2, {1000, 1000}}, {5, {950, 1050}}, {7, {0, 20}},     {19, {15, 15}},   {22, {12, 12}},
      {27, {962, 1082}}, {33, {-12, 28}},  {67, {8, 8}},     {82, {-4, 36}},   {84, {958, 1118}},
      {112, {300, 300}}, {136, {100, 100}}, {138, {400, 400}}, {140, {558, 718}}, {150, {500, 500}},
      {152, {700, 700}}, {155, {712, 712}}, {157, {-154, 6}}};
  for (const auto& [row, v] : rows) {
    EXPECT_EQ(bs()(row, 1), Cell(v.first)) << "row " << row;
    EXPECT_EQ(bs()(row, 2), Cell(v.second)) << "row " << row;
  }
  EXPECT_EQ(bs()(30, 1), Cell("0"));  // a copied row keeps its text
  EXPECT_EQ(bs()(30, 2), Cell("40"));
  EXPECT_EQ(bs()(159, 1), Cell("5000000"));
  EXPECT_EQ(bs()(160, 1), Cell("0"));
  EXPECT_EQ(bs()(36, 1), Cell());  // a text row of a line the file does not have
  EXPECT_EQ(bs()(63, 1), Cell(0.0));  // a numeric row of a line the file does not have

  // A period whose total net assets equal its total equity balances.
  t.set(222, {"0", "0"}).set(213, {"58", "218"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(bs()(155, 1), Cell(558.0));
  EXPECT_EQ(bs()(157, 1), Cell(0.0));
  EXPECT_EQ(bs()(157, 2), Cell(0.0));
}

TEST_F(BalanceSheetImport, USTemplateEquityAndPension) {
  TemplateFile t("US", 3);
  t.set(186, {"2000", "2000", "2000"}).set(214, {"30", "30", "30"}).set(243, {"5", "5", "5"});
  t.set(255, {"70", "70", "70"}).set(287, {"10", "10", "10"});
  // The changes in equity's rows: 400 + 300 + 300 of shares, 50, 30, 20 deducted.
  t.set(393, {"400", "400", "400"}).set(394, {"300", "300", "300"}).set(395, {"300", "300", "300"});
  t.set(424, {"50", "50", "50"}).set(425, {"30", "30", "30"}).set(426, {"20", "20", "20"});
  t.set(322, {"1", "2", "3"});
  t.set(327, {"300", "-300", "-100"}).set(339, {"100", "100", "100"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
  EXPECT_EQ(at(31), 2000);
  EXPECT_EQ(at(77), 35);
  EXPECT_EQ(at(79), 2035);  // total current assets + total other assets
  EXPECT_EQ(at(147), 80);
  EXPECT_EQ(at(159), 1000);
  EXPECT_EQ(at(165), 900);
  EXPECT_EQ(at(167), 980);
  EXPECT_EQ(at(169), 1055);
  EXPECT_EQ(bs()(171, 1), Cell("1"));
  struct Pension {
    int p;
    double prepaid, obligation;
  };
  for (const Pension& c : {Pension{1, 400, 0}, Pension{2, 0, 200}, Pension{3, 0, 0}}) {
    EXPECT_EQ(bs()(194, c.p), Cell(c.prepaid)) << "period " << c.p;
    EXPECT_EQ(bs()(195, c.p), Cell(c.obligation)) << "period " << c.p;
  }
}

TEST_F(BalanceSheetImport, ANumberBeyondTheRangeRefusesTheFile) {
  TemplateFile t("AUS", 2);
  t.set(92, {"1000", "1000"}).set(93, {"1e999", "50"}).set(162, {"300", "300"}).set(254, {"100", "100"});
  ASSERT_FALSE(read(t.text()));
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[1], "Error occurred while importing data.\nLine 93, field 2 (period 1): \"1e999\" is beyond the "
                        "range of numbers. Allowed: a whole number from -2147483648 to 2147483647 (a fraction is "
                        "rounded); a text that does not begin with a number counts as 0.");
}

}  // namespace
}  // namespace qv
