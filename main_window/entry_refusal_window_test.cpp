// Every entry screen, section and schedule of both layouts under entries it
// must refuse, in the running program over the shipped demo companies and
// reached through the buttons the analyst presses: a figure that takes the
// dialog's own total past 32 bits, one that fits there but takes a total
// beyond it past (the P&L column, the retained profit of later periods, a
// balance-sheet summary), and letters. Each Close stays open with what was
// typed, the status bar names the total or the rule, no message box comes
// and the program runs on; corrected, the Close goes through. Opened and
// closed without typing, each leaves the company unmarked. Then the commands
// that change the tables as a whole, pressed with typing pending.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <climits>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "demo_program_test_support.h"
#include "refusal.h"
#include "year_column_dialog.h"
#include "year_column_grid.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kGoToMainMenu = 12;

// A line typed with a text.
struct Typed {
  const char* line;
  std::string text;
};

// A dialog or screen and how the analyst reaches it: a GoTo item, then the
// buttons (by name) that open one dialog inside the other.
struct Reached {
  const char* name;
  int goto_item;
  std::vector<const char*> buttons;
  // Two figures of one total that take it past 32 bits together.
  std::vector<Typed> own;
  // A line of the dialog's total (`total`, a cell name) typed so that the
  // total stands at the 32-bit limit on the side `sign` gives: a total
  // beyond the dialog then passes it. Empty: none reaches one.
  const char* line = "";
  const char* total = "";
  int sign = 1;
  // Or figures given outright that do the same.
  std::vector<Typed> beyond = {};
};

YearColumnGrid& grid_of(QWidget* w) {
  auto* g = w->findChild<YearColumnGrid*>();
  if (!g) throw std::runtime_error("no grid");
  return *g;
}

QPushButton* button_of(QWidget* w, const char* name) {
  for (QPushButton* b : w->findChildren<QPushButton*>(name))
    if (b->window() == w->window()) return b;
  return nullptr;
}

