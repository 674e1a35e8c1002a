/*
 * Drives frmTransfer through its tree, text boxes and command handlers, and checks what reaches
 * the writer, the disk and the prompter. The fixture adds companies and their records to the
 * database and hands the screen a factory that returns RecordingTrans, so a test can read back the
 * calls, tables and path the writer received. OpenSnapshot copies the open company's data before a
 * transfer and is compared afterwards, because the source must be loaded into a context of its
 * own. The last two tests leave the factory out, so the screen's default writer produces the real
 * outcome.
 */
#include "transfer_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include "company_tree.h"
#include "exchange_test_support.h"
#include "number_format.h"
#include "qv_error.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// The sizes are compared first, so the loops, which count from 1, never index the second table
// beyond its bounds. One differing cell is enough for false.
bool same(const Table& a, const Table& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (int r = 1; r <= a.rows(); ++r)
    for (int c = 1; c <= a.cols(); ++c)
      if (!(a(r, c) == b(r, c))) return false;
  return true;
}
// The same rule for lists of text, which take a single index counted from 1.
bool same(const TextTable& a, const TextTable& b) {
  if (a.size() != b.size()) return false;
  for (int i = 1; i <= a.size(); ++i)
    if (a(i) != b(i)) return false;
  return true;
}

// What the open company holds that a transfer must leave alone.
struct OpenSnapshot {
  // Copies everything by value, so a snapshot keeps the earlier figures while the state moves on.
  // It must be built before the step under test; a second one built afterwards is the other side
  // of the comparison.
  explicit OpenSnapshot(const AppState& s)
      : pl(s.engine.StatPLArr.table()), bs(s.engine.BSArr.table()), audit(s.engine.AuditArr), vbapl(s.engine.VBAPL_Arr),
        wacc(s.engine.WACC_Arr), labels(s.engine.StatPL_Labels), grp(s.engine.GRP_Labels),
        switches(s.engine.Switches), name(s.company.CurrComName), years(s.company.NumYrs),
        file_changed(s.company.FileChanged), data_changed(s.company.DataChanged) {}
  // The two change marks count as content here: a transfer that altered no figure but set or
  // cleared FileChanged or DataChanged would still make the snapshots differ.
  bool operator==(const OpenSnapshot& o) const {
    return same(pl, o.pl) && same(bs, o.bs) && same(audit, o.audit) && same(vbapl, o.vbapl) && same(wacc, o.wacc) &&
           same(labels, o.labels) && same(grp, o.grp) && switches == o.switches && name == o.name &&
           years == o.years && file_changed == o.file_changed && data_changed == o.data_changed;
  }
  Table pl, bs, audit, vbapl, wacc;
  TextTable labels, grp;
  AdjustmentSwitches switches;
  std::string name;
  int16_t years;
  int16_t file_changed, data_changed;
};

// A QuarvelTrans that records its calls and copies of the tables it gets.
class RecordingTrans : public IQuarvelTrans {
 public:
  const char* class_name() const override { return kClassName; }
  void Clear_TransLabels(Table&) override { calls.push_back("Clear_TransLabels"); }
  // The column count goes into the recorded text, so a test that compares the call list checks the
  // argument as well: 44 is recorded as "Clear_TransVal(44)".
  void Clear_TransVal(Table&, int16_t NumCol) override {
    calls.push_back("Clear_TransVal(" + std::to_string(NumCol) + ")");
  }
  void Load_TransLabel(Table&) override { calls.push_back("Load_TransLabel"); }
  // The call and the path are recorded before the outcome is decided, so a test can tell a write
  // that failed or was cancelled from one that was never attempted.
  int16_t Transfer_Data(const Cell& PathName, Table&, Table&) override {
    calls.push_back("Transfer_Data");
    path = cell_text(PathName);
    // As the library: the file at the path changes only when it is written.
    if (raise_error) raise(kDeviceIO, "write failed");
    // Opening the stream empties an existing file, so this happens for result 1 only; with any
    // other result the earlier content stays on disk.
    if (result == 1) std::ofstream(path) << "written";
    return result;
  }
  // Keeps copies of the arguments, to be compared with the tables in the screen's context once the
  // transfer is over.
  void Load_TransVal(const std::string& FileDesc, int16_t NumYears, int16_t YearEndMonth, const std::string& FileName,
                     const std::string& CurrCountry, Table&, const Table& StatPLArr, const Table& BSArr,
                     const Table& AuditArr, const Table& VBAPL_Arr, const Table& VBABS_Arr,
                     const Table& WACC_Arr) override {
    calls.push_back("Load_TransVal");
    desc = FileDesc;
    years = NumYears;
    year_end = YearEndMonth;
    file = FileName;
    country = CurrCountry;
    pl = StatPLArr;
    bs = BSArr;
    audit = AuditArr;
    vbapl = VBAPL_Arr;
    vbabs = VBABS_Arr;
    wacc = WACC_Arr;
  }

