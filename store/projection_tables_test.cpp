/*
 * Checks that projection settings survive in a working database: one settings row per company and
 * subsidiary in Projection_Table, plus one row per period in Specific_Projection_Table when the
 * projection is made period by period. Most tests fill the settings in memory, save them, wipe and
 * reload them through reopen(), and compare; others insert rows directly to load states of their
 * own making. The fixture begins with five actual periods, because loading takes default dates,
 * the default WACC and the total period count from them. The last tests check that a save changes
 * both tables or neither.
 */
#include "projection_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "database.h"
#include "dimension_arrays.h"
#include "shared_connections.h"
#include "statement_table_test_support.h"
#include "test_errors.h"
#include "valuation_table.h"

namespace qv {
namespace {

using testing::error_of;

constexpr const char* kCountReset =
    "The stored number of projected periods does not fit this company. The projection has been reset to none.";

class ProjectionStore : public testing::WorkingDbTest {
 protected:
  ProjectionStore() { with_periods(5); }

  // NumYrs is set first, the arrays are dimensioned next and the cells are written last. With n =
  // 5 the headings run from "Dec - 2001" to "Dec - 2005".
  void with_periods(int16_t n) {
    company().NumYrs = n;
    Dimension_Arrays(state(), test_writes(state()));
    for (int p = 1; p <= n; ++p) writable(engine().StatPLArr)(1, p) = Cell("Dec - " + std::to_string(2000 + p));
    // Row 14 is filled for the last actual period alone, so a load that returns 11.5 as the
    // default WACC must have read that period.
    engine().ValuationArr(14, n) = Cell(11.5f);
  }

  Projection_Settings& ps() { return engine().ProjectionSettings; }

  // Reopening: the settings reset as the opening of a company does, then loaded.
  void reopen(int32_t scode = 0) {
    // Without this reset the values still in memory from before the save would satisfy the
    // comparisons even if the load read nothing.
    Set_Projection_Defaults(state());
    Load_Projection_Details(state(), 1, scode);
  }

  void insert_period(int32_t ccode, int32_t scode, const std::string& year_num, float wacc, double shares = 0) {
    // YearNum is text and holds the number of the projected period, such as "3", not a date
    // heading. On loading, WACC becomes item 12 and NumShares item 11 of SpecificProjArr.
    insert("Specific_Projection_Table", {{"CCode", Cell(ccode)},
                                         {"SCode", Cell(scode)},
                                         {"YearNum", Cell(year_num)},
                                         {"WACC", Cell(wacc)},
                                         {"NumShares", Cell(shares)}});
  }

  // The YearNum texts of the company's period rows, as stored.
  std::vector<std::string> stored_periods(int32_t ccode = 1, int32_t scode = 0) {
    std::vector<std::string> out;
    for (RecordSet r = rows("Specific_Projection_Table", ccode, scode); !r.eof(); r.move_next())
      out.push_back(r.field("YearNum").text());
    return out;
  }

