/*
 * Runs the workbook side of the link on the fixture workbook, on damaged files and on generated
 * mutations of it, and compares what comes back. A ScriptedPrompter made before a call collects
 * its messages, so a test judges a call by its return value, by the LinkState it leaves and by the
 * messages shown. BookRun supplies the dimensioned tables and the item-to-row mapping that
 * Process_Excel_Details needs before it can place anything. The linked-details test stands apart:
 * it records callback calls and reads no workbook.
 */
#include "workbook_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "link_items.h"
#include "link_placing.h"
#include "link_test_data.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "scripted_prompter.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::kBook;
using testing::kFolder;
using testing::ScriptedPrompter;

// Binary mode keeps the bytes exact, which both the unchanged-file comparison and the mutations
// depend on. A file that cannot be opened gives an empty string.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(WorkbookLabels, RowsOfASheet) {
  // Taken before the first read, so the comparison at the end shows that reading leaves the
  // workbook byte for byte as it was.
  const std::string before = bytes_of(kBook);
  ScriptedPrompter prompter;
  LinkState link;
  ASSERT_TRUE(Read_Workbook_Row_Labels(link, kBook, 5, 9, 2));
  EXPECT_EQ(link.WorkbookRowLabels,
            (std::vector<Cell>{Cell("Cash"), Cell("Debtors"), Cell("Stock"), Cell("Creditors"), Cell("Loans")}));
  // A fresh state, so empty labels mean the range 2..2 read nothing and are not affected by the
  // five labels read above.
  LinkState none;
  EXPECT_TRUE(Read_Workbook_Row_Labels(none, kBook, 2, 2, 1));
  EXPECT_TRUE(none.WorkbookRowLabels.empty());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(bytes_of(kBook), before);
}

TEST(WorkbookLabels, Failures) {
  testing::TestDir dir;
  const std::string text_file = dir.file("plain.xls");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // reader opens the file.
  std::ofstream(text_file) << "not a workbook\n";
  // The kBook cases name a readable file and fail by their numbers alone: sheet 3 is not in it,
  // and rows 0 and 40000 and sheet 0 lie outside 1..32767. They expect the plain message, the two
  // bad files the one with the path.
  struct Case {
    std::string path;
    int first, last, sheet;
    std::string message;
  } cases[] = {
      {dir.file("missing.xls"), 1, 3, 1, Workbook_Missing_Message(dir.file("missing.xls"))},
      {kBook, 1, 3, 3, kWorkbookError},
      {text_file, 1, 3, 1, Workbook_Unreadable_Message(text_file)},
      {kBook, 0, 3, 1, kWorkbookError},
      {kBook, 1, 40000, 1, kWorkbookError},
      {kBook, 1, 3, 0, kWorkbookError},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    LinkState link;
    EXPECT_FALSE(Read_Workbook_Row_Labels(link, c.path, c.first, c.last, c.sheet)) << c.path << " " << c.sheet;
    // Stops the test here when the count is wrong, since the next lines index the first message.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, c.message);
    EXPECT_EQ(prompter.messages[0].buttons, MsgButtons::Ok);
  }
}

TEST(WorkbookColumns, NamesAndRows) {
  // Two letters count as first * 26 + second: AR is 1 * 26 + 18 = 44 and DZ is 4 * 26 + 26 = 130.
  // EA is the first name past the range, and lower case is not folded.
  const std::pair<const char*, int> cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AR", 44}, {"DZ", 130},
                                               {"EA", 0}, {"", 0},   {"a", 0},   {"ABC", 0}};
  for (auto [name, number] : cases) EXPECT_EQ(Get_Column_Number(name), number) << name;
  const std::vector<LinkGridRow> grid = {{"Sales", ""}, {"Cash ", "Cash-CA"}, {"Sales", "Statutory Sales"},
                                     {"Sales", "Other Income"}};
  // "Cash " matches once trimmed, at grid row 1: 1 + 2 = 3. For Sales, grid row 0 has a blank link
  // and is passed over, so grid row 2 gives 2 + 2 = 4.
  EXPECT_EQ(RowNum(grid, 2, "Cash"), 3);
  EXPECT_EQ(RowNum(grid, 2, "Sales"), 4);  // the first linked of its rows
  EXPECT_EQ(RowNum(grid, 2, "Stock"), 0);
}

struct BookRun {
  LinkState link;
  LinkSettings settings;
  QuarvelGenFunc lib;

