/*
 * Runs whole company imports against a real working database and checks what each leaves behind:
 * the rows, the open company, the view, the messages and the nodes. The fixture first saves and
 * opens an Australian company, so each import has something to replace or to leave alone. A test
 * then writes a file, queues its answers in prompter_, sets host_.name and calls import(). The
 * answers, messages and typed name are shared by the imports of one test, so a test that imports
 * repeatedly sets or clears them before each round. The last fixture sends exported files through
 * the import and exports them again to compare the lines.
 */
#include "company_import.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "carried_forward.h"
#include "company_tables.h"
#include "company_save.h"
#include "core_test_support.h"
#include "depreciation_schedules.h"
#include "export_builder.h"
#include "exchange_lines.h"
#include "export_file_writer.h"
#include "io_fault_vfs.h"
#include "kept_connection.h"
#include "number_format.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "shared_connections.h"
#include "template_file_fixture.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::TemplateFile;

// The dialog's part: the name typed, the nodes it adds for what was imported.
struct Host {
  // The name typed for each import. A test that changes it changes it for its later imports too,
  // so a loop that stores several companies has to give each a free name.
  std::string name = "ACME";
  std::vector<std::pair<std::string, int32_t>> nodes;
  // A node is added only when the import returns a company, so an empty nodes list at the end of a
  // test shows that none of its imports reported success.
  bool imported(const std::optional<ImportedCompany>& company) {
    if (company) nodes.emplace_back(company->name, company->CCode);
    return company.has_value();
  }
};

// The tables that hold rows of a company.
const char* const kCompanyTables[] = {"StatPL",        "StatBSheet",      "Adjustments",  "CostOfEqty",
                                      "ChangeSHEqty",  "WO_CapExpense",   "History_Table", "WO_Capital",
                                      "WO_History_Table", "AccumCF_Table", "GraphData",    "StatPLStatus",
                                      "StatBSStatus",  "AdjStatus",       "TabLabel"};

// Holds one open company with saved rows and a set change flag. Failure tests compare against it
// with snapshot() and all_rows(); success tests check that its values gave way to those of the
// file.
class CompanyImportTest : public testing::WorkingDbTest {
 protected:
  // The work sits in a void helper because a fatal ASSERT returns from its function, which the
  // macro cannot do inside a constructor. A failure there ends the helper only, and the test body
  // still runs.
  CompanyImportTest() { open_full_company("AUS", "Open Co"); }

  // A full company of the country, saved in the working database and open.
  void open_full_company(const std::string& country, const std::string& name) {
    // Three periods and a year end of 12 differ on purpose from the two periods and month 6 of
    // aus_template(), so a test can tell whose values the open company holds.
    state_ = testing::make_full_company(country, 3);
    company().CurrDB = path();
    company().CurrComName = name;
    company().CurrYearEndMonth = 12;
    // The Companies row comes before the save of the tables, and the code is looked up by path,
    // name and country once the row exists.
    ASSERT_TRUE(Add_Company_Record(company(), name, 3, 12, country));
    ASSERT_TRUE(Save_Current_Company(state(), view_));
    company().CurrComCode = QuarvelGenFunc().GetComCode(path(), name, country);
    // Set last, so nothing the save does to the flag counts. A failed import must leave this 1 as
    // it is, while a successful one ends with 0.
    company().FileChanged = 1;
  }

  // Binary mode keeps the "\r\n" of the text as given on every platform. The stream is a
  // temporary, so the file is flushed and closed before its path is handed to the import.
  std::string file(const std::string& name, const std::string& text) {
    const std::string p = dir_.file(name);
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

  bool import(const std::string& path) {
    // New steps for each call, so abandoned_ describes the last import only. The empty second
    // member of the request means that no screen is closed before the new company takes over.
    ExchangeImportSteps steps;
    const bool done = host_.imported(Import_Company_File(state(), view_, steps, path, {host_.name, {}}));
    abandoned_ = steps.Abandoned;
    return done;
  }

  // Gives the first field of the first row as an int, whatever its name. The query must return a
  // row, as a COUNT without GROUP BY does; callers also use it to read one stored figure, such as
  // Sales of period 2.
  int count(const std::string& sql, const std::vector<Cell>& params = {}) {
    Database db = Database::open(path());
    RecordSet rs = db.snapshot(sql, params);
    return static_cast<int>(rs.field(rs.field_names()[0]).number());
  }
  // Counts over the company tables alone; the company's own row in Companies is not included.
  int rows_of(int32_t ccode) {
    int n = 0;
    for (const char* t : kCompanyTables)
      n += count(std::string("SELECT COUNT(*) AS n FROM ") + t + " WHERE CCode = ?", {Cell(ccode)});
    return n;
  }
  int companies() { return count("SELECT COUNT(*) AS n FROM Companies"); }
  // Every row of every company table, and the companies.
  int all_rows() {
    // Counts without a company code, so rows left under a wrong code, or under one that no company
    // has, show up as well. Equal totals before and after a refused import mean that nothing was
    // added on balance.
    int n = companies();
    for (const char* t : kCompanyTables) n += count(std::string("SELECT COUNT(*) AS n FROM ") + t);
    return n;
  }

  // What must not change when an import fails.
  struct Snapshot {
    // The figures are compared as cells and not only by name and code, so an import that reads
    // into the open company's tables by mistake is caught even when it leaves the name alone.
    std::string name, country;
    int16_t periods, file_changed;
    int32_t code;
    std::vector<Cell> cells;
  };
  Snapshot snapshot() {
    Snapshot s{company().CurrComName, company().CurrCountry, company().NumYrs, company().FileChanged,
               company().CurrComCode, {}};
    // The braced list needs one pointer type throughout, which is why the last two tables go
    // through as_const. The inner loop stops at period 3, the period count of the company the
    // fixture opens, so a snapshot is meant for that company.
    for (const Table* t : {&engine().StatPLArr.table(), &engine().BSArr.table(), &std::as_const(engine().AuditArr), &std::as_const(engine().ValuationArr)})
      for (int r = 1; r <= t->rows(); ++r)
        for (int p = 1; p <= 3; ++p) s.cells.push_back((*t)(r, p));
    return s;
  }
  // Importing is checked against kFalse and not against the snapshot: however an import ends, the
  // flag it holds while running must be released.
  void expect_unchanged(const Snapshot& before) {
    const Snapshot after = snapshot();
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.country, before.country);
    EXPECT_EQ(after.periods, before.periods);
    EXPECT_EQ(after.file_changed, before.file_changed);
    EXPECT_EQ(after.code, before.code);
    EXPECT_TRUE(after.cells == before.cells);
    EXPECT_EQ(company().Importing, kFalse);
  }

