/*
 * Runs the capitalisation loaders and savers against a real working database and checks both the
 * rows left in the tables and the values read back into the engine. Tests fill the engine's
 * records or insert rows directly, then call save() or reload(). dump() and column() look at the
 * tables through a connection of their own, so expectations do not depend on the loaders under
 * test. reload() resets the records first, because items and assets without rows keep whatever
 * they held. Failure tests provoke a refused insert, an impossible TOS or a renamed column and
 * check rollback, message code and error text.
 */
#include "capitalisation_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_format.h"
#include "open_company_fixture.h"
#include "shared_connections.h"
#include "test_errors.h"
#include "text_case.h"

namespace qv {
namespace {

using testing::error_of;

// The company code that the tests save, load and insert under; column() filters on it, while
// dump() reads the rows of every code.
constexpr int32_t kCom = 3;

class Capitalisation : public testing::OpenCompanyTest {
 protected:
  // Three periods are open unless a test changes NumYrs, so a plain save leaves 3 rows for each
  // expenditure item and 15 asset rows.
  Capitalisation() { open_company("US", 3); }

  CapExp_Record& rd() { return engine().CapExp_RESDEV; }
  Asset_Record& asset(int n) { return engine().Asset_Recs[n]; }

  // Every row of the table, each as the texts of its fields, in stored order.
  std::vector<std::vector<std::string>> dump(const std::string& table) {
    // The database object is declared before the record set that reads through it, so it is
    // destroyed after it. Ordering by rowid makes two dumps comparable with ==, which the rollback
    // test relies on.
    Database db = Database::open(path());
    std::vector<std::vector<std::string>> out;
    for (RecordSet r = db.snapshot("SELECT * FROM " + table + " ORDER BY rowid"); !r.eof(); r.move_next()) {
      std::vector<std::string> row;
      for (const std::string& f : r.field_names()) row.push_back(cell_text(r.field(f)));
      out.push_back(row);
    }
    return out;
  }

  // A field of the company's rows of a table (a WHERE tail may narrow them), in order.
  std::vector<std::string> column(const std::string& table, const std::string& field, const std::string& tail = "",
                                  const std::string& order = "rowid") {
    // Only the company code is bound. The tail, the table and the order are joined into the SQL as
    // text, so a tail must start with "And" and double the apostrophes within its names, as in
    // 'O''NEIL'.
    Database db = Database::open(path());
    std::vector<std::string> out;
    for (RecordSet r = db.snapshot("SELECT * FROM " + table + " WHERE CCode = ? " + tail + " ORDER BY " + order,
                                   {Cell(kCom)});
         !r.eof(); r.move_next())
      out.push_back(cell_text(r.field(field)));
    return out;
  }

  // Puts the expenditure and asset records back to their reset values ("NONE", "FC", "ASSET n",
  // TOS 0), so that a value found after a load can't be left over from the test's own setup.
  void reset_records() {
    Clear_Capital_Details(state());
    Initialise_Asset_Records(state());
  }

  void save() { Save_Capitalisation_Tables(state(), kCom, 0); }
  void reload() {
    reset_records();
    Load_Capitalisation_Tables(state(), kCom, 0);
  }

  // Builds a history entry whose whole-number fields differ by their offset from the seed, so a
  // column stored in the wrong member shows up: seed 4 gives Years_Left 5 and VBA_count 12.
  // Amounts and rates need at most two decimals and MnthRem one, so the rounding on load leaves
  // them unchanged.
  History_Entry entry(int16_t seed) {
    History_Entry h;
    h.Start_Yr = seed;
    h.Original_Val = 1000 * seed;
    h.Amount_Amort = 12.5 * seed;
    h.Open_WrittenDown = 7.25 * seed;
    h.Years_Left = static_cast<int16_t>(seed + 1);
    h.Years_To_Dep = static_cast<int16_t>(seed + 2);
    h.Mnth = static_cast<int16_t>(seed + 3);
    h.MnthRem = 0.5f;
    h.Percent_Dep = 12.5f;
    h.Method = "DIM";
    h.count = static_cast<int16_t>(seed + 4);
    h.VBA_Start_Yr = static_cast<int16_t>(seed + 5);
    h.VBA_Amount_Amort = 3.75 * seed;
    h.VBA_Open_WrittenDown = 8.5 * seed;
    h.VBA_Years_Left = static_cast<int16_t>(seed + 6);
    h.VBA_Years_To_Dep = static_cast<int16_t>(seed + 7);
    h.VBA_Percent = 15.25f;
    h.VBA_count = static_cast<int16_t>(seed + 8);
    return h;
  }

