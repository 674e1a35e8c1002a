// The valuation after the commands that change the company's periods or
// the number of shares of its last period, in the running program over the
// shipped demo companies: the valuation worked out on every tab, the command
// pressed, then every tab (Settings, Target, Sensitivity, the report) and
// what File Save stores hold nothing of the company before, and working the
// tabs out again gives what the same work gives on the company as it now
// stands. And the one limit of the WACC against the growth in perpetuity.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "aus_rows.h"
#include "company_save.h"
#include "demo_program_test_support.h"
#include "number_format.h"
#include "price_tab_reasons.h"
#include "projection_items.h"
#include "projection_tables.h"
#include "recalc_test_support.h"
#include "recalculation.h"
#include "refusal.h"
#include "report_grid.h"
#include "save_as.h"
#include "save_as_dialog.h"
#include "target_solver.h"
#include "us_rows.h"
#include "valuation_screen.h"
#include "valuation_shape.h"
#include "valuation_tab_controls.h"
#include "year_column_dialog.h"
#include "year_column_grid.h"

namespace qv {
namespace {

constexpr int kSave = 2;                                    // File item
constexpr int kLastPeriodAdd = 11, kLastPeriodDelete = 12;  // Edit items
constexpr int kGoToBalanceSheet = 1, kGoToMainMenu = 12;    // GoTo items

std::string text(const QLineEdit* box) { return box->text().toStdString(); }

// What the valuation screen shows that stands on the company: the range of
// the Settings tab, its share price, number of shares and target results,
// the Sensitivity and Target tabs' ranges and prices, the Target tab's
// required changes, and the report grid's share price.
struct ValuationFigures {
  std::string settings_start, settings_end, price, shares;
  std::vector<std::string> target_results;  // Text1(6) .. Text1(11), Text2, Text3
  std::string sens_end, sens_current, sens_new;
  std::string target_end, target_current, target_increment, nopat_required, capital_required;
  std::string report_price;
  bool operator==(const ValuationFigures&) const = default;
};

void PrintTo(const ValuationFigures& f, std::ostream* os) {
  *os << "{range " << f.settings_start << " - " << f.settings_end << ", price " << f.price << ", shares " << f.shares
      << ", results " << ::testing::PrintToString(f.target_results) << ", sensitivity " << f.sens_end << " "
      << f.sens_current << " " << f.sens_new << ", target " << f.target_end << " " << f.target_current << " "
      << f.target_increment << " " << f.nopat_required << " " << f.capital_required << ", report " << f.report_price
      << "}";
}

class ValuationShapeWindow : public testing::DemoProgramTest {
 protected:
  frmValHist* valuation(MainWindow& w) {
    ChildScreen* open = w.screens().active_screen();
    return open ? dynamic_cast<frmValHist*>(open->widget()) : nullptr;
  }
  // The toolbar's valuation.
  frmValHist& open_valuation(MainWindow& w) {
    if (frmValHist* open = valuation(w)) return *open;
    auto* button = w.findChild<QAction*>("tbValuation");
    EXPECT_TRUE(button->isEnabled());
    button->trigger();
    frmValHist* screen = valuation(w);
    EXPECT_NE(screen, nullptr) << w.screens().active_form_name();
    return *screen;
  }
  // The keys typed into the box after its text is selected, then Enter.
  static void type(QLineEdit* box, const std::string& keys) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(keys));
    QTest::keyClick(box, Qt::Key_Return);
  }
  static void choose_tab(frmValHist& s, int tab) { controls(s).SSTab1->setCurrentIndex(tab); }

  // The valuation worked out as an analyst works it out: five periods on
  // the Sensitivity tab, five on the Target tab and the targeted price;
  // then the Settings tab.
  void work_out(frmValHist& s, const std::string& targeted) {
    choose_tab(s, kSensitivityTab);
    type(controls(s.sensitivity()).txtNumberOfYears, "5");
    choose_tab(s, kTargetTab);
    type(controls(s.target()).txtTargetNumberOfYears, "5");
    type(controls(s.target()).txtTargetedPrice, targeted);
    choose_tab(s, kSettingsTab);
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
  }