  // AUS items mapped to sheet 1: 1 Year (row 2), 2 Months (row 3), 3 Sales
  // (row 4) and item 4 on rows 4 and 5.
  BookRun() {
    // The country comes first because the settings are handed to Dimension_Linked_Tables below;
    // the same code goes to the other two calls so that tables and item lists agree.
    settings.Country = "AUS";
    Dimension_Link_Tables(link, "AUS");
    Load_All_Item_Lists(link, "AUS");
    Dimension_Linked_Tables(link, settings);
    // Sources start in column 2, and item 4 has a second one, so the item table needs a column 3
    // before the mappings are stored.
    link.LinkPLItems.resize_columns(3);
    link.LinkPLItems.at(1, 2) = {"Year", 2};
    link.LinkPLItems.at(2, 2) = {"Months", 3};
    link.LinkPLItems.at(3, 2) = {"Sales", 4};
    link.LinkPLItems.at(4, 2) = {"Sales", 4};
    link.LinkPLItems.at(4, 3) = {"Txt", 5};
  }
  bool run(const std::string& first, const std::string& last, const std::string& sheet = "1") {
    return Process_Excel_Details(link, {kFolder, "link_fixture.xls", first, last, sheet}, settings, lib);
  }
  // Takes a row of the linked table, not an item number: item 4 is found in row 5.
  const Cell& pl(int row, int p) const { return link.LinkedPLArr(row, p); }
};

TEST(WorkbookRun, ColumnsBToD) {
  ScriptedPrompter prompter;
  BookRun r;
  ASSERT_TRUE(r.run("B", "D"));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(r.link.NumLinkedPeriods, 3);
  EXPECT_EQ(r.link.LinkLastYear, 2003);
  EXPECT_EQ(r.link.LinkLastMonths, 12);
  EXPECT_EQ(r.link.LinkYearEndMonth, 6);
  // Column B is period 1, C is 2 and D is 3, so the sales expected are 1000, 1100 and 1200.
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(r.pl(1, p), Cell(int32_t{2000 + p}));
    EXPECT_EQ(r.pl(2, p), Cell(int32_t{12}));
    EXPECT_EQ(r.pl(3, p), Cell(int32_t{900 + 100 * p}));
  }
  // Rows 4 and 5 per column: "12abc" reads 12, a blank 0, "x" 0.
  EXPECT_EQ(r.pl(5, 1), Cell(int32_t{1012}));
  EXPECT_EQ(r.pl(5, 2), Cell(int32_t{1100}));
  EXPECT_EQ(r.pl(5, 3), Cell(int32_t{1200}));
}

