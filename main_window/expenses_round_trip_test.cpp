// A company whose expenses agree when it is saved opens with them agreeing:
// the detailed expenses built through the expense schedules are stored as
// the company's total expenses and come back with it, after a save and a new
// open, after an export and an import, and in a consolidation. Both layouts,
// run in the program over the shipped demo database.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <map>
#include <string>
#include <vector>

#include "busy_cursor.h"
#include "consolidated_save_dialog.h"
#include "consolidation_screen.h"
#include "database.h"
#include "expenses_schedule.h"
#include "expenses_summary.h"
#include "import_export_dialog.h"
#include "main_window.h"
#include "number_format.h"
#include "open_screen.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "recalculation.h"
#include "retained_profits.h"
#include "save_as.h"
#include "scripted_prompter.h"
#include "sell_gen_admin_schedule.h"
#include "shipped_files.h"
#include "statpl_screen.h"
#include "statpl_us_screen.h"
#include "test_dir.h"

namespace qv {
namespace {

constexpr const char* kUsDemo = "Demo Corporation Inc";
constexpr const char* kAusDemo = "Demo Company Pty Ltd";
constexpr int kTbMainMenu = 10, kTbOpen = 2, kTbStatPL = 14, kTbStatBS = 16;
constexpr int kFileSave = 2, kFileConsolidation = 9;
constexpr const char* kNotAgreed = "do not agree";

// The stored cost reconciliation of one period.
struct StoredCosts {
  double total, automatic, difference;
  bool operator==(const StoredCosts&) const = default;
};

class ExpensesRoundTrip : public ::testing::Test {
 protected:
  ExpensesRoundTrip() {
    previous_hook_ = set_terminate_hook([](int) {});
    previous_cursor_ = set_busy_cursor(&busy_cursor_);
    shipped::Write_Shipped_Files(dir_.path().string(), "Test123");
    program_.start();
    program_.splash()->tick();
    w_ = program_.main_window();
  }
  ~ExpensesRoundTrip() override {
    set_busy_cursor(previous_cursor_);
    set_terminate_hook(previous_hook_);
  }

  AppState& state() { return program_.state(); }

  // The country chosen and the company opened through File Open.
  void open(const std::string& country, const QString& name) {
    if (state().company.CurrCountry != country)
      w_->menu_item(MainMenu::Country, country == "US" ? 0 : 1)->trigger();
    w_->toolbar_item(kTbOpen)->trigger();
    auto* screen = dynamic_cast<OpenFilesScreen*>(w_->screens().active_screen());
    ASSERT_NE(screen, nullptr);
    int16_t found = 0;
    for (int16_t i = 1; screen->node(i).isValid(); ++i)
      if (screen->node(i).data().toString() == name) found = i;
    ASSERT_NE(found, 0) << name.toStdString();
    screen->MyTree_NodeClick(found);
    screen->cmdOpen_Click();
    ASSERT_EQ(state().company.CurrComName, name.toStdString());
  }

  // Types the amount into (row, first column) and confirms it with Down.
  static void enter(YearColumnGrid& g, int row, int32_t value) {
    QLineEdit* box = g.cell(row, 0);
    box->setFocus();
    box->setText(QString::number(value));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
  }

  // The stored Tot_Costs, Aut_Costs and Dif_Costs of the open company, by
  // period.
  std::vector<StoredCosts> stored_costs(const std::string& name) {
    QuarvelGenFunc lib;
    const int32_t code = lib.GetComCode(state().company.CurrDB, name, state().company.CurrCountry);
    Database db = Database::open(state().company.CurrDB);
    RecordSet rows = db.snapshot(
        "SELECT Tot_Costs, Aut_Costs, Dif_Costs FROM StatPL WHERE CCode = ? AND SCode = 0 ORDER BY PeriodNum",
        {Cell(code)});
    std::vector<StoredCosts> out;
    for (; !rows.eof(); rows.move_next())
      out.push_back({cell_leading_number(rows.field("Tot_Costs")), cell_leading_number(rows.field("Aut_Costs")),
                     cell_leading_number(rows.field("Dif_Costs"))});
    return out;
  }

  // The total of the US expense groups of period p, as the schedules hold
  // them.
  int32_t us_groups_total(int p) {
    int32_t total = 0;
    for (int row : {33, 39, 50, 62, 74, 80, 92, 100, 118})
      total += Whole_Table_Amount(state().engine.StatPLArr(row, p));
    return total;
  }

  // The open company's expenses agree in every period, the P&L's strip is
  // grey and the balance sheet is reached without the expenses message.
  void expect_reconciled_on_screens() {
    EXPECT_FALSE(is_true(ExpensesNotReconciled(state())));
    EXPECT_EQ(w_->screens().active_form_name(), "frmMainMenu");  // not the flagged P&L
    w_->toolbar_item(kTbStatPL)->trigger();
    QWidget* pl = w_->screens().active_screen()->widget();
    auto* strip = pl->findChild<QLabel*>("lblOpProfBckgrnd");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(192, 192, 192));
    prompter_.messages.clear();
    w_->toolbar_item(kTbStatBS)->trigger();
    for (const std::string& text : prompter_.texts()) EXPECT_EQ(text.find(kNotAgreed), std::string::npos) << text;
    EXPECT_NE(w_->screens().active_form_name(), "frmMainMenu");
    w_->toolbar_item(kTbMainMenu)->trigger();
  }

