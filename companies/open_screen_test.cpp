// The Open Files screen, headless: the tree with its item data and images,
// the details of a click, Open before a click, the root, an open, Cancel and
// the database button.

#include "open_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTreeView>

#include "core_test_support.h"
#include "database.h"
#include "demo_companies.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// Stands in for the main window and notes the name of each call in order, so a test can compare a
// whole sequence at once. Replacing tables is the exception: it does its work and leaves no entry
// in `calls`.
class RecordingWindow : public OpenFileWindow {
 public:
  std::vector<std::string> calls;
  void Show_Company_On_Main_Menu(const AppState&) override { calls.emplace_back("Show_Company_On_Main_Menu"); }
  void Unload_Current_Frm() override { calls.emplace_back("Unload_Current_Frm"); }
  void Show_StatPL_Not_Reconciled() override { calls.emplace_back("Show_StatPL_Not_Reconciled"); }
  void Set_Edit_Items_By_Lock(bool) override { calls.emplace_back("Set_Edit_Items_By_Lock"); }
  // The change really runs against the test's state, because code that replaces tables needs its
  // writes to happen; an empty `calls` therefore says nothing about table writes.
  void Replace_Tables(AppState& state, const std::function<void(const StatementWrites&)>& change) override {
    test_replace(state)(change);
  }
};

class OpenScreenTest : public testing::WorkingDbTest {
 protected:
  // The country set here decides which rows the tree lists: companies added under another country
  // stay out of it.
  OpenScreenTest() {
    company().CurrCountry = "AUS";
    Initialisation(state(), test_writes(state()), view_);
  }

  // The widget is never shown here, so the activation is called by hand. Rows a test wants in the
  // first tree must be inserted before this call.
  std::unique_ptr<OpenFilesScreen> screen() {
    auto s = std::make_unique<OpenFilesScreen>(state(), view_, window_, [this] { ++database_dialogs_; });
    s->Form_Activate();
    return s;
  }

  void add_company(int32_t ccode, const std::string& name, const std::string& country, int16_t periods = 2) {
    insert("Companies", {{"CCode", Cell(ccode)},
                         {"CName", Cell(name)},
                         {"Country", Cell(country)},
                         {"Periods", Cell(periods)},
                         {"YearEnd", Cell(int16_t{6})}});
  }
  // Subsidiaries store 3 periods where companies store 2 by default, so the number on the details
  // panel tells which row it was read from.
  void add_sub(int32_t ccode, int32_t scode, const std::string& name) {
    insert("Subsidiaries", {{"CCode", Cell(ccode)},
                            {"SCode", Cell(scode)},
                            {"SName", Cell(name)},
                            {"Country", Cell(std::string("AUS"))},
                            {"Periods", Cell(int16_t{3})},
                            {"YearEnd", Cell(int16_t{6})}});
  }

  RecordingMainWindowView view_;
  // Shared with the screen, so the test can still read and clear `calls` after handing it over.
  std::shared_ptr<RecordingWindow> window_ = std::make_shared<RecordingWindow>();
  int database_dialogs_ = 0;
};

TEST_F(OpenScreenTest, TreeHoldsKeysCodesAndImagesAndActivationClearsTheFlags) {
  add_company(1, "Zulu", "AUS");
  add_company(2, "Alpha", "AUS");
  add_company(3, "O'Neil", "AUS");
  add_company(4, "Yankee", "US");
  add_sub(1, 3, "Zsub");
  add_sub(2, 1, "Bsub");
  add_sub(2, 2, "Asub");
  // Both flags start at 1 so that the zeros checked below can only come from the activation.
  company().FileChanged = 1;
  company().DataChanged = 1;
  auto s = screen();
  EXPECT_EQ(company().CurrScreenType, ScreenCode::Open);
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(s->Country()->text(), "Australia");

  struct Node {
    int index;
    const char* text;
    const char* key;
    int ccode;
    int scode;
  };
  // The index counts the nodes from the top, each company followed by its own subsidiaries, both
  // sorted by name and not by code. Alpha is 2, its Asub and Bsub are 3 and 4, so O'Neil is 5. The
  // key numbers count companies and subsidiaries separately in that same order: Bsub has
  // subsidiary code 1 but key "Sub2".
  for (const Node& n : {Node{1, "work.mdb", "R", 0, 0}, Node{2, "Alpha", "Com1", 2, 0}, Node{3, "Asub", "Sub1", 2, 2},
                        Node{4, "Bsub", "Sub2", 2, 1}, Node{5, "O'Neil", "Com2", 3, 0}, Node{6, "Zulu", "Com3", 1, 0},
                        Node{7, "Zsub", "Sub3", 1, 3}}) {
    const QModelIndex item = s->node(n.index);
    ASSERT_TRUE(item.isValid()) << n.index;
    EXPECT_EQ(item.data().toString(), n.text);
    EXPECT_EQ(item.data(OpenFilesScreen::kKeyRole).toString(), n.key);
    EXPECT_EQ(item.data(OpenFilesScreen::kCCodeRole).toInt(), n.ccode);
    EXPECT_EQ(item.data(OpenFilesScreen::kSCodeRole).toInt(), n.scode);
  }
  EXPECT_FALSE(s->node(8).isValid());  // the US company is not listed
  // The image follows the state of the branch: the root counts as open once the tree is built,
  // while a company stays closed until it is expanded.
  EXPECT_EQ(s->node(1).data(OpenFilesScreen::kImageRole).toString(), "QVOpen");
  EXPECT_EQ(s->node(2).data(OpenFilesScreen::kImageRole).toString(), "QVClose");
  s->tree()->expand(s->node(2));
  EXPECT_EQ(s->node(2).data(OpenFilesScreen::kImageRole).toString(), "QVOpen");

  // A click on a subsidiary shows its parent, itself and its stored periods.
  s->MyTree_NodeClick(3);
  EXPECT_EQ(s->SelectedNodeIndex(), 3);
  EXPECT_EQ(s->lblCom()->text(), "Alpha");
  EXPECT_EQ(s->lblSub()->text(), "Asub");
  EXPECT_EQ(s->lblNumYears()->text(), "3");
  // The database button, then the tree rebuilt.
  add_company(5, "Beta", "AUS");
  // Beta sorts after Alpha and its two subsidiaries, so it takes index 5, which was O'Neil's
  // before the rebuild.
  s->cmdDBase_Click();
  EXPECT_EQ(database_dialogs_, 1);
  EXPECT_EQ(s->node(5).data().toString(), "Beta");
}