  // An entry of an expenditure history: the fields up to count.
  History_Entry item_entry(int16_t seed) {
    // The VBA members stay at their defaults because History_Table keeps no columns for them; with
    // them filled in, the comparison of whole histories after a reload would fail.
    History_Entry full = entry(seed), h;
    h.Start_Yr = full.Start_Yr;
    h.Original_Val = full.Original_Val;
    h.Amount_Amort = full.Amount_Amort;
    h.Open_WrittenDown = full.Open_WrittenDown;
    h.Years_Left = full.Years_Left;
    h.Years_To_Dep = full.Years_To_Dep;
    h.Mnth = full.Mnth;
    h.MnthRem = full.MnthRem;
    h.Percent_Dep = full.Percent_Dep;
    h.Method = full.Method;
    h.count = full.count;
    return h;
  }
};

// Method "NONE" does not suppress the period rows: each item and each asset gets periods 1 to 3
// with its reset texts in every row. History rows depend on TOS alone, which is 0 here, so both
// history tables stay empty.
TEST_F(Capitalisation, ACompanyCapitalisingNothingStillWritesEveryPeriodRow) {
  save();
  EXPECT_EQ(company().ErrorFlag, kFalse);
  for (const char* item : {"RESDEV", "CAPEXP", "FUREXP"}) {
    const std::string tail = "And ItemName = '" + std::string(item) + "'";
    EXPECT_EQ(column("WO_CapExpense", "PeriodNum", tail), (std::vector<std::string>{"1", "2", "3"})) << item;
    EXPECT_EQ(column("WO_CapExpense", "Method", tail), std::vector<std::string>(3, "NONE"));
    EXPECT_EQ(column("WO_CapExpense", "Allocation", tail), std::vector<std::string>(3, "FC"));
    EXPECT_EQ(column("WO_CapExpense", "WO_CapExp", tail), std::vector<std::string>(3, "0"));
  }
  EXPECT_EQ(column("WO_CapExpense", "YearNum", "And ItemName = 'CAPEXP'"),
            (std::vector<std::string>{"Jun - 2001", "Jun - 2002", "Jun - 2003"}));
  for (int n = 1; n <= 5; ++n) {
    const std::string tail = "And AssetNum = " + std::to_string(n);
    EXPECT_EQ(column("WO_Capital", "PeriodNum", tail), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column("WO_Capital", "ItemName", tail), std::vector<std::string>(3, "ASSET " + std::to_string(n)));
    EXPECT_EQ(column("WO_Capital", "Method", tail), std::vector<std::string>(3, "NONE"));
    EXPECT_EQ(column("WO_Capital", "Allocation", tail), std::vector<std::string>(3, "FC"));
  }
  EXPECT_TRUE(dump("History_Table").empty());
  EXPECT_TRUE(dump("WO_History_Table").empty());

  // And it loads back as the reset left it.
  const EngineState before = engine();
  reload();
  for (int n = 1; n <= 5; ++n) {
    const Asset_Record &a = asset(n), &b = before.Asset_Recs[n];
    EXPECT_EQ(a.ItemName, b.ItemName);
    EXPECT_EQ(a.Method, b.Method);
    EXPECT_EQ(a.Allocation, b.Allocation);
    EXPECT_EQ(a.Cap_WO, b.Cap_WO);
    EXPECT_EQ(a.History, b.History);
  }
  EXPECT_EQ(engine().CapExp_FUREXP.Method, "NONE");
  EXPECT_EQ(engine().CapExp_FUREXP.History, before.CapExp_FUREXP.History);
}

TEST_F(Capitalisation, EveryStoredFieldComesBackForEveryMethod) {
  // A straight-line item with its allocation, rate, mark and history, and a
  // straight-line asset with its name and grid rows, reload as they were.
  for (int p = 1; p <= 3; ++p) {
    // Period 3 gets WO_Month 3 + 6 = 9 and VBA_Amort 1.25 * 3 = 3.75, the two figures looked for
    // in Cap_Arr after the reload.
    rd().WO_CapExp[p] = 100 * p;
    rd().WO_Month[p] = static_cast<int16_t>(p + 6);
    rd().VBA_Amort[p] = 1.25 * p;
    rd().Years_To_Dep[p] = static_cast<int16_t>(p + 1);
    asset(2).Cap_WO[p] = 50 * p;
    asset(2).Cap_DepWB[p] = 2.5 * p;
    asset(2).VBA_Dep[p] = 3.75 * p;
    asset(2).Stat_Years_To_Dep[p] = static_cast<int16_t>(p);
    asset(2).VBA_Years_To_Dep[p] = static_cast<int16_t>(p + 10);
  }
  rd().Method = "SL";
  rd().Allocation = "FCOS";
  rd().Percent_Dep = 7.5f;
  rd().TOS = 2;
  rd().RollOver = kTrue;
  rd().History[1] = item_entry(1);
  rd().History[2] = item_entry(2);
  Asset_Record& a = asset(2);
  a.Method = "SL";
  a.Allocation = "FCOS";
  a.Stat_Percent_Dep = 10.25f;
  a.VBA_Percent_Dep = 20.5f;
  a.ItemName = "Plant";
  a.TOS = 2;
  a.RollOver = kTrue;
  a.History[1] = entry(3);
  a.History[2] = entry(4);
  // Copied before the save and reload, so the item's reloaded fields are compared with values the
  // loader can't have touched.
  const CapExp_Record saved_item = rd();
  save();
  ASSERT_EQ(company().ErrorFlag, kFalse);
  reload();

  EXPECT_EQ(rd().History, saved_item.History);
  EXPECT_EQ(rd().Allocation, "FCOS");
  EXPECT_EQ(rd().Percent_Dep, 7.5f);
  EXPECT_EQ(rd().TOS, 2);
  EXPECT_EQ(rd().RollOver, kTrue);
  EXPECT_EQ(rd().VBA_Amort, saved_item.VBA_Amort);
  EXPECT_EQ(rd().Years_To_Dep, saved_item.Years_To_Dep);
  // RESDEV has base row 2 in Cap_Arr: WO_Month goes to row 2 and VBA_Amort to row 2 + 2 = 4, with
  // the period as the column.
  EXPECT_EQ(engine().Cap_Arr(2, 3), Cell(int16_t{9}));
  EXPECT_EQ(engine().Cap_Arr(4, 3), Cell(3.75));

  const Asset_Record& b = asset(2);
  EXPECT_EQ(b.Method, "SL");
  EXPECT_EQ(b.Allocation, "FCOS");
  EXPECT_EQ(b.Stat_Percent_Dep, 10.25f);
  EXPECT_EQ(b.VBA_Percent_Dep, 20.5f);
  EXPECT_EQ(b.ItemName, "PLANT");  // stored in capitals
  EXPECT_EQ(b.TOS, 2);
  EXPECT_EQ(b.RollOver, kTrue);
  EXPECT_EQ(b.Cap_WO, a.Cap_WO);
  EXPECT_EQ(b.VBA_Years_To_Dep, a.VBA_Years_To_Dep);
  // An asset's history keeps everything but the four month fields.
  for (int k = 1; k <= 2; ++k) {
    History_Entry want = a.History[k];
    want.Mnth = 0;
    want.MnthRem = 0;
    EXPECT_EQ(b.History[k], want) << "entry " << k;
  }
  EXPECT_EQ(b.History[2].VBA_count, 12);
  // The report grid rows and captions of asset 2 (rows 5-7).
  EXPECT_EQ(engine().Cap_WO_Arr(5, 2), Cell(int32_t{100}));
  EXPECT_EQ(engine().Cap_WO_Arr(6, 2), Cell(5.0));
  EXPECT_EQ(engine().Cap_WO_Arr(7, 2), Cell(7.5));
  EXPECT_EQ(engine().Cap_WO_Labels(5), "PLANT");
  EXPECT_EQ(engine().Cap_WO_Labels(6), "Depreciation W/B of PLANT");
  EXPECT_EQ(engine().Cap_WO_Labels(7), "VBA Depreciation of PLANT");
  EXPECT_EQ(column("WO_Capital", "AssetNum", "And ItemName = 'PLANT'"), std::vector<std::string>(3, "2"));
}

TEST_F(Capitalisation, RowsLoadByPositionAndSaveRenumbered) {
  // The rows go in unsorted, with gaps, and under a lower-case item name. Loading sorts them by
  // PeriodNum and then counts positions: 2, 5, 9 become periods 1, 2, 3 with the amounts 20, 50,
  // 90.
  for (int16_t period : {9, 2, 5})
    insert("WO_CapExpense", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(period)},
                             {"ItemName", Cell("capexp")}, {"WO_CapExp", Cell(int32_t{period * 10})},
                             {"Method", Cell("DIM")}});
  reload();
  const CapExp_Record& c = engine().CapExp_CAPEXP;
  EXPECT_EQ(c.Method, "DIM");
  EXPECT_EQ(c.WO_CapExp[1], 20);
  EXPECT_EQ(c.WO_CapExp[2], 50);
  EXPECT_EQ(c.WO_CapExp[3], 90);
  EXPECT_EQ(c.Allocation, "FC");  // no value stored: the reset value
  save();
  // Sorted by PeriodNum because rewritten rows keep their place in the table, and the row that is
  // now period 3 was inserted first.
  EXPECT_EQ(column("WO_CapExpense", "PeriodNum", "And ItemName = 'CAPEXP'", "PeriodNum"),
            (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(column("WO_CapExpense", "WO_CapExp", "And ItemName = 'CAPEXP'", "PeriodNum"),
            (std::vector<std::string>{"20", "50", "90"}));
}

TEST_F(Capitalisation, OnlyTheFirstFortyFourRowsLoad) {
  // Two rows more than the 44 periods a record holds. Rows 45 and 46 must be passed over without a
  // subscript error, and the last one loaded also reaches column 44 of asset 1's first grid row.
  for (int16_t period = 1; period <= 46; ++period)
    insert("WO_Capital", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(period)},
                          {"AssetNum", Cell(int16_t{1})}, {"Cap_WO", Cell(int32_t{period})}, {"Method", Cell("DIM")}});
  reload();
  EXPECT_EQ(asset(1).Cap_WO[44], 44);
  EXPECT_EQ(engine().Cap_WO_Arr(1, 44), Cell(int32_t{44}));
}

