// The P&L, labels and changes in equity of an imported file, read through
// the reader as the import reads them.

#include <gtest/gtest.h>

#include "import_test_support.h"

namespace qv {
namespace {

using testing::TemplateFile;

class PLImport : public testing::ImportReading {
 protected:
  // The number a row holds in period p (text read as its number).
  double at(int row, int p) { return number(pl()(row, p)); }
  const Table& eq() { return context().engine.ChangeEqtyArr; }
  const Table& bs() { return context().engine.BSArr; }
};

TEST_F(PLImport, AustralianTemplate) {
  TemplateFile t("AUS", 2);
  t.set(9, {"1000", "1200"}).set(11, {"50", "60"});
  t.set(23, {"300", "350"}).set(24, {"100", "100"}).set(25, {"20", "20"}).set(28, {"10", "10"});
  t.set(42, {"100", "120"}).set(43, {"200", "220"}).set(46, {"30", "30"});
  t.set(59, {"290", "410"}).set(60, {"90", "120"}).set(73, {"500", "999"}).set(78, {"50", "60"});
  t.set(85, {"7", "8"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
  EXPECT_EQ(pl()(3, 1), Cell("1000"));  // sales are copied
  struct Row {
    int row;
    double p1, p2;
  };
  const Row rows[] = {{15, 1050, 1260}, {23, 420, 470}, {33, 10, 10},  {58, 30, 30},   {62, 760, 850},
                      {64, 290, 410},   {67, 200, 290}, {74, 200, 290}, {78, 200, 290}, {79, 500, 650},
                      {81, 700, 940},   {86, 50, 60},   {90, -50, -60}, {92, 650, 880}};
  for (const Row& r : rows) {
    EXPECT_EQ(pl()(r.row, 1), Cell(r.p1)) << "row " << r.row;
    EXPECT_EQ(pl()(r.row, 2), Cell(r.p2)) << "row " << r.row;
  }
  EXPECT_EQ(pl()(60, 1), Cell("7"));  // copied
  EXPECT_EQ(context().engine.StatPL_Labels(67), "Op.Prof.AT&Before ExtItems");
  EXPECT_EQ(context().engine.CostRec_Arr[1], (CostRec{760, 760, 0}));
  EXPECT_EQ(context().engine.CostRec_Arr[2], (CostRec{850, 850, 0}));
  EXPECT_EQ(context().engine.CostRec_Arr[3], CostRec{});
  EXPECT_EQ(pl()(1, 1), Cell("Jun - 2000"));
  EXPECT_EQ(pl()(1, 2), Cell("Jun - 2001"));
  EXPECT_EQ(context().company.LastPeriodYear, 2001);

  // An operating profit that disagrees with sales less expenses shows in
  // the reconciliation.
  t.set(59, {"300", "410"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(context().engine.CostRec_Arr[1], (CostRec{760, 750, 10}));
}

TEST_F(PLImport, TemplateWriteOffsAndOtherCosts) {
  TemplateFile t("AUS", 2);
  t.set(46, {"1", "2"}).set(52, {"100.5", "3"}).set(53, {"20", "4"}).set(54, {"30", "5"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(pl()(58, 1), Cell(151.5));
  EXPECT_EQ(context().engine.Cap_Arr(1, 1), Cell(100.5));
  EXPECT_EQ(context().engine.Cap_Arr(8, 2), Cell(4.0));
  EXPECT_EQ(context().engine.CapExp_RESDEV.WO_CapExp[1], 100);  // halves to even
  EXPECT_EQ(context().engine.CapExp_FUREXP.WO_CapExp[1], 30);
  EXPECT_EQ(context().engine.CapExp_CAPEXP.WO_CapExp[2], 4);
}

TEST_F(PLImport, USTemplateWithChangesInEquity) {
  TemplateFile t("US", 1);
  t.set(9, {"1000"}).set(22, {"400"}).set(37, {"100"}).set(38, {"50"}).set(111, {"450"}).set(115, {"30"});
  t.set(127, {"20"}).set(137, {"60"}).set(179, {"10"}).set(405, {"1000"}).set(407, {"100"});
  t.set(393, {" 5"});  // copied as it stands (a text that is not the number refuses the file)
  ASSERT_TRUE(read(t.text()));
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
  const std::pair<int, double> rows[] = {{16, 1000}, {33, 400}, {39, 150}, {120, 550},
                                         {122, 450}, {151, 460}, {154, 400}, {207, 390}};
  for (const auto& [row, value] : rows) EXPECT_EQ(pl()(row, 1), Cell(value)) << "row " << row;
  const std::pair<int, double> equity[] = {{14, 1000}, {15, 390}, {19, 1290}, {24, 1290}};
  for (const auto& [row, value] : equity) EXPECT_EQ(eq()(row, 1), Cell(value)) << "equity row " << row;
  EXPECT_EQ(eq()(1, 1), Cell(" 5"));
  EXPECT_EQ(bs()(150, 1), Cell(" 5"));
  EXPECT_EQ(bs()(156, 1), Cell(1290.0));
  EXPECT_EQ(context().engine.CostRec_Arr[1], (CostRec{550, 550, 0}));
}

TEST_F(PLImport, OpeningBalancesComeFromTheFileInPeriodOneOnly) {
  TemplateFile t("US", 2);
  t.set(9, {"100", "100"}).set(111, {"100", "100"}).set(405, {"1000", "5000"}).set(407, {"10", "20"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(eq()(14, 1), Cell(1000.0));
  EXPECT_EQ(eq()(19, 1), Cell(1090.0));
  EXPECT_EQ(eq()(14, 2), Cell(1090.0));  // not 5000
  EXPECT_EQ(eq()(19, 2), Cell(1170.0));
}

TEST_F(PLImport, OwnFileTotalsAreTakenAsTheyStand) {
  // Totals that disagree with their details stay; row 81 is net profit plus
  // the opening retained profit; the reconciliation reads lines 41, 13, 42.
  const std::map<int, std::string> lines{{4, "900,900"},   {12, "1,1"},      {13, "1000,2000"},
                                         {17, "5,5"},      {41, "800,1500"}, {42, "250,400"},
                                         {50, "70,80"},    {51, "\"1,000\",2000"}};
  ASSERT_TRUE(read(own_file("AUS", 2, 189, lines)));
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
  EXPECT_EQ(pl()(3, 1), Cell("900"));
  EXPECT_EQ(pl()(13, 1), Cell("1"));
  EXPECT_EQ(pl()(23, 1), Cell("5"));
  EXPECT_EQ(pl()(62, 1), Cell(800.0));
  EXPECT_EQ(pl()(64, 2), Cell(400.0));
  EXPECT_EQ(pl()(78, 1), Cell("70"));
  EXPECT_EQ(pl()(79, 1), Cell("1000"));
  EXPECT_EQ(pl()(81, 1), Cell(1070.0));
  EXPECT_EQ(pl()(81, 2), Cell(2080.0));
  EXPECT_EQ(context().engine.CostRec_Arr[1], (CostRec{800, 750, 50}));
  EXPECT_EQ(context().engine.CostRec_Arr[2], (CostRec{1500, 1600, -100}));

  // US: lines 81 (a number), 14 and 82.
  const std::map<int, std::string> us{{14, "1000"}, {81, "700"}, {82, "300"}, {135, "42"}};
  ASSERT_TRUE(read(own_file("US", 1, 324, us)));
  EXPECT_EQ(pl()(120, 1), Cell(700.0));
  EXPECT_EQ(pl()(207, 1), Cell("42"));
  EXPECT_EQ(context().engine.CostRec_Arr[1], (CostRec{700, 700, 0}));
}

TEST_F(PLImport, OwnFileChangesInEquity) {
  std::map<int, std::string> lines;
  for (int line = 299; line <= 324; ++line) lines[line] = std::to_string(line);
  ASSERT_TRUE(read(own_file("US", 1, 324, lines)));
  const int rows[] = {1, 2, 3, 6, 7, 8, 10, 11, 14, 15, 16, 17, 19, 21, 22, 24, 27, 28, 29, 31, 32, 33, 35, 37, 38, 39};
  for (int k = 0; k < 26; ++k) EXPECT_EQ(eq()(rows[k], 1), Cell(std::to_string(299 + k))) << rows[k];
  EXPECT_EQ(eq()(4, 1), context().engine.ChangeEqtyArr(4, 2));  // a heading row is not touched
  EXPECT_EQ(bs()(153, 1), Cell("304"));  // additional paid-in capital, row 8
  EXPECT_EQ(bs()(163, 1), Cell("324"));

  // "UK" takes the US layout, but the changes in equity are only read for "US".
  ASSERT_TRUE(read(own_file("UK", 1, 324, lines)));
  EXPECT_NE(eq()(1, 1), Cell("299"));
}

TEST_F(PLImport, OwnFileLabels) {
  std::map<int, std::string> lines{{343, "\"Extra, items\""}, {344, "A,B,C,D,E"}};
  ASSERT_TRUE(read(own_file("AUS", 1, 344, lines)));
  EXPECT_EQ(context().engine.StatPL_Labels(68), "Extra, items");
  EXPECT_EQ(context().engine.GRP_Labels(5), "E");

  lines = {{478, "Windfall"}, {479, "G1,G2,G3,G4,G5"}, {480, "S1,S2,S3,S4,S5,S6,S7,S8,S9,S10"},
           {481, "C1,C2,C3,C4,C5,C6,C7,C8,C9"}, {482, "V1,\"\",V3,V4"}, {483, "F1,F2,F3,F4,extra"}};
  ASSERT_TRUE(read(own_file("US", 1, 483, lines)));
  const auto& labels = context().engine.StatPL_Labels;
  EXPECT_EQ(labels(186), "Windfall");
  EXPECT_EQ(context().engine.GRP_Labels(1), "G1");
  EXPECT_EQ(labels(14), "S10");
  EXPECT_EQ(labels(30), "C9");
  EXPECT_EQ(labels(45), "");
  EXPECT_EQ(labels(58), "F4");
  // The cost-of-sales line is one label short: the nine it has are taken,
  // the tenth keeps its caption, and the line is listed.
  EXPECT_NE(labels(31), "C9");
  ASSERT_EQ(steps_.Abandoned.size(), 1u);
  EXPECT_EQ(steps_.Abandoned[0], "Line 481 has 9 fields; field 10 is missing");
}

TEST_F(PLImport, ATemplateKeepsTheLabels) {
  TemplateFile t("US", 1);
  t.set(480, {"Mine"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(context().engine.GRP_Labels(1), "CVA");
  EXPECT_NE(context().engine.StatPL_Labels(5), "Mine");
}

}  // namespace
}  // namespace qv
