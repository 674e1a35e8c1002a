/*
 * Runs Update_All_Adjustment against a working database and checks which switch rows were filled.
 * The fixture sets the switches in memory, the builders insert rows holding only their keys, and a
 * test then compares what the tables hold after the call. A field that is no longer null therefore
 * marks a row the update wrote.
 */
#include "adjustment_update.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "adjustment_switches.h"
#include "core_test_support.h"
#include "error_messages.h"
#include "number_format.h"

namespace qv {
namespace {

const char* const kStatusTables[] = {"StatPLStatus", "StatBSStatus", "AdjStatus"};

class UpdateAllAdjustmentTest : public testing::WorkingDbTest {
 protected:
  UpdateAllAdjustmentTest() {
    Load_Error_Messages(company());
    company().CurrCountry = "AUS";
    // Every switch gets a value, so a written row can be told from an empty one.
    set_every_switch(engine(), 1);
  }

  // AUS A (code 1) with two subsidiaries, AUS B (2) without, AUS C (3) with
  // NumOfSub 0, a US company (4) with a US subsidiary; every company and
  // subsidiary holds an empty row in each switch table.
  void build_companies() {
    add_company(1, "A", 2, "AUS");
    add_company(2, "B", 0, "AUS");
    add_company(3, "C", 0, "AUS");
    add_company(4, "D", 1, "US");
    add_subsidiary(1, 1, "AUS");
    add_subsidiary(1, 2, "AUS");
    add_subsidiary(4, 3, "US");
  }
  void add_company(int32_t ccode, const char* name, int32_t subs, const char* country) {
    insert("Companies", {{"CCode", Cell(ccode)}, {"CName", Cell(name)}, {"NumOfSub", Cell(subs)},
                         {"Country", Cell(country)}});
    // Subsidiary code 0 stands for the company itself.
    empty_rows(ccode, 0);
  }
  void add_subsidiary(int32_t ccode, int32_t scode, const char* country) {
    insert("Subsidiaries", {{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}, {"Country", Cell(country)}});
    empty_rows(ccode, scode);
  }
  void empty_rows(int32_t ccode, int32_t scode) {
    for (const char* t : kStatusTables) insert(t, {{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}});
  }

  // Which company and subsidiary rows of a table hold switches (any field set).
  std::map<std::pair<int32_t, int32_t>, bool> written(const std::string& table) {
    std::map<std::pair<int32_t, int32_t>, bool> out;
    // Opens the database afresh by its path and reads the rows from there, not from the state the
    // update worked on.
    Database db = Database::open(path());
    for (RecordSet r = db.snapshot("SELECT * FROM " + table); !r.eof(); r.move_next()) {
      bool any = false;
      for (const std::string& f : r.field_names())
        if (f != "CCode" && f != "SCode" && !r.field(f).is_null()) any = true;
      out[{cell_to_int32(r.field("CCode")), cell_to_int32(r.field("SCode"))}] = any;
    }
    return out;
  }
};

TEST_F(UpdateAllAdjustmentTest, SubsidiariesAndCompaniesWithoutThemOfTheCountryTakeTheSwitches) {
  build_companies();
  EXPECT_TRUE(Update_All_Adjustment(state()));
  EXPECT_TRUE(prompter_.messages.empty());
  // Company 1 has two subsidiaries, so its own row {1, 0} stays empty while {1, 1} and {1, 2} are
  // filled; 2 and 3 have none and take the switches themselves; both rows of company 4 belong to
  // the other country.
  const std::map<std::pair<int32_t, int32_t>, bool> want = {
      {{1, 0}, false}, {{1, 1}, true}, {{1, 2}, true}, {{2, 0}, true},
      {{3, 0}, true},  {{4, 0}, false}, {{4, 3}, false}};
  for (const char* t : kStatusTables) EXPECT_EQ(written(t), want) << t;
}

TEST_F(UpdateAllAdjustmentTest, RefusedWriteReportsOnceAndChangesNoRow) {
  build_companies();
  // The second of the three savers is refused, so the StatPLStatus save has already run for the
  // first target; finding that table empty too shows that the transaction rolled back.
  refuse("StatBSStatus", "UPDATE");
  EXPECT_FALSE(Update_All_Adjustment(state()));
  // A single message shows that the loop stopped at the first failure instead of going on to the
  // next target.
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [49]. ", 0), 0u);
  for (const char* t : kStatusTables)
    for (const auto& [codes, any] : written(t)) EXPECT_FALSE(any) << t << " " << codes.first << "/" << codes.second;
}

TEST_F(UpdateAllAdjustmentTest, NothingToWrite) {
  // An empty database, then a country code holding a quote.
  EXPECT_TRUE(Update_All_Adjustment(state()));
  EXPECT_TRUE(prompter_.messages.empty());
  build_companies();
  // Pasted unchanged into a quoted SQL condition, this text would end the string early and 'x'='x'
  // would match every row; taken as a plain value it equals no company's country, so nothing is
  // written.
  company().CurrCountry = "AUS' OR 'x'='x";
  EXPECT_TRUE(Update_All_Adjustment(state()));
  for (const char* t : kStatusTables)
    for (const auto& [codes, any] : written(t)) EXPECT_FALSE(any) << t;
  EXPECT_TRUE(prompter_.messages.empty());
}

}  // namespace
}  // namespace qv