  std::string aus_template() {
    TemplateFile t("AUS", 2);
    t.set(9, {"1000", "1200"}).set(11, {"50", "60"}).set(23, {"300", "350"}).set(59, {"950", "1140"});
    t.set(73, {"500", "999"});
    return file("ACME.csv", t.text());
  }

  RecordingMainWindowView view_;
  Host host_;
  // The lines or steps the reader left out in the last import; empty when it took the whole file.
  std::vector<std::string> abandoned_;
};

// Follows one successful import through all it touches: a single commit, the Companies row, the
// company tables, the open company's fields and tables, the view and the node.
TEST_F(CompanyImportTest, ATemplateBecomesTheOpenCompanyInOneCommit) {
  const std::string path = aus_template();
  // One answer is enough for a file with nothing left out, since only the first question is asked.
  // A file with something left out needs a second one for the list.
  prompter_.answers = {MsgAnswer::Yes};
  // One connection for the test and the import, so its commits are counted.
  SharedConnection shared(this->path());
  int commits = 0;
  // SQLite calls the hook at each commit and turns the commit into a rollback if it returns
  // non-zero; hence the comma expression, which counts and then returns 0.
  sqlite3_commit_hook(
      shared.database().handle(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
  company().RolledOver = kTrue;  // the company open before had been rolled over
  ASSERT_TRUE(import(path)) << ::testing::PrintToString(prompter_.texts());
  // The hook holds a pointer to the local counter, so it is taken off before the counter goes out
  // of scope and before the checks below use the database.
  sqlite3_commit_hook(shared.database().handle(), nullptr, nullptr);
  EXPECT_EQ(commits, 1);
  EXPECT_TRUE(abandoned_.empty());

  Database db = Database::open(this->path());
  RecordSet row = db.snapshot("SELECT * FROM Companies WHERE CName = 'ACME'");
  ASSERT_EQ(row.record_count(), 1);
  EXPECT_EQ(row.field("Description"), Cell(" "));
  EXPECT_EQ(row.field("NumOfSub").number(), 0);
  EXPECT_EQ(row.field("Periods").number(), 2);
  // Periods 2 and year end 6 are the file's. The company that was open had 3 and 12, so values
  // carried over from it would fail here.
  EXPECT_EQ(row.field("YearEnd").number(), 6);
  EXPECT_EQ(row.field("Country"), Cell("AUS"));
  const auto code = static_cast<int32_t>(row.field("CCode").number());
  // One row for each of the two periods. The loop that follows checks the other side, that no
  // table has a row of this company under another SCode.
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM StatPL WHERE CCode = ? AND SCode = 0", {Cell(code)}), 2);
  for (const char* t : kCompanyTables) {
    EXPECT_EQ(count(std::string("SELECT COUNT(*) AS n FROM ") + t + " WHERE CCode = ? AND SCode <> 0", {Cell(code)}),
              0)
        << t;
  }
  // A loose lower bound: it shows that the tables were filled without tying the test to the exact
  // number of rows each saver writes.
  EXPECT_GT(rows_of(code), 10);
  EXPECT_EQ(count("SELECT Sales AS n FROM StatPL WHERE CCode = ? AND PeriodNum = 2", {Cell(code)}), 1200);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM StatPLStatus WHERE CCode = ?", {Cell(code)}), 1);

  EXPECT_EQ(company().CurrComName, "ACME");
  EXPECT_EQ(company().CurrComCode, code);
  EXPECT_EQ(company().CurrSubName, "");
  EXPECT_EQ(company().NumYrs, 2);
  EXPECT_EQ(company().CurrYearEndMonth, 6);
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(company().Importing, kFalse);
  EXPECT_EQ(company().RolledOver, kFalse);
  // The open table keeps the amount as the text "1200", while the stored Sales field checked above
  // is the number 1200; the Cell comparison therefore uses a string.
  EXPECT_EQ(engine().StatPLArr(3, 2), Cell("1200"));
  EXPECT_EQ(engine().StatPLArr(1, 2), Cell("Jun - 2001"));
  EXPECT_EQ(view_.company_caption, "ACME");
  // Entry 1 of the country menu is the AUS layout and entry 0 the US one, as the test with a US
  // file shows from the other side. The old tick must go as well as the new one appear.
  EXPECT_TRUE(view_.menu_checked.at({MainMenu::Country, 1}));
  EXPECT_FALSE(view_.menu_checked.at({MainMenu::Country, 0}));
  ASSERT_EQ(host_.nodes.size(), 1u);
  EXPECT_EQ(host_.nodes[0], std::make_pair(std::string("ACME"), code));
  // The valuation runs from the first to the last period.
  EXPECT_EQ(engine().ProjectionSettings.StartYear, Cell("Jun - 2000"));
  EXPECT_EQ(engine().ProjectionSettings.EndYear, Cell("Jun - 2001"));
}

// An Australian template's adjustment of 999.6 is kept as "1,000", stored
// and recalculated as 1000.
TEST_F(CompanyImportTest, AFormattedAdjustmentCountsInFull) {
  TemplateFile t("AUS", 2);
  t.set(9, {"1000", "1000"}).set(59, {"1000", "1000"}).set(233, {"12.5", "0"}).set(238, {"999.6", "999.6"});
  prompter_.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(import(file("ADJ.csv", t.text())));
  EXPECT_TRUE(abandoned_.empty()) << ::testing::PrintToString(abandoned_);
  EXPECT_EQ(engine().AdjArr(8, 1), Cell("1,000"));
  EXPECT_EQ(engine().AdjArr(2, 1), Cell("12.5"));
  // The comma is the point of this check. A reading of "1,000" that stops at the first character
  // that is no digit would give -1 here, not -1000.
  EXPECT_EQ(engine().AuditArr(52, 2), Cell(int32_t{-1000}));  // the decrease of fixed expenditure
  const Cell code(company().CurrComCode);
  EXPECT_EQ(count("SELECT DecrFixExp_CA AS n FROM Adjustments WHERE CCode = ? AND PeriodNum = 2", {code}), 1000);
  // The open table still shows 12.5, but the stored field is whole. Rounding halves to even gives
  // 12; rounding halves up would give 13.
  EXPECT_EQ(count("SELECT DecrFixExp_NCA AS n FROM Adjustments WHERE CCode = ? AND PeriodNum = 1", {code}),
            12);  // halves to even
}

// The open company is Australian, so the country, the row count of the layout and the tick can
// only be right if all three were taken from the file.
TEST_F(CompanyImportTest, AFileOfTheOtherCountryTicksItsLayout) {
  TemplateFile t("US", 1);
  t.set(9, {"1000"}).set(111, {"400"}).set(405, {"100"});
  prompter_.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(import(file("YANK.csv", t.text())));
  EXPECT_EQ(company().CurrCountry, "US");
  EXPECT_EQ(engine().NumStatPLRows, 208);
  EXPECT_TRUE(view_.menu_checked.at({MainMenu::Country, 0}));
  EXPECT_FALSE(view_.menu_checked.at({MainMenu::Country, 1}));
  EXPECT_FALSE(view_.menu_checked.at({MainMenu::Country, 2}));
  // The file has one period, so this table gets one row.
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM ChangeSHEqty WHERE CCode = ?", {Cell(company().CurrComCode)}), 1);
}

TEST_F(CompanyImportTest, TheNameMustBeFreeInTheFilesCountry) {
  const std::string path = aus_template();
  // Takes the name "Other" in the US only. An Australian file may still use it, because a name has
  // to be free only within the file's own country.
  ASSERT_TRUE(Add_Company_Record(company(), "Other", 1, 6, "US"));
  // "Open Co" is taken; "" asks for a name; "Other" exists only in the US.
  host_.name = "  Open Co ";
  prompter_.answers = {MsgAnswer::Yes};
  // The typed name is trimmed to "Open Co", which is taken, so the first box opens. "Open Co"
  // again brings the same prompt a second time, the empty name brings the prompt for a missing
  // name, and "Other" is accepted: three boxes in all.
  prompter_.inputs = {std::string("Open Co"), std::string(""), std::string("Other")};
  ASSERT_TRUE(import(path));
  ASSERT_EQ(prompter_.input_requests.size(), 3u);
  EXPECT_EQ(prompter_.input_requests[0].prompt, "This company already existed. Please enter in a different name.");
  EXPECT_EQ(prompter_.input_requests[0].title, "Input New Company Name");
  EXPECT_EQ(prompter_.input_requests[0].default_text, "Open Co");
  EXPECT_EQ(prompter_.input_requests[1].prompt, "This company already existed. Please enter in a different name.");
  EXPECT_EQ(prompter_.input_requests[2].prompt, "Please enter a Company name for the import file.");
  EXPECT_EQ(company().CurrComName, "Other");
  EXPECT_EQ(company().CurrCountry, "AUS");
}

// The name the import stores keeps the rule of every name box: a name typed
// that breaks it is refused with the rule (the dialog's box is where it is
// put right); one given for a taken name is refused and asked for again,
// never stored and never blamed on the database.
TEST_F(CompanyImportTest, EveryNameGivenKeepsTheNameRule) {
  const std::string path = aus_template();
  // 300 characters, well beyond the limit of 255 that the refusal states.
  const std::string long_name(300, 'L');
  struct Case {
    std::string typed;
    const char* refusal;
  };
  // The second case mixes an apostrophe, double quotes, an ampersand and a two-byte UTF-8 letter.
  // The escape \xB6 ends where it should because the h after it is no hexadecimal digit.
  for (const Case& c : {Case{"Smith, Jones Inc", "Not a valid character"},
                        Case{"O'Brien \"S\xC3\xB6hne\" & Co.", "Not a valid character"},
                        Case{long_name, "A name can have at most 255 characters."}}) {
    SCOPED_TRACE(c.typed.substr(0, 20));
    const int rows_before = all_rows();
    host_.name = c.typed;
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes};
    // A typed name that breaks the rule ends the import at once, so no input box may open. That
    // also keeps input_requests empty for the count of four in the second half.
    EXPECT_FALSE(import(path));
    ASSERT_FALSE(prompter_.messages.empty());
    // rfind with position 0 looks only at the start of the text, so this tests that the message
    // begins with the refusal.
    EXPECT_EQ(prompter_.texts().back().rfind(c.refusal, 0), 0u) << prompter_.texts().back();
    EXPECT_EQ(prompter_.messages.back().title, "Edit Check");
    EXPECT_TRUE(prompter_.input_requests.empty());
    EXPECT_EQ(all_rows(), rows_before);
  }

  // "Open Co" is taken: the names given break the rule until the last.
  host_.name = "Open Co";
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Yes};
  // Three names that break the rule, then a good one. Each refused name opens another box, which
  // makes four boxes and three refusals. Only the first box says that the company existed; the
  // later ones ask just for a different name.
  prompter_.inputs = {std::string("O'Brien \"S\xC3\xB6hne\" & Co."), long_name, std::string("Smith, Jones Inc"),
                      std::string("Smith Jones Inc")};
  ASSERT_TRUE(import(path)) << ::testing::PrintToString(prompter_.texts());
  EXPECT_EQ(company().CurrComName, "Smith Jones Inc");
  ASSERT_EQ(prompter_.input_requests.size(), 4u);
  EXPECT_EQ(prompter_.input_requests[0].prompt, "This company already existed. Please enter in a different name.");
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(prompter_.input_requests[i].prompt, "Please enter in a different name.") << i;
    EXPECT_EQ(prompter_.input_requests[i].title, "Input New Company Name");
  }
  // The box that follows a refused name offers that same name for correction: the 300 characters
  // given in the second box are the default of the third.
  EXPECT_EQ(prompter_.input_requests[2].default_text, long_name);
  std::vector<std::string> refusals;
  // Cut to 21 characters, the full length of "Not a valid character", so both kinds of refusal can
  // be compared in one list with their order kept.
  for (const MessageRequest& m : prompter_.messages)
    if (m.title == "Edit Check") refusals.push_back(m.text.substr(0, 21));
  EXPECT_EQ(refusals, (std::vector<std::string>{"Not a valid character", "A name can have at mo",
                                                 "Not a valid character"}));
  for (const std::string& text : prompter_.texts()) EXPECT_EQ(text.find("database"), std::string::npos) << text;
}

