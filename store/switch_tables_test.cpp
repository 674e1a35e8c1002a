/*
 * Runs the three loader and saver pairs of the adjustment switches against a working database and
 * checks the stored fields, the switches in memory, ErrorFlag and the messages shown. One constant
 * per table joins its functions to the expected texts and codes, so the same test bodies can serve
 * all three. The parameterized suite counts the fields handled per country, and the tests after it
 * take one storage rule each. Switches stay set in memory from call to call, so a test that
 * reloads must first reset or replace them.
 */
#include "switch_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"
#include "shared_connections.h"
#include "working_db_schema.h"

namespace qv {
namespace {

using Op = void (*)(AppState&, int32_t, int32_t);

struct StatusTableOps {
  const char* table;
  Op load;
  Op save;
  const char* not_found;
  int update_code;
};

const StatusTableOps kStatPL{"StatPLStatus", Load_StatPLStatus_Table, Save_StatPLStatus_Table,
                             "Statutory P/Loss adjustment details not found.", 48};
const StatusTableOps kStatBS{"StatBSStatus", Load_StatBSStatus_Table, Save_StatBSStatus_Table,
                             "Statutory B/Sheet adjustment details not found.", 49};
const StatusTableOps kAdj{"AdjStatus", Load_AdjStatus_Table, Save_AdjStatus_Table,
                          "Additional adjustment details not found.", 50};

// Both names must be in the schema, since each lookup's result is dereferenced at once.
bool is_byte_field(const std::string& table, const std::string& field) {
  return working_db::find_table(table)->find_field(field)->type == working_db::FieldType::Byte;
}

// Every switch field of the table set: yes/no fields yes, byte fields 7.
testing::FieldValues all_set(const std::string& table, int32_t ccode, int32_t scode) {
  testing::FieldValues v{{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}};
  for (const std::string& f : working_db::field_names(table)) {
    if (f == "CCode" || f == "SCode") continue;
    // 7 is simply not 0: switches_set then counts each byte field that the loader reads.
    v.emplace_back(f, is_byte_field(table, f) ? Cell(int32_t{7}) : Cell(true));
  }
  return v;
}

// Counts the switches of all three tables together, so the result is one loader's share only while
// the others are 0.
int switches_set(const EngineState& e) {
  int n = 0;
  for (const SwitchDef& d : kAdjustmentSwitches) n += switch_ref(e, d) != 0;
  return n;
}

// The two counts differ for StatBSStatus in the US: 44 fields are saved but only 42 switches come
// back. DefIncTax_CA is one that is saved and not reloaded.
struct CountCase {
  const StatusTableOps* ops;
  const char* country;
  int read;
  int written;
};

// GoogleTest finds this by argument-dependent lookup and names the failing case with it, so it
// must stay in the namespace of CountCase.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.ops->table << " " << c.country; }

class SwitchTableFields : public testing::WorkingDbTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SwitchTableFields, LoaderReadsAndSaverWritesTheCountrysSet) {
  const CountCase& c = GetParam();
  company().CurrCountry = c.country;
  // Starts as true so that the kFalse expected below proves the loader cleared it.
  company().ErrorFlag = kTrue;
  insert(c.ops->table, all_set(c.ops->table, 3, 0));
  c.ops->load(state(), 3, 0);
  EXPECT_EQ(switches_set(engine()), c.read);
  EXPECT_EQ(company().ErrorFlag, kFalse);
  EXPECT_TRUE(prompter_.messages.empty());

