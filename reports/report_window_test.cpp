// The report screens as the analyst reaches them in the main window: the
// GoTo menu, the toolbar, the main menu screen's buttons and the View menu's
// selector; the page arrows, the period commands and the valuation command
// over them; and pictures of the screens for review.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "adjustment_table.h"
#include "audit_trail_report.h"
#include "busy_cursor.h"
#include "demo_companies.h"
#include "main_commands.h"
#include "main_window.h"
#include "period_pages.h"
#include "qt_busy_cursor.h"
#include "recalc_driver.h"
#include "report_cells.h"
#include "report_printing.h"
#include "report_selector.h"
#include "report_test_support.h"
#include "screenshot.h"
#include "statement_table_test_support.h"
#include "vba_bs_report.h"
#include "wacc_dialog.h"

namespace qv {
namespace {

using testing::numbered;
using testing::numbered_company;
using testing::numbered_text;

class ReportWindow : public testing::ReportTest {
 protected:
  ReportWindow() { previous_cursor_ = set_busy_cursor(&cursor_); }
  ~ReportWindow() override { set_busy_cursor(previous_cursor_); }

  // The main window over the company, shown, its company commands enabled.
  std::unique_ptr<MainWindow> window(AppState& state) {
    if (state.company.CurrComName.empty()) state.company.CurrComName = "Report Test Co";
    auto w = std::make_unique<MainWindow>(state);
    w->resize(1100, 800);
    w->show();
    Enable_Main_Commands(state, *w);
    Enable_MainMenu_Buttons(*w);
    Set_Period_Page_Controls(state, *w);
    w->set_company_caption(state.company.CurrComName);
    QApplication::processEvents();
    return w;
  }

  // The open report screen once its first completed resize has run.
  // (After a resize of the window the completion waits for the resize to
  // settle.)
  static ReportScreen* report(MainWindow& w) {
    QApplication::processEvents();
    auto* screen = dynamic_cast<ReportScreen*>(w.screens().active_screen());
    if (screen && screen->resize_timer()->isActive()) {
      QEventLoop settled;
      QObject::connect(screen->resize_timer(), &QTimer::timeout, &settled, &QEventLoop::quit, Qt::QueuedConnection);
      QTimer::singleShot(2000, &settled, &QEventLoop::quit);
      settled.exec();
    }
    return screen;
  }

  // Answers the next modal dialog of that type once it is up.
  template <typename Dialog>
  void answer_dialog(std::function<void(Dialog&)> answer) {
    auto* poll = new QTimer(this_app_object());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll->stop();
      poll->deleteLater();
      answer(*dialog);
    });
    poll->start();
  }
  static QObject* this_app_object() { return QCoreApplication::instance(); }

  static QAction* toolbar(MainWindow& w, const char* key) { return w.toolbar()->findChild<QAction*>(key); }

  QtBusyCursor cursor_;
  BusyCursor* previous_cursor_ = nullptr;
};

// A company as the demo company is entered (US or Australian layout, all
// captions, the recalculation run), its periods from June 2001 on. Periods
// beyond the sixth (US layout) repeat its figures, with the retained earnings
// rolled forward and the cash that balances them.
std::unique_ptr<AppState> demo_company(const std::string& country, int16_t periods) {
  auto s = std::make_unique<AppState>();
  shipped::Fill_Demo_Company(*s, test_writes(*s), {"Report Corporation", country, 6, 2001});
  EngineState& e = s->engine;
  for (Table* t : {&writable(e.StatPLArr), &writable(e.BSArr), &e.AdjArr, &e.WACC_Arr, &writable(e.ChangeEqtyArr)})
    for (int p = shipped::kDemoPeriods + 1; p <= periods; ++p)
      for (int r = t == &e.StatPLArr.table() ? 2 : 1; r <= t->rows(); ++r) (*t)(r, p) = (*t)(r, shipped::kDemoPeriods);
  for (int p = shipped::kDemoPeriods + 1; p <= periods; ++p) {
    Table& ce = writable(e.ChangeEqtyArr);
    const double carried = cell_to_double(ce(19, p - 1)) - cell_to_double(ce(14, p));
    auto add = [carried, p](Table& t, int row) { t(row, p) = Cell(cell_to_double(t(row, p)) + carried); };
    for (int row : {14, 19, 24}) add(ce, row);                      // opening, closing, total retained earnings
    for (int row : {156, 159, 165, 167, 12, 31, 79}) add(writable(e.BSArr), row);  // equity and cash totals
  }
  s->company.NumYrs = periods;
  s->company.NumDispPeriods = 6;
  RecordingMainWindowView view;
  Set_Period_Headings(*s, view);
  Run_Recalculation_Chain(*s);
  return s;
}