  // On the open US company: the selling, general and administrative
  // expenses of the first period up by 500 through the expenses summary and
  // its schedule, and the income tax down by as much, so the balance sheet
  // still balances. Gives the new detailed total of period 1.
  int32_t raise_us_expenses_by_500() {
    w_->toolbar_item(kTbStatPL)->trigger();
    auto* pl = dynamic_cast<frmStatPL_US*>(w_->screens().active_screen()->widget());
    EXPECT_NE(pl, nullptr);
    if (!pl) return 0;
    pl->cmdBttn(1)->click();
    QPointer<frmExpense> expenses = pl->findChild<frmExpense*>();
    EXPECT_NE(expenses, nullptr);
    if (!expenses) return 0;
    QTimer::singleShot(0, [] {
      auto* sga = qobject_cast<frmSellGenAdmin_US*>(QApplication::activeModalWidget());
      ASSERT_NE(sga, nullptr);
      enter(sga->grid(), frmSellGenAdmin_US::kSGA_VarExp, sga->grid().amount(frmSellGenAdmin_US::kSGA_VarExp, 0) + 500);
      sga->close_button()->click();
    });
    expenses->cmdButton(1)->click();
    const int32_t total = expenses->grid().amount(frmExpense::kTC, 0);
    EXPECT_EQ(expenses->grid().text(frmExpense::kDiffCost, 0), "0");
    expenses->close_button()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    enter(pl->grid(), frmStatPL_US::kIncTax, pl->grid().amount(frmStatPL_US::kIncTax, 0) - 500);
    w_->toolbar_item(kTbMainMenu)->trigger();  // the P&L commits
    return total;
  }

  void save() {
    prompter_.messages.clear();
    w_->menu_item(MainMenu::File, kFileSave)->trigger();
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
    EXPECT_EQ(state().company.FileChanged, 0);
  }

  testing::TestDir dir_;
  testing::ScriptedPrompter prompter_;
  TerminateHook previous_hook_;
  QtBusyCursor busy_cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  Program program_{StartUpEnvironment{1280, 1024, dir_.path().string()}};
  MainWindow* w_ = nullptr;
};

// Saved, the program's state dropped, opened again: the stored detailed
// total is the schedules' total, and the expenses agree.
TEST_F(ExpensesRoundTrip, UsCompanySavedOpensReconciled) {
  open("US", kUsDemo);
  const std::vector<StoredCosts> before = stored_costs(kUsDemo);
  ASSERT_FALSE(before.empty());
  const int32_t total = raise_us_expenses_by_500();
  ASSERT_EQ(total, before[0].total + 500);
  ASSERT_EQ(total, us_groups_total(1));
  save();

  const std::vector<StoredCosts> after = stored_costs(kUsDemo);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0], (StoredCosts{static_cast<double>(total), static_cast<double>(total), 0}));
  for (size_t p = 1; p < after.size(); ++p) EXPECT_EQ(after[p], before[p]) << "period " << p + 1;

  open("AUS", kAusDemo);  // another company in between
  open("US", kUsDemo);
  EXPECT_EQ(state().engine.CostRec_Arr[1], (CostRec{total, total, 0}));
  EXPECT_EQ(us_groups_total(1), total);
  expect_reconciled_on_screens();

  // The sales schedule opened and closed untouched changes nothing.
  w_->toolbar_item(kTbStatPL)->trigger();
  auto* pl = dynamic_cast<frmStatPL_US*>(w_->screens().active_screen()->widget());
  ASSERT_NE(pl, nullptr);
  QTimer::singleShot(0, [] {
    QWidget* sales = QApplication::activeModalWidget();
    ASSERT_NE(sales, nullptr);
    sales->findChild<QPushButton*>("cmdClose")->click();
  });
  pl->cmdBttn(0)->click();
  EXPECT_FALSE(is_true(ExpensesNotReconciled(state())));
  EXPECT_EQ(state().engine.CostRec_Arr[1], (CostRec{total, total, 0}));
  w_->toolbar_item(kTbMainMenu)->trigger();
  save();
  EXPECT_EQ(stored_costs(kUsDemo)[0].total, total);
}

