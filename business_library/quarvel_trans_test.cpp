/*
 * Tests the writing of a company's tables to a comma-separated transfer file: the text forms of
 * single values, the exact bytes of the file, and what is left on disk when writing fails. The
 * fixture fills the label and value tables, Transfer_Data writes them, and the tests compare the
 * result with kGolden and the recorded message boxes with the expected ones. For failures, a
 * ScriptedSink around the real file sink raises an error at a chosen unit. Transfer_Data takes its
 * period count from the latest Load_TransVal, whichever QuarvelTrans object made that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cp1252_text.h"
#include "quarvel_trans.h"
#include "qv_error.h"
#include "random_kills.h"
#include "recording_notifier.h"
#include "test_dir.h"
#include "test_errors.h"
#include "transfer_fixture.h"
#include "transfer_sink.h"
#include "transfer_value_text.h"

namespace {

using qv::Cell;
using qv::MsgAnswer;
using qv::Table;
using qv::testing::error_of;

// The file of a 3-period US company whose tables are empty but for the
// headings (June 2002 to 2004), 12 months each and a risk-free rate of 6.5
// in periods 2 and 3, written on 5 March 2024 at 09:05:07.
const char* const kGolden =
    "Ostrapel,Ostrapel,3,5-Mar-2024,09:05:07,,\r\n"
    "Company,Company,3,ACME,Acme Ltd\r\n"
    "Period,Period,0,2003, 2004 \r\n"
    "Months,Months,12,12, 12 \r\n"
    "BS Y,Balance Sheet Year,2002,0, 0 \r\n"
    "BS M,Balance Sheet Month,6,0, 0 \r\n"
    "BS D,Balance Sheet Day,30,0, 0 \r\n"
    "FYE M,Financial Year-End Month,12,0, 0 \r\n"
    "FYE D,Financial Year-End Day,31,0, 0 \r\n"
    "Periods,Number of Periods,2,0, 0 \r\n"
    "Revd,Operating revd,0,0, 0 \r\n"
    "% Cr sls,% Credit Sales,1,1, 1 \r\n"
    "V COSd,Variable cost salesd,0,0, 0 \r\n"
    "RM%VCOS,Raw mat % Var COS,1,1, 1 \r\n"
    "Cr% VCOS,Creditors % Var COS,1,1, 1 \r\n"
    "Fix COS,Fixed Cost of sales,0,0, 0 \r\n"
    "Noncash1,Depreciation COS,0,0, 0 \r\n"
    "V expense,Variable expenses,0,0, 0 \r\n"
    "F expense,Fixed expenses,0,0, 0 \r\n"
    "Noncash2,Depreciation expense,0,0, 0 \r\n"
    "Other inc,Other Income,0,0, 0 \r\n"
    "OD int,Overdraft interest,0,0, 0 \r\n"
    "ST int,Short term interest,0,0, 0 \r\n"
    "Cash int,Interest received,0,0, 0 \r\n"
    "LT int,Long term interest,0,0, 0 \r\n"
    "Tax,Tax payable,0,0, 0 \r\n"
    "Tax%,Corporate tax rate,0,0, 0 \r\n"
    "Other 1,Non operating income,0,0, 0 \r\n"
    "Other 2,Other Losses/(gains),0,0, 0 \r\n"
    "Minority,Minority profits,0,0, 0 \r\n"
    "Pref div,Preference dividends,0,0, 0 \r\n"
    "Dividend,Ordinary dividends,0,0, 0 \r\n"
    "Divonoff,Dividend On/Off 1/0,1,1, 1 \r\n"
    "Trans to,Transfer to reserve,0,0, 0 \r\n"
    "Trans fr,Transfer from reserve,0,0, 0 \r\n"
    "F assets,Property plant equip,0,0, 0 \r\n"
    "Investment,Investments,0,0, 0 \r\n"
    "Intangible,Intangibles,0,0, 0 \r\n"
    "Other FA,Other fixed assets,0,0, 0 \r\n"
    "FG,Finished Goods,0,0, 0 \r\n"
    "RM,Raw materials,0,0, 0 \r\n"
    "WIP,Work in progress,0,0, 0 \r\n"
    "Other inv,Other inventory,0,0, 0 \r\n"
    "Debtors,Trade Debtors,0,0, 0 \r\n"
    "Other CA,Other Current Assets,0,0, 0 \r\n"
    "Trade cred,Trade creditors,0,0, 0 \r\n"
    "Other cred,Other Creditors,0,0, 0 \r\n"
    "Other CL,Oth current liabilities,0,0, 0 \r\n"
    "Retained,Total retained profits,0,0, 0 \r\n"
    "Share cap,Share capital,0,0, 0 \r\n"
    "Dist res,Distributable reserves,0,0, 0 \r\n"
    "NDR,Non distrib reserves,0,0, 0 \r\n"
    "Outside,Outside Equity,0,0, 0 \r\n"
    "Bank OD,Bank overdraft,0,0, 0 \r\n"
    "Cash,Cash and Deposits,0,0, 0 \r\n"
    "ST debt,Short term debt,0,0, 0 \r\n"
    "LT debt,Long term debt,0,0, 0 \r\n"
    "Tax prov,Current tax provision,0,0, 0 \r\n"
    "Def tax,Deferred tax provision,0,0, 0 \r\n"
    "Ftax ben,Future tax benefit,0,0, 0 \r\n"
    "NCL,Other capital balances,0,0, 0 \r\n"
    "Riskfree,Risk free rate,0,0.065, .065 \r\n"
    "Mkt rate,Stock market return,0,0, 0 \r\n"
    "Risk index,Risk index (beta),0,0, 0 \r\n"
    "Int%debt,Int rate on debt,0,0, 0 \r\n"
    "Tax% int,Tax shield of interest,0,0, 0 \r\n"
    "Tgt debt,Target debt/capital,0,0, 0 \r\n"
    "Shares,Number of shares,0,0, 0 \r\n"
    "Sh price,Share price,0,0, 0 \r\n"
    "Emplyees,Employees,0,0, 0 \r\n";

// A number in the comma form is bare digits. The last form, used at the end of a line, adds a
// space after it and a space or minus sign before it, and drops the zero before a decimal point:
// 0.065 gives "0.065" and " .065 ", -0.5 gives "-0.5" and "-.5 ".
TEST(TransferValueText, CommaAndLastForms) {
  struct Case {
    Cell value;
    const char* comma;
    const char* last;
  };
  // Text passes through both forms unchanged, with no quoting of commas and no trimming. 6.5f /
  // 100.0f has no exact binary value, yet must print as 0.065 and not as a long run of digits.
  const Case cases[] = {
      {Cell(int16_t{-1234}), "-1234", "-1234 "},
      {Cell(int32_t{-1234}), "-1234", "-1234 "},
      {Cell(int32_t{2147483647}), "2147483647", " 2147483647 "},
      {Cell(int16_t{12}), "12", " 12 "},
      {Cell(int32_t{-5}), "-5", "-5 "},
      {Cell(int16_t{0}), "0", " 0 "},
      {Cell(0.065f), "0.065", " .065 "},
      {Cell(-0.5f), "-0.5", "-.5 "},
      {Cell(1.25f), "1.25", " 1.25 "},
      {Cell(6.5f / 100.0f), "0.065", " .065 "},
      {Cell(1234567.0f), "1234567", " 1234567 "},
      {Cell(0.0f), "0", " 0 "},
      {Cell("Acme, Ltd \"x\""), "Acme, Ltd \"x\"", "Acme, Ltd \"x\""},
      {Cell(" 12 "), " 12 ", " 12 "},
      {Cell(""), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comma);
    EXPECT_EQ(qv::transfer_comma_form(c.value), c.comma);
    EXPECT_EQ(qv::transfer_last_form(c.value), c.last);
  }
}

TEST(TransferValueText, TextGoesOutInCp1252) {
  // The literals are split because a hex escape takes every hex digit that follows it: without the
  // split, the 5 would become part of the escape for the byte before it.
  EXPECT_EQ(qv::to_cp1252("Caf\xC3\xA9 \xE2\x82\xAC" "5"), "Caf\xE9 \x80" "5");  // é, €
  EXPECT_EQ(qv::to_cp1252("\xE6\x97\xA5 x"), "? x");                          // outside CP1252
  // FF cannot occur in UTF-8, and the C3 at the end lacks its second byte; each gives one question
  // mark, as does the whole three-byte character above.
  EXPECT_EQ(qv::to_cp1252("a\xFF" "b\xC3"), "a?b?");                          // malformed bytes
}

// Fails the chosen write or close (counted from 1 over both) with an error
// number, a given number of times, before the unit reaches the file.
struct FailureScript {
  // A unit of 0 fails nothing, since the count is raised before it is compared.
  int unit = 0;
  int error = 0;
  int times = 1;
  int units_seen = 0;
};

// Counts each write and close, then hands it to a real file sink. Opening and discarding are not
// counted and never fail by script, so the clean-up after a failure is the real one.
class ScriptedSink final : public qv::TransferSink {
 public:
  // The script is held by reference and must outlive the sink. The count thus belongs to the test
  // and would not start again with a new sink.
  explicit ScriptedSink(FailureScript& script) : script_(script), inner_(qv::make_file_sink()) {}
  void open(const std::string& path) override { inner_->open(path); }
  void write(std::string_view unit) override {
    fail_when_due();
    inner_->write(unit);
  }
  void close() override {
    fail_when_due();
    inner_->close();
  }
  void discard() override { inner_->discard(); }

 private:
  void fail_when_due() {
    // Both counters must change before raise, which does not return. With unit 3 and times 2, the
    // third unit raises twice, units_seen falling back from 3 to 2 each time; at the next attempt
    // times is 0 and the unit goes through.
    if (++script_.units_seen == script_.unit && script_.times > 0) {
      --script_.times;
      --script_.units_seen;  // the unit is written again on Retry
      qv::raise(script_.error);
    }
  }
  FailureScript& script_;
  std::unique_ptr<qv::TransferSink> inner_;
};

class TransferFile : public ::testing::Test {
 protected:
  // Fills the tables as the transfer screen does, for a US company of n
  // periods (the golden file's company for n = 3).
  void load(qv::QuarvelTrans& trans, int n = 3) {
    // The parameter hides the fixture's own trans, so a scripted object can fill the same two
    // tables. Clearing 44 columns, not just n, keeps values of an earlier load from staying
    // behind.
    trans.Clear_TransLabels(labels);
    trans.Clear_TransVal(values, 44);
    trans.Load_TransLabel(labels);
    src.set_periods(n, 2002);
    // The rate goes in as a percentage and reaches the file divided by 100, as 0.065. Period 1
    // keeps its 0, and for n below 2 the loop does not run.
    for (int j = 2; j <= n; ++j) src.WACC_Arr(1, j) = Cell(6.5);
    trans.Load_TransVal("Acme Ltd", static_cast<int16_t>(n), 6, "ACME.CSV", "US", values, src.StatPLArr, src.BSArr,
                        src.AuditArr, src.VBAPL_Arr, src.VBABS_Arr, src.WACC_Arr);
  }

  // Binary mode keeps the \r\n pairs as they are on disk. A file that cannot be opened reads as an
  // empty string.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Only text ended by \r\n counts as a line, so "a\r\nb" gives just "a"; a last line without its
  // ending would lower the count.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      out.push_back(text.substr(start, end - start));
    return out;
  }

  // Counts whatever lies in the test folder, so a temporary file left by a failed write shows up
  // as one too many.
  size_t files_here() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++n;
    return n;
  }

  // The lambda keeps a reference to the script, so the script must be declared before the returned
  // object and outlive it.
  qv::QuarvelTrans scripted_trans(FailureScript& script) {
    return qv::QuarvelTrans(qv::testing::fixed_time, [&script] { return std::make_unique<ScriptedSink>(script); });
  }

  // Members are built in this order: the notifier is in place before anything could show a box,
  // and dir must exist before path is made from it.
  qv::testing::RecordingNotifier notes;
  qv::testing::TestDir dir;
  qv::testing::TransferSources src{false};
  Table labels = qv::testing::transfer_labels();
  Table values = qv::testing::transfer_values();
  qv::QuarvelTrans trans{qv::testing::fixed_time};
  std::string path = dir.file("ACME.CSV");
};

TEST_F(TransferFile, WritesTheGoldenFileAndSaysSo) {
  load(trans);
  EXPECT_EQ(trans.Transfer_Data(Cell(path), labels, values), 1);
  EXPECT_EQ(read(path), kGolden);
  EXPECT_EQ(lines(read(path)).size(), 70u);
  // Stops the test when there is no box, since reading shown[0] would then be out of range.
  ASSERT_EQ(notes.shown.size(), 1u);
  EXPECT_EQ(notes.shown[0].text, "File has been successfully transfered.");
  EXPECT_EQ(notes.shown[0].title, "TRANSFER FILE");
  EXPECT_EQ(notes.shown[0].icon, qv::MsgIcon::Exclamation);
  EXPECT_EQ(notes.shown[0].buttons, qv::MsgButtons::Ok);
}

TEST_F(TransferFile, ReplacesAnExistingFileAndWritesOnlyTheCountedPeriods) {
  // The old content is longer than the new file, so any tail left by overwriting in place would
  // break the comparison.
  std::ofstream(path) << std::string(20000, 'x');
  load(trans);
  // Must follow load, which clears these columns. With a count of 3, none of the 999s in columns 4
  // to 44 may reach the file.
  for (int row = 3; row <= 70; ++row)
    for (int j = 4; j <= 44; ++j) values(row, j) = Cell(int32_t{999});
  EXPECT_EQ(trans.Transfer_Data(Cell(path), labels, values), 1);
  EXPECT_EQ(read(path), kGolden);
}

TEST_F(TransferFile, OnePeriodWritesOneLastFormValuePerLine) {
  load(trans, 1);
  ASSERT_EQ(trans.Transfer_Data(Cell(path), labels, values), 1);
  const std::vector<std::string> got = lines(read(path));
  ASSERT_EQ(got.size(), 70u);
  EXPECT_EQ(got[1], "Company,Company,1,ACME,Acme Ltd");
  EXPECT_EQ(got[2], "Period,Period, 0 ");
  EXPECT_EQ(got[3], "Months,Months, 12 ");
  EXPECT_EQ(got[4], "BS Y,Balance Sheet Year, 2002 ");
  EXPECT_EQ(got[9], "Periods,Number of Periods, 0 ");
  // Starts at index 2 because the first two lines have their own layout. Two commas mean two
  // labels and a single value.
  for (size_t i = 2; i < got.size(); ++i) {
    SCOPED_TRACE(got[i]);
    EXPECT_EQ(std::count(got[i].begin(), got[i].end(), ','), 2);
  }
}

TEST_F(TransferFile, ClearsBothTables) {
  Table wide = qv::testing::transfer_values(44);
  wide.fill(Cell("x"));
  // Clears 40 of the 44 columns; column 41 must keep its "x", which shows that the count limits
  // the clearing.
  trans.Clear_TransVal(wide, 40);
  labels.fill(Cell("x"));
  trans.Clear_TransLabels(labels);
  for (int row = 1; row <= 70; ++row) {
    EXPECT_EQ(labels(row, 1), Cell(" "));
    EXPECT_EQ(labels(row, 2), Cell(" "));
    for (int j = 1; j <= 40; ++j) ASSERT_EQ(wide(row, j), Cell(int16_t{0}));
    EXPECT_EQ(wide(row, 41), Cell("x"));
  }
}

TEST_F(TransferFile, ThePeriodCountIsSharedByEveryObject) {
  load(trans, 3);
  qv::QuarvelTrans other(qv::testing::fixed_time);
  Table other_values = qv::testing::transfer_values();
  qv::testing::TransferSources five(false);
  five.set_periods(5, 2010);
  // Loading through the other object raises the shared count from 3 to 5, though trans and its
  // table are untouched. Columns 4 and 5 of that table still hold the zeros from clearing, and
  // these are written.
  other.Load_TransVal("B", 5, 6, "B.CSV", "US", other_values, five.StatPLArr, five.BSArr, five.AuditArr,
                      five.VBAPL_Arr, five.VBABS_Arr, five.WACC_Arr);
  ASSERT_EQ(trans.Transfer_Data(Cell(path), labels, values), 1);
  const std::vector<std::string> got = lines(read(path));
  ASSERT_EQ(got.size(), 70u);
  EXPECT_EQ(got[3], "Months,Months,12,12,12,0, 0 ");  // A's values, B's count
}

TEST_F(TransferFile, BadCountOrMissingFolderWritesNothing) {
  std::ofstream(path) << "old";
  // Loading with a count of 0 is accepted; the error comes only from the transfer.
  load(trans, 0);
  EXPECT_EQ(error_of([&] { trans.Transfer_Data(Cell(path), labels, values); }), qv::kInvalidCall);
  load(trans, 3);
  // Two columns cannot supply the three periods loaded, so the transfer fails with a subscript
  // error and the old file stays as it was.
  Table narrow = qv::testing::transfer_values(2);
  EXPECT_EQ(error_of([&] { trans.Transfer_Data(Cell(path), labels, narrow); }), qv::kSubscript);
  EXPECT_EQ(read(path), "old");

  const std::string missing = dir.file("no_such_folder/ACME.CSV");
  EXPECT_EQ(error_of([&] { trans.Transfer_Data(Cell(missing), labels, values); }), qv::kPathFileAccess);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(notes.shown.empty());
}

TEST_F(TransferFile, DiskNotReadyAsksAndRetryRewritesTheUnit) {
  // Units: line 1, line 2, then per line 3 to 70 the labels and 3 values,
  // then the close (275).
  for (int unit : {1, 2, 3, 4, 6, 150, 274, 275}) {
    SCOPED_TRACE(unit);
    FailureScript script{unit, qv::kDiskNotReady, 2};
    qv::QuarvelTrans t = scripted_trans(script);
    load(t);
    notes.shown.clear();
    notes.answers = {MsgAnswer::Retry, MsgAnswer::Retry};
    EXPECT_EQ(t.Transfer_Data(Cell(path), labels, values), 1);
    EXPECT_EQ(read(path), kGolden);
    ASSERT_EQ(notes.shown.size(), 3u);
    EXPECT_EQ(notes.shown[0].text, "Disk not ready");
    EXPECT_EQ(notes.shown[0].title, "");
    EXPECT_EQ(notes.shown[0].icon, qv::MsgIcon::Critical);
    EXPECT_EQ(notes.shown[0].buttons, qv::MsgButtons::RetryCancel);
    EXPECT_EQ(notes.shown[2].title, "TRANSFER FILE");
  }
}

TEST_F(TransferFile, CancelReturnsZeroAndLeavesTheOldFile) {
  for (bool old_file : {true, false}) {
    SCOPED_TRACE(old_file);
    // Clears what the pass before left; removing a file that is not there is no error.
    std::filesystem::remove(path);
    if (old_file) std::ofstream(path) << "old";
    FailureScript script{150, qv::kDiskNotReady, 5};
    qv::QuarvelTrans t = scripted_trans(script);
    load(t);
    notes.shown.clear();
    notes.answers = {MsgAnswer::Retry, MsgAnswer::Cancel};
    EXPECT_EQ(t.Transfer_Data(Cell(path), labels, values), 0);
    ASSERT_EQ(notes.shown.size(), 2u);  // no success box
    EXPECT_EQ(notes.shown[1].text, "Disk not ready");
    EXPECT_EQ(std::filesystem::exists(path), old_file);
    if (old_file) {
      EXPECT_EQ(read(path), "old");
    }
    EXPECT_EQ(files_here(), old_file ? 1u : 0u);  // nothing half written left
  }
}

TEST_F(TransferFile, OtherWriteErrorsLeaveTheOldFileAndReachTheCaller) {
  std::ofstream(path) << "old";
  // The units stand for the first write, one in the middle and the close, so an error as late as
  // the close must still leave the old file in place.
  for (int error : {qv::kDiskFull, qv::kDeviceIO, qv::kPathFileAccess})
    for (int unit : {1, 150, 275}) {
      SCOPED_TRACE(std::to_string(error) + " at " + std::to_string(unit));
      FailureScript script{unit, error, 1};
      qv::QuarvelTrans t = scripted_trans(script);
      load(t);
      notes.shown.clear();
      EXPECT_EQ(error_of([&] { t.Transfer_Data(Cell(path), labels, values); }), error);
      EXPECT_EQ(read(path), "old");
      EXPECT_EQ(files_here(), 1u);
      EXPECT_TRUE(notes.shown.empty());
    }
}

TEST_F(TransferFile, ReadOnlyFileIsRefusedUnchanged) {
  std::ofstream(path) << "old";
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  load(trans);
  std::string text;
  // Needs no separate check that an error was raised: without one, text stays empty and the
  // searches below fail.
  try {
    trans.Transfer_Data(Cell(path), labels, values);
  } catch (const qv::QvError& e) {
    EXPECT_EQ(e.number(), qv::kPathFileAccess);
    text = e.what();
  }
  EXPECT_NE(text.find(path), std::string::npos) << text;
  EXPECT_NE(text.find("read-only"), std::string::npos) << text;
  EXPECT_EQ(read(path), "old");
  EXPECT_TRUE(notes.shown.empty());
}

TEST_F(TransferFile, KilledAtAnyPointLeavesTheOldFileOrTheNewOne) {
  const qv::testing::TestDir memory(qv::testing::TestDir::memory_base());
  const std::string file = memory.file("ACME.CSV");
  // Differs from kGolden in length and content, so a cut-off or mixed file matches neither of the
  // two allowed states.
  const std::string old_bytes(30000, 'o');
  load(trans);
  // The second function judges the file after a run, an empty string meaning that it is in order;
  // the last one puts the old bytes back.
  const qv::testing::KillRuns runs = qv::testing::kill_at_random_points(
      [&] { trans.Transfer_Data(Cell(file), labels, values); },
      [&]() -> std::string {
        const std::string now = read(file);
        return now == old_bytes || now == kGolden ? "" : "the file is neither the old one nor the new one";
      },
      40, 2024, [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << old_bytes; });
  EXPECT_EQ(runs.failure, "");
  // Without at least one killed run the check above would prove nothing about interruption.
  EXPECT_GT(runs.killed, 0);
  // The next write clears what the killed ones left.
  ASSERT_EQ(trans.Transfer_Data(Cell(file), labels, values), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(memory.path()), {}), 1);
}

}  // namespace
