// A figure that fits the total of the dialog it is typed into but takes a
// total beyond the dialog past 2,147,483,647, in the running program over the
// shipped demo companies: the total is the document's to work out, so the
// dialog's Close (or the cell's arrow) is refused with the total and its
// period named and the total's cell framed wherever it is shown, and nothing
// past the limit is committed. A summary behind a section typed into shows
// what the typing leaves, and a schedule's commit that would pass a total
// with the section's typing is refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "database.h"
#include "demo_program_test_support.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "refusal.h"
#include "statement_item.h"
#include "us_pl_sections.h"
#include "us_rows.h"
#include "year_column_dialog.h"
#include "year_column_grid.h"

namespace qv {
namespace {

constexpr int kGoToPL = 0, kGoToBS = 1, kGoToMenu = 12;
constexpr int kFileSave = 2;
constexpr const char* kWouldPass = " would pass 2,147,483,647 (or -2,147,483,648).";

class PassingTotals : public testing::DemoProgramTest {
 protected:
  static YearColumnGrid& grid_of(QWidget* w) { return *w->findChild<YearColumnGrid*>(); }
  YearColumnGrid& screen_grid(MainWindow& w) { return grid_of(w.screens().active_screen()->widget()); }
  // The demo company of the layout open, its window the active one (the
  // cells take the focus as the analyst clicks them).
  MainWindow& open_active(bool aus) {
    MainWindow& w = open_demo(aus);
    w.activateWindow();
    QApplication::processEvents();
    return w;
  }
  // GoTo the screen, shown and settled (what it does once shown is done).
  static void go_to(MainWindow& w, int item) {
    press(w, MainMenu::GoTo, item);
    QApplication::processEvents();
  }

  // Presses the button, which shows a dialog modally, and runs `act` on the
  // dialog while it is shown; a dialog still open afterwards is closed by
  // force. True when `act` ran.
  static bool in_modal(QPushButton* button, const std::function<void(YearColumnDialog&)>& act) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      act(*d);
      ran = true;
      if (d->isVisible()) d->done(0);
    });
    button->click();
    return ran;
  }
  static bool closes(YearColumnDialog& d) {
    d.close_button()->click();
    QApplication::processEvents();
    return !d.isVisible();
  }
  // The dialog the P&L screen's "Less Expenses" shows beside it.
  static YearColumnDialog* expenses_beside(QWidget* pl) {
    pl->findChild<QPushButton*>("cmdBttn_1")->click();
    QApplication::processEvents();
    for (YearColumnDialog* d : pl->findChildren<YearColumnDialog*>())
      if (d->isVisible()) return d;
    return nullptr;
  }
  static std::string refusal_of(const std::string& total, const std::string& period) {
    return "Not accepted: " + total + ", " + period + "," + kWouldPass;
  }
  static bool status_says(const std::string& text) { return Status_Text().toStdString().rfind(text, 0) == 0; }

  // Stored fields of the open company's P&L row of the first period.
  std::vector<double> stored_first_period(const std::vector<std::string>& fields) {
    QuarvelGenFunc lib;
    const CompanyState& c = state().company;
    const int32_t code = lib.GetComCode(c.CurrDB, c.CurrComName, c.CurrCountry);
    Database db = Database::open(c.CurrDB);
    std::string list;
    for (const std::string& f : fields) list += (list.empty() ? "" : ", ") + f;
    RecordSet rows =
        db.snapshot("SELECT " + list + " FROM StatPL WHERE CCode = ? AND SCode = 0 AND PeriodNum = 1", {Cell(code)});
    std::vector<double> out;
    for (const std::string& f : fields) out.push_back(rows.eof() ? -1 : cell_leading_number(rows.field(f)));
    return out;
  }
};