// The two tables treat surplus periods differently. Going from 7 periods to 5 deletes rows 6 and 7
// of each expenditure item, while all 7 rows of each asset remain and are rewritten from the
// record.
TEST_F(Capitalisation, FewerPeriodsDeleteItemRowsButKeepAssetRows) {
  company().NumYrs = 7;
  for (int p = 1; p <= 7; ++p) asset(4).Cap_WO[p] = p;
  save();
  company().NumYrs = 5;
  asset(4).Cap_WO[7] = 700;  // rows beyond the periods are refreshed from the record
  save();
  for (const char* item : {"RESDEV", "CAPEXP", "FUREXP"})
    EXPECT_EQ(column("WO_CapExpense", "PeriodNum", "And ItemName = '" + std::string(item) + "'").size(), 5u);
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(column("WO_Capital", "PeriodNum", "And AssetNum = " + std::to_string(n)).size(), 7u);
  // The last row in stored order is period 7, which lies beyond NumYrs 5, yet it carries the new
  // 700 instead of the earlier 7.
  EXPECT_EQ(column("WO_Capital", "Cap_WO", "And AssetNum = 4").back(), "700");
}

// The number of history rows follows TOS in both directions. Lowering it from 3 to 2 drops the
// third row and rewrites the others, so the changed start year 22 is stored; TOS 0 removes the
// last rows.
TEST_F(Capitalisation, HistoriesShrinkToTheirTopEntry) {
  rd().TOS = 3;
  asset(1).TOS = 3;
  for (int16_t k = 1; k <= 3; ++k) {
    rd().History[k] = entry(k);
    asset(1).History[k] = entry(k);
  }
  save();
  ASSERT_EQ(column("History_Table", "Start_Yr").size(), 3u);
  rd().TOS = 2;
  asset(1).TOS = 2;
  rd().History[2].Start_Yr = 22;
  save();
  EXPECT_EQ(column("History_Table", "Start_Yr"), (std::vector<std::string>{"1", "22"}));
  // Start_Yr is stored as Stat_Start_Yr in the assets' history table, although both tables are
  // filled from the same member.
  EXPECT_EQ(column("WO_History_Table", "Stat_Start_Yr"), (std::vector<std::string>{"1", "2"}));
  rd().TOS = 0;
  asset(1).TOS = 0;
  save();
  EXPECT_TRUE(dump("History_Table").empty());
  EXPECT_TRUE(dump("WO_History_Table").empty());
}

