/*
 * Tests the label loaders, the rename operations and the saving of group labels against the
 * engine's label tables. The usual pattern is to copy the engine state, run one operation and
 * compare the tables item by item, so that a caption changed by mistake fails as surely as one
 * left out. Stored names come from TabLabel rows the tests insert themselves. The fixture's
 * recorders for screens and prompts show which redisplays and messages an operation caused.
 */
#include "label_rows.h"
#include "line_labels.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "group_labels.h"
#include "open_company_fixture.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::error_of;

// The code the label rows are stored under; the next code up plays the neighbouring company.
constexpr int32_t kLabelsCom = 6;

// Items of a list whose text differs between two states of it.
std::set<int> changed(const TextTable& before, const TextTable& after) {
  // Items count from 1 and the bound is taken from the later state, so both tables are expected to
  // have the same size.
  std::set<int> items;
  for (int i = 1; i <= after.size(); ++i)
    if (before(i) != after(i)) items.insert(i);
  return items;
}

class LineLabels : public testing::OpenCompanyTest {
 protected:
  // Each test starts in the US layout; those that need the AUS one open it themselves.
  LineLabels() { open_company("US", 2); }

  // The k-th cell, counted from 0, goes to field Label k+1. Fields past the end of the list are
  // not set, and the loaders then show their defaults for them.
  void insert_labels(const std::string& type, const std::vector<Cell>& labels, int32_t ccode = kLabelsCom) {
    testing::FieldValues fields = {{"CCode", Cell(ccode)}, {"SCode", Cell(int32_t{0})}, {"LType", Cell(type)}};
    for (size_t k = 0; k < labels.size(); ++k) fields.emplace_back("Label" + std::to_string(k + 1), labels[k]);
    insert("TabLabel", fields);
  }

  // With a code of 0 this fills the tables with defaults and reads no database, which the rename
  // test uses as its starting point.
  void load_us_sets(int32_t ccode) {
    Load_SAL_Labels(state(), ccode, 0);
    Load_COS_Labels(state(), ccode, 0);
    Load_VAR_Labels(state(), ccode, 0);
    Load_FIX_Labels(state(), ccode, 0);
  }
};

