// File "&Consolidation" in the main window over the shipped demo database:
// the question about the open company's unsaved changes before the screen
// opens; the result saved through the consolidation's save dialog under a
// new name and over an existing company, or given up through its Close; the
// window with no company open afterwards. And the status bar's reason, which
// goes as the screens and the company change.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <optional>
#include <string>

#include "busy_cursor.h"
#include "consolidated_save_dialog.h"
#include "consolidation_screen.h"
#include "form_helpers.h"
#include "main_commands.h"
#include "main_menu_screen.h"
#include "main_window.h"
#include "open_screen.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "quarvel_gen_func.h"
#include "recalculation.h"
#include "refusal.h"
#include "retained_profits.h"
#include "save_as.h"
#include "screen_registry.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "shipped_files.h"
#include "statpl_screen.h"
#include "test_dir.h"
#include "valuation_screen.h"
#include "valuation_tab_controls.h"

namespace qv {
namespace {

constexpr int kTaxRow = 65;  // StatPLArr: income tax, Australian layout
constexpr const char* kDemo = "Demo Company Pty Ltd";
constexpr const char* kSecond = "Second Co";  // a stored copy of the demo company

class ConsolidationWindow : public ::testing::Test {
 protected:
  ConsolidationWindow() {
    previous_hook_ = set_terminate_hook([](int) {});
    previous_cursor_ = set_busy_cursor(&busy_cursor_);
    shipped::Write_Shipped_Files(dir_.path().string(), "Test123");
    program_.start();
    program_.splash()->tick();
    w_ = program_.main_window();
    open_demo();
    EXPECT_EQ(Save_Company_As(state(), *w_, kSecond, "", Recalculate_Company), SaveAsResult::Saved);
  }
  ~ConsolidationWindow() override {
    set_busy_cursor(previous_cursor_);
    set_terminate_hook(previous_hook_);
  }

  AppState& state() { return program_.state(); }
  int32_t tax(int period) { return Whole_Table_Amount(state().engine.StatPLArr(kTaxRow, period)); }

  // The Australian demo company opened through File Open.
  void open_demo() { open_company(kDemo); }

  // A company of the Australian database opened through File Open.
  void open_company(const char* name) {
    w_->menu_item(MainMenu::Country, 1)->trigger();  // "&Australia"
    w_->toolbar_item(2)->trigger();                  // tbOpen
    auto* open = dynamic_cast<OpenFilesScreen*>(w_->screens().active_screen());
    ASSERT_NE(open, nullptr);
    int16_t node = 0;
    for (int16_t i = 1; open->node(i).isValid(); ++i)
      if (open->node(i).data().toString() == name) node = i;
    ASSERT_NE(node, 0) << name;
    open->MyTree_NodeClick(node);
    open->cmdOpen_Click();
    ASSERT_EQ(state().company.CurrComName, name);
  }

  // On the statutory P&L, the first period's income tax up by 1,000 and the
  // minority interest down by as much: the profit and the balance sheet stay,
  // the typed figures stay on the screen, unsaved.
  void type_tax_up_by_1000() {
    w_->toolbar_item(14)->trigger();  // tbStatPL
    auto* statpl = dynamic_cast<StatPLFrm*>(w_->screens().active_screen()->widget());
    ASSERT_NE(statpl, nullptr);
    YearColumnGrid& g = statpl->grid();
    auto enter = [&g](int row, int32_t value) {
      QLineEdit* box = g.cell(row, 0);
      box->setFocus();
      box->setText(QString::number(value));
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(box, &down);
    };
    enter(StatPLFrm::kIncTax, g.amount(StatPLFrm::kIncTax, 0) + 1000);
    enter(StatPLFrm::kEqtyInt, g.amount(StatPLFrm::kEqtyInt, 0) - 1000);
    ASSERT_EQ(state().company.DataChanged, 1);
  }

  ConsolidationScreen* consolidation_screen() {
    return dynamic_cast<ConsolidationScreen*>(w_->screens().open_screen(ScreenCode::Consol));
  }