TEST_F(Capitalisation, LoadRounding) {
  // Method "DIM" matters here: VBA_Amort is rounded for it, 12.3456 becoming 12.35, whereas "SL"
  // takes the stored value as it is.
  insert("WO_CapExpense", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(int16_t{1})},
                           {"ItemName", Cell("RESDEV")}, {"Method", Cell("DIM")}, {"VBA_Amort", Cell(12.3456)},
                           {"Percent_Dep", Cell(2.675f)}, {"TOS", Cell(int16_t{1})}});
  insert("History_Table", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell("RESDEV")},
                           {"Amount_Amort", Cell(1.005)}, {"MnthRem", Cell(0.26f)}, {"Percent_Dep", Cell(9.999f)}});
  reload();
  EXPECT_DOUBLE_EQ(rd().VBA_Amort[1], 12.35);
  EXPECT_EQ(engine().Cap_Arr(4, 1), Cell(12.35));
  // Widened to a double, 2.675f is about 2.67499995 and would round to 2.67. Rounding the decimals
  // the single shows, 2.675, gives 2.68.
  EXPECT_EQ(rd().Percent_Dep, 2.68f);  // a single by the decimals it shows
  EXPECT_EQ(rd().History[1].MnthRem, 0.3f);
  EXPECT_EQ(rd().History[1].Percent_Dep, 10.0f);
  EXPECT_EQ(rd().History[1].Method, "NONE");  // no value stored
  // A straight-line item's amortisation comes back as stored.
  Database::open(path()).execute("UPDATE WO_CapExpense SET Method = 'sl'");
  reload();
  EXPECT_DOUBLE_EQ(rd().VBA_Amort[1], 12.3456);
  EXPECT_EQ(engine().Cap_Arr(4, 1), Cell(12.35));
}