  // What the tabs show, read without showing them (showing a price tab
  // applies its number of periods again).
  static ValuationFigures figures(frmValHist& s) {
    auto& r = controls(s.settings());
    auto& n = controls(s.sensitivity());
    auto& t = controls(s.target());
    ValuationFigures f;
    f.settings_start = r.cboStartDate->currentText().toStdString();
    f.settings_end = r.cboEndDate->currentText().toStdString();
    f.price = text(r.txtSharePrice[0]);
    f.shares = text(r.Text1[5]);
    for (int i = 6; i <= 11; ++i) f.target_results.push_back(text(r.Text1[static_cast<size_t>(i)]));
    f.target_results.push_back(text(r.Text2));
    f.target_results.push_back(text(r.Text3));
    f.sens_end = text(n.txtEndDate);
    f.sens_current = text(n.txtCurrentSharePrice);
    f.sens_new = text(n.txtNewSharePrice);
    f.target_end = text(t.txtTargetEndDate);
    f.target_current = text(t.txtTargetCurrentPrice);
    f.target_increment = text(t.txtTargetIncrement);
    f.nopat_required = text(t.txtTargetChangeNopat);
    f.capital_required = text(t.txtTargetChangeCapital);
    const ReportGrid& grid = *controls(s).MSFlexGrid1;
    for (int row = 0; row < grid.rows(); ++row)
      if (grid.text(row, 0) == "Share Price") f.report_price = grid.text(row, 2);
    return f;
  }

  // Nothing the tabs worked out on the company before is shown: every
  // price, range end, required change and target result is empty.
  static void expect_cleared(frmValHist& s) {
    const ValuationFigures f = figures(s);
    EXPECT_EQ(f.target_results, std::vector<std::string>(8));
    for (const std::string* box : {&f.sens_end, &f.sens_current, &f.sens_new, &f.target_end, &f.target_current,
                                   &f.target_increment, &f.nopat_required, &f.capital_required})
      EXPECT_EQ(*box, "");
  }

  // The number of shares of the last period typed into the equity section
  // of the balance sheet, as the analyst types it; the balance sheet left
  // for the main menu.
  void type_last_shares(MainWindow& w, int32_t shares) {
    press(w, MainMenu::GoTo, kGoToBalanceSheet);
    QWidget* screen = w.screens().active_screen()->widget();
    auto* button = screen->findChild<QAbstractButton*>("CmdBttn_4");
    ASSERT_NE(button, nullptr);
    bool typed = false;
    // The section, modal or beside the screen.
    auto type_in_section = [&] {
      YearColumnDialog* equity = nullptr;
      for (QWidget* top : QApplication::allWidgets()) {
        auto* d = qobject_cast<YearColumnDialog*>(top);
        if (d && d->isVisible() && d->objectName().startsWith("frmY1SE")) equity = d;
      }
      if (!equity || typed) return;
      typed = true;
      YearColumnGrid& g = equity->grid();
      QLineEdit* box = g.cell(g.row_of("NIS"), state().company.NumYrs - state().company.FirstDispPeriod);
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, QString::number(shares));
      equity->close_button()->click();
    };
    QTimer::singleShot(0, type_in_section);
    button->click();
    QApplication::processEvents();
    type_in_section();
    ASSERT_TRUE(typed);
    press(w, MainMenu::GoTo, kGoToMainMenu);
    ASSERT_EQ(prompter_.texts(), std::vector<std::string>{});
  }

  // File Save, and what the working database then holds of the valuation:
  // the company opened again from it.
  struct Stored {
    std::string start, end;
    std::vector<int32_t> projected_shares;
    std::optional<StoredTargetResults> results;
  };
  // (A balance sheet on show that does not balance is saved as the save
  // itself stores it: File Save would first show where it does not.)
  Stored save_and_read(MainWindow& w, bool by_menu = true) {
    if (by_menu)
      press(w, MainMenu::File, kSave);
    else
      EXPECT_TRUE(Save_Current_Company(state(), w));
    const CompanyState& c = state().company;
    Stored stored;
    stored.results = Load_Stored_Target_Results(c.CurrDB, c.CurrComCode, 0);
    AppState copy;  // the stored projection, read as an open reads it
    copy.company = c;
    copy.engine.StatPLArr = state().engine.StatPLArr;
    Load_Projection_Details(copy, c.CurrComCode, 0);
    const Projection_Settings& ps = copy.engine.ProjectionSettings;
    stored.start = cell_text(ps.StartYear);
    stored.end = cell_text(ps.EndYear);
    for (int k = 1; k <= ps.numprojyears; ++k)
      stored.projected_shares.push_back(cell_to_int32(ps.SpecificProjArr(projection::NumShares, k)));
    return stored;
  }
  // Stored: no target result, the range from the company's last period and
  // the projection's shares the company's.
  static void expect_stored_on(const Stored& stored, const CompanyShape& shape) {
    ASSERT_TRUE(stored.results.has_value());
    EXPECT_FALSE(stored.results->tgprice.has_value());
    EXPECT_FALSE(stored.results->vfg.has_value());
    EXPECT_FALSE(stored.results->MVA.has_value());
    EXPECT_FALSE(stored.results->vfgpercent.has_value());
    EXPECT_EQ(stored.start, shape.last_heading);
    for (int32_t shares : stored.projected_shares) EXPECT_EQ(shares, shape.last_shares);
  }
};