// More nodes than a 16-bit number counts: a click on the last company and
// on its subsidiary still shows them.
TEST_F(OpenScreenTest, AClickPastThirtyTwoThousandNodesShowsTheCompany) {
  // Above 32767, the largest signed 16-bit value, so the last nodes have indexes such a number
  // cannot hold.
  constexpr int kOpenTreeCompanies = 33000;
  {
    // The inner block ends the transaction and closes this connection before the subsidiary is
    // added and the screen reads the file.
    Database db = Database::open(path());
    Transaction add(db);
    // One statement adds codes 1 to 33000. The five-digit padding makes name order equal code
    // order, so company n sits at index n + 1.
    db.execute("WITH RECURSIVE n(code) AS (SELECT 1 UNION ALL SELECT code + 1 FROM n WHERE code < ?) "
               "INSERT INTO Companies (CCode, CName, Country, Periods, YearEnd) "
               "SELECT code, printf('Co %05d', code), 'AUS', 2, 6 FROM n",
               {Cell(int32_t{kOpenTreeCompanies})});
    add.commit();
  }
  // Hung under the last company, it becomes the last node, 33002, and shifts no company's index.
  add_sub(kOpenTreeCompanies, 1, "Last Part");
  auto s = screen();
  ASSERT_TRUE(s->node(kOpenTreeCompanies + 2).isValid());
  struct Click {
    int index;
    const char* company;
    const char* subsidiary;
  };
  for (const Click& c : {Click{kOpenTreeCompanies, "Co 32999", ""}, Click{kOpenTreeCompanies + 1, "Co 33000", ""},
                         Click{kOpenTreeCompanies + 2, "Co 33000", "Last Part"}}) {
    SCOPED_TRACE(c.index);
    // Two clicks in a row expect "Co 33000"; without clearing, a click that did nothing would pass
    // on the text left by the one before.
    s->lblCom()->clear();
    // Sends the tree's own signal instead of calling the handler, so the step from the tree's item
    // back to the node index is tested too.
    emit s->tree()->clicked(s->node(c.index));
    EXPECT_EQ(s->SelectedNodeIndex(), c.index);
    EXPECT_EQ(s->lblCom()->text(), c.company);
    EXPECT_EQ(s->lblSub()->text(), c.subsidiary);
  }
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(OpenScreenTest, OpenBeforeAClickAsksForOneAndTheRootOpensNothing) {
  auto s = screen();
  s->cmdOpen_Click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Select a case to open.");
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_EQ(company().FileOpened, kFalse);

  // The root has index 1, so it counts as a selection and no message appears, yet it stands for no
  // company: the open sets FileOpened, leaves the name empty and makes no window call.
  s->MyTree_NodeClick(1);
  s->cmdOpen_Click();
  EXPECT_EQ(company().FileOpened, kTrue);
  EXPECT_EQ(company().CurrComName, "");
  EXPECT_TRUE(view_.main_menu_shown);  // the expense check found nothing to flag
  EXPECT_TRUE(window_->calls.empty());
}

TEST_F(OpenScreenTest, DoubleClickOpensTheDemoCompanyAndCancelLeavesForTheMainMenu) {
  const shipped::DemoCompany& demo = shipped::Demo_Company_AUS();
  {
    // The demo is saved through a separate state on the same database file. The fixture's own
    // state never holds it, so what the double click sets must have been read from the tables.
    AppState saved;
    saved.company.CurrDB = path();
    saved.company.CurrCountry = "AUS";
    RecordingMainWindowView v;
    Initialisation(saved, test_writes(saved), v);
    shipped::Fill_Demo_Company(saved, test_writes(saved), demo);
    shipped::Save_Demo_Company(saved);
  }
  auto s = screen();
  // No click comes first: a double click brings its own index. Node 2 is the first company below
  // the root.
  s->MyTree_DblClick(2);
  EXPECT_EQ(company().CurrComName, demo.name);
  EXPECT_EQ(company().NumYrs, shipped::kDemoPeriods);
  EXPECT_EQ(company().FileOpened, kTrue);
  EXPECT_EQ(view_.company_caption, demo.name);
  EXPECT_EQ(window_->calls,
            (std::vector<std::string>{"Unload_Current_Frm", "Set_Edit_Items_By_Lock", "Show_Company_On_Main_Menu"}));

  // Both records are reset so that the checks below see only what Cancel does, not what the open
  // left behind.
  window_->calls.clear();
  view_.main_menu_shown = false;
  s->cmdCancel_Click();
  EXPECT_EQ(window_->calls, std::vector<std::string>{"Unload_Current_Frm"});
  EXPECT_TRUE(view_.main_menu_shown);
  EXPECT_EQ(company().CurrComName, demo.name);
}

}  // namespace
}  // namespace qv