TEST_F(CompanyImportTest, RefusalsLeaveEverythingAsItWas) {
  const std::string path = aus_template();
  // Taken once for all four ways of ending below. The checks come after the last of them, so a
  // trace left by any one would show.
  const Snapshot before = snapshot();
  const int rows_before = all_rows();

  // No to the question.
  prompter_.answers = {MsgAnswer::No};
  EXPECT_FALSE(import(path));
  // An empty name.
  host_.name = "   ";
  // The file is read before the name is looked at, so the first question still has to be answered
  // with Yes before the blank name is refused.
  prompter_.answers = {MsgAnswer::Yes};
  EXPECT_FALSE(import(path));
  EXPECT_EQ(prompter_.texts().back(), "Please enter file name for the imported file.");
  EXPECT_EQ(prompter_.messages.back().title, "File Name");
  EXPECT_EQ(prompter_.messages.back().help_topic, 24);
  // Cancel in the name box.
  host_.name = "Open Co";
  prompter_.answers = {MsgAnswer::Yes};
  // An input without a value stands for Cancel, which differs from the empty string: that one is a
  // name given, and the box asks again.
  prompter_.inputs = {std::nullopt};
  EXPECT_FALSE(import(path));
  // A bad header.
  prompter_.answers = {MsgAnswer::Yes};
  // The fourth header field is the number of periods, 45 here, and the file ends after this line.
  // The typed name is still the taken one, but no further input is queued, as the import has to
  // end in the read.
  EXPECT_FALSE(import(file("BAD.csv", "ACME,AUS,189,45,6\r\n")));

  EXPECT_EQ(all_rows(), rows_before);
  expect_unchanged(before);
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_TRUE(host_.nodes.empty());
}