class EntryRefusalTest : public testing::DemoProgramTest {
 protected:
  // Opens the dialogs of `buttons` from `from`, one inside the other, runs
  // `act` on the innermost (or on `from` when none), then closes the outer
  // ones untouched.
  void through(QWidget* from, std::span<const char* const> buttons, const std::function<void(QWidget*)>& act) {
    if (buttons.empty()) {
      act(from);
      return;
    }
    QPushButton* b = button_of(from, buttons[0]);
    ASSERT_NE(b, nullptr) << buttons[0];
    ASSERT_TRUE(b->isEnabled()) << buttons[0];
    bool modal = false;
    QWidget* outer = from->window();
    QTimer::singleShot(0, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m == outer) return;
      modal = true;
      through(m, buttons.subspan(1), act);
      close_if_open(m);
    });
    const QList<QDialog*> before = from->findChildren<QDialog*>();
    b->click();
    QApplication::processEvents();
    if (modal) return;
    QDialog* beside = nullptr;
    for (QDialog* d : from->findChildren<QDialog*>())
      if (d->isVisible() && !before.contains(d)) beside = d;
    ASSERT_NE(beside, nullptr) << buttons[0] << " opened nothing";
    QPointer<QDialog> kept = beside;
    through(beside, buttons.subspan(1), act);
    if (kept) close_if_open(kept);
  }
  static void close_if_open(QWidget* w) {
    QPointer<YearColumnDialog> d = qobject_cast<YearColumnDialog*>(w);
    if (!d || !d->isVisible()) return;
    d->close_button()->click();
    EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString() << " " << Status_Text().toStdString();
    QApplication::processEvents();
  }

  // The innermost dialog's Close, or the screen left for the main menu.
  bool close(MainWindow& w, QWidget* d) {
    if (auto* dialog = qobject_cast<YearColumnDialog*>(d)) {
      QPointer<YearColumnDialog> kept = dialog;
      dialog->close_button()->click();
      QApplication::processEvents();
      return !kept || !kept->isVisible();
    }
    const std::string form = w.screens().active_form_name();
    press(w, MainMenu::GoTo, kGoToMainMenu);
    return w.screens().active_form_name() != form;
  }

  // Types over the line's cell as the analyst does, without leaving it.
  static void type(YearColumnGrid& g, const Typed& t) {
    const int row = g.row_of(t.line);
    ASSERT_GE(row, 0) << t.line;
    QLineEdit* box = g.cell(row, 0);
    ASSERT_FALSE(box->isReadOnly()) << t.line;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(t.text));
  }
  // What the analyst sees of a typed figure: its amount, or its text.
  static std::string shown(YearColumnGrid& g, const Typed& t) {
    const std::string text = g.text(g.row_of(t.line), 0).toStdString();
    return is_acceptable_entry(text) ? std::to_string(g.amount(g.row_of(t.line), 0)) : text;
  }

  // The Close refused: the dialog stays with the figures typed, the reason
  // in the status bar, no box.
  void expect_refused(MainWindow& w, QWidget* d, const std::vector<Typed>& typed, const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_FALSE(close(w, d));
    YearColumnGrid& g = grid_of(d);
    for (const Typed& t : typed) EXPECT_EQ(shown(g, t), t.text) << t.line;
    const std::string status = Status_Text().toStdString();
    if (why == "letters") {
      EXPECT_EQ(status, kRefusedCellRule);
    } else {
      EXPECT_NE(status.find("would pass 2,147,483,647"), std::string::npos) << status;
      EXPECT_NE(status, kTotalRule) << "the total is not named";
    }
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
    prompter_.messages.clear();
  }

  void run_table(bool aus, const std::vector<Reached>& table) {
    MainWindow* w = &open_demo(aus);
    for (const Reached& r : table) {
      SCOPED_TRACE(r.name);
      // Opened and closed after only looking.
      w = &reopen_demo(*w, aus);
      press(*w, MainMenu::GoTo, r.goto_item);
      through(w->screens().active_screen()->widget(), r.buttons, [&](QWidget* d) { EXPECT_TRUE(close(*w, d)); });
      EXPECT_EQ(state().company.DataChanged, 0);
      EXPECT_EQ(state().company.FileChanged, 0);
      if (r.goto_item != kGoToMainMenu) press(*w, MainMenu::GoTo, kGoToMainMenu);
      EXPECT_EQ(state().company.DataChanged, 0);
      EXPECT_EQ(state().company.FileChanged, 0);

      // Refused three ways, then corrected.
      w = &reopen_demo(*w, aus);
      press(*w, MainMenu::GoTo, r.goto_item);
      through(w->screens().active_screen()->widget(), r.buttons, [&](QWidget* d) {
        YearColumnGrid& g = grid_of(d);
        // The total less the line, as shown before anything is typed.
        const int64_t others =
            *r.line ? static_cast<int64_t>(g.amount(g.row_of(r.total), 0)) - g.amount(g.row_of(r.line), 0) : 0;
        // Each line typed over, as it was.
        std::vector<Typed> before;
        for (const Typed& t : r.own) before.push_back({t.line, std::to_string(g.amount(g.row_of(t.line), 0))});
        if (*r.line) before.push_back({r.line, std::to_string(g.amount(g.row_of(r.line), 0))});
        for (const Typed& t : r.beyond) before.push_back({t.line, std::to_string(g.amount(g.row_of(t.line), 0))});
        if (r.own.empty()) {
          for (int k = 0; k < g.k(); ++k) std::cerr << g.row(k).name << (g.is_locked(k, 0) ? ":L" : "") << "=" << g.text(k, 0).toStdString() << " ";
          std::cerr << "\n";
          close(*w, d);
          return;
        }
        const Typed letters{r.own[0].line, "abc"};
        type(g, letters);
        expect_refused(*w, d, {letters}, "letters");
        if (r.own.size() > 1) {
          for (const Typed& t : r.own) type(g, t);
          expect_refused(*w, d, r.own, "own total");
        }
        for (const Typed& t : before) type(g, t);
        std::vector<Typed> beyond = r.beyond;
        if (*r.line) {
          const int64_t limit = r.sign > 0 ? INT32_MAX : INT32_MIN;
          beyond.push_back({r.line, std::to_string(limit - others)});
        }
        if (!beyond.empty()) {
          for (const Typed& t : beyond) type(g, t);
          expect_refused(*w, d, beyond, "a total beyond");
          for (const Typed& t : before) type(g, t);
        }
        EXPECT_TRUE(close(*w, d)) << Status_Text().toStdString();
      });
      EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
      prompter_.messages.clear();
    }
  }
};