TEST_F(Capitalisation, AHistoryFailureRollsEverythingBack) {
  rd().TOS = 1;
  rd().History[1] = entry(1);
  asset(3).TOS = 1;
  asset(3).History[1] = entry(5);
  save();
  ASSERT_EQ(company().ErrorFlag, kFalse);
  // Taken after a successful save, so a rollback has existing rows to restore in all four tables
  // and not just additions to drop.
  const auto expenses = dump("WO_CapExpense"), history = dump("History_Table"), capital = dump("WO_Capital"),
             asset_history = dump("WO_History_Table");

  // A fourth period means that RESDEV's new WO_CapExpense row is written before its history insert
  // is refused. The rollback therefore has completed work to undo.
  company().NumYrs = 4;
  rd().TOS = 2;  // the history row to add fails
  rd().History[2] = entry(2);
  asset(3).ItemName = "Crane";
  refuse("History_Table", "INSERT");
  save();
  EXPECT_EQ(company().ErrorFlag, kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("Error [44]"), std::string::npos);
  // The list covers both saves of this test, so it also shows that the successful one did not hide
  // the progress bar.
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"Hide_Progress_Bar"});
  EXPECT_EQ(dump("WO_CapExpense"), expenses);
  EXPECT_EQ(dump("History_Table"), history);
  EXPECT_EQ(dump("WO_Capital"), capital);
  EXPECT_EQ(dump("WO_History_Table"), asset_history);
}

