// Every dialog and window with a design size opens at it, over the demo
// company in the main window of its layout: the design in pixels, never
// smaller than its controls need, within a 1024 x 768 screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "adjustment_table.h"
#include "allocation_choice_dialog.h"
#include "busy_cursor.h"
#include "capitalisation_dialog.h"
#include "comparison_windows.h"
#include "compare_window.h"
#include "current_assets_section.h"
#include "current_liabilities_section.h"
#include "demo_companies.h"
#include "designed_sizes.h"
#include "eva_screens.h"
#include "expenses_schedule.h"
#include "expenses_summary.h"
#include "extraordinary_items_schedule.h"
#include "history_view.h"
#include "import_export_dialog.h"
#include "lease_present_value_view.h"
#include "main_commands.h"
#include "main_window.h"
#include "non_current_assets_section.h"
#include "other_appropriation_schedule.h"
#include "paired_asset_schedule.h"
#include "period_pages.h"
#include "print_dialog.h"
#include "quarvel_dbase.h"
#include "projection_screen.h"
#include "provisions_schedule.h"
#include "qt_busy_cursor.h"
#include "recalc_driver.h"
#include "scripted_prompter.h"
#include "search_criteria_window.h"
#include "sign_dialog.h"
#include "statbs_screen.h"
#include "statbs_us_screen.h"
#include "statement_table_test_support.h"
#include "statpl_screen.h"
#include "statpl_us_screen.h"
#include "stock_schedule.h"
#include "template_dialog.h"
#include "test_dir.h"
#include "three_line_schedule.h"
#include "valuation_periods.h"
#include "unrealised_losses_schedule.h"
#include "us_cost_of_sales_schedule.h"
#include "us_other_expenses_schedule.h"
#include "us_other_liabilities_section.h"
#include "wacc_dialog.h"

namespace qv {
namespace {

// Opens the forms of both layouts on a simulated screen and checks the size each one takes against
// the table from Designed_Sizes. window() builds a fresh company and main window, screen() brings
// up a statement for the dialogs to hang on, and opened() shows a form and notes its size and its
// controls' need in sizes_ under its object name. When every form has been through, the test
// compares sizes_ with the table in both directions. The application is itself a member, built
// from the option strings declared before it, so the order of the members matters.
class DesignedSizes : public ::testing::Test {
 protected:
  DesignedSizes() { previous_cursor_ = set_busy_cursor(&cursor_); }
  ~DesignedSizes() override { set_busy_cursor(previous_cursor_); }

  // The demo company of that layout, recalculated, in a shown main window.
  std::unique_ptr<MainWindow> window(const std::string& country) {
    // This destroys the state of an earlier call. The test closes the block holding the AUS window
    // before it asks for the US one.
    state_ = std::make_unique<AppState>();
    shipped::Fill_Demo_Company(*state_, test_writes(*state_), {"Sized Corporation", country, 6, 2001});
    state_->company.CurrDB = dir_.file(country + ".mdb");
    QuarvelDBase().Create_Database(state_->company.CurrDB);
    state_->company.NumYrs = shipped::kDemoPeriods;
    state_->company.NumDispPeriods = 6;
    // The main window is not made yet, so a recording view takes its place while the headings are
    // set.
    RecordingMainWindowView view;
    Set_Period_Headings(*state_, view);
    Run_Recalculation_Chain(*state_);
    auto w = std::make_unique<MainWindow>(*state_);
    w->resize(1000, 700);
    w->show();
    Enable_Main_Commands(*state_, *w);
    QApplication::processEvents();
    return w;
  }
  template <typename T>
  T& screen(MainWindow& w, ScreenCode code) {
    ChildScreen* s = w.screens().Show_Screen(code);
    EXPECT_NE(s, nullptr);
    // T has to match the layout as well as the code: ScreenCode::StatPL is asked for as StatPLFrm
    // under AUS and as frmStatPL_US under US.
    T* t = dynamic_cast<T*>(s->widget());
    EXPECT_NE(t, nullptr) << screen_number(code);
    return *t;
  }