TEST(WorkbookRun, ColumnRanges) {
  // A to AR is columns 1 to 44, exactly the maximum; AS is column 45 and is refused with a
  // message. A reversed or single-column range ends without one.
  struct Case {
    const char* first;
    const char* last;
    bool success;
    const char* message;
    int16_t periods;
  } cases[] = {
      {"C", "B", false, nullptr, 0},
      {"B", "B", false, nullptr, 0},
      {"A", "AR", true, nullptr, 44},
      {"A", "AS", false, "Too many periods to be linked to. Only the maximum of 44 periods is allowed.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "-" + c.last);
    ScriptedPrompter prompter;
    // A new state for each range, so a refused run has to show a period count of 0 by itself.
    BookRun r;
    EXPECT_EQ(r.run(c.first, c.last), c.success);
    EXPECT_EQ(r.link.NumLinkedPeriods, c.periods);
    ASSERT_EQ(prompter.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(prompter.messages[0].text, c.message);
    }
  }
  // Empty cells place nothing: A-AR leaves column AR's period cleared.
  ScriptedPrompter prompter;
  BookRun r;
  ASSERT_TRUE(r.run("A", "AR"));
  EXPECT_EQ(cell_to_int32(r.pl(3, 44)), 0);
  EXPECT_EQ(r.link.LinkLastYear, 0);  // no year in the last period
}

TEST(WorkbookRun, UnreadableWorkbooksAndSheets) {
  // The file itself is readable here, so the message does not name it: sheet 3 does not exist, 0
  // is below the first sheet and "x" has no leading number.
  for (const char* sheet : {"3", "0", "x"}) {
    ScriptedPrompter prompter;
    BookRun r;
    EXPECT_FALSE(r.run("B", "D", sheet));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, kWorkbookError);
  }
  ScriptedPrompter prompter;
  BookRun r;
  // All other fields are usable, so the blank folder alone ends the run, and silently.
  EXPECT_FALSE(Process_Excel_Details(r.link, {"", "link_fixture.xls", "B", "D", "1"}, r.settings, r.lib));
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace qv

#include <tuple>

#include "linked_details.h"

namespace qv {
namespace {

TEST(LinkedDetails, ChecksEveryEntryOfListedDataTypes) {
  LinkState link;
  Dimension_Link_Tables(link, "US");
  Load_All_Item_Lists(link, "US");
  link.LinkBSItems.resize_columns(3);
  std::vector<std::tuple<int16_t, int16_t, int16_t>> checks;
  // Comparing addresses shows that the callback receives the link's own table and not a copy, so a
  // callback may change the entries.
  const CheckItemLink check = [&](LinkItemTable& t, int16_t item, int16_t col, int16_t rows) {
    EXPECT_EQ(&t, &link.LinkBSItems);
    checks.emplace_back(item, col, rows);
  };
  // The padded name is still recognised and the blank one is skipped, while the result keeps the
  // order of the list. The 7 is passed through to each check as its row count.
  const auto listed = Display_Linked_Details(link, {"Results", " Balances ", "", "Equity"}, "US", 7, check);
  EXPECT_EQ(listed, (std::vector<int16_t>{kLinkPL, kLinkBS, kLinkSHEqty}));
  ASSERT_EQ(checks.size(), 105u * 2u);  // only the balance sheet has source columns
  // Columns 2 and 3 of items 1 to 105 make the 210 calls. First and last call would be the same
  // with items or columns as the outer loop, so only the two ends are pinned.
  EXPECT_EQ(checks.front(), std::make_tuple(int16_t{1}, int16_t{2}, int16_t{7}));
  EXPECT_EQ(checks.back(), std::make_tuple(int16_t{105}, int16_t{3}, int16_t{7}));
  EXPECT_TRUE(Display_Linked_Details(link, {"", "", "", ""}, "US", 7, check).empty());
}

// Damaged workbooks, read in the reader process: the message naming the
// file, nothing read, and this process goes on.
TEST(WorkbookRun, DamagedWorkbooksGiveTheMessageNamingTheFile) {
  const std::string folder = kFolder + "/damaged";
  for (const char* name :
       {"one_byte_changed.xls", "truncated.xls", "empty.xls", "random_bytes.xls", "text_file.xls"}) {
    SCOPED_TRACE(name);
    const std::string path = folder + "/" + name;
    {
      // The block ends this prompter before the next is made, so each list holds the messages of
      // one call.
      ScriptedPrompter prompter;
      LinkState link;
      EXPECT_FALSE(Read_Workbook_Row_Labels(link, path, 5, 9, 2));
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{Workbook_Unreadable_Message(path)});
      EXPECT_TRUE(link.WorkbookRowLabels.empty());
    }
    ScriptedPrompter prompter;
    BookRun r;
    EXPECT_FALSE(Process_Excel_Details(r.link, {folder, name, "B", "D", "1"}, r.settings, r.lib));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{Workbook_Unreadable_Message(path)});
    EXPECT_EQ(r.link.NumLinkedPeriods, 0);
  }
  EXPECT_NE(Workbook_Unreadable_Message("/x/y.xls").find("\"/x/y.xls\" is damaged or is not an Excel 97-2003 workbook"),
            std::string::npos);
}

// A few hundred fixed mutations of the fixture, one to three bytes each, run
// through the reader: every run reads, or fails with one message about the
// workbook; none ends this process.
TEST(WorkbookRun, MutatedFixturesReadOrGiveTheMessage) {
  const std::string fixture = bytes_of(kBook);
  testing::TestDir dir;
  const std::string path = dir.file("mutated.xls");
  // The fixed seed yields the same 300 files on each run, so the number m in a failure is enough
  // to find its file again.
  std::mt19937 random(55);
  BookRun r;  // every run clears the linked tables first
  int read = 0, refused = 0;
  for (int m = 0; m < 300; ++m) {
    // Each round starts from the intact fixture, so changes do not pile up from one file to the
    // next.
    std::string bytes = fixture;
    // The remainder is 0 to 2, hence one to three changes. Two may hit the same byte, or write the
    // value already there.
    const unsigned changes = 1 + random() % 3;
    for (unsigned c = 0; c < changes; ++c) {
      const size_t at = random() % bytes.size();
      bytes[at] = static_cast<char>(random() & 0xFF);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ScriptedPrompter prompter;
    if (Process_Excel_Details(r.link, {dir.path().string(), "mutated.xls", "B", "D", "1"}, r.settings, r.lib)) {
      EXPECT_TRUE(prompter.messages.empty()) << m;
      ++read;
    } else {
      ASSERT_EQ(prompter.messages.size(), 1u) << m;
      const std::string& text = prompter.messages[0].text;
      // Both messages are legitimate: the plain one when the file opens but its sheet or a sum is
      // unusable, the other when the file cannot be read.
      EXPECT_TRUE(text == kWorkbookError || text == Workbook_Unreadable_Message(path)) << m << ": " << text;
      ++refused;
    }
  }
  // Both outcomes must occur, or the loop would have exercised only one of its branches.
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace qv