TEST_F(LineLabels, WithoutStoredRowsTheDefaultsAndTheirCaptions) {
  load_us_sets(kLabelsCom);
  Load_EXT_Labels(state(), kLabelsCom, 0);
  Load_GRP_Labels(state(), kLabelsCom, 0);
  const TextTable& pl = engine().StatPL_Labels;
  EXPECT_EQ(pl(5), "Sale1");  // sales names carry no indent
  EXPECT_EQ(pl(14), "Sale10");
  // Cost, variable and fixed names pass through an update operation that puts two blanks in front
  // in StatPL_Labels; their VBAPL and audit copies stay without them.
  EXPECT_EQ(pl(22), "  Cost1");
  EXPECT_EQ(pl(31), "  Cost10");
  EXPECT_EQ(pl(44), "  Var.Expense1");
  EXPECT_EQ(pl(47), "  Var.Expense4");
  EXPECT_EQ(pl(55), "  Fix.Expense1");
  EXPECT_EQ(pl(58), "  Fix.Expense4");
  EXPECT_EQ(pl(186), "Extraord.Income");
  // The distance between the two tables differs by set: 28 rows for sales (5 to 33) and variable
  // expenses (44 to 72), 32 for cost (22 to 54) and 31 for fixed expenses (58 to 89).
  EXPECT_EQ(engine().VBAPL_Labels(33), "Sale1");
  EXPECT_EQ(engine().VBAPL_Labels(54), "Cost1");
  EXPECT_EQ(engine().VBAPL_Labels(72), "Var.Expense1");
  EXPECT_EQ(engine().VBAPL_Labels(89), "Fix.Expense4");
  EXPECT_EQ(engine().Audit_Labels(1), "Statutory Sale1");
  EXPECT_EQ(engine().Audit_Labels(8), "*VBA Sale1");
  EXPECT_EQ(engine().Audit_Labels(11), "Statutory Cost1");
  EXPECT_EQ(engine().Audit_Labels(23), "*VBA Cost1");
  const std::vector<std::string> groups = {"CVA", "SWC", "SVC", "SVA", "Ecn.V"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(engine().GRP_Labels(i), groups[static_cast<size_t>(i - 1)]);

  // The fixed captions of the four sets.
  const std::vector<std::pair<int, const char*>> fixed = {
      {16, "*Total Sales"},          {19, "Cost of Sales"},           {20, "Fixed Cost of Sales"},
      {21, "Depreciation COS"},      {33, "Total Cost of Sales"},     {41, "Variable Expenses"},
      {42, "Other Taxes & Duties"},  {43, "Stat.ESOP Comp.Expense"},  {48, "Other Variable Expenses"},
      {50, "Total Variable Expenses"}, {52, "Fixed Expenses"},        {53, "Other Taxes & Duties"},
      {54, "Stat.ESOP Comp.Expense"}, {59, "Other Fixed Expenses"},   {60, "Dep.& Amort. Expense"},
      {62, "Total Fixed Expenses"}};
  for (const auto& [row, text] : fixed) EXPECT_EQ(pl(row), text) << row;

  // The other country moves the name from row 186 to row 68 and changes its default.
  open_company("AUS", 2);
  Load_EXT_Labels(state(), kLabelsCom, 0);
  EXPECT_EQ(engine().StatPL_Labels(68), "Extraord.Items");
}

TEST_F(LineLabels, CompanyCodeZeroGivesTheDefaultsWithoutTheDatabase) {
  // With no file at this path an attempt to read would raise an error, so loaders that finish
  // normally have not opened the database.
  company().CurrDB = dir_.file("missing.mdb");
  load_us_sets(0);
  // A negative code is treated like 0.
  Load_GRP_Labels(state(), -3, 0);
  EXPECT_EQ(engine().StatPL_Labels(5), "Sale1");
  EXPECT_EQ(engine().StatPL_Labels(58), "  Fix.Expense4");
  EXPECT_EQ(engine().GRP_Labels(5), "Ecn.V");
  // The extraordinary-items name is always read.
  EXPECT_EQ(error_of([&] { Load_EXT_Labels(state(), 0, 0); }), kEngine);
}

TEST_F(LineLabels, StoredNamesLoadWithTheirCaptions) {
  // Two of the ten sales names are stored; the third, in row 7, has to fall back to "Sale3".
  insert_labels("SAL", {Cell("Widgets"), Cell("Gadgets")});
  insert_labels("cos", {Cell("Freight")});  // the type matches in any letter case
  // An explicit null in Label2 counts the same as a field never set, so row 45 shows
  // "Var.Expense2".
  insert_labels("VAR", {Cell("Royalties"), Cell(NullValue{})});
  insert_labels("FIX", {Cell("Rent")});
  insert_labels("EXT", {Cell("Windfall")});
  insert_labels("GRP", {Cell("EVA"), Cell("MVA")});
  insert_labels("SAL", {Cell("Other company")}, kLabelsCom + 1);
  load_us_sets(kLabelsCom);
  Load_EXT_Labels(state(), kLabelsCom, 0);
  Load_GRP_Labels(state(), kLabelsCom, 0);
  const TextTable& pl = engine().StatPL_Labels;
  EXPECT_EQ(pl(5), "Widgets");
  EXPECT_EQ(pl(6), "Gadgets");
  EXPECT_EQ(pl(7), "Sale3");  // no value stored: the default
  EXPECT_EQ(pl(22), "  Freight");
  EXPECT_EQ(pl(44), "  Royalties");
  EXPECT_EQ(pl(45), "  Var.Expense2");
  EXPECT_EQ(pl(55), "  Rent");
  EXPECT_EQ(pl(186), "Windfall");
  EXPECT_EQ(engine().Audit_Labels(1), "Statutory Widgets");
  EXPECT_EQ(engine().Audit_Labels(23), "*VBA Freight");
  // Derived from the stored name by Update_ExtraordItems_Labels, which the loader calls last.
  EXPECT_EQ(engine().Audit_Labels(205), "Stat. Windfall");
  EXPECT_EQ(engine().VBAPL_Labels(34), "Gadgets");
  EXPECT_EQ(engine().GRP_Labels(1), "EVA");
  EXPECT_EQ(engine().GRP_Labels(3), "SVC");
}

// What a rename at a list position changes.
struct RenameCase {
  // Selects one of the four update operations in the loop below.
  const char* operation;
  int16_t position;
  // The items that must change, and no others. The sets are ordered, which the checks use: for
  // audit items 1 and 8, begin() is the "Statutory" caption and rbegin() the "*VBA" one.
  std::set<int> pl, vbapl, audit;
};

TEST_F(LineLabels, RenamingAPositionChangesItsCaptionsOnly) {
  // Starting from the defaults makes each rename a visible change; a caption that already had the
  // new text would not show up in changed().
  load_us_sets(0);
  // One run of positions covers the four sets: sales 0 to 9, cost 10 to 19, variable 20 to 23 and
  // fixed 24 to 27. Cost position 11 is the second cost name, so row 22 + 1 = 23. Only the first
  // sales and the first cost name are quoted in audit captions, which is why the other cases
  // expect none.
  const std::vector<RenameCase> cases = {
      {"sales", 0, {5}, {33}, {1, 8}},      {"sales", 2, {7}, {35}, {}},   {"sales", 9, {14}, {42}, {}},
      {"cost", 10, {22}, {54}, {11, 23}},   {"cost", 11, {23}, {55}, {}},  {"cost", 19, {31}, {63}, {}},
      {"variable", 20, {44}, {72}, {}},     {"variable", 23, {47}, {75}, {}},
      {"fixed", 24, {55}, {86}, {}},        {"fixed", 27, {58}, {89}, {}},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.position));
    // A full copy, used for the comparison and put back at the end of the round, so each case
    // starts from the defaults.
    const EngineState before = engine();
    const std::string op = c.operation;
    if (op == "sales") Update_Sales_Labels(state(), "Newname", c.position);
    if (op == "cost") Update_COS_Labels(state(), "Newname", c.position);
    if (op == "variable") Update_VarExp_Labels(state(), "Newname", c.position);
    if (op == "fixed") Update_FixExp_Labels(state(), "Newname", c.position);
    EXPECT_EQ(changed(before.StatPL_Labels, engine().StatPL_Labels), c.pl);
    EXPECT_EQ(changed(before.VBAPL_Labels, engine().VBAPL_Labels), c.vbapl);
    EXPECT_EQ(changed(before.Audit_Labels, engine().Audit_Labels), c.audit);
    // A rename indents sales names too, unlike Load_SAL_Labels, which writes them without blanks.
    EXPECT_EQ(engine().StatPL_Labels(*c.pl.begin()), "  Newname");
    EXPECT_EQ(engine().VBAPL_Labels(*c.vbapl.begin()), "Newname");
    if (!c.audit.empty()) {
      EXPECT_EQ(engine().Audit_Labels(*c.audit.begin()), "Statutory Newname");
      EXPECT_EQ(engine().Audit_Labels(*c.audit.rbegin()), "*VBA Newname");
    }
    engine() = before;
  }
  // A position outside the operation's range changes nothing.
  const EngineState before = engine();
  // Each position lies one step outside its operation's range: 10 is past the sales names, 9
  // before the cost names, 24 past the variable and 28 past the fixed ones.
  EXPECT_EQ(error_of([&] { Update_Sales_Labels(state(), "x", 10); }), kInvalidCall);
  EXPECT_EQ(error_of([&] { Update_COS_Labels(state(), "x", 9); }), kInvalidCall);
  EXPECT_EQ(error_of([&] { Update_VarExp_Labels(state(), "x", 24); }), kInvalidCall);
  EXPECT_EQ(error_of([&] { Update_FixExp_Labels(state(), "x", 28); }), kInvalidCall);
  EXPECT_TRUE(changed(before.StatPL_Labels, engine().StatPL_Labels).empty());
}

