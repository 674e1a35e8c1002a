/*
 * Tests loading and saving of the GraphData series against a working database. Rows are inserted
 * directly or written by a save, then compared with the engine's series or read back from the
 * table. The cases cover row order and the period limit, renumbering in place, rounding, null
 * fields, and failures on both paths: a save reports through the message prompter and ErrorFlag, a
 * load raises.
 */
#include "graph_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

class GraphData : public testing::WorkingDbTest {
 protected:
  // Saving copies the heading of each period into yearnum, so the headings must exist before any
  // save. Period 1 gets 2000 + 1, the "Jun - 2001" checked after a save.
  GraphData() {
    writable(engine().StatPLArr).dimension(96, kPeriodCols);
    for (int p = 1; p <= kPeriodCols; ++p)
      writable(engine().StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  }

  // Fills only one capital series and the cost of capital; the fields left out are null and load
  // as 0.
  void insert_period(int32_t ccode, int16_t period_num, int32_t capital, bool consol = false,
                     const std::string& label = "Ecn.V") {
    insert("GraphData", {{"CCode", Cell(ccode)},
                         {"SCode", Cell(int32_t{0})},
                         {"PeriodNum", Cell(period_num)},
                         {"ConSol", Cell(consol)},
                         {"VBAOpenCap", Cell(capital)},
                         {"CostOfCapital", Cell(10.5f)},
                         {"DataType", Cell(label)}});
  }

  std::vector<int> stored_periods(int32_t ccode) {
    std::vector<int> p;
    for (RecordSet r = rows("GraphData", ccode, 0); !r.eof(); r.move_next())
      p.push_back(static_cast<int>(r.field("PeriodNum").number()));
    return p;
  }
};

TEST_F(GraphData, NoRowsKeepTheResetValuesAndLoadTheGroupLabels) {
  // Set beforehand, so that a loader clearing the flag would be noticed.
  company().ErrorFlag = kTrue;
  Load_GraphData_Table(state(), 1, 0);
  const GraphData_Series& g = engine().GraphSeries;
  EXPECT_EQ(g.ConSol, kFalse);
  EXPECT_EQ(g.EcnV_Label, "Ecn.V");
  for (int p = 1; p <= kPeriodCols; ++p) EXPECT_EQ(g.VBAOpenCap[p], 0);
  EXPECT_EQ(engine().GRP_Labels(1), "CVA");
  EXPECT_EQ(engine().GRP_Labels(5), "Ecn.V");
  EXPECT_EQ(company().ErrorFlag, kTrue);  // the graph loader leaves it alone
}

// PeriodNum 1, 2 and 4 land in periods 1, 2 and 3: the gap closes, so 400 is found in period 3 and
// period 4 stays 0.
TEST_F(GraphData, RowsFillPeriodsInPeriodNumOrderWhateverTheirNumber) {
  insert_period(1, 4, 400, false, "SVA");
  insert_period(1, 1, 100, true, "CVA");
  insert_period(1, 2, 200, false, "SWC");
  Load_GraphData_Table(state(), 1, 0);
  const GraphData_Series& g = engine().GraphSeries;
  EXPECT_EQ(g.VBAOpenCap[1], 100);
  EXPECT_EQ(g.VBAOpenCap[2], 200);
  EXPECT_EQ(g.VBAOpenCap[3], 400);
  EXPECT_EQ(g.VBAOpenCap[4], 0);
  EXPECT_EQ(g.CostOfCapital[3], 10.5f);
  EXPECT_EQ(g.ConSol, kTrue);      // from the first row
  EXPECT_EQ(g.EcnV_Label, "SVA");  // from the last row read
}

TEST_F(GraphData, OnlyTheFirstFortyFourRowsAreRead) {
  // Inserted from 46 down, so insertion order would give other values. Label L44 shows that rows
  // 45 and 46 were not read at all.
  for (int16_t p = 46; p >= 1; --p) insert_period(1, p, p * 10, false, "L" + std::to_string(p));
  Load_GraphData_Table(state(), 1, 0);
  EXPECT_EQ(engine().GraphSeries.VBAOpenCap[44], 440);
  EXPECT_EQ(engine().GraphSeries.EcnV_Label, "L44");
}

TEST_F(GraphData, SavingRenumbersAddsAndDeletesRows) {
  // Eight rows numbered 3, 6, up to 24 are saved as five periods: the first five are renumbered 1
  // to 5 and three are deleted.
  for (int16_t p = 1; p <= 8; ++p) insert_period(1, static_cast<int16_t>(p * 3), 1);
  Save_GraphData_Table(state(), 1, 0, 5);
  EXPECT_EQ(company().ErrorFlag, kFalse);
  EXPECT_EQ(stored_periods(1), (std::vector<int>{1, 2, 3, 4, 5}));

  for (int16_t p = 1; p <= 5; ++p) insert_period(2, p, 1);
  std::vector<long long> before;
  {
    // The block ends this handle and its record set before the save below.
    Database db = Database::open(path());
    for (RecordSet r = db.dynaset("GraphData", "WHERE CCode = 2 ORDER BY rowid"); !r.eof(); r.move_next())
      before.push_back(r.rowid());
  }
  Save_GraphData_Table(state(), 2, 0, 8);
  EXPECT_EQ(stored_periods(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  Database db = Database::open(path());
  RecordSet r = db.dynaset("GraphData", "WHERE CCode = 2 ORDER BY rowid");
  for (long long id : before) {  // the five rows are rewritten, not replaced
    EXPECT_EQ(r.rowid(), id);
    r.move_next();
  }
  EXPECT_EQ(rows("GraphData", 2, 0).field("YearNum").text(), "Jun - 2001");
}

// 1234.56 and 99.5 end up as the whole numbers 1235 and 100, while 12.345 keeps two decimals as
// 12.35. A true ConSol is stored as -1.
TEST_F(GraphData, ValuesAreRoundedOnTheWayInAndOut) {
  GraphData_Series& g = engine().GraphSeries;
  g.VBAOpenCap[1] = 1234.56f;
  g.StatAvgCapChrg[1] = 99.5f;
  g.CostOfCapital[1] = 12.345f;
  g.ConSol = kTrue;
  g.EcnV_Label = "Economic Value1";  // 15 characters
  Save_GraphData_Table(state(), 1, 0, 1);
  ASSERT_EQ(company().ErrorFlag, kFalse);
  RecordSet row = rows("GraphData", 1, 0);
  EXPECT_EQ(row.field("VBAOpenCap").number(), 1235);
  EXPECT_EQ(row.field("StatAvgCapChrg").number(), 100);
  EXPECT_EQ(row.field("ConSol").number(), -1);

  // g refers to this same object, so the checks below see what the load put back, not the values
  // set above.
  engine().GraphSeries = GraphData_Series{};
  Load_GraphData_Table(state(), 1, 0);
  EXPECT_EQ(g.VBAOpenCap[1], 1235);
  const double cost = g.CostOfCapital[1];
  EXPECT_NEAR(cost, 12.35, 1e-5);
  // An unrounded 12.345 would give 1234.5 here, half a unit from a whole number; the tolerance
  // only allows for float precision.
  EXPECT_NEAR(cost * 100, std::round(cost * 100), 1e-3);  // two decimals at most
  EXPECT_EQ(g.EcnV_Label, "Economic Value1");
  EXPECT_EQ(g.ConSol, kTrue);
}

TEST_F(GraphData, FailureReports47AndRollsBackTheRowsWritten) {
  for (int16_t p = 1; p <= 8; ++p) insert_period(1, p, 7);
  // With n = 5 the five kept rows are edited to 55 before the first surplus row is deleted. The
  // refused delete thus comes after real changes, and finding 7 in all eight rows proves that they
  // were rolled back.
  refuse("GraphData", "DELETE");
  engine().GraphSeries.VBAOpenCap.fill(55);
  Save_GraphData_Table(state(), 1, 0, 5);
  EXPECT_EQ(company().ErrorFlag, kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  // rfind with position 0 finds the text only at the very start of the message.
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [47]. ", 0), 0u);
  RecordSet r = rows("GraphData", 1, 0);
  EXPECT_EQ(r.record_count(), 8);
  for (; !r.eof(); r.move_next()) EXPECT_EQ(r.field("VBAOpenCap").number(), 7);
}

TEST_F(GraphData, LabelTooLongForTheFieldReports47) {
  engine().GraphSeries.EcnV_Label = std::string(26, 'x');
  Save_GraphData_Table(state(), 1, 0, 2);
  EXPECT_EQ(company().ErrorFlag, kTrue);
  EXPECT_EQ(rows("GraphData", 1, 0).record_count(), 0);
}

TEST_F(GraphData, NullValuesReadZero) {
  insert("GraphData", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(int16_t{1})}});
  // Values other than the expected ones, so that the zero and kFalse below must come from the
  // load.
  engine().GraphSeries.VBAOpenCap[1] = 9;
  engine().GraphSeries.ConSol = kTrue;
  Load_GraphData_Table(state(), 1, 0);
  EXPECT_EQ(engine().GraphSeries.VBAOpenCap[1], 0);
  EXPECT_EQ(engine().GraphSeries.ConSol, kFalse);
  EXPECT_EQ(engine().GraphSeries.EcnV_Label, "Ecn.V");
}

TEST_F(GraphData, LoadFailureRaisesNamingTheTable) {
  company().CurrDB = dir_.file("missing.mdb");
  try {
    Load_GraphData_Table(state(), 1, 0);
    // Without this the test would pass when nothing is raised.
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_NE(std::string(e.what()).find("GraphData"), std::string::npos);
  }
}

}  // namespace
}  // namespace qv