  // Runs one opening; an error names the form.
  void open(const char* form, const std::function<void()>& opening) {
    // An exception becomes a failure with the form's name and the openings after it still run. One
    // thrown outside this wrapper ends the test.
    try {
      opening();
    } catch (const std::exception& e) {
      ADD_FAILURE() << form << ": " << e.what();
    }
  }

  // Shows the form (already sized by its own opening) and notes its size.
  void opened(QWidget& form) {
    form.show();
    QApplication::processEvents();
    // What the controls need: the layout's minimum, and the room the placed
    // controls take up.
    const QRect placed = form.childrenRect();
    // Width and height are each the largest of the three sizes. QRect::right() is the last pixel
    // inside, hence the + 1: a control at x 10 and 100 wide has right() 109 and needs a width of
    // 110.
    const QSize need = form.minimumSizeHint()
                           .expandedTo(form.minimumSize())
                           .expandedTo(QSize(placed.right() + 1, placed.bottom() + 1));
    // The object name is the key, so it must equal the form_name in the table; a second form of
    // the same name would replace the first.
    sizes_[form.objectName().toStdString()] = {form.size(), need};
    form.hide();
  }

  // A screen of 1024 x 768 at 96 dots an inch.
  static std::string screen_config() {
    // The system's temporary folder is used because this runs while platform_ is initialised,
    // before dir_ exists.
    const std::string path = (std::filesystem::temp_directory_path() / "qv_screen_1024x768.json").string();
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Qt is given its path.
    std::ofstream(path) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return "offscreen:configfile=" + path;
  }