TEST_F(ReportWindow, EveryCommandForAReportShowsItFilled) {
  struct Case {
    const char* way;
    std::function<void(MainWindow&)> press;
    const char* form;
    int16_t code;
  };
  auto go_to = [](int index) {
    return [index](MainWindow& w) {
      QAction* item = w.menu_item(MainMenu::GoTo, index);
      ASSERT_TRUE(item->isEnabled());
      item->trigger();
    };
  };
  auto tool = [](const char* key) {
    return [key](MainWindow& w) {
      QAction* button = toolbar(w, key);
      ASSERT_TRUE(button && button->isEnabled()) << key;
      button->trigger();
    };
  };
  auto main_menu = [](int index) {
    return [index](MainWindow& w) {
      QPushButton* button = w.main_menu_screen()->button(index);
      ASSERT_TRUE(button->isEnabled());
      button->click();
    };
  };
  const Case cases[] = {
      {"GoTo VBA Profit & Loss", go_to(5), "frmPLRep", 7},
      {"GoTo VBA Balance Sheet", go_to(6), "frmBSRep", 8},
      {"GoTo Value Report", go_to(7), "frmValueReport", 9},
      {"tbAT", tool("tbAT"), "frmAuditTrail", 6},
      {"tbValuePL", tool("tbValuePL"), "frmPLRep", 7},
      {"tbValueBS", tool("tbValueBS"), "frmBSRep", 8},
      {"tbValueReport", tool("tbValueReport"), "frmValueReport", 9},
      {"main menu Audit Trail", main_menu(4), "frmAuditTrail", 6},
      {"main menu VBA Profit & Loss", main_menu(5), "frmPLRep", 7},
      {"main menu VBA Balance Sheet", main_menu(6), "frmBSRep", 8},
  };
  auto s = numbered_company("AUS", 3);
  auto w = window(*s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    w->commands().Process_MainMenu_Cmd();
    ASSERT_EQ(w->screens().active_form_name(), "frmMainMenu");
    c.press(*w);
    EXPECT_EQ(w->screens().active_form_name(), c.form);
    EXPECT_EQ(screen_number(s->company.CurrScreenType), c.code);
    EXPECT_EQ(w->screens().open_count(), 1);
    ReportScreen* screen = report(*w);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isMaximized() || screen->parentWidget()->isMaximized());
    const ReportGrid& g = screen->MSFlexGrid1();
    EXPECT_EQ(g.text(0, 3), "Dec - 2003");
    EXPECT_EQ(g.text(12, 2), numbered_text(c.code == 6 ? 12 : 11, 2));
  }
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// The View menu and the toolbar's View open the selector over the disabled
// window; its View shows the chosen report in place of the open screen.
TEST_F(ReportWindow, ViewMenuAndToolbarOpenTheSelector) {
  auto s = numbered_company("US", 3);
  auto w = window(*s);
  w->screens().Show_Screen(ScreenCode::MainMenu);
  for (QAction* command : {w->menu_item(MainMenu::View, 0), toolbar(*w, "tbView")}) {
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    auto* selector = w->findChild<frmView*>("frmView");
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isVisible());
    EXPECT_FALSE(w->isEnabled());
    selector->Report(6)->click();
    selector->cmdView()->click();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->screens().active_form_name(), "frmBSRep");
    EXPECT_EQ(report(*w)->MSFlexGrid1().text(11, 1), numbered_text(10, 1));
    QApplication::processEvents();  // the selector goes
    w->commands().Process_MainMenu_Cmd();
  }
}