// An expected text and its item in a label table. A list of these also serves as the complete set
// of items allowed to change.
struct Caption {
  int row;
  const char* text;
};

TEST_F(LineLabels, ExtraordinaryItemsCaptionsOfBothLayouts) {
  // The name is set into fixed wording that differs by row, so blanks, asterisks and abbreviations
  // are part of what is checked.
  const std::vector<Caption> aus_pl = {
      {67, "Op.Prof.AT&Before Windfall"}, {68, "Windfall"}, {72, "*Net Windfall"}, {74, "Op.Prof.AT & Windfall"}};
  const std::vector<Caption> aus_audit = {
      {96, "Windfall"},        {97, "SAC P&L Windfall"},         {98, "P&L Windfall(Adj)"},
      {100, "*VBA P&L Windfall"}, {102, "SAC Inc.Tax Windfall"}, {103, "Inc.Tax Windfall(Adj)"},
      {105, "*  VBA Inc.Tax Windfall"}, {159, "Windfall (Net)"}, {181, "Windfall"},
      {182, "  Open.Accum.Windfall"},   {183, "  Stat. Net Windfall"}};
  // The last entry does not contain the name, but the update rewrites it as well, so it has to be
  // listed for the comparison of changed items to hold.
  const std::vector<Caption> aus_vbapl = {
      {25, "Prof(Loss) Windfall"}, {26, "Inc.Tax Windfall"}, {28, "Prof(Loss) Windfall-A.Tax"},
      {31, "Op.Prof(Loss)-A.Tax"}};
  const std::vector<Caption> us_pl = {
      {185, "*NET Windfall"}, {186, "Windfall"}, {187, "Tax on Windfall"}, {188, "*Net Windfall"},
      {190, "Other Windfall"}, {191, "Tax on Oth. Windfall"}, {192, "*Net Other Windfall"}};
  // Item 204 takes the name in capitals, and item 309 becomes a single blank; both count as
  // changes.
  const std::vector<Caption> us_audit = {
      {204, "*WINDFALL"},  {205, "Stat. Windfall"}, {206, "A/B Inc.(Loss) on Windfall"},
      {207, "*VBA Windfall"}, {209, "Stat.Tax on Windfall"}, {210, "A/B Tax on Windfall"},
      {211, "*VBA Tax on Windfall"}, {213, "Stat. Other Windfall"}, {214, "A/B Inc.(Loss) on Oth.Windfall"},
      {215, "*VBA Other Windfall"}, {217, "Stat.Tax on Other Windfall"}, {218, "A/B Tax on Oth.Windfall"},
      {219, "*VBA Tax on Other Windfall"}, {255, "A/B Net Inc.(Loss) on Windfall"},
      {256, "A/B Net Inc.(Loss) on Oth.Windfall"}, {309, " "}, {506, "A/B Net Profit on Windfall"},
      {507, "A/B Net Profit on Oth.Windfall"}};
  const std::vector<Caption> us_vbapl = {{21, "Net Windfall"}, {23, "Oper. & Windfall AT"}};

  // Works in both directions: each wanted caption must have its text, and the changed items must
  // be exactly the wanted ones. A stray write fails, and so does a caption that read the same
  // beforehand.
  auto check = [&](const TextTable& before, const TextTable& after, const std::vector<Caption>& want) {
    std::set<int> rows;
    for (const Caption& c : want) {
      EXPECT_EQ(after(c.row), c.text) << "row " << c.row;
      rows.insert(c.row);
    }
    EXPECT_EQ(changed(before, after), rows);
  };
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    const bool aus = std::string(country) == "AUS";
    open_company(country, 1);
    // Copied after the company is opened, so that only the update's own writes are compared.
    const EngineState before = engine();
    Update_ExtraordItems_Labels(state(), "Windfall");
    check(before.StatPL_Labels, engine().StatPL_Labels, aus ? aus_pl : us_pl);
    check(before.Audit_Labels, engine().Audit_Labels, aus ? aus_audit : us_audit);
    check(before.VBAPL_Labels, engine().VBAPL_Labels, aus ? aus_vbapl : us_vbapl);
  }
}