// Delete Last Period with the Target tab on show: its range and no-change
// price follow the company, not the one before (End Dec-2029, 9.00); the
// number of periods applied again gives what it gives on the company as it
// stands.
TEST_F(ValuationShapeWindow, DeleteLastPeriodOnTheTargetTabLeavesNothingOfTheCompanyBefore) {
  MainWindow& w = open_demo(false);
  frmValHist& s = open_valuation(w);
  auto& t = controls(s.target());
  choose_tab(s, kTargetTab);
  type(t.txtTargetNumberOfYears, "5");
  EXPECT_EQ(text(t.txtTargetEndDate), "Dec - 2029");
  EXPECT_EQ(text(t.txtTargetCurrentPrice), "9.00");
  press(w, MainMenu::Edit, kLastPeriodDelete);
  ASSERT_EQ(valuation(w), &s);
  EXPECT_EQ(controls(s).SSTab1->currentIndex(), kTargetTab);
  EXPECT_EQ(text(t.txtTargetStartDate), "Jan - 2024");
  EXPECT_EQ(text(t.txtTargetEndDate), "");
  EXPECT_EQ(text(t.txtTargetCurrentPrice), "");
  EXPECT_EQ(Status_Text().toStdString(), price_tabs::kCompanyShapeChanged);
  // A targeted price waits for the number of periods.
  type(t.txtTargetedPrice, "10");
  EXPECT_EQ(text(t.txtTargetIncrement), "");
  EXPECT_EQ(Status_Text().toStdString(), price_tabs::kPeriodsNotApplied);
  type(t.txtTargetNumberOfYears, "5");
  EXPECT_EQ(text(t.txtTargetEndDate), "Dec - 2028");
  EXPECT_EQ(text(t.txtTargetCurrentPrice), "7.91");
  type(t.txtTargetedPrice, "10");
  EXPECT_EQ(text(t.txtTargetIncrement), "2.09");
  EXPECT_EQ(text(t.txtTargetChangeNopat), "7.850298");
  EXPECT_EQ(text(controls(s.settings()).txtSharePrice[0]), "7.91");
  EXPECT_EQ(text(controls(s.settings()).Text1[7]), "2,090,000");  // 1,000,000 x (10 - 7.91)
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
}