// Paging, a new last period and the valuation command work over the reports.
TEST_F(ReportWindow, PagesPeriodsAndValuationRefillTheReports) {
  auto s = numbered_company("US", 10);
  auto w = window(*s);
  w->menu_item(MainMenu::GoTo, 5)->trigger();
  ReportScreen* pl = report(*w);
  ASSERT_NE(pl, nullptr);
  EXPECT_EQ(pl->MSFlexGrid1().left_col(), 1);
  QToolButton* next = w->arrow(3);
  ASSERT_TRUE(next->isEnabled());
  next->click();
  EXPECT_GT(s->company.FirstDispPeriod, 1);
  EXPECT_EQ(pl->MSFlexGrid1().left_col(), s->company.FirstDispPeriod);

  // Edit "Add Last Period" with the balance sheet open.
  w->menu_item(MainMenu::GoTo, 6)->trigger();
  ReportScreen* bs = report(*w);
  QAction* add = w->menu_item(MainMenu::Edit, 11);
  ASSERT_TRUE(add->isEnabled());
  add->trigger();
  EXPECT_EQ(s->company.NumYrs, 11);
  EXPECT_EQ(w->screens().active_screen(), bs);
  EXPECT_EQ(bs->MSFlexGrid1().cols(), 12);
  EXPECT_EQ(bs->MSFlexGrid1().text(0, 11), cell_text(s->engine.StatPLArr(1, 11)));

  // The valuation shows the value report first, which hands its figures on.
  s->engine.VBABS_Arr.fill(Cell(0.0));
  s->engine.ValueReportArr(12, 11) = Cell(-2500.25);
  s->engine.ValueReportArr(37, 11) = Cell(90000.0);
  s->engine.ValueReportArr(69, 11) = Cell(9.5);
  toolbar(*w, "tbValuation")->trigger();
  // The fixture values a single period, which the valuation says it cannot graph.
  for (const auto& m : prompter_.messages)
    EXPECT_EQ(m.text, "There is only one period, so it will not be graphed.");
  EXPECT_EQ(s->company.ValRep_Nopat, -2500.25);
  EXPECT_EQ(s->company.ValRep_Capital, 90000.0);
  EXPECT_EQ(s->company.ValRep_WACC, 9.5);
  EXPECT_EQ(w->screens().active_form_name(), "frmValHist");
}