  std::vector<std::string> calls;
  std::string desc, file, country, path;
  int16_t years = 0, year_end = 0;
  Table pl, bs, audit, vbapl, vbabs, wacc;
  // The outcome is success unless a test changes it. A raised error takes precedence over result,
  // because raise_error is tested first.
  int16_t result = 1;
  bool raise_error = false;
};

// Each test gets a fresh fixture: an open company that must stay untouched, a source with three
// periods, its subsidiary with two, and a company that has no records yet.
class TransferScreen : public testing::ExchangeTest {
 protected:
  TransferScreen() {
    company().AppPath = dir_.path().string();
    company().CurrComName = "Open Co";
    // A mark that is already set lets the snapshot notice a transfer that clears it, not just one
    // that sets it.
    company().FileChanged = 1;
    // A figure that belongs to the open company alone. If the source were loaded over the open
    // tables, this cell would change and the snapshot comparison would fail.
    writable(engine().StatPLArr)(3, 1) = Cell(int32_t{4242});
    engine().GRP_Labels(1) = "Mine";
    src_ = add_company("Source Co", "AUS", 3, 9);
    sub_ = add_subsidiary(src_, "Sub A", "AUS", 2, 3);
    add_company("Lone Co", "AUS", 2);
    add_records(src_, 0, 3);
    // The base of 700000 sets the subsidiary's amounts apart from its parent's, which use base 0,
    // so loading the wrong one of the two shows up in the figures.
    add_records(src_, sub_, 2, 700000);
  }

  // The rows a transfer loads: P&L, balance sheet, adjustments, cost of
  // capital and the three switch rows.
  void add_records(int32_t ccode, int32_t scode, int16_t periods, int32_t base = 0) {
    // One row per period goes into each of the four tables. The switch rows further down are
    // written once per company or subsidiary, as they carry no period.
    for (int16_t p = 1; p <= periods; ++p) {
      add_pl_row(ccode, scode, p, {}, base);
      add_period_row("StatBSheet", ccode, scode, p, {}, base);
      add_period_row("Adjustments", ccode, scode, p, {}, base);
      add_period_row("CostOfEqty", ccode, scode, p, {}, base);
    }
    for (const char* table : {"StatPLStatus", "StatBSStatus", "AdjStatus"}) {
      testing::FieldValues values{{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}};
      // The switch columns are found by their type in the table definition rather than by name, so
      // a YesNo field added to the schema is set to true here without a change to this helper.
      for (const auto& f : working_db::find_table(table)->fields) {
        if (f.type == working_db::FieldType::YesNo) values.emplace_back(f.name, Cell(true));
      }
      insert(table, values);
    }
  }

  // The deleter does nothing because trans_ is a member of the fixture: the screen gets a handle
  // to it but must not destroy it. The directory is set to the temporary one, so output files land
  // there.
  std::unique_ptr<frmTransfer> screen() {
    auto s = std::make_unique<frmTransfer>(state(), view_, [this] {
      return TransferObject(&trans_, [](IQuarvelTrans*) {});
    });
    s->DirList_Change(QString::fromStdString(dir_.path().string()));
    return s;
  }
  // Walks down from the first top row, matching the shown text one level at a time. An empty path
  // gives that top row itself, and a text that is not found gives an invalid index. Should two
  // siblings share a text, the later one is taken.
  QModelIndex node(frmTransfer& s, std::vector<QString> path) {
    const QAbstractItemModel& model = *s.MyTree()->model();
    QModelIndex n = model.index(0, 0);
    for (const QString& text : path) {
      QModelIndex next;
      for (int i = 0; i < model.rowCount(n); ++i)
        if (model.index(i, 0, n).data().toString() == text) next = model.index(i, 0, n);
      if (!next.isValid()) return {};
      n = next;
    }
    return n;
  }
  // Calls the click handler directly, so no mouse event or visible window is needed.
  void click(frmTransfer& s, std::vector<QString> path) { s.MyTree_NodeClick(node(s, std::move(path))); }
  std::string file(const std::string& name) const { return (dir_.path() / name).string(); }
  // Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty
  // text, so a comparison with "old" also fails when the file has vanished.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing::ScriptedPrompter prompts_;
  RecordingTrans trans_;
  int32_t src_ = 0, sub_ = 0;
};