TEST_F(Capitalisation, AnAssetFailureIsReportedAsTheAssetUpdate) {
  // The three expenditure items are written first and succeed; the first asset row to be added
  // then fails. The user sees a single message, with code 45, so the enclosing save does not
  // report the same failure again as 44.
  refuse("WO_Capital", "INSERT");
  save();
  EXPECT_EQ(company().ErrorFlag, kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("Error [45]"), std::string::npos);
  EXPECT_TRUE(dump("WO_CapExpense").empty());  // the items are rolled back with the assets

  // On its own the asset saver reports the same and leaves ErrorFlag to its caller otherwise.
  prompter_.messages.clear();
  Save_WO_Capital_Table(state(), kCom, 0);
  EXPECT_EQ(prompter_.messages.size(), 1u);
  Database::open(path()).execute("DROP TRIGGER refuse_INSERT_WO_Capital");
  // With the trigger gone the asset saver succeeds. The flag set beforehand neither stops it, as 5
  // assets times 3 periods give 15 rows, nor is it cleared by it.
  company().ErrorFlag = kTrue;
  Save_WO_Capital_Table(state(), kCom, 0);
  EXPECT_EQ(company().ErrorFlag, kTrue);
  EXPECT_EQ(column("WO_Capital", "PeriodNum").size(), 15u);
}

TEST_F(Capitalisation, InsideACompanySaveItIsPartOfTheSavesTransaction) {
  // Holding the shared connection makes the save nest inside company_save as a savepoint instead
  // of committing by itself. The rows can be counted before any commit because column() reaches
  // the same connection.
  SharedConnection shared(path());
  {
    Transaction company_save(shared.database());
    save();
    EXPECT_EQ(company().ErrorFlag, kFalse);
    // The save has finished its own part at this point, but nothing is permanent: company_save
    // leaves its scope without a commit, which takes back the items and the assets together.
    EXPECT_EQ(column("WO_Capital", "PeriodNum").size(), 15u);
  }  // the company save is abandoned
  EXPECT_TRUE(dump("WO_CapExpense").empty());
  EXPECT_TRUE(dump("WO_Capital").empty());
}

TEST_F(Capitalisation, AssetNamesAreMatchedWithoutLetterCaseAndFollowRenames) {
  // The apostrophe would break a statement that pasted the name in as text. It passes here because
  // names travel as bound parameters.
  asset(1).ItemName = "O'Neil";
  asset(1).TOS = 1;
  asset(1).History[1] = entry(1);
  asset(2).ItemName = std::string(40, 'x') + " long name";  // longer than any fixed width
  asset(2).TOS = 1;
  asset(2).History[1] = entry(2);
  save();
  ASSERT_EQ(company().ErrorFlag, kFalse);
  // An asset's name is read from its WO_Capital rows before its history is looked up under that
  // name, so the entries return only if both tables were written with the same spelling.
  reload();
  EXPECT_EQ(asset(1).ItemName, "O'NEIL");
  EXPECT_EQ(asset(1).History[1].Start_Yr, 1);
  EXPECT_EQ(asset(2).ItemName, upper_case(std::string(40, 'x') + " long name"));
  EXPECT_EQ(asset(2).History[1].Start_Yr, 2);

  // History rows stored in another letter case belong to the asset.
  Database::open(path()).execute("UPDATE WO_History_Table SET ItemName = 'o''neil' WHERE ItemName = 'O''NEIL'");
  reload();
  EXPECT_EQ(asset(1).History[1].Start_Yr, 1);

  // History rows are tied to an asset by name, not by AssetNum. After a rename the save must write
  // the entry under SMITH, or the next load would not find it.
  asset(1).ItemName = "Smith";
  save();
  EXPECT_EQ(column("WO_History_Table", "ItemName", "And ItemName = 'O''NEIL'").size(), 0u);
  EXPECT_EQ(column("WO_History_Table", "ItemName", "And ItemName = 'SMITH'").size(), 1u);
}

