/*
 * Checks the shipped set by reading it back with the program's own database, lock file and loading
 * code. The tests of ShippedFilesTest share one set written before the first of them, while the
 * placing, overwriting and password tests work in folders of their own. A few also look at the
 * files that the build put beside the program, found through QV_PROGRAM_DIR. The demo companies
 * are checked twice: as saved, by load_company and expect_demo_database, and as filled in memory,
 * by the valuation test.
 */
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "database.h"
#include "demo_companies.h"
#include "dimension_arrays.h"
#include "lock_file.h"
#include "lock_password.h"
#include "number_format.h"
#include "program_end.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "statement_tables.h"
#include "test_dir.h"

namespace qv::shipped {
namespace {

using qv::testing::ScriptedPrompter;
using qv::testing::TestDir;

std::string shipped(const char* name) { return (std::filesystem::path(QV_PROGRAM_DIR) / name).string(); }

// Binary mode keeps each CR LF as it is. A file that cannot be opened reads as empty text.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares whole numbers, so the sums below must agree exactly, with no tolerance for rounding.
int32_t amount(const Table& t, int row, int p) { return cell_to_int32(t(row, p)); }

// A demo company read back from a working database as opening it would.
struct Loaded {
  // On the heap, so handing a Loaded to the caller leaves the state where it is.
  std::unique_ptr<AppState> state = std::make_unique<AppState>();
  int32_t ccode = 0;
};

// Loads through the same library calls for both countries and checks what they have in common; the
// row numbers that differ by layout are left to expect_demo_database. The function returns a
// value, so it cannot use ASSERT: a company that is not found is recorded as a failure and loading
// goes on.
Loaded load_company(const std::string& path, const DemoCompany& company) {
  Loaded l;
  // Load_StatPL_Details below is given neither path nor country, so both have to be in the state
  // before it runs.
  l.state->company.CurrDB = path;
  l.state->company.CurrCountry = company.country;
  Dimension_Arrays(*l.state, test_writes(*l.state));
  QuarvelGenFunc lib;
  EXPECT_TRUE(is_true(lib.IsCompanyExist(path, company.name, company.country)));
  l.ccode = lib.GetComCode(path, company.name, company.country);
  EngineState& e = l.state->engine;
  lib.Load_StatBS_Details(path, l.ccode, 0, writable(e.BSArr), writable(e.ChangeEqtyArr), company.country,
                          kDemoPeriods);
  Load_StatPL_Details(*l.state, test_writes(*l.state), l.ccode, 0);
  EXPECT_FALSE(is_true(l.state->company.ErrorFlag));
  // Periods count from 1 in these arrays. A difference other than 0 would mean that the detailed
  // expenses disagree with the statement.
  for (int p = 1; p <= kDemoPeriods; ++p) EXPECT_EQ(e.CostRec_Arr[p].Difference, 0) << p;
  EXPECT_FALSE(is_true(ExpensesNotReconciled(*l.state)));
  Database db = Database::open(path);
  RecordSet rs = db.snapshot("SELECT * FROM Companies WHERE CCode = ?", {Cell(l.ccode)});
  EXPECT_EQ(cell_to_int32(rs.field("Periods")), kDemoPeriods);
  EXPECT_EQ(cell_to_int32(rs.field("YearEnd")), company.year_end_month);
  // A cost of capital in every period.
  lib.Load_WACC_Details(path, l.ccode, 0, e.WACC_Arr, kDemoPeriods);
  for (int p = 1; p <= kDemoPeriods; ++p) {
    // The same 10.26 comes back in single precision in the valuation test, so a change of the demo
    // figure has to be made in both.
    EXPECT_DOUBLE_EQ(cell_to_double(e.WACC_Arr(14, p)), 10.26) << p;
    EXPECT_DOUBLE_EQ(cell_to_double(e.WACC_Arr(5, p)), 11.6) << p;
  }
  return l;
}

// Stops at once when the file is not a working database. Each company then has its own block, so
// the first one's state is freed before the second is loaded.
void expect_demo_database(const std::string& path) {
  ASSERT_TRUE(is_true(QuarvelDBase().isQuarvelDBase(path)));
  {
    Loaded aus = load_company(path, Demo_Company_AUS());
    const Table& pl = aus.state->engine.StatPLArr;
    const Table& bs = aus.state->engine.BSArr;
    EXPECT_EQ(cell_text(pl(1, 1)), "Jun - 2019");
    // Six yearly headings starting at 2019 end at 2019 + 5 = 2024.
    EXPECT_EQ(cell_text(pl(1, kDemoPeriods)), "Jun - 2024");
    for (int p = 1; p <= kDemoPeriods; ++p) {
      SCOPED_TRACE("AUS period " + std::to_string(p));
      EXPECT_EQ(amount(pl, 2, p), 12);
      EXPECT_GT(amount(pl, 3, p), 0);
      EXPECT_GT(amount(pl, 65, p), 0);
      // Without this a sheet of zeros would pass the next check, as 0 equals 0.
      EXPECT_NE(amount(bs, 140, p), 0);
      EXPECT_EQ(amount(bs, 140, p), amount(bs, 155, p));
      EXPECT_EQ(amount(bs, 157, p), 0);
      EXPECT_GT(amount(bs, 12, p), 0);  // cash
      // Row 92 closes a period: it is the sum of rows 78, 79 and 90, the balance sheet repeats it
      // in row 150, and row 79 of the following period opens with it.
      EXPECT_EQ(amount(pl, 92, p), amount(pl, 78, p) + amount(pl, 79, p) + amount(pl, 90, p));
      EXPECT_EQ(amount(pl, 62, p), amount(pl, 15, p) - amount(pl, 64, p));  // automatic = detailed
      EXPECT_EQ(amount(bs, 150, p), amount(pl, 92, p));
      // Period 1 has no earlier period to carry a figure from.
      if (p > 1) {
        EXPECT_EQ(amount(pl, 79, p), amount(pl, 92, p - 1));
      }
    }
  }
  {
    Loaded us = load_company(path, Demo_Company_US());
    const Table& pl = us.state->engine.StatPLArr;
    const Table& bs = us.state->engine.BSArr;
    const Table& ce = us.state->engine.ChangeEqtyArr;
    EXPECT_EQ(cell_text(pl(1, 1)), "Dec - 2019");
    for (int p = 1; p <= kDemoPeriods; ++p) {
      SCOPED_TRACE("US period " + std::to_string(p));
      EXPECT_GT(amount(pl, 16, p), 0);
      // The US layout has its own total rows, 79 and 167, with the difference in row 169. As
      // above, the total must not be 0, or an empty sheet would balance.
      EXPECT_NE(amount(bs, 79, p), 0);
      EXPECT_EQ(amount(bs, 79, p), amount(bs, 167, p));
      EXPECT_EQ(amount(bs, 169, p), 0);
      EXPECT_GT(amount(bs, 12, p), 0);
      EXPECT_EQ(amount(pl, 120, p), amount(pl, 16, p) - amount(pl, 122, p));
      EXPECT_EQ(amount(ce, 15, p), amount(pl, 207, p));
      // The closing figure of the equity table: with 100 in row 14, 30 in row 15, 10 in row 16 and
      // 5 in row 17, row 19 must be 115, and that is what row 14 of the next period starts from.
      EXPECT_EQ(amount(ce, 19, p), amount(ce, 14, p) + amount(ce, 15, p) - amount(ce, 16, p) - amount(ce, 17, p));
      EXPECT_EQ(amount(bs, 156, p), amount(ce, 24, p));
      if (p > 1) {
        EXPECT_EQ(amount(ce, 14, p), amount(ce, 19, p - 1));
      }
    }
  }
}

// The files as the build writes them, with the build's password, into a
// fresh folder (the build's own copies change once the program has run
// beside them).
class ShippedFilesTest : public ::testing::Test {
 protected:
  // Runs once for the suite, so the databases are not built again for each test. The tests share
  // these files, and one that changed a file would disturb those after it.
  static void SetUpTestSuite() {
    dir_ = new TestDir;
    Write_Shipped_Files(dir_->path().string(), Read_Lock_Password_File(QV_LOCK_PASSWORD_FILE));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string file(const char* name) { return dir_->file(name); }
  static TestDir* dir_;
};
TestDir* ShippedFilesTest::dir_ = nullptr;

TEST_F(ShippedFilesTest, NamesDatabaseHoldsAnEmptyLastDatabaseAndTheYears) {
  Database db = Database::open(file("DBNames.mdb"));
  RecordSet path = db.snapshot("SELECT * FROM PathTable");
  ASSERT_EQ(path.record_count(), 1);
  // The kind is checked as well as the content, because the fields must hold empty text and not
  // null.
  EXPECT_TRUE(path.field("dbPath").is_text());
  EXPECT_TRUE(path.field("dbName").is_text());
  EXPECT_EQ(cell_text(path.field("dbPath")), "");
  EXPECT_EQ(cell_text(path.field("dbName")), "");
  EXPECT_EQ(db.snapshot("SELECT * FROM NameTable").record_count(), 0);
  RecordSet years = db.snapshot("SELECT * FROM TblYear ORDER BY yearnum");
  ASSERT_EQ(years.record_count(), 36);
  years.move_first();
  // A cell made from a float shows which kind a single has. Years of this size are exact in a
  // single, so they can be compared with plain equality.
  EXPECT_EQ(years.field("yearnum").kind(), Cell(1.0f).kind());
  EXPECT_EQ(years.field("yearnum").number(), 1995);
  years.move_last();
  EXPECT_EQ(years.field("yearnum").number(), 2030);
}

TEST_F(ShippedFilesTest, DemoDatabaseHoldsBalancedCompaniesOfBothLayouts) {
  expect_demo_database(file("DEMODB2.mdb"));
}

// A new user's first valuation of either demo company shows figures: the
// valuation discounts at the cost of capital and gives a share price.
TEST(DemoCompanies, FirstValuationHasACostOfCapitalAndASharePrice) {
  for (const DemoCompany* company : {&Demo_Company_AUS(), &Demo_Company_US()}) {
    SCOPED_TRACE(company->country);
    AppState state;
    // Nothing is saved or loaded here: the fill ends with the recalculation, which leaves the
    // valuation table ready to read.
    Fill_Demo_Company(state, test_writes(state), *company);
    const Table& v = state.engine.ValuationArr;
    // Starts at 2 because period 1 is the one valued from.
    for (int p = 2; p <= kDemoPeriods; ++p) EXPECT_FLOAT_EQ(cell_to_single(v(14, p)), 10.26f) << p;
    EXPECT_FLOAT_EQ(state.engine.ProjectionSettings.NominatedWacc, 10.26f);
    const double price = cell_to_double(v(39, 2));  // value-based share price, valued from period 1
    // Infinity would pass the test for more than 0, so it is ruled out separately.
    EXPECT_TRUE(std::isfinite(price));
    EXPECT_GT(price, 0);
    EXPECT_GT(cell_to_double(v(103, 2)), 0);  // statutory
  }
}

// Also the build's own lock file: the program never writes it.
TEST_F(ShippedFilesTest, LockFileReadsUnlockedWithTheBuildPassword) {
  // The stored form is 16 characters: the password padded to 8, then 8 blanks.
  const std::string expected = Pad_Password(Read_Lock_Password_File(QV_LOCK_PASSWORD_FILE)) + std::string(8, ' ');
  for (const std::string& path : {file("AdjFile.txt"), shipped("AdjFile.txt")}) {
    // Collects what the reader would show in a box; an empty list means that it read the file
    // without complaint.
    ScriptedPrompter prompter;
    CompanyState company;
    company.AdjFileName = path;
    Read_Adj_Details_From_AdjFile(company);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(company.AdjLocked, 0);
    // Compared without printing either.
    EXPECT_TRUE(company.AdjPassWord == expected) << "the lock password does not match the build setting";
    EXPECT_EQ(Read_AdjFile_Records(company.AdjFileName, 20).size(), 11u);
  }
}

TEST_F(ShippedFilesTest, ConfigurationFileHasThreeLinesTheLastNamingAustralia) {
  const std::string text = file_text(file("Quarvel.ini"));
  const size_t first = text.find("\r\n");
  // The 2 steps over the CR LF just found. If there was none, npos + 2 wraps round to 1 and this
  // search fails as well, so the one ASSERT covers both.
  const size_t second = text.find("\r\n", first + 2);
  ASSERT_NE(second, std::string::npos);
  // Compares everything to the end of the text, so a fourth line would fail too.
  EXPECT_EQ(text.substr(second + 2), "Country Last Accessed = AUS\r\n");
}

// Checks only that the files exist and that the demo database is of the right kind, since a run of
// the program may have changed their content.
TEST(ShippedFiles, BuildWritesAllFourBesideTheProgram) {
  for (const char* name : {"DBNames.mdb", "DEMODB2.mdb", "AdjFile.txt", "Quarvel.ini"})
    EXPECT_TRUE(std::filesystem::is_regular_file(shipped(name))) << name;
  EXPECT_TRUE(is_true(QuarvelDBase().isQuarvelDBase(shipped("DEMODB2.mdb"))));
}

TEST(ShippedFiles, WrittenIntoAFolderReplacingWhatWasThere) {
  TestDir dir;
  // Not a database at all, so the check below passes only if the file was replaced and not opened
  // and added to.
  std::ofstream(dir.file("DEMODB2.mdb")) << "old";
  Write_Shipped_Files(dir.path().string(), "Abc123");
  Write_Shipped_Files(dir.path().string(), "Abc123");  // again over its own files
  EXPECT_TRUE(is_true(QuarvelDBase().isQuarvelDBase(dir.file("DEMODB2.mdb"))));
  CompanyState company;
  company.AdjFileName = dir.file("AdjFile.txt");
  Read_Adj_Details_From_AdjFile(company);
  // The six letters and digits are filled up with X to 8, and 8 blanks follow.
  EXPECT_TRUE(company.AdjPassWord == "Abc123XX        ");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".shipped-files.tmp"));
}

// Placing never writes over what the analyst has: each file is copied only
// where nothing of its name is, and no database is placed beside the side
// files of an earlier one.
TEST(ShippedFiles, PlacedOnlyWhereNothingOfTheNameIs) {
  // One source set serves all the cases, as placing only reads from it.
  TestDir fresh;
  Write_Shipped_Files(fresh.path().string(), "Abc123");
  namespace fs = std::filesystem;
  using Outcome = PlacedFile::Outcome;
  // The expected outcomes stand in the order of Shipped_File_Names, because they are compared by
  // position.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> there;  // file and content before placing
    const char* dangling_link;                               // a link to nowhere in a file's place
    std::vector<std::pair<std::string, Outcome>> expected;
  } cases[] = {
      {"an empty folder",
       {},
       nullptr,
       {{"DBNames.mdb", Outcome::Placed},
        {"DEMODB2.mdb", Outcome::Placed},
        {"AdjFile.txt", Outcome::Placed},
        {"Quarvel.ini", Outcome::Placed}}},
      {"the analyst's files",
       {{"DBNames.mdb", "names"}, {"DEMODB2.mdb", "companies"}, {"AdjFile.txt", "lock"}, {"Quarvel.ini", "US"}},
       nullptr,
       {{"DBNames.mdb", Outcome::Kept},
        {"DEMODB2.mdb", Outcome::Kept},
        {"AdjFile.txt", Outcome::Kept},
        {"Quarvel.ini", Outcome::Kept}}},
      {"a log left beside a removed database",
       {{"DEMODB2.mdb-wal", "log"}, {"Quarvel.ini", "US"}},
       nullptr,
       {{"DBNames.mdb", Outcome::Placed},
        {"DEMODB2.mdb", Outcome::Skipped},
        {"AdjFile.txt", Outcome::Placed},
        {"Quarvel.ini", Outcome::Kept}}},
      {"a journal left beside a removed database, a link in place of the names database",
       {{"DEMODB2.mdb-journal", "journal"}},
       "DBNames.mdb",
       {{"DBNames.mdb", Outcome::Kept},
        {"DEMODB2.mdb", Outcome::Skipped},
        {"AdjFile.txt", Outcome::Placed},
        {"Quarvel.ini", Outcome::Placed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDir program;
    // Each stream is a temporary that closes at the end of its statement, so the content is
    // written out before placing starts.
    for (const auto& [name, content] : c.there) std::ofstream(program.file(name), std::ios::binary) << content;
    // The link's target is never made. A check that followed the link would find nothing and take
    // the name as free.
    if (c.dangling_link) fs::create_symlink(program.file("nowhere"), program.file(c.dangling_link));
    const auto placed = Place_Missing_Shipped_Files(fresh.path().string(), program.path().string());
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(placed.size(), c.expected.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].name, c.expected[i].first);
      EXPECT_EQ(placed[i].outcome, c.expected[i].second) << placed[i].name;
      if (placed[i].outcome == Outcome::Placed) {
        EXPECT_EQ(file_text(program.file(placed[i].name.c_str())), file_text(fresh.file(placed[i].name.c_str())));
      }
      if (placed[i].outcome == Outcome::Skipped) {
        EXPECT_FALSE(fs::exists(program.file(placed[i].name.c_str())));
        // The hyphen matters: the plain database name occurs elsewhere in the reason, but only the
        // side file's name has a hyphen after it.
        EXPECT_NE(placed[i].reason.find(placed[i].name + "-"), std::string::npos) << placed[i].reason;
      }
    }
    // What was there is there as it was, and nothing else was left behind.
    for (const auto& [name, content] : c.there) EXPECT_EQ(file_text(program.file(name)), content) << name;
    if (c.dangling_link) {
      EXPECT_TRUE(fs::is_symlink(program.file(c.dangling_link)));
    }
    // Temporary copies have names that begin with a dot, so one left behind would be caught here.
    for (const auto& entry : fs::directory_iterator(program.path()))
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

TEST(ShippedFiles, PasswordFileMustHoldOneToEightLettersOrDigits) {
  TestDir dir;
  const std::string path = dir.file("pw");
  // Accepted are the shortest and longest lengths, 1 and 8, and a CR LF ending. Refused are an
  // empty line, nine characters, a blank inside, a quotation mark and an empty file.
  struct Case {
    const char* content;
    const char* password;  // nullptr: refused
  } cases[] = {{"a\n", "a"},          {"Ab3dE6g8\n", "Ab3dE6g8"}, {"Ab3\r\n", "Ab3"},  {"\n", nullptr},
               {"Ab3dE6g8X\n", nullptr}, {"ab c\n", nullptr},     {"ab\"c\n", nullptr}, {"", nullptr}};
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    if (c.password) {
      EXPECT_TRUE(Read_Lock_Password_File(path) == c.password) << c.content;
      continue;
    }
    try {
      Read_Lock_Password_File(path);
      ADD_FAILURE() << "accepted";
    } catch (const QvError& e) {
      // The message names the file, never its content.
      const std::string body = std::string(c.content).substr(0, std::string(c.content).find_first_of("\r\n"));
      // An empty text is found in every string, so the search below would fail for the two cases
      // without content.
      if (!body.empty()) {
        EXPECT_EQ(std::string(e.what()).find(body), std::string::npos);
      }
    }
  }
  // A file that cannot be opened raises the same kind of error as one with a bad password.
  EXPECT_THROW(Read_Lock_Password_File(dir.file("missing")), QvError);
}

}  // namespace
}  // namespace qv::shipped