TEST_F(TransferScreen, TreeAndSourceChoice) {
  auto s = screen();
  EXPECT_EQ(company().CurrScreenType, ScreenCode::Transfer);
  EXPECT_FALSE(s->cmdOK()->isEnabled());
  const QAbstractItemModel& model = *s->MyTree()->model();
  // Sub A hangs under Source Co and is not counted at this level. The check is an assertion
  // because the lookups below depend on this shape.
  ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);  // the companies of the country

  struct Case {
    std::vector<QString> path;
    std::string com, sub;
  };
  for (const Case& c : std::vector<Case>{{{}, "", ""},
                                         {{"Source Co"}, "Source Co", ""},
                                         {{"Lone Co"}, "Lone Co", ""},
                                         {{"Source Co", "Sub A"}, "Source Co", "Sub A"}}) {
    // Both outputs start with a text no case expects, so the case for the top row passes only if
    // the call really empties them.
    std::string com = "x", sub = "x";
    s->Get_Transfer_Source(node(*s, c.path), com, sub);
    EXPECT_EQ(com, c.com);
    EXPECT_EQ(sub, c.sub);
  }

  click(*s, {});
  EXPECT_EQ(s->CurrCom()->text(), "");
  EXPECT_FALSE(s->cmdOK()->isEnabled());
  click(*s, {"Source Co", "Sub A"});
  EXPECT_EQ(s->CurrCom()->text(), "Sub A");
  EXPECT_EQ(s->TransFile()->text(), "Sub A");
  EXPECT_TRUE(s->cmdOK()->isEnabled());
  // The button follows the text box as well as the tree: the node is still selected here, yet
  // without a file name OK is disabled.
  s->TransFile()->clear();
  EXPECT_FALSE(s->cmdOK()->isEnabled());

  // The description holds 60 characters, whatever is pasted.
  s->TransDesc()->setPlainText(QString(75, 'd'));
  EXPECT_EQ(s->TransDesc()->toPlainText().size(), 60);
}