// Makes the store fail at different tables. Each time the rows written before the failure, the
// Companies row among them where it was added, have to be rolled back.
TEST_F(CompanyImportTest, AFailedStoreLeavesNoRowOfTheNewCompany) {
  const std::string path = aus_template();
  const Snapshot before = snapshot();
  const int rows_before = all_rows();
  struct Case {
    std::string table;  // refusing its inserts
    std::string message;
  };
  // StatBSheet and Companies are checked for their own error numbers; for the other two the start
  // of an error message is enough.
  const Case cases[] = {{"StatBSheet", "Error [40]."}, {"GraphData", "Error ["}, {"AdjStatus", "Error ["},
                        {"Companies", "Error [30]."}};
  for (const Case& c : cases) {
    refuse(c.table, "INSERT");
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(import(path)) << c.table;
    const auto texts = prompter_.texts();
    // Exactly two messages: a failure inside nested steps must reach the user once and not again
    // from each step it passes through.
    ASSERT_EQ(texts.size(), 2u) << c.table << ::testing::PrintToString(texts);  // the question, the failure
    EXPECT_EQ(texts[1].substr(0, c.message.size()), c.message) << texts[1];
    EXPECT_EQ(all_rows(), rows_before) << c.table;
    // The refusal is a trigger in the database file and outlives the connection that made it. Left
    // in place, it could stop the next case at this table instead of its own.
    Database::open(this->path()).execute("DROP TRIGGER refuse_INSERT_" + c.table);
  }
  // The company's code cannot be found after its row was added.
  Database::open(this->path()).execute(
      "CREATE TRIGGER rename AFTER INSERT ON Companies BEGIN UPDATE Companies SET CName = 'x' "
      "WHERE CCode = NEW.CCode; END");
  // The trigger renames the row as soon as it is inserted, so looking up the code by "ACME" finds
  // nothing although the insert succeeded. The row count below shows that the renamed row is
  // rolled back too.
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Yes};
  EXPECT_FALSE(import(path));
  ASSERT_EQ(prompter_.texts().size(), 2u);
  EXPECT_EQ(prompter_.texts()[1], "Error in creating new file. Import process terminated.");
  EXPECT_EQ(prompter_.messages[1].icon, MsgIcon::Critical);
  EXPECT_EQ(all_rows(), rows_before);

  expect_unchanged(before);
  EXPECT_TRUE(host_.nodes.empty());
}

// Every file operation of the import's store failing from then on, as a
// disk that fills up or a medium that becomes read-only: the import is
// refused with nothing of the company stored, or stored whole, and a
// refusal names the cause and the file, never the possible causes of a
// corrupt database.
TEST_F(CompanyImportTest, AFullDiskOrAReadOnlyMediumIsNamedAsSuch) {
  const std::string file = aus_template();
  // The working connection is kept open between uses. It is closed here so that the bytes read
  // next are those of a database file no kept connection is still using.
  close_working_connection(state().working_database);
  const std::string pristine = testing::file_bytes(path());
  const int rows_before = all_rows();
  testing::IoFaultVfs disk;
  int operations = 0;
  {
    prompter_.answers = {MsgAnswer::Yes};
    // A start of 0 sets no failure, so this run succeeds and only counts the file operations of a
    // complete import. The loop below spreads its failure points over that number.
    disk.fail_from(0);
    ASSERT_TRUE(import(file));
    operations = disk.operations();
  }
  using Fault = testing::IoFaultVfs::Fault;
  struct Row {
    Fault fault;
    const char* what;
    std::string says;
  };
  // Each kind of failure has its own wording, and both name the path of the working database, so
  // the two causes cannot be mixed up in the message.
  const Row rows[] = {{Fault::DiskFull, "a full disk", "The disk holding " + path() + " is full"},
                      {Fault::ReadOnlyMedium, "a read-only medium", path() + " is on a read-only disk or medium"}};
  int refused = 0;
  for (const Row& row : rows) {
    // The store's operations are the later part of an import's: some spread
    // over them.
    for (int n = operations / 4; n <= operations; n += std::max(1, operations / 12)) {
      // With 120 operations, for example, the failures would start at 30, 40 and so on up to 120,
      // ten imports for each kind. The max keeps the step at 1 or more when there are fewer than
      // 12 operations; a step of 0 would never end the loop.
      SCOPED_TRACE(std::string(row.what) + " from operation " + std::to_string(n) + " of " + std::to_string(operations));
      // The order matters: the kept connection is closed before its file is overwritten, since an
      // open one could go on working with pages of the old contents. Each round then starts
      // without the company of the round before.
      close_working_connection(state().working_database);
      std::ofstream(path(), std::ios::binary | std::ios::trunc) << pristine;
      prompter_.messages.clear();
      prompter_.answers = {MsgAnswer::Yes};
      disk.fail_from(n, row.fault);
      const bool imported = import(file);
      // The failures are switched off before the connection is closed and the rows are counted;
      // otherwise the test's own reading would fail as well.
      disk.fail_from(0);
      close_working_connection(state().working_database);
      // A failure that starts late enough may no longer touch what the import needs. Then the
      // company has to be there, and the messages are not looked at.
      if (imported) {
        EXPECT_GT(all_rows(), rows_before);
        continue;
      }
      ++refused;
      EXPECT_EQ(all_rows(), rows_before);
      ASSERT_FALSE(prompter_.messages.empty());
      const std::string& text = prompter_.messages.back().text;
      EXPECT_NE(text.find(row.says), std::string::npos) << text;
      EXPECT_EQ(text.find("Possible causes"), std::string::npos) << text;
    }
  }
  // Without this the test could pass with nearly every import succeeding, and the checks on the
  // messages would hardly run.
  EXPECT_GT(refused, 6);
}