  // The names consolidated on the consolidation screen; the save dialog
  // offered, or nullptr.
  ConsolidatedSaveDialog* consolidate(std::initializer_list<const char*> names) {
    ConsolidationScreen* screen = consolidation_screen();
    if (!screen) return nullptr;
    for (const char* name : names) {
      const auto found = screen->tree()->model()->match(screen->tree()->model()->index(0, 0), Qt::DisplayRole, name, -1,
                                                        Qt::MatchExactly | Qt::MatchRecursive);
      if (found.isEmpty()) return nullptr;
      screen->tree()->setCurrentIndex(found.front());
      screen->transfer_button()->click();
    }
    screen->consolidate_button()->click();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "frmSaveAs" && top->isVisible()) return qobject_cast<ConsolidatedSaveDialog*>(top);
    return nullptr;
  }
  ConsolidatedSaveDialog* consolidate_demo_and_copy() { return consolidate({kDemo, kSecond}); }

  // The window as after closing a company: the consolidation screen gone, the
  // main menu shown naming no company, every command that needs a company
  // off as Disable_Main_Commands leaves them, no periods to page through.
  void expect_no_company_open() {
    EXPECT_TRUE(w_->isEnabled());
    EXPECT_EQ(consolidation_screen(), nullptr);
    EXPECT_EQ(w_->screens().active_form_name(), "frmMainMenu");
    const CompanyState& c = state().company;
    EXPECT_TRUE(c.CurrComName.empty());
    EXPECT_EQ(c.NumYrs, 0);
    EXPECT_EQ(c.FileChanged, 0);
    EXPECT_EQ(c.DataChanged, 0);
    EXPECT_EQ(w_->company_panel()->text(), "");
    auto* menu = dynamic_cast<MainMenuScreen*>(w_->screens().active_screen());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->lblComp()->text(), "");
    EXPECT_EQ(menu->txtYearEnd()->text(), "");
    for (int i = 0; i < kMainMenuButtons; ++i) EXPECT_FALSE(menu->button(i)->isEnabled()) << i;
    AppState fresh;
    fresh.company.CurrCountry = "AUS";
    RecordingMainWindowView disabled;
    Disable_Main_Commands(fresh, disabled);
    for (const auto& [position, enabled] : disabled.toolbar_enabled)
      EXPECT_EQ(w_->toolbar_item(position)->isEnabled(), enabled) << "toolbar " << position;
    for (const auto& [item, enabled] : disabled.menu_enabled)
      EXPECT_EQ(w_->menu_item(item.first, item.second)->isEnabled(), enabled)
          << "menu " << static_cast<int>(item.first) << " item " << item.second;
    for (int arrow = 0; arrow <= 3; ++arrow) EXPECT_FALSE(w_->arrow(arrow)->isEnabled()) << arrow;
    EXPECT_EQ(w_->page_box()->text(), "");
  }

  bool company_exists(const std::string& name) {
    QuarvelGenFunc lib;
    return is_true(lib.IsCompanyExist(state().company.CurrDB, name, "AUS"));
  }

  testing::TestDir dir_;
  testing::ScriptedPrompter prompter_;
  TerminateHook previous_hook_;
  QtBusyCursor busy_cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  Program program_{StartUpEnvironment{1280, 1024, dir_.path().string()}};
  MainWindow* w_ = nullptr;
};

