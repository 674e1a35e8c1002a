#include "label_rows.h"
#include "statpl_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange_test_support.h"
#include "carried_forward.h"
#include "export_file_writer.h"
#include "line_labels.h"
#include "lock_probing_prompter.h"
#include "number_format.h"
#include "profit_loss_maps.h"
#include "group_labels.h"
#include "import_steps.h"
#include "statement_table_test_support.h"
#include "statement_tables.h"

namespace qv {
namespace {

using testing::ExchangeTest;
using testing::FieldValues;

// Binary mode keeps the CR LF pairs as they are on disk; text mode on Windows would turn each pair
// into a lone LF. A file that cannot be opened gives an empty string, so a missing golden file
// shows up as a mismatch and not as an exception.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class StatPLExport : public ExchangeTest {};

// Pins the frame of the file: how many lines each layout has with and without the detailed part,
// the five header cells, and where the label lines fall. A line added to one layout moves the
// label lines after it, so both the counts and the fixed indexes here have to change with it.
TEST_F(StatPLExport, FrameLinesHeaderAndLabelLines) {
  const int32_t acme = add_company("ACME", "AUS", 2, 6);
  add_pl_row(acme, 0, 1);
  add_pl_row(acme, 0, 2);
  struct Case {
    std::string country;
    bool detailed;
    size_t lines;
  };
  for (const Case& c : {Case{"AUS", false, 189}, Case{"AUS", true, 344}, Case{"US", false, 324},
                        Case{"US", true, 483}}) {
    open_company(c.country, 2);
    // The Australian cases share one company, while each US case adds its own, its name ending in
    // 0 or 1 from the flag. The request still says ACME, and the header check below shows that the
    // requested name is written, not the stored one.
    const int32_t code = c.country == "AUS" ? acme : add_company("ACME US " + std::to_string(c.detailed), "US");
    if (c.country == "US") {
      add_pl_row(code, 0, 1);
      add_pl_row(code, 0, 2);
    }
    const auto lines = build({"ACME", code, 0}, c.detailed);
    // The extra element is the unused index 0, so 189 lines need a size of 190. The assertion
    // stops the test here because the fixed indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), c.lines + 1) << c.country << c.detailed;
    EXPECT_EQ(lines[1], "ACME," + c.country + "," + std::to_string(c.lines) + ",2,6");
    EXPECT_EQ(cells(lines[2]), (std::vector<std::string>{"Jun - 2001", "Jun - 2002"}));
    if (c.country == "AUS" && c.detailed) {
      EXPECT_EQ(lines[343], "Extraord.Items");
      EXPECT_EQ(lines[344], "CVA,SWC,SVC,SVA,Ecn.V");
    }
    if (c.country == "US" && c.detailed) {
      EXPECT_EQ(lines[478], "Extraord.Income");
      // The size together with one end cell pins the whole width of a label line: ten sales
      // captions starting at Sale1 and ten cost captions ending at Cost10.
      EXPECT_EQ(cells(lines[480]).size(), 10u);
      EXPECT_EQ(cells(lines[480]).front(), "Sale1");
      EXPECT_EQ(cells(lines[481]).size(), 10u);
      EXPECT_EQ(cells(lines[481]).back(), "Cost10");
      EXPECT_EQ(lines[482], "Var.Expense1,Var.Expense2,Var.Expense3,Var.Expense4");
      EXPECT_EQ(lines[483], "Fix.Expense1,Fix.Expense2,Fix.Expense3,Fix.Expense4");
    }
  }
}

// Checks the bytes on disk, since the line table itself holds no line ends. The count handed to
// Write_Export_File is the one Build_Export_Lines returned, and the number of CR LF pairs must
// equal it, blank lines included.
TEST_F(StatPLExport, WrittenFileEndsEveryLineWithCrLf) {
  const int32_t acme = add_company("ACME", "AUS", 2, 6);
  add_pl_row(acme, 0, 1);
  TextTable lines;
  int16_t periods = 0, year_end = 0, count = 0;
  ASSERT_TRUE(Build_Export_Lines(state(), view_, {"ACME", acme, 0}, false, lines, periods, year_end, count));
  const std::string file = dir_.file("ACME.CSV");
  ASSERT_TRUE(Write_Export_File(company(), view_, lines, file, count));
  const std::string bytes = read_file(file);
  size_t crlf = 0;
  // Stepping by two moves past the pair just found, so no pair is counted twice.
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++crlf;
  EXPECT_EQ(crlf, 189u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // The first LF in the file must be the second half of the first CR LF; a bare LF ahead of it
  // would make the two positions differ.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
  // A search from the end limited to position 0 is a starts-with test, so the header has to be the
  // very first bytes, with nothing such as a byte order mark before it.
  EXPECT_EQ(bytes.rfind("ACME,AUS,189,2,6\r\n", 0), 0u);
  EXPECT_FALSE(view_.progress_bar_visible);
}

// The number of cells on a line is the smaller of the company's period count and its stored rows,
// and their order follows PeriodNum, not insertion.
TEST_F(StatPLExport, PeriodsFollowTheCountAndTheStoredRows) {
  struct Case {
    int16_t count;
    std::vector<int16_t> stored;  // PeriodNum of the rows, in the order written
    std::vector<std::string> sales;
  };
  auto sales = [](int16_t p) { return amount_text("Sales", p); };
  // In turn: one of one; five rows cut to a count of 3; a count of 5 with three rows giving three
  // cells and no padding; and rows stored as 2, 1 coming out as 1, 2.
  const Case cases[] = {
      {1, {1}, {sales(1)}},
      {3, {1, 2, 3, 4, 5}, {sales(1), sales(2), sales(3)}},
      {5, {1, 2, 3}, {sales(1), sales(2), sales(3)}},
      {2, {2, 1}, {sales(1), sales(2)}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const int32_t code = add_company("Co" + std::to_string(++n), "AUS", c.count);
    for (int16_t p : c.stored) add_pl_row(code, 0, p);
    const auto lines = build({"Co", code, 0}, false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(cells(lines[4]), c.sales) << n;
    for (int line = 2; line <= 57; ++line) EXPECT_EQ(cells(lines[line]).size(), c.sales.size()) << line;
    EXPECT_EQ(lines[58], "");
  }
}

TEST_F(StatPLExport, NoRowsShowsTheMessageOnceAndLeavesTheSectionEmpty) {
  for (const std::string country : {"AUS", "US"}) {
    open_company(country, 2);
    const int32_t code = add_company("Empty " + country, country);
    // The prompter outlives a pass of the loop, so without this the US pass would still see the
    // Australian messages and both the count and the first-message checks would fail.
    prompter_.messages.clear();
    const auto lines = build({"Empty", code, 0}, true);
    ASSERT_FALSE(lines.empty());
    // Each empty section says so once; the P&L section first.
    ASSERT_FALSE(prompter_.messages.empty());
    const auto texts = prompter_.texts();
    // Counting the exact text lets other empty sections add their own messages, while a P&L
    // message shown once per writer instead of once per section would still be caught.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Error. Statutory P&L Record not found."), 1);
    EXPECT_EQ(prompter_.messages[0].text, "Error. Statutory P&L Record not found.");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter_.messages[0].title, "");
    const int last = country == "AUS" ? 57 : 135;
    for (int line = 2; line <= last; ++line) EXPECT_EQ(lines[line], "") << line;
    // The labels are still the source's (here the defaults).
    EXPECT_EQ(lines[country == "AUS" ? 343 : 478], country == "AUS" ? "Extraord.Items" : "Extraord.Income");
  }
}

TEST_F(StatPLExport, OperatingProfitAfterTaxIsWorkedOutInSixtyFourBits) {
  struct Case {
    int32_t profit, tax;
    std::string line44;
  };
  const Case cases[] = {{1000, 300, "700"}, {2000000000, -2000000000, "4000000000"}, {-5, 10, "-15"}};
  int n = 0;
  for (const Case& c : cases) {
    const int32_t code = add_company("P" + std::to_string(++n), "AUS", 1);
    add_pl_row(code, 0, 1, {{"Prof_BTax", Cell(c.profit)}, {"Tax", Cell(c.tax)}, {"OpProfAT_B", Cell(int32_t{0})}});
    const auto lines = build({"P", code, 0}, false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[44], c.line44);
  }
}

TEST_F(StatPLExport, NullAmountsAreWrittenAsZero) {
  const int32_t code = add_company("Nulls", "AUS", 1);
  add_pl_row(code, 0, 1, {{"Sales", Cell::null()}, {"Prof_BTax", Cell::null()}});
  const auto lines = build({"Nulls", code, 0}, false);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[4], "0");
  EXPECT_EQ(lines[44], "-" + amount_text("Tax", 1));  // 0 less Tax
}

// Reading the program's own file back puts every P&L cell into the row the
// P&L loader fills from the same field, totals that do not add up included.
TEST_F(StatPLExport, OwnFileImportRestoresEveryRow) {
  for (const std::string country : {"AUS", "US"}) {
    open_company(country, 3);
    const int32_t code = add_company("Round " + country, country, 3);
    for (int16_t p = 1; p <= 3; ++p) add_pl_row(code, 0, p);
    const auto lines = build({"Round", code, 0}, false);
    ASSERT_FALSE(lines.empty());

    // The import table has one row per file line and one column per period. Both are numbered from
    // 1, so the unused element 0 is left out of the size.
    Table import(static_cast<int>(lines.size()) - 1, 3);
    for (int line = 2; line < static_cast<int>(lines.size()); ++line) {
      const auto c = cells(lines[line]);
      if (lines[line].empty()) continue;
      // Columns count from 1 and cells from 0. The checked access throws if a line that is not
      // blank has fewer than three cells, so a short line ends the test instead of leaving a gap.
      for (int j = 1; j <= 3; ++j) import(line, j) = Cell(c.at(static_cast<size_t>(j - 1)));
    }
    AppState imported;
    imported.company.CurrCountry = country;
    // The target needs its full size before the first step, as the steps store by row number: 96
    // rows for Australia, 208 for the longer layout.
    writable(imported.engine.StatPLArr).dimension(country == "AUS" ? 96 : 208, 44);
    ExchangeImportSteps steps;
    // Any value other than 0 selects the own-file case, in which cells go back unchanged; with 0
    // the same lines would be read by the template's numbering and the totals worked out anew.
    steps.FromOwnExport = -1;
    for (int16_t j = 1; j <= 3; ++j) {
      // The section's own lines and the other costs go through Copy_Own_Lines directly, which
      // limits this test to moving cells: no cost reconciliation or write-off amounts are
      // involved.
      ExchangeImportSteps::Copy_Own_Lines(imported, test_writes(imported), exchange::Writer::StatPL, import, j);
      steps.Import_StatPL_Sales_Data(imported, test_writes(imported), import, j);
      steps.Import_StatPL_OthInc_Data(imported, test_writes(imported), import, j);
      steps.Import_StatPL_COGS_Data(imported, test_writes(imported), import, j);
      steps.Import_StatPL_Interest_Data(imported, test_writes(imported), import, j);
      steps.Import_StatPL_NonOpCost_Data(imported, test_writes(imported), import, j);
      steps.Import_StatPL_VarExp_Data(imported, test_writes(imported), import, j);
      steps.Import_StatPL_FixExp_Data(imported, test_writes(imported), import, j);
      ExchangeImportSteps::Copy_Own_Lines(imported, test_writes(imported), exchange::Writer::PL_OthCost, import, j);
      steps.Import_StatPL_ExtItems_Data(imported, test_writes(imported), import, j);
    }

    // Loads the same rows by the normal route as the reference. Imported cells are still text and
    // loaded ones are numbers, so the comparison below takes the leading number of the text.
    Load_StatPL_Details(state(), test_writes(state()), code, 0);
    for (const auto& rf : profit_loss::read_back_map(period_records::map_layout(country))) {
      for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(cell_leading_number(imported.engine.StatPLArr(rf.row, j)),
                  engine().StatPLArr(rf.row, j).number())
            << country << " row " << rf.row << " " << rf.field;
      }
    }
    // Row 1 holds the period heading, which is text such as "Jun - 2001", so it is compared as a
    // whole cell and not as a number.
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(imported.engine.StatPLArr(1, j), engine().StatPLArr(1, j));
    // A few lines whose totals the fixture leaves wrong.
    auto field_amount = [](const char* field, int16_t p) { return amount_text(field, p); };
    if (country == "AUS") {
      EXPECT_EQ(imported.engine.StatPLArr(13, 2), Cell(field_amount("Tot_OthInc", 2)));
      EXPECT_EQ(imported.engine.StatPLArr(72, 3), Cell(field_amount("NetExtItems_B", 3)));
    } else {
      EXPECT_EQ(imported.engine.StatPLArr(5, 1), Cell(field_amount("Sales1", 1)));
      EXPECT_EQ(imported.engine.StatPLArr(71, 2), Cell(field_amount("TotPenRetCosts", 2)));
      EXPECT_EQ(imported.engine.StatPLArr(194, 3), Cell(field_amount("TotNetOthExtInc", 3)));
    }
  }
}

// Every field of the statutory tables holds a distinct value, so a field
// written on the wrong line changes the file.
TEST_F(StatPLExport, GoldenFiles) {
  for (const std::string country : {"AUS", "US"}) {
    open_company(country, 2);
    const int32_t code = add_company("Golden", country, 2, 3);
    for (int16_t p = 1; p <= 2; ++p) {
      for (const char* table : {"StatPL", "StatBSheet", "Adjustments", "ChangeSHEqty", "CostOfEqty", "GraphData"}) {
        add_period_row(table, code, 0, p);
      }
      insert("WO_CapExpense", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(p)},
                               {"ItemName", Cell("CAPEXP")}, {"WO_CapExp", Cell(int32_t{11 * p})},
                               {"VBA_Amort", Cell(0.75 * p)}, {"Method", Cell("SL")}, {"Allocation", Cell("FC")},
                               {"Percent_Dep", Cell(2.5f)}, {"TOS", Cell(int32_t{1})}});
    }
    FieldValues accum{{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}};
    // Gives the 48 entries distinct values from -67 to 74 in steps of 3. They cover both signs and
    // skip zero, so a swapped entry or a lost minus sign changes the file.
    for (int n = 1; n <= 48; ++n) accum.emplace_back(std::string(AccumCF_Entry_Def(n).field), Cell(int32_t{n * 3 - 70}));
    insert("AccumCF_Table", accum);
    // The comma inside the label is deliberate: the comma is also the cell separator, so the
    // golden files pin how such a label is written.
    insert("TabLabel", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"LType", Cell("EXT")},
                        {"Label1", Cell("Extra, items")}});
    for (bool detailed : {false, true}) {
      TextTable lines;
      int16_t periods = 0, year_end = 0, count = 0;
      ASSERT_TRUE(Build_Export_Lines(state(), view_, {"Golden", code, 0}, detailed, lines, periods, year_end, count));
      const std::string file = dir_.file("GOLDEN.CSV");
      ASSERT_TRUE(Write_Export_File(company(), view_, lines, file, count));
      const std::string golden =
          std::string(QV_EXCHANGE_TESTDATA) + (detailed ? "/detailed_" : "/statpl_") + country + ".csv";
      // The variable counts as set whatever its value, even when empty. The comparison below then
      // reads the copy just made and passes, so the difference in the golden files themselves is
      // what shows a changed line.
      if (std::getenv("QV_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(file, golden, std::filesystem::copy_options::overwrite_existing);
      }
      EXPECT_EQ(read_file(file), read_file(golden)) << golden;
    }
  }
}