// Each command that changes the periods or the last period's number of
// shares, with each tab on show where the command leaves the screen open:
// afterwards no tab shows, and File Save stores, a figure worked out on the
// company before; worked out again, every tab shows what the same work
// shows on a company opened in that shape.
TEST_F(ValuationShapeWindow, EveryTabAndTheSaveFollowTheCompanysShape) {
  enum class Command { DeleteLastPeriod, DeleteFourPeriods, SharesChanged };
  struct Case {
    const char* name;
    bool aus;
    Command command;
    int shown_tab;  // the tab on show when the command is pressed
    const char* targeted;
  };
  const Case cases[] = {
      {"US Delete Last Period over Sensitivity", false, Command::DeleteLastPeriod, kSensitivityTab, "10"},
      {"US four periods deleted over Target", false, Command::DeleteFourPeriods, kTargetTab, "10"},
      {"AUS shares of the last period", true, Command::SharesChanged, kSettingsTab, "6"},
  };
  // The command pressed; the valuation screen shown again when it closed.
  auto press_command = [&](MainWindow& w, Command command) {
    switch (command) {
      case Command::DeleteLastPeriod: press(w, MainMenu::Edit, kLastPeriodDelete); break;
      case Command::DeleteFourPeriods:
        for (int i = 0; i < 4; ++i) press(w, MainMenu::Edit, kLastPeriodDelete);
        break;
      case Command::SharesChanged: type_last_shares(w, 2000000); break;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference: the command on the company as opened, then the work.
    MainWindow* w = &open_demo(c.aus);
    press_command(*w, c.command);
    frmValHist* s = &open_valuation(*w);
    work_out(*s, c.targeted);
    const ValuationFigures reference = figures(*s);
    ASSERT_NE(reference.target_results[0], "");

    // The work, then the command.
    w = &open_demo(c.aus);
    s = &open_valuation(*w);
    work_out(*s, c.targeted);
    const ValuationFigures before = figures(*s);
    ASSERT_NE(before, reference);
    choose_tab(*s, c.shown_tab);
    prompter_.messages.clear();
    press_command(*w, c.command);
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
    const bool stayed = valuation(*w) == s;
    EXPECT_EQ(stayed, c.command == Command::DeleteLastPeriod || c.command == Command::DeleteFourPeriods);
    if (stayed) {
      EXPECT_EQ(controls(*s).SSTab1->currentIndex(), c.shown_tab);
      EXPECT_EQ(Status_Text().toStdString(), price_tabs::kCompanyShapeChanged);
    }
    s = &open_valuation(*w);
    if (!stayed) {
      EXPECT_EQ(Status_Text().toStdString(), price_tabs::kCompanyShapeChanged);
    }
    expect_cleared(*s);
    // The range starts where the reference's does: the end of the last
    // actual period, as the runs left it.
    const ValuationFigures now = figures(*s);
    EXPECT_EQ(now.settings_start, reference.settings_start);
    EXPECT_EQ(now.settings_end, reference.settings_end);

    // Stored: no target result of the company before, the range and the
    // projection's shares of the company as it is.
    const CompanyShape shape = Company_Shape(state());
    const Stored stored = save_and_read(*w);
    expect_stored_on(stored, shape);

    // Worked out again: what the reference shows.
    work_out(*s, c.targeted);
    EXPECT_EQ(figures(*s), reference);
  }

  // A period added: the balance sheet it shows does not balance until its
  // figures are typed, so the valuation is not shown again; the save stores
  // nothing of the company before.
  SCOPED_TRACE("AUS Add Last Period");
  MainWindow* w = &open_demo(true);
  frmValHist* s = &open_valuation(*w);
  work_out(*s, "6");
  ASSERT_EQ(text(controls(s->settings()).Text1[6]), "6.00");
  choose_tab(*s, kTargetTab);
  press(*w, MainMenu::Edit, kLastPeriodAdd);
  EXPECT_EQ(w->screens().active_form_name(), "StatBSFrm");
  const CompanyShape shape = Company_Shape(state());
  ASSERT_EQ(shape.periods, 7);
  const Stored stored = save_and_read(*w, false);
  expect_stored_on(stored, shape);
}

// The number of shares of the last period changed after a run: the next run
// divides by the company's count, not by the one the run before copied into
// its projection; no message says the number of shares is 0 while the
// company holds shares.
TEST_F(ValuationShapeWindow, ARunDividesByTheSharesTheCompanyHolds) {
  MainWindow* w = &open_demo(true);
  type_last_shares(*w, 0);
  frmValHist* s = &open_valuation(*w);
  choose_tab(*s, kSensitivityTab);
  type(controls(s->sensitivity()).txtNumberOfYears, "5");
  EXPECT_EQ(text(controls(s->sensitivity()).txtCurrentSharePrice), "n/a");
  type_last_shares(*w, 1000000);
  s = &open_valuation(*w);
  EXPECT_EQ(text(controls(s->settings()).Text1[5]), "1,000,000");
  choose_tab(*s, kTargetTab);
  auto& t = controls(s->target());
  type(t.txtTargetNumberOfYears, "5");
  type(t.txtTargetedPrice, "6");
  EXPECT_NE(text(t.txtTargetIncrement), "n/a");
  EXPECT_NE(Status_Text().toStdString(), price_tabs::kNoTargetReason);
  EXPECT_NE(text(t.txtTargetChangeNopat), "");

  // 2,000,000 then 3,000,000: the run stands on 3,000,000, as a run on the
  // company opened with 3,000,000 does.
  type_last_shares(*w, 2000000);
  s = &open_valuation(*w);
  choose_tab(*s, kSensitivityTab);
  type(controls(s->sensitivity()).txtNumberOfYears, "5");
  type_last_shares(*w, 3000000);
  s = &open_valuation(*w);
  EXPECT_EQ(text(controls(s->settings()).Text1[5]), "3,000,000");
  choose_tab(*s, kSensitivityTab);
  type(controls(s->sensitivity()).txtNumberOfYears, "5");
  const std::string price = text(controls(s->sensitivity()).txtCurrentSharePrice);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});

  w = &open_demo(true);
  type_last_shares(*w, 3000000);
  s = &open_valuation(*w);
  choose_tab(*s, kSensitivityTab);
  type(controls(s->sensitivity()).txtNumberOfYears, "5");
  EXPECT_EQ(price, text(controls(s->sensitivity()).txtCurrentSharePrice));
}