// Unsaved changes, then File Consolidation: "Save changes?" first. Cancel
// leaves the P&L screen with the typed figures; No consolidates the stored
// figures; Yes saves the company, so the consolidation sums the typed ones.
TEST_F(ConsolidationWindow, UnsavedChangesAreAskedAboutBeforeTheScreenOpens) {
  struct Case {
    MsgAnswer answer;
    bool screen_opens;
    int32_t typed;  // what the typed figures add to the result's tax
  };
  for (const Case& c : {Case{MsgAnswer::Cancel, false, 0}, Case{MsgAnswer::No, true, 0},
                        Case{MsgAnswer::Yes, true, 1000}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    open_demo();
    const int32_t stored = tax(1);
    type_tax_up_by_1000();
    prompter_.messages.clear();
    prompter_.answers = {c.answer};
    QAction* consolidation = w_->menu_item(MainMenu::File, 9);
    ASSERT_TRUE(consolidation->isEnabled());
    consolidation->trigger();
    ASSERT_FALSE(prompter_.messages.empty());
    EXPECT_NE(prompter_.messages.front().text.find("Save changes to the existing file ?"), std::string::npos);
    if (!c.screen_opens) {
      EXPECT_EQ(w_->screens().active_form_name(), Screen_Form_Name(ScreenCode::StatPL, true));
      EXPECT_EQ(state().company.DataChanged, 1);
      EXPECT_EQ(state().company.CurrComName, kDemo);
      auto* statpl = dynamic_cast<StatPLFrm*>(w_->screens().active_screen()->widget());
      ASSERT_NE(statpl, nullptr);
      EXPECT_EQ(statpl->grid().amount(StatPLFrm::kIncTax, 0), stored + 1000);
      prompter_.answers = {MsgAnswer::No};  // File Open of the next case drops them
      continue;
    }
    ASSERT_EQ(w_->screens().active_form_name(), "frmConSol");
    EXPECT_EQ(state().company.DataChanged, 0);
    EXPECT_EQ(state().company.FileChanged, 0);
    prompter_.messages.clear();
    ConsolidatedSaveDialog* save = consolidate_demo_and_copy();
    ASSERT_NE(save, nullptr) << ::testing::PrintToString(prompter_.texts());
    EXPECT_EQ(tax(1), 2 * stored + c.typed);
    prompter_.answers = {MsgAnswer::No};  // not saved: back on the screen
    save->filename()->setText("Not Kept");
    save->close_button()->click();
    consolidation_screen()->close_button()->click();  // the unsaved result closed with the screen
    EXPECT_TRUE(state().company.CurrComName.empty());
  }
}

// A consolidation saved under a new name: the company stored with the
// consolidation's period count and the sums, the screen closed, no company
// open. Then a second consolidation saved over it, chosen from the list:
// asked first, Cancel writes nothing, OK replaces its figures.
TEST_F(ConsolidationWindow, SavedUnderANewNameThenOverThatCompany) {
  open_demo();
  const int16_t n = state().company.NumYrs;
  const int32_t stored = tax(1);
  w_->menu_item(MainMenu::File, 9)->trigger();
  ConsolidatedSaveDialog* save = consolidate_demo_and_copy();
  ASSERT_NE(save, nullptr) << ::testing::PrintToString(prompter_.texts());
  EXPECT_FALSE(w_->isEnabled());
  EXPECT_EQ(save->windowTitle(), " SAVE AS...");
  EXPECT_EQ(save->size(), Designed_Size(*save));
  EXPECT_EQ(consolidation::Consolidated_Period_Count(state().company), n);
  QTest::keyClicks(save->filename(), "Group Co");
  save->save_button()->click();
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
  expect_no_company_open();
  Save_Screenshot(*w_, "consolidation_saved_no_company");
  // File Open asks nothing: no company is left with changes.
  w_->toolbar_item(2)->trigger();
  EXPECT_EQ(w_->screens().active_form_name(), "frmOpen");
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
  open_company("Group Co");
  EXPECT_EQ(state().company.NumYrs, n);
  EXPECT_EQ(tax(1), 2 * stored);
  // The saved result shows its own year end, that of the companies added.
  ASSERT_NE(w_->main_menu_screen(), nullptr);
  EXPECT_EQ(state().company.CurrYearEndMonth, 6);
  EXPECT_EQ(w_->main_menu_screen()->txtYearEnd()->text(), "6");

  // The demo company and "Group Co", over "Group Co".
  w_->menu_item(MainMenu::File, 9)->trigger();
  save = consolidate({kDemo, "Group Co"});
  ASSERT_NE(save, nullptr) << ::testing::PrintToString(prompter_.texts());
  const auto listed = save->List1()->findItems("Group Co", Qt::MatchExactly);
  ASSERT_EQ(listed.size(), 1);
  save->List1()->setCurrentItem(listed.front());
  save->List1_DblClick();
  EXPECT_EQ(save->filename()->text(), "Group Co");
  prompter_.answers = {MsgAnswer::Cancel};
  save->save_button()->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "This Company already exists. Overwrite it?");
  EXPECT_EQ(prompter_.messages[0].title, "Save As");
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::None);
  EXPECT_TRUE(save->isVisible()) << "declined: the dialog stays with the name";
  EXPECT_EQ(save->filename()->text(), "Group Co");
  EXPECT_EQ(save->NotSaved(), 1);
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Ok};
  save->save_button()->click();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"This Company already exists. Overwrite it?"});
  expect_no_company_open();
  prompter_.messages.clear();
  open_company("Group Co");
  EXPECT_EQ(state().company.NumYrs, n);
  EXPECT_EQ(tax(1), 3 * stored);
}