TEST_F(Capitalisation, AStoredHistoryTopBeyondTheStackFailsTheLoad) {
  // 45 is the first value beyond the 44 entries a history can hold. The load stops with a
  // subscript error naming the item rather than clamping the number.
  insert("WO_CapExpense", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(int16_t{1})},
                           {"ItemName", Cell("FUREXP")}, {"Method", Cell("DIM")}, {"TOS", Cell(int16_t{45})}});
  try {
    reload();
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kSubscript);
    EXPECT_NE(std::string(e.what()).find("FUREXP"), std::string::npos) << e.what();
  }
  // Nor can a record with such a top be saved.
  engine().CapExp_FUREXP.TOS = 45;
  save();
  EXPECT_EQ(company().ErrorFlag, kTrue);
}

TEST_F(Capitalisation, ACompanyWithoutRowsStillFindsHistoriesUnderTheResetNames) {
  // Neither record has period rows, so the lookup uses the names left by the reset, "ASSET 2" and
  // "CAPEXP". History[1] is filled while TOS stays 0, since TOS comes only from the first period
  // row.
  insert("WO_History_Table", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell("ASSET 2")},
                              {"Stat_Start_Yr", Cell(int16_t{7})}});
  insert("History_Table", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell("CAPEXP")},
                           {"Start_Yr", Cell(int16_t{8})}});
  reload();
  EXPECT_EQ(asset(2).History[1].Start_Yr, 7);
  EXPECT_EQ(engine().CapExp_CAPEXP.History[1].Start_Yr, 8);
  EXPECT_EQ(asset(2).Method, "NONE");
  EXPECT_EQ(engine().CapExp_CAPEXP.TOS, 0);  // the top is not touched
}

TEST_F(Capitalisation, StoredAmountsReplaceThoseTakenFromThePL) {
  engine().CapExp_RESDEV.WO_CapExp[1] = 999;
  engine().CapExp_RESDEV.WO_CapExp[2] = 888;
  insert("WO_CapExpense", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(int16_t{1})},
                           {"ItemName", Cell("RESDEV")}, {"WO_CapExp", Cell(int32_t{5})}});
  // Called directly instead of through reload(), whose reset would wipe the 888 that has to
  // survive. Only periods with a stored row are overwritten, so period 1 changes from 999 to 5.
  Load_Capitalisation_Tables(state(), kCom, 0);
  EXPECT_EQ(engine().CapExp_RESDEV.WO_CapExp[1], 5);
  EXPECT_EQ(engine().CapExp_RESDEV.WO_CapExp[2], 888);  // no row for period 2
  EXPECT_EQ(engine().CapExp_RESDEV.Method, "NONE");
}

TEST_F(Capitalisation, TheLoaderNamesTheTableOfAFailure) {
  // The missing column is noticed only when a row is read, which is why one row for asset 1 is
  // inserted as well.
  Database::open(path()).execute("ALTER TABLE WO_Capital RENAME COLUMN VBA_Dep TO Other");
  insert("WO_Capital", {{"CCode", Cell(kCom)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(int16_t{1})},
                        {"AssetNum", Cell(int16_t{1})}});
  try {
    reload();
    FAIL() << "no error";
  } catch (const QvError& e) {
    // rfind with position 0 tests for a prefix, so the message must begin with the table's name.
    // WO_CapExpense would not pass, as the two names part after "WO_Cap".
    EXPECT_EQ(std::string(e.what()).rfind("WO_Capital", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace qv