// Growth in perpetuity of 3 % on the US demo, five periods on the
// Sensitivity tab: a WACC change of -21.79 % a year would take the fifth
// period's WACC to 3.0023 %, which the Settings tab shows as 3.00, no more
// than the growth rate: the Sensitivity and Target tabs refuse it by the
// same limit as the Settings tab, and the refusal leaves the valuation as it
// was. A change within the limit stands; leaving the Settings tab's growth
// box afterwards changes nothing.
TEST_F(ValuationShapeWindow, OneLimitOfTheWACCAgainstGrowthAndARefusalChangesNothing) {
  MainWindow& w = open_demo(false);
  frmValHist& s = open_valuation(w);
  auto& r = controls(s.settings());
  auto& n = controls(s.sensitivity());
  auto& t = controls(s.target());
  r.optPerpetuity[2]->click();
  type(r.txtGrowth, "3");
  ASSERT_EQ(state().engine.ProjectionSettings.GrowthRate, 3.0f);
  choose_tab(s, kSensitivityTab);
  type(n.txtNumberOfYears, "5");
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{});
  const ValuationFigures before = figures(s);
  const Projection_Settings kept = state().engine.ProjectionSettings;
  const float limit = static_cast<float>(Growth_Limit(10.26f, 3, 5, 12));
  const std::string message = "The maximum reduction in WACC % is  " + fixed_number_text(limit, 7) +
                              ". This is because Perpetuity WACC % cannot be less than or equal to Growth %.";
  for (QLineEdit* box : {n.txtWACCChange, n.txtPercentChange}) {
    SCOPED_TRACE(box->objectName().toStdString());
    prompter_.messages.clear();
    type(box, box == n.txtWACCChange ? "-21.79" : "21.79");
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{message});
    EXPECT_EQ(text(box), "");
    EXPECT_EQ(figures(s), before);
    EXPECT_TRUE(testing::same_table(state().engine.ProjectionSettings.SpecificProjArr, kept.SpecificProjArr));
    EXPECT_EQ(state().engine.ProjectionSettings.GrowthRate, 3.0f);
  }
  // The Target tab's actual WACC change by the same limit.
  choose_tab(s, kTargetTab);
  type(t.txtTargetNumberOfYears, "5");
  type(t.txtTargetedPrice, "10");
  const ValuationFigures targeted = figures(s);
  prompter_.messages.clear();
  type(t.txtTargetActualWACC, "-21.79");
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{message});
  EXPECT_EQ(figures(s), targeted);

  // Within the limit: accepted, shown as the changes beside it.
  choose_tab(s, kSensitivityTab);
  prompter_.messages.clear();
  type(n.txtWACCChange, "-21.7");
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
  EXPECT_EQ(text(n.txtWACCChange), "-21.70");
  const std::string price = text(n.txtNewSharePrice);
  // The Settings tab's growth box entered and left: nothing refused or
  // changed.
  choose_tab(s, kSettingsTab);
  r.txtGrowth->setFocus();
  r.txtPerpWACC->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
  EXPECT_EQ(text(r.txtGrowth), "3.00");
  EXPECT_EQ(state().engine.ProjectionSettings.GrowthRate, 3.0f);
  EXPECT_EQ(text(n.txtNewSharePrice), price);
}

// Save As writes no target results: with some on show, its Save says so in
// the status bar; without, it says nothing.
TEST_F(ValuationShapeWindow, SaveAsSaysItKeepsNoTargetResults) {
  MainWindow& w = open_demo(true);
  auto save_as = [&](const char* name) {
    SaveAsDialog d(state(), w, nullptr, {}, Recalculate_Company);
    d.CompList()->setEditText(name);
    return d.cmdSave_Click();
  };
  ASSERT_EQ(save_as("Copy Without Results"), SaveAsResult::Saved);
  EXPECT_EQ(Status_Text().toStdString(), "");
  frmValHist& s = open_valuation(w);
  choose_tab(s, kTargetTab);
  type(controls(s.target()).txtTargetNumberOfYears, "5");
  type(controls(s.target()).txtTargetedPrice, "6");
  choose_tab(s, kSettingsTab);
  ASSERT_EQ(text(controls(s.settings()).Text1[6]), "6.00");
  ASSERT_EQ(save_as("Copy With Results"), SaveAsResult::Saved);
  EXPECT_EQ(Status_Text().toStdString(), kSaveAsKeepsNoTargetResults);
  const std::optional<StoredTargetResults> stored =
      Load_Stored_Target_Results(state().company.CurrDB, state().company.CurrComCode, 0);
  ASSERT_TRUE(stored.has_value());
  EXPECT_FALSE(stored->tgprice.has_value());
  EXPECT_EQ(text(controls(s.settings()).Text1[6]), "6.00");  // still on show
}

}  // namespace
}  // namespace qv
