// The allocation check of a consolidation: which settings are read per
// country, the message naming the first that differs, the marks of the
// capitalised items and assets, and the restore of the base's settings.

#include <gtest/gtest.h>

#include "allocation_check.h"
#include "consolidation_test_support.h"

namespace qv::testing {
namespace {

using namespace consolidation;

// Writes the rows the check reads and runs its clear, load, load, compare sequence. The helpers
// are public because the set-ups call them through an AllocationCheckTest&, and a test body, being
// in a derived class, could not reach protected members that way.
class AllocationCheckTest : public ConsolidationTest {
 public:  // for the cases' set-up
  void status(const char* table, int32_t c, FieldValues values) {
    // The key columns go in front, so a case names only the columns it cares about; an empty list
    // gives a row with nothing but its keys.
    values.insert(values.begin(), {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}});
    insert(table, values);
  }
  void item(int32_t c, const char* code, const char* allocation) {
    // One row in period 1 is enough, because the mark is taken from the first row alone.
    insert("WO_CapExpense", {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell(code)},
                             {"PeriodNum", Cell(int16_t{1})}, {"Allocation", Cell(allocation)}});
  }
  void asset(int32_t c, int16_t a, const char* allocation) {
    insert("WO_Capital", {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"AssetNum", Cell(a)},
                          {"PeriodNum", Cell(int16_t{1})}, {"Allocation", Cell(allocation)}});
  }
  // Reads base 1 and further 2 and compares them.
  VbBool compare() {
    StoreSession db(path(), StoreSession::Mode::Connection);
    // State lives on across the cases of one test, and a company without an item or asset row
    // leaves its mark untouched, so without the clear a mark from an earlier case would still
    // count.
    Clear_Allocation_Flags(state());
    Load_Allocation_Flags(state(), view_, db, 1, 0, 1);
    Load_Allocation_Flags(state(), view_, db, 2, 0, 2);
    return isAllocationConsistent(state());
  }
};

TEST_F(AllocationCheckTest, FirstDifferingSettingIsNamed) {
  struct Case {
    const char* name;
    const char* country;
    std::function<void(AllocationCheckTest&)> setup;
    const char* setting;  // nullptr: consistent
  };
  // Each case sets a single company's columns, leaving the other company at its defaults. The same
  // ProvIncTax_OthFund column appears for both AUS and US because only its name in the message
  // changes with the country.
  const Case cases[] = {
      {"AUS income-tax provision", "AUS",
       [](AllocationCheckTest& t) { t.status("StatBSStatus", 1, {{"ProvIncTax_OthFund", Cell(true)}}); },
       "Prov. for Income Tax (CL & NCL)"},
      {"US income-tax provision", "US",
       [](AllocationCheckTest& t) { t.status("StatBSStatus", 2, {{"ProvIncTax_OthFund", Cell(true)}}); },
       "Accrued Income Tax (Tax Prov. - CL & OL)"},
      {"US discontinued operations", "US",
       [](AllocationCheckTest& t) { t.status("StatPLStatus", 1, {{"DiscontOperAlloc", Cell(true)}}); },
       "Discontinued Operations"},
      {"US treasury stock", "US",
       [](AllocationCheckTest& t) { t.status("StatBSStatus", 2, {{"TreasuryAlloc", Cell(int16_t{2})}}); },
       "Treasury Stock"},
      {"AUS ignores the US settings", "AUS",
       [](AllocationCheckTest& t) {
         // Both columns are read for the code US only, so here positions 1 and 8 stay 0 in both
         // rows and the check passes.
         t.status("StatPLStatus", 1, {{"DiscontOperAlloc", Cell(true)}});
         t.status("StatBSStatus", 1, {{"TreasuryAlloc", Cell(int16_t{2})}});
       },
       nullptr},
      {"UK ignores the US settings", "UK",
       [](AllocationCheckTest& t) { t.status("StatPLStatus", 1, {{"PenRetAlloc", Cell(true)}}); }, nullptr},
      {"further expenditure", "AUS", [](AllocationCheckTest& t) { t.item(1, "FUREXP", "FCOS"); },
       "W/Off of Further Expenditure"},
      {"FC in other letters is FC", "AUS", [](AllocationCheckTest& t) { t.item(1, "RESDEV", "fc"); }, nullptr},
      {"asset 3", "AUS", [](AllocationCheckTest& t) { t.asset(2, 3, "FCOS"); }, "Asset3 Depreciation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one database file, and rows left from an earlier case could cause a
    // difference of their own.
    Database::open(path()).execute("DELETE FROM StatPLStatus");
    Database::open(path()).execute("DELETE FROM StatBSStatus");
    Database::open(path()).execute("DELETE FROM WO_CapExpense");
    Database::open(path()).execute("DELETE FROM WO_Capital");
    use_country(c.country);
    c.setup(*this);
    // Gives each company the status rows its case did not write. A missing one would raise a "not
    // found" message and upset the message counts below.
    for (int32_t code : {1, 2}) {
      for (const char* t : {"StatPLStatus", "StatBSStatus"}) {
        RecordSet rs = Database::open(path()).snapshot(std::string("SELECT * FROM ") + t + " WHERE CCode = ?",
                                                       {Cell(code)});
        // A row written by the case's set-up is left alone, so it is not doubled.
        if (rs.eof()) status(t, code, {});
      }
    }
    // Messages of earlier cases would otherwise be counted again here.
    prompter_.messages.clear();
    const VbBool consistent = compare();
    if (c.setting == nullptr) {
      EXPECT_TRUE(consistent);
      EXPECT_TRUE(prompter_.messages.empty());
      continue;
    }
    EXPECT_FALSE(consistent);
    // ASSERT rather than EXPECT: with no message, messages[0] below would read from an empty list.
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text,
              std::string("The allocations of ") + c.setting +
                  " for the two files are inconsistent. Make sure all of the allocations are consistent for the two "
                  "files before attempting to consolidate.");
    EXPECT_EQ(prompter_.messages[0].title, "Consolidation Terminated");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  }
}