// Exported and imported under a new name: the imported company's expenses
// agree, stored and opened again.
TEST_F(ExpensesRoundTrip, UsCompanyExportedAndImportedOpensReconciled) {
  open("US", kUsDemo);
  const int32_t total = raise_us_expenses_by_500();
  save();

  frmImport d(state(), *w_, w_);
  auto* tree = d.findChild<QTreeView*>("MyTree");
  const auto found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, kUsDemo, -1,
                                          Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(found.isEmpty());
  tree->setCurrentIndex(found.front());
  d.MyTree_NodeClick();
  d.findChild<QLineEdit*>("txtExpFile")->setText("RTRIP");
  d.cmdExport_Click();
  auto* files = d.findChild<QListWidget*>("FileList");
  const auto listed = files->findItems("RTRIP.CSV", Qt::MatchFixedString);
  ASSERT_FALSE(listed.isEmpty());
  files->setCurrentItem(listed.front());
  d.findChild<QLineEdit*>("txtNewFileName")->setText("Round Trip Corp");
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  d.findChild<QPushButton*>("cmdImport")->click();
  ASSERT_TRUE(d.ImportSuccess()) << ::testing::PrintToString(prompter_.texts());
  EXPECT_FALSE(is_true(ExpensesNotReconciled(state())));
  EXPECT_EQ(state().engine.CostRec_Arr[1], (CostRec{total, total, 0}));
  EXPECT_EQ(stored_costs("Round Trip Corp")[0], (StoredCosts{static_cast<double>(total), static_cast<double>(total), 0}));

  open("US", kUsDemo);
  open("US", "Round Trip Corp");
  expect_reconciled_on_screens();
}

// Consolidated with a copy of itself: the consolidation stores the sum of
// the detailed totals, and opens with its expenses agreeing.
TEST_F(ExpensesRoundTrip, UsConsolidationOpensReconciled) {
  open("US", kUsDemo);
  const int32_t total = raise_us_expenses_by_500();
  save();
  ASSERT_EQ(Save_Company_As(state(), *w_, "Second Corp", "", Recalculate_Company), SaveAsResult::Saved);

  w_->menu_item(MainMenu::File, kFileConsolidation)->trigger();
  auto* screen = dynamic_cast<ConsolidationScreen*>(w_->screens().open_screen(ScreenCode::Consol));
  ASSERT_NE(screen, nullptr);
  for (const char* name : {kUsDemo, "Second Corp"}) {
    const auto found = screen->tree()->model()->match(screen->tree()->model()->index(0, 0), Qt::DisplayRole, name, -1,
                                                      Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << name;
    screen->tree()->setCurrentIndex(found.front());
    screen->transfer_button()->click();
  }
  screen->consolidate_button()->click();
  ConsolidatedSaveDialog* dialog = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmSaveAs" && top->isVisible()) dialog = qobject_cast<ConsolidatedSaveDialog*>(top);
  ASSERT_NE(dialog, nullptr) << ::testing::PrintToString(prompter_.texts());
  dialog->filename()->setText("Group Corp");
  dialog->save_button()->click();

  const std::vector<StoredCosts> group = stored_costs("Group Corp");
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(group[0].total, 2.0 * total);
  EXPECT_EQ(group[0].automatic, 2.0 * total);
  EXPECT_EQ(group[0].difference, 0);
  open("US", "Group Corp");
  EXPECT_EQ(state().engine.CostRec_Arr[1], (CostRec{2 * total, 2 * total, 0}));
  EXPECT_EQ(us_groups_total(1), 2 * total);
  EXPECT_FALSE(is_true(ExpensesNotReconciled(state())));
}

// The Australian layout: the variable expenses typed on the expenses screen
// are stored as the total expenses and the company opens reconciled.
TEST_F(ExpensesRoundTrip, AustralianCompanySavedOpensReconciled) {
  open("AUS", kAusDemo);
  const std::vector<StoredCosts> before = stored_costs(kAusDemo);
  ASSERT_FALSE(before.empty());
  w_->toolbar_item(kTbStatPL)->trigger();
  auto* pl = dynamic_cast<StatPLFrm*>(w_->screens().active_screen()->widget());
  ASSERT_NE(pl, nullptr);
  pl->cmdBttn(1)->click();
  QPointer<Y1Costs> expenses = pl->expenses();
  ASSERT_NE(expenses, nullptr);
  enter(expenses->grid(), Y1Costs::kVC, expenses->grid().amount(Y1Costs::kVC, 0) + 500);
  const int32_t total = expenses->grid().amount(Y1Costs::kTC, 0);
  ASSERT_EQ(total, before[0].total + 500);
  EXPECT_EQ(expenses->grid().text(Y1Costs::kDiffCost, 0), "0");
  expenses->close_button()->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  enter(pl->grid(), StatPLFrm::kIncTax, pl->grid().amount(StatPLFrm::kIncTax, 0) - 500);
  w_->toolbar_item(kTbMainMenu)->trigger();
  save();

  const std::vector<StoredCosts> after = stored_costs(kAusDemo);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after[0].total, total);
  open("US", kUsDemo);
  open("AUS", kAusDemo);
  EXPECT_EQ(state().engine.CostRec_Arr[1], (CostRec{total, total, 0}));
  expect_reconciled_on_screens();
}

}  // namespace
}  // namespace qv