const std::string kBig = "2147000000";

TEST_F(EntryRefusalTest, AustralianProfitAndLoss) {
  run_table(true, {
      {"StatPLFrm", 0, {}, {{"OpProf", kBig}, {"IncTax", "-" + kBig}}},
      {"frmOthInc", 0, {"cmdBttn_0"}, {{"Sales", kBig}, {"OthInc", kBig}}, "Sales", "TotSales"},
      {"Y1Costs", 0, {"cmdBttn_1"}, {{"VC", kBig}, {"FC", kBig}}, "", "", 1, {{"VC", "-" + kBig}, {"FC", "-300000"}}},
      // The schedules behind the expenses: a figure that passes the
      // expenses' total is refused by the expenses beneath (their own test).
      {"frmCOGS (cost of goods sold)", 0, {"cmdBttn_1", "cmdBttn_0"}, {{"VCOS", kBig}, {"FCOS", kBig}}},
      {"frmOthCost", 0, {"cmdBttn_1", "cmdBttn_1"}, {{"NonCash2", kBig}, {"GrossAbnLoss", kBig}}},
      {"frmInterest", 0, {"cmdBttn_1", "cmdBttn_2"}, {{"ODInt", kBig}, {"STInt", kBig}}},
      {"frmCOGS (net non-operating)", 0, {"cmdBttn_1", "cmdBttn_3"}, {{"VCOS", kBig}, {"FCOS", "-" + kBig}}},
      {"Y1ExtItems", 0, {"cmdBttn_2"}, {{"ProfExt", kBig}, {"IncTax", "-" + kBig}}, "ProfExt", "ProfAT"},
      {"frmOthAppr", 0, {"cmdBttn_4"}, {{"TransFrRes", kBig}, {"OrdDiv", "-" + kBig}}, "TransFrRes", "TotAvailApp"},
  });
}

TEST_F(EntryRefusalTest, AustralianBalanceSheet) {
  run_table(true, {
      {"frmY1CA", 1, {"CmdBttn_0"}, {{"Cash", kBig}, {"OthCA", kBig}}, "Cash", "TCA"},
      {"frmStock", 1, {"CmdBttn_0", "cmdStock"}, {{"RawMatrl", kBig}, {"WIP", kBig}}, "RawMatrl", "NetStock"},
      {"frmY1NCA", 1, {"CmdBttn_1"}, {{"PPE", kBig}, {"CapWIP", kBig}}, "CapWIP", "TNCA"},
      {"frmIntang", 1, {"CmdBttn_1", "cmdBttn_0"}, {{"TotIntang", kBig}, {"ProvAmort", "-" + kBig}}, "TotIntang",
       "NetIntang"},
      {"frmOthNCA", 1, {"CmdBttn_1", "cmdBttn_5"}, {{"Invent", kBig}, {"Prepay", kBig}}, "Invent", "TNCA"},
      {"frmY1CL", 1, {"CmdBttn_2"}, {{"TradeCred", kBig}, {"OthCred", kBig}}, "OthCred", "TCL"},
      {"frmOthFund", 1, {"CmdBttn_2", "Command2"}, {{"ProvDiv", kBig}, {"OthProvs", kBig}}, "ProvDiv", "TOF"},
      {"frmY1NCL", 1, {"CmdBttn_3"}, {{"Cred", kBig}, {"BnkLoans", kBig}}, "Cred", "TNCL"},
      {"frmProvision", 1, {"CmdBttn_3", "cmdProvision"}, {{"ProvDiv", kBig}, {"OthProv", kBig}}, "ProvDiv",
       "TotProv"},
      {"frmY1SE", 1, {"CmdBttn_4"}, {{"IssCap", kBig}, {"ConvNotes", kBig}}, "", "", 1,
       {{"ConvNotes", "-" + kBig}, {"SharePrem", "-1400000"}}},
  });
}