TEST_F(CompanyImportTest, WhatIsLeftOutIsAskedAbout) {
  std::string text = "ACME,AUS,189,2,6\r\nJun - 2001,Jun - 2002\r\n12,12\r\n";
  for (int line = 4; line <= 189; ++line) {
    text += line == 20 ? "5,\"6\r\n" : (line == 13 ? "999,1999\r\n" : "0,0\r\n");
  }
  const std::string path = file("ACME.csv", text);
  const int companies_before = companies();

  // The first Yes is for the question at the start and the No for the list of what was left out,
  // which therefore comes as the second box.
  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(import(path));
  ASSERT_EQ(prompter_.texts().size(), 2u);
  const MessageRequest& box = prompter_.messages[1];
  EXPECT_NE(box.text.find("Line 20, field 2: a double quote is not closed"), std::string::npos)
      << box.text;
  EXPECT_NE(box.text.find("Import the company anyway?"), std::string::npos);
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(box.icon, MsgIcon::Exclamation);
  EXPECT_EQ(companies(), companies_before);

  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  ASSERT_TRUE(import(path));
  EXPECT_EQ(companies(), companies_before + 1);
  EXPECT_EQ(engine().StatPLArr(15, 2), Cell("1999"));
}

// A broken amount on an amount line of any section refuses the file with
// one message that names the line, the field and what is allowed; nothing
// is stored and the open company stays.
TEST_F(CompanyImportTest, ABrokenAmountNamesItsLineAndField) {
  using exchange::Format;
  using exchange::Writer;
  // In turn: no number, a word that number parsers may accept, a value beyond the largest double,
  // one more than the largest 32-bit whole number, and a NUL after digits. The last needs its
  // length given, as a plain literal would end at the NUL.
  const std::string broken[] = {"abc", "nan", "1e309", "2147483648", std::string("12\0", 3)};
  struct Section {
    std::string country;
    Writer writer;
  };
  const Section sections[] = {{"AUS", Writer::PL_Sales},    {"AUS", Writer::StatPL},      {"AUS", Writer::BS_CA},
                              {"AUS", Writer::BS_SE},       {"AUS", Writer::Adjustments}, {"AUS", Writer::OpLease},
                              {"AUS", Writer::WACC},        {"US", Writer::PL_NonOpCost}, {"US", Writer::BS_NCL},
                              {"US", Writer::ChangeSHEqty}, {"US", Writer::WACC}};
  const Snapshot before = snapshot();
  const int companies_before = companies();
  for (const Section& s : sections) {
    const auto layout = exchange::exchange_layout(s.country);
    // One line stands for its section: the last that the writer has in this country's layout. Its
    // number is taken from the layout table, so the test follows the table when lines move.
    const exchange::ExchangeLine& line = exchange::writer_lines(layout, s.writer).back();
    const int lines = exchange::line_count(layout, true);
    for (const std::string& value : broken) {
      // A number beyond 32 bits fits a single or a double.
      if (value == "2147483648" && line.format != Format::Whole) continue;
      SCOPED_TRACE(s.country + " line " + std::to_string(line.line) + " " + value);
      std::string text = "ACME," + s.country + "," + std::to_string(lines) + ",2,6\r\nJun - 2001,Jun - 2002\r\n12,12\r\n";
      // The value goes into the second field behind a good 1, so the message has to name field 2
      // and period 2 and cannot pass by always naming the first.
      for (int n = 4; n <= lines; ++n) text += n == line.line ? "1," + value + "\r\n" : "0,0\r\n";
      const std::string path = file("ACME.csv", text);
      prompter_.messages.clear();
      prompter_.answers = {MsgAnswer::Yes};
      EXPECT_FALSE(import(path));
      // The question and the refusal, and nothing between them: a broken amount ends the import
      // and is not offered as a line to leave out.
      ASSERT_EQ(prompter_.texts().size(), 2u);
      const std::string message = prompter_.texts()[1];
      const std::string head =
          "Error occurred while importing data.\nLine " + std::to_string(line.line) + ", field 2 (period 2): ";
      EXPECT_EQ(message.substr(0, head.size()), head) << message;
      EXPECT_NE(message.find(". Allowed: a"), std::string::npos) << message;
      // The NUL of the last value must not be copied into the text, where a control that takes C
      // strings would cut the message short.
      EXPECT_EQ(message.find('\0'), std::string::npos);
      EXPECT_EQ(companies(), companies_before);
    }
  }
  // What is allowed follows the stored field.
  std::string text = "ACME,AUS,344,1,6\r\nJun - 2001\r\n12\r\n";
  for (int n = 4; n <= 344; ++n) text += n == 13 ? "2147483648\r\n" : "0\r\n";
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Yes};
  EXPECT_FALSE(import(file("ACME.csv", text)));
  ASSERT_EQ(prompter_.texts().size(), 2u);
  EXPECT_EQ(prompter_.texts()[1],
            "Error occurred while importing data.\nLine 13, field 1 (period 1): \"2147483648\" is out of range. "
            "Allowed: a whole number from -2147483648 to 2147483647 (a fraction is rounded).");
  expect_unchanged(before);
}

// A template's read lines take the number their text begins with, as ever;
// its copied lines must hold the number; out of range is refused in both.
TEST_F(CompanyImportTest, ATemplatesBrokenAmounts) {
  struct Case {
    int line;
    std::string value;
    std::string fault;  // empty: imported
  };
  const Case cases[] = {
      {11, "abc", ""},  // other income: read
      {11, "2147483648", "Line 11, field 2 (period 1): \"2147483648\" is out of range"},
      {11, "1e309", "Line 11, field 2 (period 1): \"1e309\" is beyond the range of numbers"},
      {11, std::string("5\0", 2), "Line 11, field 2 (period 1): a control character (code 0)"},
      {9, "abc", "Line 9, field 2 (period 1): \"abc\" is not an amount"},  // sales: copied
  };
  const int companies_before = companies();
  int imported = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " " + c.value);
    testing::TemplateFile t("AUS", 1);
    t.set(c.line, {c.value});
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes};
    // The number grows only when a company is stored. A refused file leaves its name free for the
    // next case, and no case runs into a name that is taken.
    host_.name = "T" + std::to_string(imported);
    const bool ok = import(file("T.csv", t.text()));
    EXPECT_EQ(ok, c.fault.empty());
    if (ok) ++imported;
    if (!c.fault.empty()) {
      // The refusal must follow the first question directly. The cases expect field 2 for period
      // 1, since the first field of a template line is not an amount.
      ASSERT_EQ(prompter_.texts().size(), 2u);
      EXPECT_EQ(prompter_.texts()[1].rfind("Error occurred while importing data.\n" + c.fault, 0), 0u)
          << prompter_.texts()[1];
    }
    EXPECT_EQ(companies(), companies_before + imported);
  }
}