TEST_F(StatPLExport, MissingFieldIsReportedAndNothingIsBuilt) {
  const int32_t code = add_company("Broken", "AUS", 1);
  {
    // The inner block closes this connection before build opens the same file.
    Database db = Database::open(path());
    db.execute("DROP TABLE StatPL");
    // The new table keeps the key columns, so the row can still be found, but has no Tot_Costs.
    // The error raised on reading that field must end the whole build, and the message must name
    // the field.
    db.execute("CREATE TABLE StatPL (CCode LONG, SCode LONG, YearNum TEXT, Month INTEGER, PeriodNum INTEGER, "
               "Sales LONG)");
    db.execute("INSERT INTO StatPL VALUES (?, 0, 'Jun - 2001', 12, 1, 5)", {Cell(code)});
  }
  const auto lines = build({"Broken", code, 0}, false);
  EXPECT_TRUE(lines.empty());
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().title, "Export File");
  EXPECT_EQ(prompter_.messages.back().icon, MsgIcon::Critical);
  EXPECT_NE(prompter_.messages.back().text.find("Tot_Costs"), std::string::npos) << prompter_.messages.back().text;
  EXPECT_FALSE(view_.progress_bar_visible);
}

TEST_F(StatPLExport, UnknownSourceIsReported) {
  const auto lines = build({"Nobody", 99, 0}, false);
  EXPECT_TRUE(lines.empty());
  ASSERT_EQ(prompter_.texts(),
            std::vector<std::string>{"An error has occurred. This file cannot be found, or has been corrupted."});
  EXPECT_EQ(prompter_.messages[0].title, "Export File");
}