// "Cl&ose" asks about the name, then about the unsaved result. Given up
// (no name, and no wish to type one) or saved, no company is left open and
// the main menu and the commands say so; with a name and No to saving, only
// the dialog closes, and leaving the screen afterwards closes the company the
// same way.
TEST_F(ConsolidationWindow, CloseAsksItsQuestionsAndLeavesNoCompanyOpen) {
  const std::string type_name =
      "Type in a name for the Consolidated File if you wish to save the consolidated data. Do you want to type "
      "in the new name ?";
  const std::string save_first = "Save consolidated data before closing?";
  struct Case {
    const char* name;
    MsgAnswer answer;
    const std::string& question;
    bool dialog_stays;
    bool screen_stays;
  };
  for (const Case& c : {Case{"", MsgAnswer::Yes, type_name, true, true}, Case{"", MsgAnswer::No, type_name, false, false},
                        Case{"Result Kept", MsgAnswer::No, save_first, false, true},
                        Case{"Closed Saved", MsgAnswer::Yes, save_first, false, false}}) {
    SCOPED_TRACE(std::string(c.name) + " " + c.question.substr(0, 12) + " " + std::to_string(static_cast<int>(c.answer)));
    open_demo();
    w_->menu_item(MainMenu::File, 9)->trigger();
    ConsolidatedSaveDialog* save = consolidate_demo_and_copy();
    ASSERT_NE(save, nullptr) << ::testing::PrintToString(prompter_.texts());
    save->filename()->setText(c.name);
    prompter_.messages.clear();
    prompter_.answers = {c.answer};
    save->close_button()->click();
    ASSERT_EQ(prompter_.messages.size(), 1u) << ::testing::PrintToString(prompter_.texts());
    const MessageRequest& asked = prompter_.messages[0];
    EXPECT_EQ(asked.text, c.question);
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.title, c.question == type_name ? "Quarvex" : "SAVE AS..");
    EXPECT_EQ(asked.icon, c.question == type_name ? MsgIcon::Critical : MsgIcon::Question);
    EXPECT_EQ(save->isVisible(), c.dialog_stays);
    EXPECT_EQ(w_->isEnabled(), !c.dialog_stays);
    EXPECT_EQ(consolidation_screen() != nullptr, c.screen_stays);
    EXPECT_EQ(company_exists(c.name), c.answer == MsgAnswer::Yes && c.question == save_first);
    if (c.dialog_stays) {
      EXPECT_EQ(state().company.NumYrs, state().company.NumConSolRecs[1]) << "the result still in the tables";
      prompter_.answers = {MsgAnswer::No};  // given up after all
      save->close_button()->click();
    } else if (c.screen_stays) {
      ConsolidationScreen* screen = consolidation_screen();
      EXPECT_TRUE(screen->consolidate_button()->isEnabled()) << "it can be run again";
      screen->close_button()->click();
    }
    expect_no_company_open();
    prompter_.messages.clear();
  }
}

// What the status bar says of the Target tab's red boxes (a price no change
// of a driver reaches) goes with the valuation screen, however it is left,
// and with the demo company when it closes.
TEST_F(ConsolidationWindow, TheTargetsReasonGoesWithItsScreenAndItsCompany) {
  auto key = [](QLineEdit* box, const char* keys) {
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(keys));
    QTest::keyClick(box, Qt::Key_Return);
  };
  // The valuation screen with a price no change reaches.
  auto unreachable_price = [&] {
    w_->findChild<QAction*>("tbValuation")->trigger();
    ChildScreen* open = w_->screens().active_screen();
    auto* screen = open ? dynamic_cast<frmValHist*>(open->widget()) : nullptr;
    if (!screen) return std::string("no valuation screen");
    controls(*screen).SSTab1->setCurrentIndex(6);
    auto& t = controls(screen->target());
    key(t.txtTargetNumberOfYears, "3");
    key(t.txtTargetedPrice, "100000");
    return Status_Text().toStdString();
  };
  auto toolbar = [this](const char* key) { return [this, key] { w_->findChild<QAction*>(key)->trigger(); }; };
  struct Leave {
    const char* what;
    std::function<void()> step;
  };
  const Leave leaves[] = {
      {"the balance sheet", toolbar("tbStatBS")},
      {"the main menu", toolbar("tbMainMenu")},
      {"the consolidation", toolbar("tbConsol")},
      {"File Open", toolbar("tbOpen")},
      {"the company closed", [this] { w_->commands().Close_Open_Company(); }},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.what);
    const std::string said = unreachable_price();
    EXPECT_EQ(said.rfind("Not found: no change of ", 0), 0u) << said;
    state().company.FileChanged = 0;  // nothing to save: no question on the way
    state().company.DataChanged = 0;
    leave.step();
    EXPECT_EQ(Status_Text(), "");
  }
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
}

}  // namespace
}  // namespace qv