  // Every switch on: the saver's new row holds exactly the written fields.
  set_every_switch(engine(), 1);
  // Codes 4, 2 have no row yet, which forces a new one. In the row 3, 0 the fields left alone
  // would still hold the values of all_set and be counted as written.
  c.ops->save(state(), 4, 2);
  EXPECT_EQ(company().ErrorFlag, kFalse);
  RecordSet row = rows(c.ops->table, 4, 2);
  ASSERT_EQ(row.record_count(), 1);
  int written = 0;
  for (const std::string& f : row.field_names()) {
    if (f == "CCode" || f == "SCode") continue;
    const Cell v = row.field(f);
    written += !v.is_null();
    if (!v.is_null()) {
      // A switch of 1 is stored as -1 in a yes/no field but stays 1 in a byte field.
      EXPECT_EQ(v.number(), is_byte_field(c.ops->table, f) ? 1.0 : -1.0) << f;
    }
  }
  EXPECT_EQ(written, c.written);
}

// "us" and "Us" must give the US counts, "UK" only the common ones, and AdjStatus has 17 fields
// whatever the country.
INSTANTIATE_TEST_SUITE_P(Countries, SwitchTableFields,
                         ::testing::Values(CountCase{&kStatPL, "AUS", 18, 18}, CountCase{&kStatPL, "US", 36, 36},
                                           CountCase{&kStatPL, "us", 36, 36}, CountCase{&kStatPL, "UK", 18, 18},
                                           CountCase{&kStatBS, "AUS", 21, 21}, CountCase{&kStatBS, "US", 42, 44},
                                           CountCase{&kStatBS, "Us", 42, 44}, CountCase{&kStatBS, "UK", 21, 21},
                                           CountCase{&kAdj, "AUS", 17, 17}, CountCase{&kAdj, "US", 17, 17}));

class SwitchTables : public testing::WorkingDbTest {};

TEST_F(SwitchTables, SwitchSetToOneReloadsAsMinusOne) {
  company().CurrCountry = "US";
  engine().Switches.CapInt = 1;
  engine().Switches.ExtInc = 1;
  engine().Asset_Recs[2].AssetAdjOn = 1;
  Save_StatPLStatus_Table(state(), 1, 0);
  Save_AdjStatus_Table(state(), 1, 0);
  // A fresh state forgets the switches, so a -1 below can only come from the rows. It forgets the
  // path and country too, hence both are set again before loading.
  state_ = std::make_unique<AppState>();
  company().CurrDB = path();
  company().CurrCountry = "US";
  Load_StatPLStatus_Table(state(), 1, 0);
  Load_AdjStatus_Table(state(), 1, 0);
  EXPECT_EQ(engine().Switches.CapInt, -1);
  EXPECT_EQ(engine().Switches.ExtInc, -1);
  EXPECT_EQ(engine().Asset_Recs[2].AssetAdjOn, -1);
  EXPECT_EQ(engine().Asset_Recs[1].AssetAdjOn, 0);
}

TEST_F(SwitchTables, AllocationCodesRoundTripAndDeferredTaxIsNotReadBack) {
  company().CurrCountry = "US";
  engine().Switches.PrepaidAlloc_Stat = 2;
  // These hold codes, not on or off: 2 must come back as 2 rather than -1, and 255 is the top of
  // the byte range.
  engine().Switches.TreasuryAlloc = 255;
  engine().Switches.DefIncTax_CA = 1;
  Save_StatBSStatus_Table(state(), 1, 0);
  EXPECT_EQ(rows("StatBSStatus", 1, 0).field("DefIncTax_CA").number(), -1);

  engine().Switches = AdjustmentSwitches{};
  // The row was saved with this switch at 0, so a load that touched it would not leave 5.
  engine().Switches.DefIncTax_NCA = 5;
  Load_StatBSStatus_Table(state(), 1, 0);
  EXPECT_EQ(engine().Switches.PrepaidAlloc_Stat, 2);
  EXPECT_EQ(engine().Switches.TreasuryAlloc, 255);
  EXPECT_EQ(engine().Switches.DefIncTax_CA, 0);   // saved, not reloaded
  EXPECT_EQ(engine().Switches.DefIncTax_NCA, 5);  // keeps its value in memory
}

TEST_F(SwitchTables, AustralianSaveKeepsTheStoredUsFields) {
  insert("StatPLStatus", all_set("StatPLStatus", 1, 0));
  company().CurrCountry = "AUS";
  engine().Switches.UnrealLoss_PPE = 0;  // a US switch: not written
  Save_StatPLStatus_Table(state(), 1, 0);
  RecordSet row = rows("StatPLStatus", 1, 0);
  EXPECT_EQ(row.field("UnrealLoss_PPE").number(), -1);
  // CapInt is a common switch and 0 in memory, so the save replaces the stored yes.
  EXPECT_EQ(row.field("CapInt").number(), 0);
}

TEST_F(SwitchTables, NoRowSaysSoAndChangesNothing) {
  for (const StatusTableOps* ops : {&kStatPL, &kStatBS, &kAdj}) {
    // Cleared on each pass so that the single message expected below belongs to this table's load.
    prompter_.messages.clear();
    company().ErrorFlag = kTrue;
    engine().Switches.CapInt = 1;
    engine().Switches.Prov_Dim = 1;
    engine().Asset_Recs[1].AssetAdjOn = 1;
    ops->load(state(), 9, 0);
    EXPECT_EQ(company().ErrorFlag, kFalse) << ops->table;
    EXPECT_EQ(engine().Switches.CapInt, 1);
    EXPECT_EQ(engine().Switches.Prov_Dim, 1);
    EXPECT_EQ(engine().Asset_Recs[1].AssetAdjOn, 1);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, ops->not_found);
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  }
}

TEST_F(SwitchTables, FirstOfTwoRowsIsReadAndEdited) {
  insert("AdjStatus", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}, {"Lifo", Cell(true)}});
  insert("AdjStatus", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}, {"Lifo", Cell(false)},
                       {"Tot_PV_L", Cell(true)}});
  Load_AdjStatus_Table(state(), 1, 0);
  EXPECT_EQ(engine().Switches.Lifo, -1);
  // The first row leaves Tot_PV_L null, so 0 shows that the second row's yes was not mixed in.
  EXPECT_EQ(engine().Switches.Tot_PV_L, 0);
  engine().Switches.Lifo = 0;
  Save_AdjStatus_Table(state(), 1, 0);
  RecordSet both = rows("AdjStatus", 1, 0);
  EXPECT_EQ(both.field("Lifo").number(), 0);
  both.move_next();
  EXPECT_EQ(both.field("Tot_PV_L").number(), -1);  // the second row stays
}