// Every group schedule of both layouts' expenses, a figure typed into its
// first column that keeps the group within the range but takes the
// expenses' total past it: the schedule's Close is refused, "Total Expenses
// (Manual)" and the period named and its cell in the expenses framed, the
// figure kept as typed; nothing reaches the document. Corrected (500 more
// than stored), the schedule closes; with the income tax 500 lower the
// balance sheet still balances and File Save stores a row whose expenses'
// total is its groups' total.
TEST_F(PassingTotals, EveryGroupScheduleRefusesAtItsCloseAnExpenseThatPassesTheExpensesTotal) {
  struct Group {
    bool aus;
    const char* button;  // on the expenses
    const char* line;    // a line the group adds
    int16_t total;       // the group's line of the P&L
  };
  const Group groups[] = {
      {false, "cmdButton_0", "Cost1", us::pl::TotCOS},
      {false, "cmdButton_1", "SGA_VarExp", us::pl::TotSellGenAdmin},
      {false, "cmdButton_2", "VarExp1", us::pl::TotVarExp},
      {false, "cmdButton_3", "FixExp1", us::pl::TotFixExp},
      {false, "cmdButton_4", "ServCost", us::pl::NetPenRetCosts},
      {false, "cmdButton_5", "ServCost", us::pl::TotDefCompCost},
      {false, "cmdButton_6", "Restruct", us::pl::TotOthExpContOper},
      {false, "cmdButton_7", "VCOS", us::pl::NonOpCost},
      {false, "cmdButton_8", "UnrealSecTrad", us::pl::TotUnrealRealLoss},
      {true, "cmdBttn_0", "VCOS", aus::pl::COGS},
      {true, "cmdBttn_1", "NonCash2", aus::pl::Oth_Costs},
      {true, "cmdBttn_2", "ODInt", aus::pl::Net_Int},
      {true, "cmdBttn_3", "VCOS", aus::pl::NonOpCost},
  };
  MainWindow* w = nullptr;
  bool aus = false;
  for (const Group& group : groups) {
    SCOPED_TRACE(std::string(group.aus ? "AUS " : "US ") + group.button);
    w = w && group.aus == aus ? &reopen_demo(*w, group.aus) : &open_demo(group.aus);
    aus = group.aus;
    const int16_t total_line = group.aus ? aus::pl::Tot_Costs : us::pl::Tot_Costs;
    const Table& pl = state().engine.StatPLArr;
    const double group_before = cell_leading_number(pl(group.total, 1));
    const double total_before = cell_leading_number(pl(total_line, 1));
    go_to(*w, kGoToPL);
    QWidget* statement = w->screens().active_screen()->widget();
    QPointer<YearColumnDialog> expenses = expenses_beside(statement);
    ASSERT_TRUE(expenses);
    YearColumnGrid& eg = expenses->grid();
    const int tc = eg.row_of("TC");
    ASSERT_EQ(eg.amount(tc, 0), total_before);
    const std::string period = eg.text(0, 0).toStdString();

    const bool shown = in_modal(expenses->findChild<QPushButton*>(group.button), [&](YearColumnDialog& d) {
      YearColumnGrid& g = d.grid();
      QLineEdit* box = g.cell(group.line, 0);
      ASSERT_NE(box, nullptr);
      const int64_t line = g.amount(g.row_of(group.line), 0);
      // The group at the limit less the other groups, plus one.
      const int64_t group_after = int64_t{INT32_MAX} - (static_cast<int64_t>(total_before) - group_before) + 1;
      ASSERT_LE(group_after, INT32_MAX);
      const std::string typed = std::to_string(line + group_after - static_cast<int64_t>(group_before));
      enter(box, typed);
      EXPECT_FALSE(closes(d));
      EXPECT_EQ(g.text(g.row_of(group.line), 0).remove(',').toStdString(), typed);
      EXPECT_TRUE(status_says(refusal_of("Total Expenses (Manual)", period))) << Status_Text().toStdString();
      EXPECT_TRUE(Is_Marked_Refused(box));
      EXPECT_TRUE(Is_Marked_Refused(eg.cell(tc, 0)));  // the total that would pass, behind
      EXPECT_EQ(cell_leading_number(pl(group.total, 1)), group_before);
      EXPECT_EQ(cell_leading_number(pl(total_line, 1)), total_before);

      enter(box, std::to_string(line + 500));
      EXPECT_TRUE(closes(d)) << Status_Text().toStdString();
    });
    ASSERT_TRUE(shown);
    EXPECT_FALSE(Is_Marked_Refused(eg.cell(tc, 0)));
    EXPECT_EQ(cell_leading_number(pl(group.total, 1)), group_before + 500);
    EXPECT_EQ(eg.amount(tc, 0), total_before + 500);
    expenses->close_button()->click();
    QApplication::processEvents();
    YearColumnGrid& g = screen_grid(*w);
    QLineEdit* tax = g.cell("IncTax", 0);
    enter(tax, std::to_string(g.amount(g.row_of("IncTax"), 0) - 500));
    press(*w, MainMenu::GoTo, kGoToMenu);  // the P&L commits
    prompter_.messages.clear();
    press(*w, MainMenu::File, kFileSave);
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
    EXPECT_EQ(state().company.FileChanged, 0);

    // The stored row: the expenses' total is its groups' total.
    const StatementItems catalogue = group.aus ? StatementItems(aus::pl::kItems) : StatementItems(us::pl::kItems);
    const SectionLines lines = group.aus ? SectionLines(aus::pl::kExpenses) : SectionLines(us::pl::kExpenses);
    std::vector<std::string> fields = {"Tot_Costs", "Dif_Costs"};
    for (const SectionLine& line : lines)
      if (line.kind != LineKind::WorkedOut) fields.emplace_back(find_item(catalogue, line.item)->field);
    const std::vector<double> stored = stored_first_period(fields);
    double groups_total = 0;
    for (size_t k = 2; k < stored.size(); ++k) groups_total += stored[k];
    EXPECT_EQ(stored[0], total_before + 500);
    EXPECT_EQ(stored[0], groups_total);
    EXPECT_EQ(stored[1], 0);
  }
}