TEST_F(EntryRefusalTest, USProfitAndLoss) {
  run_table(false, {
      {"frmStatPL_US", 0, {}, {{"OpInc", kBig}, {"IncTax", "-" + kBig}}},
      {"frmSales_US", 0, {"cmdBttn_0"}, {{"Sale1", kBig}, {"Sale2", kBig}}, "Sale2", "TotSale"},
      {"frmOthInc_US", 0, {"cmdBttn_2"}, {{"OthInc", kBig}, {"CapInc", kBig}}, "OthInc", "TOInc"},
      {"frmInterest_US", 0, {"cmdBttn_3"}, {{"ODInt", kBig}, {"STInt", kBig}}, "ODInt", "NetIntRecv", -1},
      {"frmDiscontOp", 0, {"cmdBttn_4"}, {{"GrossInc", kBig}, {"IncTax", "-" + kBig}}, "GrossInc",
       "NetOthIncDiscontOp"},
      {"frmExtItems_US", 0, {"cmdBttn_5"}, {{"ExtInc", kBig}, {"OthExtInc", kBig}}, "ExtInc", "TotNetExtInc"},
      {"frmCOGS (cumulative effect)", 0, {"cmdBttn_6"}, {{"VCOS", kBig}, {"FCOS", "-" + kBig}}, "VCOS", "TotCOGS"},
  });
}

TEST_F(EntryRefusalTest, USExpenses) {
  // A figure that passes the expenses' total is refused by the expenses
  // summary beneath (its own test).
  run_table(false, {
      {"frmCOGS_US", 0, {"cmdBttn_1", "cmdButton_0"}, {{"Cost1", kBig}, {"Cost2", kBig}}},
      {"frmSellGenAdmin_US", 0, {"cmdBttn_1", "cmdButton_1"}, {{"SGA_VarExp", kBig}, {"SGA_FixExp", kBig}}},
      {"frmVarExp", 0, {"cmdBttn_1", "cmdButton_2"}, {{"VarExp1", kBig}, {"VarExp2", kBig}}},
      {"frmFixExp_US", 0, {"cmdBttn_1", "cmdButton_3"}, {{"FixExp1", kBig}, {"FixExp2", kBig}}},
      {"frmPenRet_US", 0, {"cmdBttn_1", "cmdButton_4"}, {{"ServCost", kBig}, {"IntProjBenOblig", kBig}}},
      {"frmDefdComp_US", 0, {"cmdBttn_1", "cmdButton_5"}, {{"ServCost", kBig}, {"Interest", kBig}}},
      {"frmOthCost_US", 0, {"cmdBttn_1", "cmdButton_6"}, {{"Restruct", kBig}, {"OthExp", kBig}}},
      {"frmCOGS (net non-operating)", 0, {"cmdBttn_1", "cmdButton_7"}, {{"VCOS", kBig}, {"FCOS", "-" + kBig}}},
      {"frmUnreal_US", 0, {"cmdBttn_1", "cmdButton_8"}, {{"UnrealSecTrad", kBig}, {"UnrealPPE", kBig}}},
  });
}

TEST_F(EntryRefusalTest, USBalanceSheet) {
  run_table(false, {
      {"frmY1CA_US", 1, {"CmdBttn_0"}, {{"Cash", kBig}, {"OthCA", kBig}}, "Cash", "TCA"},
      {"frmStock", 1, {"CmdBttn_0", "cmdStock"}, {{"RawMatrl", kBig}, {"WIP", kBig}}, "RawMatrl", "NetStock"},
      {"frmPrepaidPen_US", 1, {"CmdBttn_0", "cmdPrepaidPen"}, {{"AnnParAsset", kBig}, {"UnrecogNetLoss", kBig}},
       "AnnParAsset", "PrepaidPen"},
      {"frmY1NCA_US", 1, {"CmdBttn_1"}, {{"PPE", kBig}, {"CapWIP", kBig}}, "CapWIP", "TNCA"},
      {"frmIntang", 1, {"CmdBttn_1", "cmdBttn_0"}, {{"TotIntang", kBig}, {"ProvAmort", "-" + kBig}}, "TotIntang",
       "NetIntang"},
      {"frmCOGS (other assets)", 1, {"CmdBttn_1", "cmdBttn_5"}, {{"VCOS", kBig}, {"FCOS", kBig}}, "VCOS", "TotCOGS"},
      {"frmY1CL_US", 1, {"CmdBttn_2"}, {{"AccPayable", kBig}, {"Accruals", kBig}}, "Accruals", "TCL"},
      {"frmOthFund_US", 1, {"CmdBttn_2", "Command2"}, {{"ProvDiv", kBig}, {"OthProvs", kBig}}, "ProvDiv", "TOF"},
      {"frmY1NCL_US", 1, {"CmdBttn_3"}, {{"BnkLoans", kBig}, {"TrmLoans", kBig}}, "TrmLoans", "TNCL"},
      // The equity lines come from the changes in equity; the counts enter
      // no total.
      {"frmY1SE_US", 1, {"CmdBttn_4"}, {{"NIS", "abc"}}},
  });
}