// Company 1 has both status rows and company 2 has none, so only the second load raises messages,
// one for each table, while its settings remain those of company 1.
TEST_F(AllocationCheckTest, MissingStatusRowsAreSaidAndTheSettingsKept) {
  use_country("US");
  status("StatPLStatus", 1, {{"PenRetAlloc", Cell(true)}});
  status("StatBSStatus", 1, {});
  StoreSession db(path(), StoreSession::Mode::Connection);
  Clear_Allocation_Flags(state());
  // Both loads go to row 2, as happens when one further company follows another without a clear
  // between them.
  Load_Allocation_Flags(state(), view_, db, 1, 0, 2);
  Load_Allocation_Flags(state(), view_, db, 2, 0, 2);
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].text, "Statutory P/Loss allocation details not found.");
  EXPECT_EQ(prompter_.messages[1].text, "Statutory B/Sheet allocation details not found.");
  EXPECT_EQ(prompter_.messages[1].title, "Quarvex");
  // Index 2 is the position of PenRetAlloc, and a stored true is read as -1.
  EXPECT_EQ(state().company.Alloc_Flags[2][2], -1) << "PenRetAlloc kept from the previous company";
}

TEST_F(AllocationCheckTest, TheResultTakesTheBasesSettings) {
  use_country("AUS");
  status("StatBSStatus", 1, {{"ProvIncTax_OthFund", Cell(true)}});
  item(1, "FUREXP", "FCOS");
  item(1, "RESDEV", "FC");
  asset(1, 2, "FCOS");
  // These two start out different from the base's settings, so the checks below show that the
  // restore overwrites them: the switch with the cleared 0, the item with the "FC" of its row.
  engine().Switches.DiscontOperAlloc = 1;
  engine().CapExp_RESDEV.Allocation = "FCOS";
  StoreSession db(path(), StoreSession::Mode::Connection);
  Clear_Allocation_Flags(state());
  // Row 1 alone is loaded, since the restore takes nothing from row 2.
  Load_Allocation_Flags(state(), view_, db, 1, 0, 1);
  Restore_Base_Allocations(state());
  EXPECT_EQ(engine().Switches.ProvIncTax_OthFund, -1);
  EXPECT_EQ(engine().Switches.DiscontOperAlloc, 0) << "not read in the Australian layout";
  EXPECT_EQ(engine().CapExp_FUREXP.Allocation, "FCOS");
  EXPECT_EQ(engine().CapExp_RESDEV.Allocation, "FC");
  // The base has no CAPEXP row, so its mark is still the cleared 0, which restores as "FC"; asset
  // 1 below is the same case.
  EXPECT_EQ(engine().CapExp_CAPEXP.Allocation, "FC");
  EXPECT_EQ(engine().Asset_Recs[2].Allocation, "FCOS");
  EXPECT_EQ(engine().Asset_Recs[1].Allocation, "FC");
}

}  // namespace
}  // namespace qv::testing