// The export's messages wait until its read of the file is over.
TEST_F(StatPLExport, MessagesWaitUntilTheFileIsFreeAgain) {
  // Records, as each message is shown, whether the database file is free at that moment. One
  // message and a single true mean that the export had let go of the file before it spoke.
  testing::LockProbingPrompter probe(path());
  EXPECT_TRUE(build({"Nobody", 99, 0}, false).empty());
  ASSERT_EQ(probe.messages.size(), 1u);
  EXPECT_EQ(probe.file_free, std::vector<bool>{true});
}

// A subsidiary's own values win over its parent's: 7 and 3 here, not 4 and 9. An unknown company
// gives 0 periods and month 6, and so does an unknown subsidiary of a known company, with no
// falling back to the parent.
TEST_F(StatPLExport, CountAndYearEndOfCompanyOrSubsidiary) {
  const int32_t acme = add_company("ACME", "AUS", 4, 9);
  const int32_t sub = add_subsidiary(acme, "ACME", "AUS", 7, 3);
  EXPECT_EQ(Get_NumPeriods(path(), acme, 0), 4);
  EXPECT_EQ(Get_YearEndMonth(path(), acme, 0), 9);
  EXPECT_EQ(Get_NumPeriods(path(), acme, sub), 7);
  EXPECT_EQ(Get_YearEndMonth(path(), acme, sub), 3);
  EXPECT_EQ(Get_NumPeriods(path(), 77, 0), 0);
  EXPECT_EQ(Get_YearEndMonth(path(), 77, 0), 6);
  EXPECT_EQ(Get_NumPeriods(path(), acme, 55), 0);
  EXPECT_EQ(Get_YearEndMonth(path(), acme, 55), 6);
}