TEST_F(EntryRefusalTest, USChangesInEquity) {
  // clang-format off
  run_table(false, {
      {"frmChangeSHEqty", 10, {}, {{"ComShares", kBig}, {"PrefStock", kBig}}, "", "", 1,
       {{"PrefStock", "2146000000"}}},
      // The other changes are taken off the balance: less them passes it.
      {"frmRetEarn_US", 10, {"lblRetEarn"}, {{"BalBegYr", kBig}, {"OthChanges", "-" + kBig}}, "", "", 1,
       {{"BalBegYr", "2146000000"}}},
      // A figure that passes the equity totals is refused by the changes in
      // equity beneath when they are left.
      {"frmNetInv_US", 10, {"lblNetInvestGain"}, {{"InvGain", kBig}, {"UnrealInvGain", kBig}}},
  });
  // clang-format on
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

constexpr int kLink = 15;                                  // File items
constexpr int kLastPeriodAdd = 11, kLastPeriodDelete = 12;  // Edit items

// The first figure of a screen's first column the analyst types (not the
// year or the months).
int first_figure_row(YearColumnGrid& g) {
  for (int r = 0; r < g.k(); ++r) {
    const GridRow& row = g.row(r);
    if (row.kind == CellKind::Entry && !g.is_locked(r, 0) && row.name != "Year" && row.name != "Month" &&
        row.key_form != KeyForm::Own && !row.own_leave)
      return r;
  }
  return -1;
}

enum class PeriodCommand { Delete, Add, Link };

class PeriodCommandsTest : public EntryRefusalTest {
 protected:
  // True when a table the entry screens write holds the figure in period 1.
  bool holds_in_first_period(double figure) {
    const EngineState& e = state().engine;
    for (const Table* t : {&e.StatPLArr.table(), &e.BSArr.table(), &e.ChangeEqtyArr.table(), &e.AdjArr, &e.WACC_Arr})
      for (int r = 1; r <= t->rows(); ++r)
        if (cell_leading_number((*t)(r, 1)) == figure) return true;
    return false;
  }
};

// The commands that change the tables as a whole, pressed with a figure
// typed and not yet committed on each statement and adjustment screen: a
// refused entry stops the command before anything changes, the typing
// kept, marked and named; a valid one is committed first and the command
// goes on.
TEST_F(PeriodCommandsTest, WithTypingPendingOnEachScreen) {
  struct Screen {
    bool aus;
    int goto_item;
  };
  const Screen screens[] = {{true, 0}, {true, 2}, {true, 3}, {false, 0}, {false, 10}, {false, 2}, {false, 3}};
  for (const Screen& s : screens) {
    MainWindow* w = &open_demo(s.aus);
    for (const PeriodCommand command : {PeriodCommand::Delete, PeriodCommand::Add, PeriodCommand::Link}) {
      for (const bool refused : {true, false}) {
        w = &reopen_demo(*w, s.aus);
        press(*w, MainMenu::GoTo, s.goto_item);
        const std::string form = w->screens().active_form_name();
        const char* what = command == PeriodCommand::Delete ? ", Delete" : command == PeriodCommand::Add ? ", Add" : ", Link";
        SCOPED_TRACE(form + what + (refused ? ", refused" : ", valid"));
        YearColumnGrid& g = grid_of(w->screens().active_screen()->widget());
        const int row = first_figure_row(g);
        ASSERT_GE(row, 0);
        const std::string name = g.row(row).name;
        const int16_t periods = state().company.NumYrs;
        const std::string was = g.text(row, 0).toStdString();
        const Typed typed{name.c_str(), refused ? "abc" : "12345"};
        type(g, typed);
        bool wizard = false;
        switch (command) {
          case PeriodCommand::Delete: press(*w, MainMenu::Edit, kLastPeriodDelete); break;
          case PeriodCommand::Add: press(*w, MainMenu::Edit, kLastPeriodAdd); break;
          case PeriodCommand::Link:
            QTimer::singleShot(0, [&] {
              QWidget* m = QApplication::activeModalWidget();
              if (!m) return;
              wizard = true;
              QMetaObject::invokeMethod(m, "reject");
            });
            prompter_.answers = {MsgAnswer::Yes};  // "Save changes to the existing file ?"
            press(*w, MainMenu::File, kLink);
            prompter_.answers.clear();
            break;
        }
        if (refused) {
          EXPECT_EQ(state().company.NumYrs, periods);
          EXPECT_FALSE(wizard);
          ASSERT_EQ(w->screens().active_form_name(), form);
          YearColumnGrid& now = grid_of(w->screens().active_screen()->widget());
          EXPECT_EQ(now.text(row, 0).toStdString(), "abc");
          EXPECT_TRUE(Is_Marked_Refused(now.cell(row, 0)));
          EXPECT_EQ(Status_Text().toStdString(), kRefusedCellRule);
          type(now, {name.c_str(), was});  // corrected, so that the company can be left
        } else {
          const int16_t left = command == PeriodCommand::Delete ? periods - 1
                               : command == PeriodCommand::Add  ? periods + 1
                                                                : periods;
          EXPECT_EQ(state().company.NumYrs, left);
          if (command == PeriodCommand::Link) {
            EXPECT_TRUE(wizard);
          }
          // The figure went into the tables before the command ran.
          EXPECT_TRUE(holds_in_first_period(12345)) << name;
        }
        const std::vector<std::string> asked = prompter_.texts();
        for (const std::string& t : asked)
          EXPECT_EQ(t, "Changes have been made to the existing file. Save changes to the existing file ?");
        prompter_.messages.clear();
      }
    }
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Figures typed and not yet committed stay as typed when a schedule opened
// over them moves their column, and the column's totals show what they
// work out to with the schedule's figures: a section's net receivables and
// total over the stock schedule; the US P&L's operating income over the
// sales.
TEST_F(EntryRefusalTest, TypedFiguresStayWhenAScheduleMovesTheirSection) {
  MainWindow& w = open_demo(false);
  press(w, MainMenu::GoTo, 1);
  QWidget* summary = w.screens().active_screen()->widget();
  through(summary, std::vector<const char*>{"CmdBttn_0"}, [&](QWidget* section) {
    YearColumnGrid& g = grid_of(section);
    type(g, {"Dtors", "320000"});
    type(g, {"DDebt", "20000"});
    through(section, std::vector<const char*>{"cmdStock"}, [&](QWidget* stock) {
      type(grid_of(stock), {"RawMatrl", "5000"});
      EXPECT_TRUE(close(w, stock));
    });
    EXPECT_EQ(g.amount(g.row_of("Dtors"), 0), 320000);
    EXPECT_EQ(g.amount(g.row_of("NetDDebt"), 0), 300000);
    EXPECT_EQ(g.amount(g.row_of("Stock"), 0), 365000);
    EXPECT_EQ(g.amount(g.row_of("TCA"), 0), 1831400);
    EXPECT_TRUE(close(w, section));
  });
  EXPECT_EQ(cell_leading_number(state().engine.BSArr(us::bs::TCA, 1)), 1831400);

}

TEST_F(EntryRefusalTest, ATypedOperatingIncomeStaysWhenTheSalesMoveIt) {
  MainWindow& w = open_demo(false);
  press(w, MainMenu::GoTo, 0);
  YearColumnGrid& pl = grid_of(w.screens().active_screen()->widget());
  type(pl, {"OpInc", "300000"});  // no Enter
  through(w.screens().active_screen()->widget(), std::vector<const char*>{"cmdBttn_0"}, [&](QWidget* sales) {
    YearColumnGrid& g = grid_of(sales);
    type(g, {"Sale1", std::to_string(g.amount(g.row_of("Sale1"), 0) + 10000)});
      EXPECT_TRUE(close(w, sales));
    });
  EXPECT_EQ(pl.amount(pl.row_of("OpInc"), 0), 300000);
  EXPECT_EQ(pl.amount(pl.row_of("Sale"), 0), 2410000);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qv