TEST_F(SwitchTables, NullFieldReadsOff) {
  insert("StatPLStatus", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}, {"CapInt", Cell(true)}});
  // Set beforehand so that 0 after the load proves a null field is read as off, not skipped.
  engine().Switches.LossAsset = 1;
  Load_StatPLStatus_Table(state(), 1, 0);
  EXPECT_EQ(engine().Switches.CapInt, -1);
  EXPECT_EQ(engine().Switches.LossAsset, 0);
  EXPECT_EQ(company().ErrorFlag, kFalse);
}

TEST_F(SwitchTables, RefusedUpdateReportsItsCodeAndLeavesTheRow) {
  company().CurrCountry = "US";
  for (const StatusTableOps* ops : {&kStatPL, &kStatBS, &kAdj}) {
    // With the row already there the save has to change it and meets the refused UPDATE. Its
    // switch fields start null, so a value found afterwards would be a partial write.
    insert(ops->table, {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}});
    refuse(ops->table, "UPDATE");
    set_every_switch(engine(), 1);
    prompter_.messages.clear();
    company().ErrorFlag = kFalse;
    ops->save(state(), 1, 0);
    EXPECT_EQ(company().ErrorFlag, kTrue) << ops->table;
    ASSERT_EQ(prompter_.messages.size(), 1u);
    // rfind with position 0 tests the start of the text only, such as "Error [48]. " for
    // StatPLStatus; the wording after it is left open.
    EXPECT_EQ(prompter_.messages[0].text.rfind("Error [" + std::to_string(ops->update_code) + "]. ", 0), 0u);
    RecordSet row = rows(ops->table, 1, 0);
    ASSERT_EQ(row.record_count(), 1);
    for (const std::string& f : row.field_names()) {
      if (f != "CCode" && f != "SCode") {
        EXPECT_TRUE(row.field(f).is_null()) << f;
      }
    }
  }
}

TEST_F(SwitchTables, ValueTheFieldCannotHoldAddsNoRow) {
  company().CurrCountry = "US";
  engine().Switches.TreasuryAlloc = -1;  // a byte field holds 0 to 255
  Save_StatBSStatus_Table(state(), 1, 0);
  EXPECT_EQ(company().ErrorFlag, kTrue);
  // One value out of range undoes the whole store, even though the other switches would fit.
  EXPECT_EQ(rows("StatBSStatus", 1, 0).record_count(), 0);
}

TEST_F(SwitchTables, UnreadableDatabaseReportsTheReadCode) {
  // A database that is not there must count as a failed read, not as a missing row, which would
  // clear ErrorFlag.
  company().CurrDB = dir_.file("missing.mdb");
  for (auto [load, code] : {std::pair<Op, int>{Load_StatPLStatus_Table, 19}, std::pair<Op, int>{Load_StatBSStatus_Table, 20},
                            std::pair<Op, int>{Load_AdjStatus_Table, 21}}) {
    prompter_.messages.clear();
    company().ErrorFlag = kFalse;
    load(state(), 1, 0);
    EXPECT_EQ(company().ErrorFlag, kTrue);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text.rfind("Error [" + std::to_string(code) + "]. ", 0), 0u);
  }
}

TEST_F(SwitchTables, StoresJoinTheCompanySaveOnASharedConnection) {
  company().CurrCountry = "US";
  engine().Switches.ProfAsset = 1;
  engine().Switches.TreasuryAlloc = -1;  // a byte field holds 0 to 255: this store fails
  engine().Switches.Lifo = 1;
  {
    SharedConnection shared(path());
    // While this transaction is open each store below is a savepoint inside it, and only the
    // commit makes their rows last.
    Transaction save(shared.database());
    Save_StatPLStatus_Table(state(), 5, 1);
    EXPECT_EQ(company().ErrorFlag, kFalse);
    Save_StatBSStatus_Table(state(), 5, 1);
    EXPECT_EQ(company().ErrorFlag, kTrue);  // its savepoint alone is undone
    // Comes after the failed store to show that the outer transaction can still be used.
    Save_AdjStatus_Table(state(), 5, 1);
    save.commit();
  }
  EXPECT_EQ(rows("StatPLStatus", 5, 1).field("ProfAsset").number(), -1);
  EXPECT_EQ(rows("StatBSStatus", 5, 1).record_count(), 0);
  EXPECT_EQ(rows("AdjStatus", 5, 1).field("Lifo").number(), -1);

  {  // a save that is abandoned keeps none of its stores
    SharedConnection shared(path());
    // Declared after the connection, so it is destroyed first and rolls back while the connection
    // still exists.
    Transaction save(shared.database());
    Save_AdjStatus_Table(state(), 6, 1);
    EXPECT_EQ(company().ErrorFlag, kFalse);
  }
  EXPECT_EQ(rows("AdjStatus", 6, 1).record_count(), 0);
}

}  // namespace
}  // namespace qv