TEST_F(TransferScreen, WritesTheChosenSourceFromItsOwnContext) {
  // Taken before the screen exists, so changes made while it is built or a node is clicked are
  // caught too.
  const OpenSnapshot before(state());
  auto s = screen();
  click(*s, {"Source Co"});
  s->cmdOK_Click();

  // The whole list is compared, so a missing, extra or reordered call fails: labels and values are
  // cleared before they are loaded, and the file is written last.
  EXPECT_EQ(trans_.calls, (std::vector<std::string>{"Clear_TransLabels", "Clear_TransVal(44)", "Load_TransLabel",
                                                    "Load_TransVal", "Transfer_Data"}));
  EXPECT_EQ(trans_.desc, "Source Co");  // blank description: the node's name
  EXPECT_EQ(trans_.years, 3);
  EXPECT_EQ(trans_.year_end, 9);
  // "Source Co" has nine characters; the first eight, "Source C", are kept and the extension is
  // added.
  EXPECT_EQ(trans_.file, "Source C.CSV");
  EXPECT_EQ(trans_.country, "AUS");
  EXPECT_EQ(trans_.path, file("Source C.CSV"));
  EXPECT_EQ(s->progress().ProgressValue, 100);
  EXPECT_FALSE(view_.progress_bar_visible);
  // The warning about the long name came first, then nothing but the writer's own.
  EXPECT_EQ(prompts_.texts(), std::vector<std::string>{"File Name is more than 8 characters. It will be truncated."});

  // The tables are the source's, loaded and taken through the three steps.
  const AppState* ctx = s->context();
  // Asserted rather than expected, since the lines below dereference the pointer.
  ASSERT_NE(ctx, nullptr);
  // The source's own Sales amount stands in the cell where the open company holds 4242, so this
  // shows which company was loaded.
  EXPECT_EQ(cell_to_int32(trans_.pl(3, 1)), amount(field_position("Sales"), 1));
  EXPECT_TRUE(same(trans_.pl, ctx->engine.StatPLArr));
  EXPECT_TRUE(same(trans_.bs, ctx->engine.BSArr));
  EXPECT_TRUE(same(trans_.audit, ctx->engine.AuditArr));
  EXPECT_TRUE(same(trans_.vbapl, ctx->engine.VBAPL_Arr));
  EXPECT_TRUE(same(trans_.vbabs, ctx->engine.VBABS_Arr));
  EXPECT_TRUE(same(trans_.wacc, ctx->engine.WACC_Arr));
  // Counts the rows whose first column starts with a number other than zero. A table that was only
  // sized and cleared gives 0.
  auto figures = [](const Table& t) {
    int n = 0;
    for (int r = 1; r <= t.rows(); ++r) n += cell_leading_number(t(r, 1)) != 0;
    return n;
  };
  EXPECT_GT(figures(trans_.audit), 0);  // the steps ran
  EXPECT_GT(figures(trans_.vbapl), 0);
  EXPECT_GT(figures(trans_.vbabs), 0);
  EXPECT_TRUE(OpenSnapshot(state()) == before);
}

// The expected values differ from the parent's throughout: two periods against three, year end 3
// against 9, and amounts on base 700000. The description also loses its outer blanks, while "Sub
// A" is short enough to stay whole.
TEST_F(TransferScreen, SubsidiaryIsLoadedByItsCodes) {
  auto s = screen();
  click(*s, {"Source Co", "Sub A"});
  s->TransDesc()->setPlainText("  Quarter figures ");
  s->cmdOK_Click();
  EXPECT_EQ(trans_.desc, "Quarter figures");
  EXPECT_EQ(trans_.years, 2);
  EXPECT_EQ(trans_.year_end, 3);
  EXPECT_EQ(trans_.file, "Sub A.CSV");
  EXPECT_EQ(cell_to_int32(trans_.pl(3, 1)), amount(field_position("Sales"), 1, 700000));
}

TEST_F(TransferScreen, StopsBeforeWriting) {
  const OpenSnapshot before(state());
  struct Case {
    const char* what;
    std::vector<QString> node;
    QString name;
    std::string message;
  };
  const int32_t bare = add_company("Bare Co", "AUS", 2);  // no records at all
  (void)bare;
  for (const Case& c : std::vector<Case>{
           {"blank name", {"Source Co"}, "  ", "You need to enter the destination file name."},
           {"no P&L rows", {"Bare Co"}, "BARE", "Error. Statutory P&L Record not found."},
           {"unsafe name", {"Source Co"}, "..", "Invalid Name character."},
       }) {
    SCOPED_TRACE(c.what);
    // The prompter and the recorder outlive each pass of the loop. Without clearing them, a
    // message or call left by an earlier case could decide the result of this one.
    prompts_.messages.clear();
    trans_.calls.clear();
    auto s = screen();
    click(*s, c.node);
    // Must follow the click, which puts the node's own name into this box.
    s->TransFile()->setText(c.name);
    // Called directly with the codes read from the node, without going through cmdOK_Click. The
    // first path entry serves as the company name, so each case has to name a company node.
    s->Process_Transfer(c.node[0].toStdString(), "", Node_CCode(node(*s, c.node)), Node_SCode(node(*s, c.node)));
    ASSERT_FALSE(prompts_.messages.empty());
    EXPECT_EQ(prompts_.messages.front().text, c.message);
    EXPECT_TRUE(trans_.calls.empty());
    EXPECT_FALSE(view_.progress_bar_visible);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()) || !std::filesystem::exists(file("BARE.CSV")));
  }
  EXPECT_TRUE(OpenSnapshot(state()) == before);

  // A company row gone after the tree was filled.
  auto s = screen();
  prompts_.messages.clear();
  // The code 99999 matches no row. The first call fails on the company; the second has a valid
  // company and fails on the subsidiary. Each returns 0 and adds its own message.
  EXPECT_EQ(s->GetNumYears(99999, 0), 0);
  EXPECT_EQ(s->GetNumYears(src_, 99999), 0);
  EXPECT_EQ(prompts_.texts(), (std::vector<std::string>{"Error in retrieving this Company records.",
                                                       "Cannot locate Periods for this subsidiary."}));
  EXPECT_EQ(prompts_.messages[0].title, "");
}