  // Members are built in this order: the configuration file is written and the argument strings
  // stand before app_ reads them. QApplication keeps references to argc and argv, so they have to
  // outlive it, which being declared earlier ensures.
  std::string platform_ = screen_config();
  int argc_ = 3;
  char name_[24] = "designed_size_tests";
  char platform_option_[10] = "-platform";
  char* argv_[4] = {name_, platform_option_, platform_.data(), nullptr};
  QApplication app_{argc_, argv_};
  testing::TestDir dir_;
  testing::ScriptedPrompter prompter_;
  QtBusyCursor cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  std::unique_ptr<AppState> state_;
  struct Opened {
    QSize size;  // as it opened
    QSize need;  // what its controls need
  };
  std::map<std::string, Opened> sizes_;
};

TEST_F(DesignedSizes, EveryDialogOpensAtItsDesignWithinTheScreen) {
  {
    auto w = window("AUS");
    AppState& s = *state_;
    // Each dialog below has its own braces and is gone before the next one opens, and before the
    // screen it was built on.
    auto& statpl = screen<StatPLFrm>(*w, ScreenCode::StatPL);
    { frmCOGS d(s, 0, statpl.grid()); opened(d); }
    { frmOthAppr d(s, statpl); opened(d); }
    { Y1Costs d(s, statpl); opened(d); }
    { Y1ExtItems d(s, statpl); opened(d); }
    auto& statbs = screen<StatBSFrm>(*w, ScreenCode::StatBS);
    {
      // Measured itself and then used as the parent of frmStock, so it has to outlive that dialog.
      frmY1CA section(s, statbs);
      opened(section);
      frmStock d(s, &section);
      opened(d);
    }
    {
      // Serves only as the parent here; frmIntang is the form measured. frmY1CL does the same for
      // frmOthFund below.
      frmY1NCA section(s, statbs);
      frmIntang d(s, &section);
      opened(d);
    }
    {
      frmY1CL section(s, statbs);
      frmOthFund d(s, section, &section);
      opened(d);
    }
    { IncTaxStatus d(s, w.get()); opened(d); }
    { frmAdjSt d(s, w->adjustment_host(), w.get()); opened(d); }
    { frmCapital d(s, 1, {}, w.get()); opened(d); }
    { frmHist d(s, 1); opened(d); }
    { frmWACC d(s, {}, w.get()); opened(d); }
    { frmPVOpLease d(s, w.get()); opened(d); }
    {
      // Five projected years are set up before the form is made, and its public fields are filled
      // before Form_Load is called. With 6 periods in NumYrs the range would run from 6 to 11.
      s.engine.ProjectionSettings.numprojyears = 5;
      s.engine.ProjectionSettings.ProjectionMethod = 2;
      Set_Projected_Periods(s, 5);
      frmProjection d(s, {}, w.get());
      d.DataType = 1;
      d.StartYearInd = s.company.NumYrs;
      d.EndYearInd = static_cast<int16_t>(s.company.NumYrs + 5);
      d.Form_Load();
      opened(d);
    }
    { frmPrint d(s, *w, w.get()); opened(d); }
    {
      QWidget* d = Show_ECN_Framework(s, w.get());
      opened(*d);
      // The test deletes what the call returned. A QObject deleted before its parent leaves the
      // parent's list, so the main window does not delete it again.
      delete d;
    }
    {
      QWidget* d = Show_ECN_Spread(s, w.get());
      opened(*d);
      delete d;
    }
    open("frmSearchCriteria", [&] {
      ComparisonWindows windows(s.company);
      opened(*windows.Show_Search_Window());
      opened(*windows.Show_Compare_Window());
    });
    open("frmImport", [&] { frmImport d(s, *w, w.get()); opened(d); });
    open("frmOpenLink", [&] { TemplateDialog d(kTemplateOpen, s.company.CurrDB, "AUS", "", {}, w.get()); opened(d); });
    open("frmSign", [&] { SignDialog d(s.link, "AUS", false, w.get()); opened(d); });
  }
  {
    auto w = window("US");
    AppState& s = *state_;
    auto& statpl = screen<frmStatPL_US>(*w, ScreenCode::StatPL);
    {
      // Only the host and parent of the three dialogs inside; its own size is not noted.
      frmExpense expenses(s, statpl, &statpl);
      { frmCOGS_US d(s, expenses, &expenses); opened(d); }
      { frmOthCost_US d(s, expenses, &expenses); opened(d); }
      { frmUnreal_US d(s, expenses, &expenses); opened(d); }
    }
    auto& statbs = screen<frmStatBS_US>(*w, ScreenCode::StatBS);
    { frmY1NCL_US d(s, statbs); opened(d); }
  }

  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // Shows that the configuration file took effect. On another screen the bounds below would mean
  // nothing, so the test stops here.
  ASSERT_EQ(screen, QSize(1024, 768));
  std::set<std::string> seen;
  for (const DesignedSize& form : Designed_Sizes()) {
    SCOPED_TRACE(form.form_name);
    seen.insert(form.form_name);
    const auto it = sizes_.find(form.form_name);
    // Stops the test at the first table entry that was never opened, because the iterator is used
    // below.
    ASSERT_NE(it, sizes_.end()) << "not opened";
    // A twip is 1/1440 inch, so at 96 dots an inch 15 twips make a pixel: 6000 twips become 400
    // pixels.
    const QSize pixels(static_cast<int>(std::lround(form.width_twips * app_.primaryScreen()->logicalDotsPerInchX() / 1440.0)),
                       static_cast<int>(std::lround(form.height_twips * app_.primaryScreen()->logicalDotsPerInchY() / 1440.0)));
    // The design within the screen; larger only where its controls need more.
    const QSize design = pixels.boundedTo(screen);
    const Opened& o = it->second;
    // The exact size is asked only when both directions fit. With a design of 400 x 300 and a need
    // of 420 x 200, width and height are both checked only as lower limits.
    if (o.need.width() <= design.width() && o.need.height() <= design.height()) {
      EXPECT_EQ(o.size.width(), design.width());
      EXPECT_EQ(o.size.height(), design.height());
    } else {
      EXPECT_GE(o.size.width(), design.width());
      EXPECT_GE(o.size.height(), design.height());
    }
    EXPECT_LE(o.size.height(), 768);
  }
  // The other direction: a form that was opened but has no entry in the table fails too.
  for (const auto& [name, opened] : sizes_) EXPECT_TRUE(seen.count(name)) << name << " opened without a design size";
}

}  // namespace
}  // namespace qv