TEST_F(LineLabels, TheStatutoryPLButtonsFollowOnlyOnThatScreen) {
  // The update runs once for each of five screen types, yet a single button refresh is expected in
  // the record.
  for (int16_t screen : {0, 1, 6, 7, 13}) {
    company().CurrScreenType = screen;
    Update_ExtraordItems_Labels(state(), "Windfall");
  }
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"Update_StatPL_Buttons"});
  // The button shows the name without the asterisk that the "*Net Windfall" row carries.
  EXPECT_EQ(screens_.button_captions, std::vector<std::string>{"Net Windfall"});
}

TEST_F(LineLabels, GroupLabelRenames) {
  // Sets the label in use, which the first rename must leave alone and the second must follow.
  engine().GraphSeries.EcnV_Label = "Ecn.V";
  Load_GRP_Labels(state(), 0, 0);
  // Renaming a label not in use: the analysis captions still follow.
  const EngineState& e = engine();
  // This is a copy and keeps the old captions, while the reference taken after the rename shows
  // the live ones.
  const AnalysisEngine before = e.Analysis;
  // In the US layout the group labels come after the line names' positions 0 to 27: 29 is the
  // first label and 33 the fifth.
  Update_GraphData_Labels(state(), "EVA", 29, "CVA");
  const AnalysisEngine& a = e.Analysis;
  EXPECT_EQ(e.GRP_Labels(1), "EVA");
  EXPECT_EQ(e.GraphSeries.EcnV_Label, "Ecn.V");
  const std::vector<Caption> graph = {{23, "VBA Open. EVA"},   {24, "VBA Clos. EVA"},   {25, "VBA Avrg. EVA"},
                                      {27, "Stat. Open. EVA"}, {28, "Stat. Clos. EVA"}, {29, "Stat. Avrg. EVA"}};
  for (const Caption& c : graph) EXPECT_EQ(a.GraphData_Labels(c.row), c.text);
  // Item 26 lies between the two groups of three and must stay as it was.
  EXPECT_EQ(changed(before.GraphData_Labels, a.GraphData_Labels), (std::set<int>{23, 24, 25, 27, 28, 29}));
  EXPECT_EQ(a.OpenBal_Labels(8), "VBA Open. EVA");
  EXPECT_EQ(a.OpenBal_Labels(9), "Stat. Open. EVA");
  EXPECT_EQ(a.CloseBal_Labels(8), "VBA Clos. EVA");
  EXPECT_EQ(a.CloseBal_Labels(9), "Stat. Clos. EVA");
  EXPECT_EQ(a.AvrgBal_Labels(8), "VBA Avrg. EVA");
  EXPECT_EQ(a.AvrgBal_Labels(9), "Stat. Avrg. EVA");
  EXPECT_EQ(changed(before.AvrgBal_Labels, a.AvrgBal_Labels), (std::set<int>{8, 9}));

  // Renaming the label in use (the old name as shown, any letter case).
  Update_GraphData_Labels(state(), "Value", 33, " ECN.V ");
  EXPECT_EQ(e.GRP_Labels(5), "Value");
  // The old name matched although it was passed with blanks around it and in capitals.
  EXPECT_EQ(e.GraphSeries.EcnV_Label, "Value");

  open_company("AUS", 1);
  // In the AUS layout the positions are 1 to 5, so 2 is the second label, and the 6 and 0 tried
  // below fall just outside.
  Update_GraphData_Labels(state(), "Spread", 2, "SWC");
  EXPECT_EQ(e.GRP_Labels(2), "Spread");
  EXPECT_EQ(error_of([&] { Update_GraphData_Labels(state(), "x", 6, ""); }), kInvalidCall);
  EXPECT_EQ(error_of([&] { Update_GraphData_Labels(state(), "x", 0, ""); }), kInvalidCall);
}