// The current assets typed into (receivables, their allowance and cash) and
// the stock schedule closed over them: the balance sheet's summary behind
// shows what the typing leaves (total current assets, total assets and the
// difference), as the section does, before the section commits anything;
// once the section closes the document holds the same.
TEST_F(PassingTotals, ASummaryBehindASectionTypedIntoShowsTheTypedTotals) {
  MainWindow& w = open_demo(false);
  go_to(w, kGoToBS);
  QWidget* summary = w.screens().active_screen()->widget();
  YearColumnGrid& sg = grid_of(summary);
  const int tca = sg.row_of("TCA"), ta = sg.row_of("TA"), diff = sg.row_of("Diff");
  // Dec - 2019: non-current assets 1,400,000, liabilities 1,040,000 and
  // equity 1,886,400 (2,926,400 in all), stock 360,000.
  ASSERT_EQ(sg.amount(sg.row_of("TNCA"), 0), 1400000);
  ASSERT_EQ(sg.amount(sg.row_of("NetAssets"), 0), 2926400);
  const bool shown = in_modal(summary->findChild<QPushButton*>("CmdBttn_0"), [&](YearColumnDialog& section) {
    YearColumnGrid& g = section.grid();
    enter(g.cell("Dtors", 0), "1000000");
    enter(g.cell("DDebt", 0), "100000");
    enter(g.cell("Cash", 0), "50000");
    QApplication::processEvents();
    EXPECT_EQ(g.amount(g.row_of("TCA"), 0), 1310000);
    EXPECT_EQ(sg.amount(tca, 0), 1310000);
    EXPECT_EQ(sg.amount(ta, 0), 2710000);
    EXPECT_EQ(sg.amount(diff, 0), -216400);
    // The net stock down to 100,000 through its schedule.
    const bool stock = in_modal(section.findChild<QPushButton*>("cmdStock"), [&](YearColumnDialog& d) {
      YearColumnGrid& sd = d.grid();
      const int32_t raw = sd.amount(sd.row_of("RawMatrl"), 0);
      enter(sd.cell("RawMatrl", 0), std::to_string(raw - (sd.amount(sd.row_of("NetStock"), 0) - 100000)));
      EXPECT_TRUE(closes(d));
    });
    ASSERT_TRUE(stock);
    QApplication::processEvents();
    EXPECT_EQ(g.amount(g.row_of("NetDDebt"), 0), 900000);
    EXPECT_EQ(g.amount(g.row_of("Stock"), 0), 100000);
    EXPECT_EQ(g.amount(g.row_of("TCA"), 0), 1050000);
    EXPECT_EQ(sg.amount(tca, 0), 1050000);
    EXPECT_EQ(sg.amount(ta, 0), 2450000);
    EXPECT_EQ(sg.amount(diff, 0), -476400);
    // Nothing typed in the section is committed yet.
    EXPECT_EQ(cell_leading_number(state().engine.BSArr(us::bs::Cash, 1)), 1166400);
    EXPECT_TRUE(closes(section));
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(cell_leading_number(state().engine.BSArr(us::bs::TCA, 1)), 1050000);
  EXPECT_EQ(sg.amount(tca, 0), 1050000);
  EXPECT_EQ(sg.amount(diff, 0), -476400);
}

// Accounts payable typed into the current liabilities, 3,000,000 short of
// the limit (so that the liabilities with the equity still fit), then a
// provision in the schedule opened from them that fits the provisions but,
// with the payables typed, takes the total current liabilities past it: the
// schedule's Close is refused naming that total and its period and framing
// its cell in the section behind; corrected, it closes and the section's
// total counts both.
TEST_F(PassingTotals, AScheduleCommitThatPassesATotalWithTheSectionsTypingIsRefused) {
  MainWindow& w = open_demo(false);
  go_to(w, kGoToBS);
  QWidget* summary = w.screens().active_screen()->widget();
  const int32_t payable = INT32_MAX - 3000000;
  const bool shown = in_modal(summary->findChild<QPushButton*>("CmdBttn_2"), [&](YearColumnDialog& section) {
    YearColumnGrid& g = section.grid();
    const int tcl = g.row_of("TCL");
    enter(g.cell("AccPayable", 0), std::to_string(payable));
    EXPECT_EQ(g.amount(tcl, 0), payable);
    const bool provisions = in_modal(section.findChild<QPushButton*>("Command2"), [&](YearColumnDialog& d) {
      YearColumnGrid& pg = d.grid();
      QLineEdit* box = pg.cell("ProvDiv", 0);
      enter(box, "3000001");
      EXPECT_FALSE(closes(d));
      EXPECT_TRUE(status_says(refusal_of("TOTAL CURRENT LIABILITIES", "Dec - 2019"))) << Status_Text().toStdString();
      EXPECT_TRUE(Is_Marked_Refused(box));
      EXPECT_TRUE(Is_Marked_Refused(g.cell(tcl, 0)));
      EXPECT_EQ(pg.amount(pg.row_of("ProvDiv"), 0), 3000001);
      EXPECT_EQ(cell_leading_number(state().engine.BSArr(us::bs::TotProv_CL, 1)), 0);
      enter(box, "500");
      EXPECT_TRUE(closes(d)) << Status_Text().toStdString();
    });
    ASSERT_TRUE(provisions);
    QApplication::processEvents();
    EXPECT_FALSE(Is_Marked_Refused(g.cell(tcl, 0)));
    EXPECT_EQ(g.amount(g.row_of("TotOF"), 0), 500);
    EXPECT_EQ(g.amount(tcl, 0), payable + 500);
    enter(g.cell("AccPayable", 0), "240000");
    EXPECT_TRUE(closes(section)) << Status_Text().toStdString();
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(cell_leading_number(state().engine.BSArr(us::bs::TCL, 1)), 240500);
}

// Refusals on the statutory P&L and its schedule name the total that would
// pass and the period it passes in, and frame its cell where it is shown,
// never a total that fits: the US income tax that leaves the income from
// continuing operations at 2,147,325,000 with the preferred stock dividends
// typed negative, so that only the net income to common shareholders
// passes; Australian income taxes that pass the retained profit of their own
// period, or keep it within the range but not the total equity; Australian
// other income of the first period that passes the retained profit only in
// the last one it is carried into. The entry refused stays marked; a cell
// the analyst then clicks takes the focus, and what is typed next goes
// there.
TEST_F(PassingTotals, ARefusalNamesTheTotalThatPassesAndItsPeriodAndFramesIt) {
  {
    SCOPED_TRACE("US income tax");
    MainWindow& w = open_active(false);
    go_to(w, kGoToPL);
    YearColumnGrid& g = screen_grid(w);
    ASSERT_NE(g.cell("PrefStockDiv", 0), nullptr);
    enter(g.cell("PrefStockDiv", 0), "-200000");
    QLineEdit* tax = g.cell("IncTax", 0);
    enter(tax, "-2146773000");  // 552,000 before tax
    EXPECT_TRUE(status_says(refusal_of("Net Inc.(loss) to Common S/H's", "Dec - 2019"))) << Status_Text().toStdString();
    EXPECT_TRUE(Is_Marked_Refused(tax));
    EXPECT_TRUE(Is_Marked_Refused(g.cell("NetIncComSh", 0)));
    EXPECT_FALSE(Is_Marked_Refused(g.cell("IncContAT", 0)));  // 2,147,325,000 fits
    EXPECT_FALSE(Is_Marked_Refused(g.cell("NetInc", 0)));
    // A click on another cell: the focus goes there, the refusal stays.
    QLineEdit* other = g.cell("OpInc", 0);
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(Is_Marked_Refused(tax));
    EXPECT_EQ(tax->text().remove(',').toStdString(), "-2146773000");
    EXPECT_TRUE(status_says(refusal_of("Net Inc.(loss) to Common S/H's", "Dec - 2019"))) << Status_Text().toStdString();
    enter(tax, "100000");
    EXPECT_FALSE(Is_Marked_Refused(tax));
    EXPECT_FALSE(Is_Marked_Refused(g.cell("NetIncComSh", 0)));
  }
  {
    SCOPED_TRACE("Australian income tax");
    // Jun - 2022: 901,000 brought forward + 375,600 + 2,147,000,000. Jun -
    // 2024: the retained profit at the limit less 100, to which the total
    // equity adds the capital.
    const struct {
      int column;
      const char* heading;
      const char* total;
      bool retained_framed;
    } cases[] = {
        {3, "Jun - 2022", "Retained Profit at End of Year", true},
        {5, "Jun - 2024", "Total Equity", false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.heading);
      MainWindow& w = open_active(true);
      go_to(w, kGoToPL);
      YearColumnGrid& g = screen_grid(w);
      ASSERT_EQ(g.text(0, c.column).toStdString(), c.heading);
      const int64_t opening = g.amount(g.row_of("RetProfBY"), c.column);
      const int64_t before_tax = g.amount(g.row_of("OpProf"), c.column);
      const int64_t tax = c.retained_framed ? -2147000000 : before_tax - (int64_t{INT32_MAX} - 100 - opening);
      QLineEdit* box = g.cell("IncTax", c.column);
      enter(box, std::to_string(tax));
      EXPECT_TRUE(status_says(refusal_of(c.total, c.heading))) << Status_Text().toStdString();
      EXPECT_TRUE(Is_Marked_Refused(box));
      EXPECT_EQ(Is_Marked_Refused(g.cell("RetProfEY", c.column)), c.retained_framed);
      ASSERT_NE(g.cell("OpProfAT", c.column), nullptr);
      EXPECT_FALSE(Is_Marked_Refused(g.cell("OpProfAT", c.column)));
    }
  }
  {
    SCOPED_TRACE("Australian other income");
    MainWindow& w = open_active(true);
    go_to(w, kGoToPL);
    QWidget* statement = w.screens().active_screen()->widget();
    YearColumnGrid& g = grid_of(statement);
    const int last = g.n() - 1;
    ASSERT_EQ(g.amount(g.row_of("RetProfEY"), last), 1759480);
    const bool shown = in_modal(statement->findChild<QPushButton*>("cmdBttn_0"), [&](YearColumnDialog& d) {
      QLineEdit* box = d.grid().cell("OthInc", 0);
      const std::string before = d.grid().text(d.grid().row_of("OthInc"), 0).toStdString();
      enter(box, "2146000000");
      EXPECT_FALSE(closes(d));
      // 1,759,480 + 2,146,000,000 = 2,147,759,480 in Jun - 2024.
      EXPECT_TRUE(status_says(refusal_of("Retained Profit at End of Year", "Jun - 2024")))
          << Status_Text().toStdString();
      EXPECT_TRUE(Is_Marked_Refused(box));
      EXPECT_TRUE(Is_Marked_Refused(g.cell("RetProfEY", last)));
      EXPECT_FALSE(Is_Marked_Refused(g.cell("RetProfEY", 0)));
      enter(box, before);
      EXPECT_TRUE(closes(d)) << Status_Text().toStdString();
    });
    ASSERT_TRUE(shown);
    EXPECT_FALSE(Is_Marked_Refused(g.cell("RetProfEY", last)));
  }
}

}  // namespace
}  // namespace qv