  // A period-by-period projection of n periods, item 12 := 10 + k and item 11
  // := 1000 k in period k.
  void specific_projection(int16_t n) {
    // Method 2 is what makes a save write period rows. Only periods 1 to n are filled: n = 0 sets
    // the count to zero and leaves the cells of an earlier call in place.
    ps().ProjectionMethod = 2;
    ps().numprojyears = n;
    for (int k = 1; k <= n; ++k) {
      ps().SpecificProjArr(12, k) = Cell(static_cast<float>(10 + k));
      ps().SpecificProjArr(11, k) = Cell(1000.0 * k);
    }
  }
};

// With no stored row the dates come from the first and last headings, and the total is 5 actual +
// 0 projected = 5 periods. A company never saved is normal, so no message may appear.
TEST_F(ProjectionStore, NeverSavedRunsFromFirstToLastPeriod) {
  Load_Projection_Details(state(), 1, 0);
  EXPECT_EQ(ps().StartYear, Cell("Dec - 2001"));
  EXPECT_EQ(ps().EndYear, Cell("Dec - 2005"));
  Projection_Settings defaults;
  EXPECT_EQ(ps().ValuationMethod, defaults.ValuationMethod);
  EXPECT_EQ(ps().ProjectionMethod, defaults.ProjectionMethod);
  EXPECT_EQ(ps().numprojyears, 0);
  EXPECT_EQ(engine().NumValPeriods, 5);
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ProjectionStore, EverySettingSurvivesSaveAndReopenButTheReportType) {
  Projection_Settings& p = ps();
  p.StartYear = Cell("Dec - 2002");
  p.EndYear = Cell("Dec - 2005");
  p.ValuationMethod = 2;
  p.EndValueMethod = 4;
  p.ProjectData = 2;
  p.numprojyears = 3;
  p.Nopat = 7.25;
  // One third has no exact binary form, so it compares equal afterwards only if the full double
  // precision was stored.
  p.Capital = 1.0 / 3;
  p.VBANomSWC = 123456.5;
  p.StatNomSWC = -99.75;
  p.VBACurrRealEndVal = 1e9;
  p.StatCurrRealEndVal = 0.125;
  p.ReportType = 3;
  p.OverwriteDefaultWACC = kTrue;
  p.NominatedWacc = 9.1f;
  p.GrowthRate = 2.3f;
  // A copy is needed because p refers to the live settings, which reopen() overwrites.
  const Projection_Settings saved = p;
  Save_Projection_Details(state(), 1, 0);

  reopen();
  EXPECT_EQ(p.StartYear, saved.StartYear);
  EXPECT_EQ(p.EndYear, saved.EndYear);
  EXPECT_EQ(p.ValuationMethod, 2);
  EXPECT_EQ(p.EndValueMethod, 4);
  EXPECT_EQ(p.ProjectData, 2);
  // The test never set this one, so 1 is the default making the same round trip.
  EXPECT_EQ(p.ProjectionMethod, 1);
  EXPECT_EQ(p.numprojyears, 3);
  EXPECT_EQ(p.Nopat, saved.Nopat);
  EXPECT_EQ(p.Capital, saved.Capital);
  EXPECT_EQ(p.VBANomSWC, saved.VBANomSWC);
  EXPECT_EQ(p.StatNomSWC, saved.StatNomSWC);
  EXPECT_EQ(p.VBACurrRealEndVal, saved.VBACurrRealEndVal);
  EXPECT_EQ(p.StatCurrRealEndVal, saved.StatCurrRealEndVal);
  EXPECT_EQ(p.ReportType, 1);
  EXPECT_EQ(p.OverwriteDefaultWACC, kTrue);
  EXPECT_EQ(p.NominatedWacc, 9.1f);
  EXPECT_EQ(p.GrowthRate, 2.3f);
  // 5 actual periods + 3 projected ones.
  EXPECT_EQ(engine().NumValPeriods, 8);

  // Saving again edits the one row.
  p.ValuationMethod = 1;
  Save_Projection_Details(state(), 1, 0);
  RecordSet r = rows("Projection_Table", 1, 0);
  EXPECT_EQ(r.record_count(), 1);
  EXPECT_EQ(r.field("ValuationMethod").number(), 1);
}

// The reset date is a numeric zero in memory but comes back from the table as text. Once a row
// exists, that text is kept on loading and is not replaced by the first heading, unlike for a
// company never saved.
TEST_F(ProjectionStore, ResetStartDateIsStoredAsTheText0) {
  Save_Projection_Details(state(), 1, 0);
  RecordSet r = rows("Projection_Table", 1, 0);
  ASSERT_EQ(r.record_count(), 1);
  EXPECT_EQ(r.field("StartYear"), Cell("0"));
  EXPECT_EQ(r.field("EndYear"), Cell("0"));
  reopen();
  EXPECT_EQ(ps().StartYear, Cell("0"));
}

// Both saves use company 1 and differ in SCode alone, so a query that left SCode out would mix
// them. The company's own projection is constant and writes no period rows; the subsidiary's four
// belong to SCode 7.
TEST_F(ProjectionStore, SubsidiaryRowsAreKeptApartFromTheCompany) {
  ps().numprojyears = 2;
  Save_Projection_Details(state(), 1, 0);
  ps().numprojyears = 4;
  specific_projection(4);
  Save_Projection_Details(state(), 1, 7);
  reopen(0);
  EXPECT_EQ(ps().numprojyears, 2);
  EXPECT_EQ(ps().ProjectionMethod, 1);
  reopen(7);
  EXPECT_EQ(ps().numprojyears, 4);
  EXPECT_EQ(ps().SpecificProjArr(12, 4), Cell(14.0f));
  EXPECT_TRUE(stored_periods(1, 0).empty());
  EXPECT_EQ(stored_periods(1, 7), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// The settings row promises three periods but company 1 has no period rows, so item 12 is filled
// with the last actual WACC for periods 1 to 20, not just 1 to 3. Period 21 stays at numeric zero.
TEST_F(ProjectionStore, PeriodByPeriodWithoutRowsTakesTheLastActualWACC) {
  insert("Projection_Table", {{"CCode", Cell(int32_t{1})},
                              {"SCode", Cell(int32_t{0})},
                              {"ProjectionMethod", Cell(int32_t{2})},
                              {"NumProjYears", Cell(int32_t{3})}});
  insert_period(2, 0, "1", 99.0f);  // another company's row
  // A marker in another item: it must survive, which shows that the default fill touches item 12
  // only.
  ps().SpecificProjArr(1, 2) = Cell(4.0f);
  Load_Projection_Details(state(), 1, 0);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(ps().SpecificProjArr(12, k), Cell(11.5f)) << k;
  EXPECT_EQ(ps().SpecificProjArr(12, 21), Cell(int16_t{0}));
  EXPECT_EQ(ps().SpecificProjArr(1, 2), Cell(4.0f));
  EXPECT_EQ(engine().NumValPeriods, 8);
}

// WACC 20 + k and share count k identify the row each period came from. Sorted as text, "10" would
// follow "1" and period 2 would receive 30 instead of 22.
TEST_F(ProjectionStore, PeriodsLoadInTheOrderOfTheirNumber) {
  insert("Projection_Table", {{"CCode", Cell(int32_t{1})},
                              {"SCode", Cell(int32_t{0})},
                              {"ProjectionMethod", Cell(int32_t{2})},
                              {"NumProjYears", Cell(int32_t{12})}});
  // Stored out of order, and as text "10" sorts before "2".
  for (int k : {10, 2, 12, 1, 11, 3, 4, 5, 6, 7, 8, 9}) insert_period(1, 0, std::to_string(k), 20.0f + k, k);
  Load_Projection_Details(state(), 1, 0);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(ps().SpecificProjArr(12, k), Cell(20.0f + k)) << k;
    EXPECT_EQ(ps().SpecificProjArr(11, k), Cell(static_cast<double>(k))) << k;
  }
  EXPECT_EQ(ps().SpecificProjArr(12, 13), Cell(int16_t{0}));
}

// The stored count decides how many rows are taken: with a count of 2, periods 1 and 2 load 31 and
// 32, and period 3 keeps its numeric zero although a row for it exists.
TEST_F(ProjectionStore, RowsBeyondTheProjectedPeriodsAreIgnored) {
  insert("Projection_Table", {{"CCode", Cell(int32_t{1})},
                              {"SCode", Cell(int32_t{0})},
                              {"ProjectionMethod", Cell(int32_t{2})},
                              {"NumProjYears", Cell(int32_t{2})}});
  for (int k = 1; k <= 4; ++k) insert_period(1, 0, std::to_string(k), 30.0f + k);
  Load_Projection_Details(state(), 1, 0);
  EXPECT_EQ(ps().SpecificProjArr(12, 2), Cell(32.0f));
  EXPECT_EQ(ps().SpecificProjArr(12, 3), Cell(int16_t{0}));
}

// Successive saves work on the same rows: five shrink to three, grow to six, are left alone by a
// constant projection and finally disappear. The initial WACC of 1 must give way to 11, 12 and 13,
// so rows that remain are rewritten as well.
TEST_F(ProjectionStore, SavedPeriodsReplaceTheStoredRows) {
  for (int k = 1; k <= 5; ++k) insert_period(1, 0, std::to_string(k), 1.0f);
  specific_projection(3);
  Save_Projection_Details(state(), 1, 0);
  EXPECT_EQ(stored_periods(), (std::vector<std::string>{"1", "2", "3"}));
  reopen();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ps().SpecificProjArr(12, k), Cell(10.0f + k)) << k;

  specific_projection(6);  // more periods than rows: rows added
  Save_Projection_Details(state(), 1, 0);
  EXPECT_EQ(stored_periods(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

  // A constant projection leaves the period rows alone.
  ps().ProjectionMethod = 1;
  ps().numprojyears = 1;
  Save_Projection_Details(state(), 1, 0);
  EXPECT_EQ(stored_periods().size(), 6u);

  // No projected periods by period: every row of the company goes.
  insert_period(1, 3, "1", 1.0f);
  specific_projection(0);
  Save_Projection_Details(state(), 1, 0);
  EXPECT_TRUE(stored_periods().empty());
  EXPECT_EQ(stored_periods(1, 3).size(), 1u);
}

// A count is refused when it is too large for the actual periods (25 on 5, 20 on 30) or negative.
// The load then goes on with no projected periods, so the total falls back to NumYrs, and the
// analyst is told once.
TEST_F(ProjectionStore, StoredCountThatDoesNotFitIsResetAndSaid) {
  struct Case {
    int16_t NumYrs;
    int32_t stored;
  };
  for (const Case& c : {Case{5, 25}, Case{5, -1}, Case{30, 20}}) {
    SCOPED_TRACE(c.stored);
    {
      // Each pass inserts its own settings row, so the previous one has to go first. The block
      // closes this connection before the insert.
      Database db = Database::open(path());
      db.execute("DELETE FROM Projection_Table");
    }
    insert("Projection_Table", {{"CCode", Cell(int32_t{1})},
                                {"SCode", Cell(int32_t{0})},
                                {"ProjectionMethod", Cell(int32_t{2})},
                                {"NumProjYears", Cell(c.stored)}});
    insert_period(1, 0, "1", 5.0f);
    with_periods(c.NumYrs);
    // Cleared so that the count of one message below belongs to this load alone.
    prompter_.messages.clear();
    reopen();
    EXPECT_EQ(ps().numprojyears, 0);
    EXPECT_EQ(engine().NumValPeriods, c.NumYrs);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, kCountReset);
    EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Information);
  }
}

// With NumYrs at 0 the load must return before it opens the database: CurrDB names a missing file,
// so an attempt would fail. The 7 is a marker showing that the period total is not recomputed
// either.
TEST_F(ProjectionStore, NoActualPeriodsLoadsNothing) {
  company().NumYrs = 0;
  company().CurrDB = dir_.file("missing.mdb");
  engine().NumValPeriods = 7;
  Load_Projection_Details(state(), 1, 0);
  EXPECT_EQ(ps().StartYear, Cell(int16_t{0}));
  EXPECT_EQ(engine().NumValPeriods, 7);
}

// Saving four periods over two needs new rows for 3 and 4, and the trigger refuses the third.
// RAISE(ABORT) undoes just the refused statement, so earlier changes of the same save vanish only
// if the save rolls back its whole transaction. Afterwards the method is still 1 and period 1
// still holds 11, not 50.
TEST_F(ProjectionStore, AFailedSaveKeepsBothTablesAsTheyWere) {
  specific_projection(2);
  ps().ValuationMethod = 1;
  Save_Projection_Details(state(), 1, 0);
  {
    Database db = Database::open(path());
    db.execute(
        "CREATE TRIGGER refuse_third BEFORE INSERT ON Specific_Projection_Table WHEN NEW.YearNum = '3' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  specific_projection(4);
  ps().ValuationMethod = 2;
  ps().SpecificProjArr(12, 1) = Cell(50.0f);
  EXPECT_EQ(error_of([&] { Save_Projection_Details(state(), 1, 0); }), kEngine);

  EXPECT_EQ(rows("Projection_Table", 1, 0).field("ValuationMethod").number(), 1);
  EXPECT_EQ(stored_periods(), (std::vector<std::string>{"1", "2"}));
  reopen();
  EXPECT_EQ(ps().SpecificProjArr(12, 1), Cell(11.0f));
}

// When a transaction is already open on the shared connection, the save must work inside it and
// not commit by itself. Leaving the first block without commit() therefore undoes both tables,
// while the second block keeps them.
TEST_F(ProjectionStore, JoinsTheTransactionOfACompanySave) {
  specific_projection(2);
  {
    // Declared before the transaction, so it is destroyed after it and the rollback still has its
    // connection.
    SharedConnection shared(path());
    Transaction company_save(shared.database());
    Save_Projection_Details(state(), 1, 0);
    // not committed: the whole save is undone
  }
  EXPECT_EQ(rows("Projection_Table", 1, 0).record_count(), 0);
  EXPECT_TRUE(stored_periods().empty());
  {
    SharedConnection shared(path());
    Transaction company_save(shared.database());
    Save_Projection_Details(state(), 1, 0);
    company_save.commit();
  }
  EXPECT_EQ(stored_periods(), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace qv