TEST_F(StatPLExport, OpenCompanysLabelsAndCaptionsStayAsTheyAre) {
  open_company("US", 2);
  Load_SAL_Labels(state(), 0, 0);
  Load_COS_Labels(state(), 0, 0);
  Load_VAR_Labels(state(), 0, 0);
  Load_FIX_Labels(state(), 0, 0);
  Load_GRP_Labels(state(), 0, 0);
  // Unsaved renames of the open company.
  Update_Sales_Labels(state(), "Widgets", 0);
  engine().GRP_Labels(2) = "Mine";
  // Taken after the renames, so the comparison at the end covers edits that exist in memory alone;
  // reloading the labels from the database would lose them and fail the test.
  const EngineState before = engine();

  const int32_t other = add_company("Other", "US");
  add_pl_row(other, 0, 1);
  insert("TabLabel", {{"CCode", Cell(other)}, {"SCode", Cell(int32_t{0})}, {"LType", Cell("SAL")},
                      {"Label1", Cell("Gadgets")}});
  insert("TabLabel", {{"CCode", Cell(other)}, {"SCode", Cell(int32_t{0})}, {"LType", Cell("GRP")},
                      {"Label1", Cell("G1")}, {"Label2", Cell("G2")}, {"Label3", Cell("G3")},
                      {"Label4", Cell("G4")}, {"Label5", Cell("G5")}});
  const auto lines = build({"Other", other, 0}, true);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(cells(lines[480])[0], "Gadgets");
  EXPECT_EQ(lines[479], "G1,G2,G3,G4,G5");

  for (int r = 1; r <= engine().StatPL_Labels.size(); ++r)
    EXPECT_EQ(engine().StatPL_Labels(r), before.StatPL_Labels(r)) << r;
  for (int r = 1; r <= engine().VBAPL_Labels.size(); ++r)
    EXPECT_EQ(engine().VBAPL_Labels(r), before.VBAPL_Labels(r)) << r;
  for (int r = 1; r <= engine().Audit_Labels.size(); ++r)
    EXPECT_EQ(engine().Audit_Labels(r), before.Audit_Labels(r)) << r;
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(engine().GRP_Labels(r), before.GRP_Labels(r)) << r;
}

}  // namespace
}  // namespace qv