TEST_F(LineLabels, TheGraphScreenIsRedisplayedOnlyWhenCurrent) {
  for (int16_t screen : {1, 6, 7, 13}) {
    company().CurrScreenType = screen;
    Update_GraphData_Labels(state(), "EVA", 29, "CVA");
  }
  // Four updates leave one pair of calls, so one screen is redisplayed, its name list before its
  // details.
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"Analysis_Display_Name_List", "Analysis_Update_Details"}));
}

TEST_F(LineLabels, SavingTheGroupLabels) {
  // Blanks are trimmed before the cut to 15 characters, which leaves "A very long gro". Cutting
  // first would have spent three characters on the leading blanks.
  engine().GRP_Labels(1) = "   A very long group label   ";
  engine().GRP_Labels(2) = "SWC";
  {
    // The block ends this connection object before the rows are read back.
    Database db = Database::open(path());
    Save_GRP_Labels(state(), db, kLabelsCom, 0);
  }
  EXPECT_EQ(company().ErrorFlag, kFalse);
  RecordSet r = rows("TabLabel", kLabelsCom, 0);
  ASSERT_EQ(r.record_count(), 1);
  EXPECT_EQ(r.field("LType"), Cell("GRP"));
  EXPECT_EQ(r.field("Label1"), Cell("A very long gro"));
  // Loading again replaces the long text still held in the engine with the stored one.
  Load_GRP_Labels(state(), kLabelsCom, 0);
  EXPECT_EQ(engine().GRP_Labels(1), "A very long gro");

  engine().GRP_Labels(2) = "Spread";
  {
    Database db = Database::open(path());
    Save_GRP_Labels(state(), db, kLabelsCom, 0);  // edits the row
  }
  r = rows("TabLabel", kLabelsCom, 0);
  // Still a single row, since the second save found the "GRP" row of these codes.
  ASSERT_EQ(r.record_count(), 1);
  EXPECT_EQ(r.field("Label2"), Cell("Spread"));

  // From here updates of TabLabel fail, which sends the save into its error branch: the flag is
  // set, one message with code 51 appears and the stored "Spread" survives.
  refuse("TabLabel", "UPDATE");
  engine().GRP_Labels(2) = "Refused";
  {
    Database db = Database::open(path());
    Save_GRP_Labels(state(), db, kLabelsCom, 0);
  }
  EXPECT_EQ(company().ErrorFlag, kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("Error [51]"), std::string::npos);
  EXPECT_EQ(rows("TabLabel", kLabelsCom, 0).field("Label2"), Cell("Spread"));
}

}  // namespace
}  // namespace qv