TEST_F(TransferScreen, FailedOrCancelledWriteKeepsTheFileThatWasThere) {
  auto s = screen();
  click(*s, {"Lone Co"});
  // Lone Co starts without records, and its code was not kept when it was added, so it is read
  // from the tree. Two periods match the number the company was created with.
  add_records(static_cast<int32_t>(Node_CCode(node(*s, {"Lone Co"}))), 0, 2);
  // The temporary stream closes at the end of this statement, so "old" is on disk before the
  // transfer starts.
  std::ofstream(file("Lone Co.CSV")) << "old";

  trans_.result = 0;  // cancelled at "Disk not ready"
  s->cmdOK_Click();
  EXPECT_EQ(trans_.calls.back(), "Transfer_Data");
  EXPECT_EQ(read(file("Lone Co.CSV")), "old");

  // Set back to success, so that the raised error alone is what prevents the write in the second
  // run.
  trans_.result = 1;
  trans_.raise_error = true;
  // Drops what the first run reported, so the count below covers the failing run only. "Lone Co"
  // has seven characters and therefore adds no truncation warning to it.
  prompts_.messages.clear();
  s->cmdOK_Click();
  EXPECT_EQ(read(file("Lone Co.CSV")), "old");
  ASSERT_EQ(prompts_.messages.size(), 1u);  // reported once
  EXPECT_NE(prompts_.messages[0].text.find("write failed"), std::string::npos);
  EXPECT_FALSE(view_.progress_bar_visible);
}

TEST_F(TransferScreen, ReadOnlyTransferFileIsRefusedByNameAndKept) {
  // Built without a factory, so trans_ plays no part and the screen's default writer meets the
  // real file.
  auto s = std::make_unique<frmTransfer>(state(), view_);
  s->DirList_Change(QString::fromStdString(dir_.path().string()));
  click(*s, {"Source Co"});
  s->TransFile()->setText("TRF");
  std::ofstream(file("TRF.CSV")) << "old";
  // Replaces the whole set of permissions, leaving only reading by the owner. The old content has
  // to be written before this.
  std::filesystem::permissions(file("TRF.CSV"), std::filesystem::perms::owner_read);
  s->cmdOK_Click();
  ASSERT_EQ(prompts_.messages.size(), 1u);
  const std::string& text = prompts_.messages[0].text;
  EXPECT_NE(text.find(file("TRF.CSV")), std::string::npos) << text;
  EXPECT_NE(text.find("read-only"), std::string::npos) << text;
  EXPECT_EQ(read(file("TRF.CSV")), "old");
  EXPECT_FALSE(view_.progress_bar_visible);
}

TEST_F(TransferScreen, LibraryWritesTheFileAndCloseShowsTheMainMenu) {
  auto s = std::make_unique<frmTransfer>(state(), view_);
  s->DirList_Change(QString::fromStdString(dir_.path().string()));
  click(*s, {"Source Co"});
  s->TransFile()->setText("SRC");
  s->cmdOK_Click();
  std::ifstream in(file("SRC.CSV"));
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // getline counts a last line with or without a line end, and a final line end does not add an
  // empty line to the count.
  EXPECT_EQ(lines, 70);
  EXPECT_EQ(prompts_.texts(), std::vector<std::string>{"File has been successfully transfered."});

  // Reset first, so the value found afterwards can only come from closing the screen.
  company().FormUnloaded = 0;
  s->cmdClose_Click();
  EXPECT_EQ(company().FormUnloaded, kTrue);
  EXPECT_TRUE(view_.main_menu_shown);
}

}  // namespace
}  // namespace qv