// The dialogs and commands that change adjustments or the cost of capital
// refill the report shown beneath them from the engine tables: the group
// commands and the adjustment table over the audit trail, the cost-of-capital
// dialog's close over the value report. (A cell spoilt beforehand shows the
// refill happened.)
TEST_F(ReportWindow, AdjustmentCommandsAndDialogsRefillTheOpenReport) {
  auto s = demo_company("AUS", 6);
  for (int p = 1; p <= 6; ++p) s->engine.WACC_Arr(14, p) = Cell(11.5);  // a cost of capital the dialog accepts
  auto w = window(*s);
  const int16_t last = s->company.NumYrs;
  auto spoil = [&](ReportScreen& screen, int row) { screen.MSFlexGrid1().set_text(row, last, "stale"); };
  // Whether grid row `row` shows item `item` of the table in the last period.
  auto shows_table = [&](ReportScreen& screen, const Table& table, int item, int row, bool decimals) {
    const Cell& value = table(item, last);
    return screen.MSFlexGrid1().text(row, last) == (decimals ? Report_Cell_Text(value) : Report_Amount_Text(value));
  };
  constexpr int kTrailRow = 215;  // the first row of the current-asset adjustments, every period

  toolbar(*w, "tbAT")->trigger();
  ReportScreen* trail = report(*w);
  ASSERT_NE(trail, nullptr);
  // Turn all EcnV on, all CVA on, all off, each confirmed.
  for (auto [item, yes] : {std::pair{0, MsgAnswer::Yes}, std::pair{1, MsgAnswer::Ok}, std::pair{2, MsgAnswer::Yes}}) {
    SCOPED_TRACE(item);
    spoil(*trail, kTrailRow);
    QAction* command = w->menu_item(MainMenu::Edit, item);
    ASSERT_TRUE(command->isEnabled());
    prompter_.answers.push_back(yes);
    command->trigger();
    EXPECT_EQ(w->screens().active_screen(), trail);
    EXPECT_TRUE(shows_table(*trail, s->engine.AuditArr, kTrailRow, kTrailRow, false));
  }
  EXPECT_EQ(prompter_.messages.size(), 4u);  // the three questions, CVA's note on capitalisation
  prompter_.messages.clear();

  // Adjustment table: tick a box and press OK.
  spoil(*trail, kTrailRow);
  answer_dialog<frmAdjSt>([](frmAdjSt& table) {
    table.chkStatus(0)->click();
    table.cmdBttn(0)->click();
  });
  w->menu_item(MainMenu::Edit, 4)->trigger();
  EXPECT_EQ(w->screens().active_screen(), trail);
  EXPECT_TRUE(shows_table(*trail, s->engine.AuditArr, kTrailRow, kTrailRow, false));

  // Cost of capital over the value report: its close refills the report and
  // hands the figures on again.
  w->menu_item(MainMenu::GoTo, 7)->trigger();
  ReportScreen* value_report = report(*w);
  ASSERT_NE(value_report, nullptr);
  spoil(*value_report, 72);
  s->company.ValRep_WACC = -1;
  answer_dialog<frmWACC>([](frmWACC& dialog) {
    const bool closed = dialog.cmdClose_Click();
    EXPECT_TRUE(closed);
    if (!closed) dialog.done(QDialog::Rejected);
  });
  QAction* wacc = w->menu_item(MainMenu::GoTo, 8);
  ASSERT_TRUE(wacc->isEnabled());
  wacc->trigger();
  EXPECT_EQ(w->screens().active_screen(), value_report);
  EXPECT_TRUE(shows_table(*value_report, s->engine.ValueReportArr, 71, 72, true));
  EXPECT_EQ(s->company.ValRep_WACC, parse_numeric_text(value_report->MSFlexGrid1().text(72, last)).value_or(-1));
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// Pictures for review: the US balance sheet and audit trail of eight
// periods, maximised, and the selector of an Australian company.
TEST_F(ReportWindow, Screenshots) {
  auto s = demo_company("US", 8);
  auto w = window(*s);
  w->resize(1280, 960);
  w->menu_item(MainMenu::GoTo, 6)->trigger();
  ReportScreen* bs = report(*w);
  ASSERT_NE(bs, nullptr);
  const ReportGrid& g = bs->MSFlexGrid1();
  EXPECT_EQ(g.text(0, 1), "Jun - 2001");
  EXPECT_EQ(g.text(0, 8), "Jun - 2008");
  EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_GT(g.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(g.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(g.text(178, 0), "BALANCE (should = 0)");
  EXPECT_TRUE(g.bold(178, 0));
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(g.text(178, p), "0") << p;
  // Rows as tall as their text needs: the window shows far more than twenty.
  for (int r : {2, 50, 178}) {
    EXPECT_GE(g.rowHeight(r), QFontMetrics(g.font()).height()) << r;
    EXPECT_LE(g.rowHeight(r), QFontMetrics(g.font()).height() + 8) << r;
  }
  EXPECT_GE(g.viewport()->height() / g.rowHeight(50), 30);
  Save_Screenshot(*w, "report_vba_balance_sheet_us");

  toolbar(*w, "tbAT")->trigger();
  auto* trail = dynamic_cast<frmAuditTrail*>(report(*w));
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->cmdAccumCF()->isVisible());
  Save_Screenshot(*w, "report_audit_trail_us");

  auto aus = demo_company("AUS", 6);
  auto wa = window(*aus);
  toolbar(*wa, "tbView")->trigger();
  auto* selector = wa->findChild<frmView*>("frmView");
  ASSERT_NE(selector, nullptr);
  EXPECT_FALSE(selector->Report(8)->isEnabled());
  Save_Screenshot(*selector, "report_selector_aus");
  selector->cmdCancel()->click();
}

}  // namespace
}  // namespace qv