// A golden export of the country with some lines put in place of its own.
std::string golden_with(const std::string& country, const std::map<int, std::string>& lines) {
  // The lines are numbered from 1, as the messages number them. Each loses its "\r" when read and
  // gets "\r\n" back, so a replacement is written without a line ending; a number beyond the end
  // of the file changes nothing.
  std::ifstream in(std::string(QV_EXCHANGE_TESTDATA) + "/detailed_" + country + ".csv", std::ios::binary);
  std::string text;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto it = lines.find(++n);
    text += (it == lines.end() ? line : it->second) + "\r\n";
  }
  return text;
}

// Every refusal names the file's line and field, or says why it cannot:
// the forms that named none (the recalculation's "Type mismatch" and
// "Overflow", the store's messages that blame the database, a bare error
// or a count without its line) and what they say now. A refused file adds
// no company; a line left out is listed in the question, and with Yes the
// company is stored without it.
TEST_F(CompanyImportTest, EveryRefusalNamesItsLineAndField) {
  const std::string read_error = "Error occurred while importing data.\n";
  TemplateFile equity_text("US", 1);
  equity_text.set(393, {"5 shares"});
  TemplateFile equity_range("US", 1);
  equity_range.set(407, {"3000000000"});
  TemplateFile months_text("AUS", 2);
  months_text.set(3, {"12", "twelve"});
  TemplateFile no_rate("AUS", 1);
  no_rate.raw(260, "L260");
  struct Case {
    std::string name;
    std::string text;
    bool imported;         // after Yes to every question
    std::string message;   // the start of the message that names the fault
  };
  const Case cases[] = {
      // The recalculation's "Type mismatch" and "Overflow".
      {"a copied equity line", equity_text.text(), false,
       read_error + "Line 393, field 2 (period 1): \"5 shares\" is not an amount. Allowed: a whole number"},
      {"a read equity line", equity_range.text(), false,
       read_error + "Line 407, field 2 (period 1): \"3000000000\" is out of range. Allowed: a whole number"},
      {"a template's months", months_text.text(), false,
       read_error + "Line 3, field 3 (period 2): \"twelve\" is not a number. Allowed: a whole number of months "
                    "from -32768 to 32767 (a fraction is rounded)."},
      {"an export's months", golden_with("AUS", {{3, "12,40000"}}), false,
       read_error + "Line 3, field 2 (period 2): \"40000\" is out of range. Allowed: a whole number of months"},
      {"a sum beyond the range", golden_with("AUS", {{4, "2147483647,2147483647"}, {5, "2147483647,2147483647"}}),
       false,
       read_error + "The file was read, but the new company's figures cannot be worked out from it (error 6: "
                    "Overflow). The figure that fails is worked out from several of the file's figures, such as a "
                    "total or a sum over the periods, so no one line of the file can be named: look at the largest "
                    "amounts of the file."},
      {"a country other than AUS or US", golden_with("US", {{1, "Golden,UK,483,2,3"}}), false,
       "so no one line of the file can be named.\nLine 1, field 2 gives the country \"UK\": a company of any "
       "country but AUS or US is read in the US layout"},
      // The store's messages that blamed the database.
      {"a method too long", golden_with("AUS", {{199, "Noneee,FC,0,0,0"}}), true,
       "Line 199, field 1: \"Noneee\" is longer than the 5 characters it is kept in"},
      {"an allocation too long", golden_with("AUS", {{244, "None,FCFCFC,Asset1,0,0,0,0"}}), true,
       "Line 244, field 2: \"FCFCFC\" is longer than the 5 characters it is kept in"},
      {"a carried-forward amount beyond its field",
       golden_with("AUS", {{328, "0,0,3000000000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}}), true,
       "Line 328, field 3: \"3000000000\" is out of range"},
      {"a history's method too long",
       golden_with("US", {{339, "1995,15002,1252.5,13747.5,4,8,15,SLLLLL,5,0,1"}}), true,
       "Line 339, field 8: \"SLLLLL\" is longer than the 5 characters it is kept in"},
      // Bare errors and counts without their line.
      {"a setting that is no number", golden_with("AUS", {{199, "None,FC,lots,0,0"}}), true,
       "Line 199, field 3: \"lots\" is not a number"},
      {"a history top out of range", golden_with("AUS", {{199, "None,FC,0,99999,0"}}), true,
       "Line 199, field 4: \"99999\" is out of range"},
      {"a line short of its fields", golden_with("AUS", {{201, "12"}}), true,
       "Line 201 has 1 field; field 2 is missing"},
      {"a quote not closed", golden_with("AUS", {{20, "5,\"6"}}), true,
       "Line 20, field 2: a double quote is not closed"},
      {"a switch line of another count", golden_with("AUS", {{324, "0,0,0"}}), true,
       "Error in importing adjustments details.\nLine 324 has 3 fields; the line of the profit and loss switches "
       "has 18."},
      {"a first year beyond the range", golden_with("AUS", {{2, "Jun - 99999,Jun - 2002"}}), true,
       "Line 2, field 1 (period 1): the period headings from \"Jun - 99999\" and the months of line 3: Overflow"},
      {"a template's discount rate missing", no_rate.text(), true,
       "Period 1, operating leases: the discount rate \"\" in line 260, field 2, is not a number"},
      // Figures the store refused, blaming the database.
      {"a stored capital beyond the whole numbers", golden_with("AUS", {{330, "4e9,126.625"}}), true,
       "Line 330, field 1: \"4e9\" is out of range"},
      {"a stored charge beyond the whole numbers", golden_with("US", {{472, "126.625,123456789012"}}), true,
       "Line 472, field 2: \"123456789012\" is out of range"},
      {"a cost of capital that takes the charges beyond the whole numbers",
       golden_with("AUS", {{198, "4e9,4e9"}}), false,
       read_error + "The file was read, but the new company's figures cannot be worked out from it (error 6: the "
                    "key result"},
      {"a country longer than its field", golden_with("US", {{1, "Golden,123456789012,483,2,3"}}), false,
       read_error + "Line 1, field 2: the country \"123456789012\" is longer than the 10 characters it is kept in."},
  };
  int companies_now = companies();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.messages.clear();
    // More answers than any case is expected to need, so a further question would be answered with
    // Yes and would not stop the loop.
    prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
    // Built from the number of companies, which rises with each one stored, so the name is free in
    // every case and no input box opens.
    host_.name = "N" + std::to_string(companies_now);
    EXPECT_EQ(import(file("N.csv", c.text)), c.imported);
    bool named = false;
    // The fault may be named in any of the messages, as a list or as a refusal, so all are
    // searched. The two forbidden phrases must be absent from all of them, not just from the one
    // that matches.
    for (const std::string& text : prompter_.texts()) {
      if (text.find(c.message) != std::string::npos) named = true;
      EXPECT_EQ(text.find("database"), std::string::npos) << text;
      EXPECT_EQ(text.find("could not be completed"), std::string::npos) << text;
    }
    EXPECT_TRUE(named) << ::testing::PrintToString(prompter_.texts());
    if (c.imported) ++companies_now;
    EXPECT_EQ(companies(), companies_now);
  }
}

// The program's own files go back in as they came out.
class ImportRoundTrip : public CompanyImportTest {
 protected:
  // A company as the program keeps one: every figure distinct, the amounts
  // written off in the capitalised items as the P&L has them, histories,
  // five assets (one named "Plant, north") with their schedules worked out,
  // switches off and allocation codes set, a label with a comma; saved after
  // a full recalculation.
  void open_round_trip_company(const std::string& country) {
    state_ = testing::make_full_company(country, 3);
    AppState& s = state();
    EngineState& e = engine();
    const bool aus = country == "AUS";
    company().CurrDB = path();
    company().CurrComName = "Round " + country;
    company().CurrYearEndMonth = 12;

    // The P&L rows of the three written-off amounts differ between the layouts. They stand in the
    // same order as items below, and index k joins the two.
    const int16_t write_off_rows[] = {static_cast<int16_t>(aus ? 54 : 88), static_cast<int16_t>(aus ? 55 : 89),
                                      static_cast<int16_t>(aus ? 56 : 90)};
    CapExp_Record* items[] = {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP};
    for (int k = 0; k < 3; ++k) {
      CapExp_Record& r = *items[k];
      // Copied from the P&L so that both places agree. Two differing amounts could not both come
      // back unchanged if one is worked out from the other.
      for (int16_t p = 1; p <= 3; ++p) r.WO_CapExp[p] = cell_to_int32(e.StatPLArr(write_off_rows[k], p));
      r.Method = k == 2 ? "DIM" : "SL";
      // The items get one, two and three history entries, so histories of different lengths are
      // written and read back.
      r.TOS = static_cast<int16_t>(k + 1);
      for (int16_t h = 1; h <= r.TOS; ++h) {
        History_Entry& entry = r.History[h];
        // The entry is cleared first, so nothing make_full_company put there remains. The amounts
        // are multiples of a quarter, which a double holds exactly: for k = 1 and h = 2 the entry
        // starts in 1998 with 2007, 246.5 written off and 1754.5 still open.
        entry = History_Entry{};
        entry.Start_Yr = static_cast<int16_t>(1995 + h + k);
        entry.Original_Val = 1000 * h + 7 * k;
        entry.Amount_Amort = 123.25 * h;
        entry.Open_WrittenDown = 876.75 * h + k;
        entry.Years_Left = static_cast<int16_t>(2 + h);
        entry.Years_To_Dep = static_cast<int16_t>(5 + h);
        entry.Mnth = static_cast<int16_t>(h + 3);
        entry.MnthRem = 0.5f;
        entry.Percent_Dep = 12.5f;
        entry.Method = h == 1 ? "DIM" : "SL";
        entry.count = h;
      }
      // Run once the history of the item is complete, as the schedule is worked out from those
      // entries.
      Calc_Capital_Amortisation(s, r);
    }
    for (int16_t n = 1; n <= kNumAssets; ++n) {
      Asset_Record& a = e.Asset_Recs[n];
      a.ItemName = n == 2 ? "Plant, north" : "Machine " + std::to_string(n);
      // Gives the five assets 1, 2, 0, 1 and 2 entries, so an asset without any history is part of
      // the round trip too.
      a.TOS = static_cast<int16_t>(n % 3);
      a.RollOver = n == 4 ? kTrue : kFalse;
      for (int16_t h = 1; h <= a.TOS; ++h) {
        History_Entry& entry = a.History[h];
        entry = History_Entry{};
        entry.Start_Yr = static_cast<int16_t>(1990 + n);
        entry.Original_Val = 3000 * n + h;
        entry.Amount_Amort = 250.5 * n;
        entry.Open_WrittenDown = 2749.5 * n;
        entry.Years_Left = 4;
        entry.Years_To_Dep = 8;
        entry.Percent_Dep = 15;
        entry.Method = "SL";
        entry.count = h;
        // The VBA fields get values of their own: for asset 2 the plain start year is 1992 and
        // this one 1993. If the export or the import swapped the two sets, the lines would differ.
        entry.VBA_Start_Yr = static_cast<int16_t>(1991 + n);
        entry.VBA_Amount_Amort = 100.25 * n;
        entry.VBA_Open_WrittenDown = 2899.75 * n;
        entry.VBA_Years_Left = 6;
        entry.VBA_Years_To_Dep = 10;
        entry.VBA_Percent = 10;
        entry.VBA_count = h;
      }
      Calc_Asset_Depreciation(s, a);
    }
    // Switches are turned off or set to values of their own, so a switch lost on the way would
    // come back different and show in the second export.
    e.Asset_Recs[1].AssetAdjOn = 0;
    AdjustmentSwitches& sw = e.Switches;
    sw.WOExp = 0;
    sw.Int_Chrge = 0;
    sw.ConsIP = 0;
    if (!aus) {
      sw.PenRetAlloc = 2;
      sw.DiscontOperAlloc = 1;
      sw.PrepaidAlloc_Stat = 2;
      sw.TreasuryAlloc = 1;
      sw.DecrPlanAssetVal = 0;
    }
    // The comma inside the label makes the export quote it; unquoted, it would be read back as two
    // fields.
    e.StatPL_Labels(aus ? 68 : 186) = "Extra, items";
    // Carried forward: whole amounts (as stored), the US items only in the
    // US layout, each adjustment its amount while its switch is on.
    for (int k = 1; k <= kAccumCFEntries; ++k) {
      AccumCF_Entry& entry = e.AccumCF_Arr[k];
      // Entry k holds 40k + 1, so entry 1 is 41 and entry 31 is 1241, each different from the
      // rest. Entries 32 to 48 are filled only for the US and stay 0 for Australia.
      entry.Amount = k <= (aus ? 31 : 48) ? 40.0 * k + 1 : 0.0;
      // Depends on the switches set above, so it has to come after them: an entry whose switch is
      // off keeps its amount but has an adjustment of 0.
      entry.Adjustment = switch_ref(e, *AccumCF_Entry_Def(k).sw) != 0 ? entry.Amount : 0.0;
    }
    // Runs after the last input is set and before the save, so the stored results belong to the
    // stored inputs.
    Run_Recalculation_Chain(s, kTrue);

    ASSERT_TRUE(Add_Company_Record(company(), company().CurrComName, 3, 12, country));
    ASSERT_TRUE(Save_Current_Company(s, view_));
    company().CurrComCode = QuarvelGenFunc().GetComCode(path(), company().CurrComName, country);
  }

  // The export of a company of the open country as lines (line n at n).
  std::vector<std::string> exported(AppState& s, const std::string& name, int32_t code, bool detailed) {
    TextTable lines;
    int16_t periods = 0, year_end = 0, count = 0;
    // A non-fatal check, because a fatal one cannot return from a function that gives a value. The
    // empty string put in front below makes index n the line number n.
    EXPECT_TRUE(Build_Export_Lines(s, view_, {name, code, 0}, detailed, lines, periods, year_end, count));
    std::vector<std::string> out{""};
    for (int n = 1; n <= count; ++n) out.push_back(lines(n));
    return out;
  }
  static std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::vector<std::string>& lines, const std::string& path) {
    TextTable t;
    t.dimension(static_cast<int>(lines.size()) - 1);
    for (int n = 1; n < static_cast<int>(lines.size()); ++n) t(n) = lines[static_cast<size_t>(n)];
    ASSERT_TRUE(Write_Export_File(company(), view_, t, path, static_cast<int16_t>(t.size())));
  }
};

// The golden exports: the export's own (rows written straight into the
// database), and the detailed exports of the two companies the round trip
// below saves through the program, which it keeps up to date.
TEST_F(ImportRoundTrip, GoldenExportsImportWithNothingLeftOut) {
  for (const std::string name : {"statpl_AUS.csv", "statpl_US.csv", "detailed_AUS.csv", "detailed_US.csv",
                                 "saved_AUS.csv", "saved_US.csv"}) {
    ExchangeImportSteps steps;
    // Only the read and the recalculation are run. Nothing is stored and the open company is not
    // replaced, so one open state serves all six files.
    CompanyImport import(state(), view_, steps);
    prompter_.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(import.Read(std::string(QV_EXCHANGE_TESTDATA) + "/" + name)) << name;
    EXPECT_TRUE(steps.Abandoned.empty()) << name << ::testing::PrintToString(steps.Abandoned);
    EXPECT_EQ(prompter_.texts().size(), 1u) << name << ::testing::PrintToString(prompter_.texts());
    // Only the names that begin with "statpl" are exports without detail; the other four must be
    // recognised as detailed.
    EXPECT_EQ(is_true(import.HasDetail()), name.rfind("statpl", 0) != 0) << name;
    EXPECT_NO_THROW(import.Recalculate()) << name;
    // Cleared for the next file, since the check above expects a single message for each.
    prompter_.messages.clear();
  }
}

TEST_F(ImportRoundTrip, ExportImportExportKeepsTheLines) {
  for (const std::string country : {"AUS", "US"}) {
    open_round_trip_company(country);
    const bool aus = country == "AUS";
    for (bool detailed : {false, true}) {
      // Four rounds in all: each country without and with detail, both from the same saved
      // company.
      const auto first = exported(state(), company().CurrComName, company().CurrComCode, detailed);
      const std::string path = dir_.file("ROUND.CSV");
      write(first, path);
      if (detailed) {
        // The written file has the name in capitals and in quotes because of its comma. This is
        // looked for directly, as a comparison of lines before and after would not show how the
        // file is quoted.
        EXPECT_NE(read_text(path).find(",\"PLANT, NORTH\","), std::string::npos);
        const std::string golden = std::string(QV_EXCHANGE_TESTDATA) + "/saved_" + country + ".csv";
        // With QV_UPDATE_GOLDEN set, the golden file is replaced before the comparison, which then
        // compares the file with its own copy. A run without the variable is the one that tests.
        if (std::getenv("QV_UPDATE_GOLDEN")) {
          std::filesystem::copy_file(path, golden, std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_EQ(read_text(path), read_text(golden)) << golden;
      }

      // Into another working database, under the same name.
      const std::string other = dir_.file(country + (detailed ? "d" : "s") + ".mdb");
      QuarvelDBase().Create_Database(other);
      // A second program state with no company open and an empty database. Whatever the second
      // export shows must have come through the file, since the first company's tables are not
      // within reach.
      AppState target;
      target.company.CurrDB = other;
      target.company.CurrCountry = aus ? "US" : "AUS";  // the file's country takes over
      ExchangeImportSteps steps;
      host_.name = "Round " + country;
      prompter_.answers = {MsgAnswer::Yes};
      ASSERT_TRUE(host_.imported(Import_Company_File(target, view_, steps, path, {host_.name, {}}))) << ::testing::PrintToString(
          prompter_.texts());
      EXPECT_TRUE(steps.Abandoned.empty()) << ::testing::PrintToString(steps.Abandoned);
      const auto second = exported(target, target.company.CurrComName, target.company.CurrComCode, detailed);
      // Fatal, as the loop below uses one index for both lists and would read past the end of a
      // shorter second one.
      ASSERT_EQ(second.size(), first.size());

      // Starts at 1 to pass over the empty entry. The header line is compared too, which is why
      // the company is imported under the name it was exported with.
      for (size_t n = 1; n < first.size(); ++n) EXPECT_EQ(second[n], first[n]) << country << " line " << n;
    }
  }
}

}  // namespace
}  // namespace qv
