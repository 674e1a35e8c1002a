#include "report_selector.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qv_error.h"
#include "report_test_support.h"
#include "screen_registry.h"

namespace qv {
namespace {

// A screen whose unload fails (its commit raised): it stays open.
class StuckScreen : public QWidget, public ChildScreen {
 public:
  QWidget* widget() override { return this; }
  void unload(AppState&) override { qv::raise(kTypeMismatch); }
};

class ReportSelector : public testing::ReportTest {
 protected:
  ReportSelector() {
    (new QVBoxLayout(&main_))->addWidget(area_);
    main_.resize(900, 600);
    main_.show();
  }

  // A main window whose document area shows, for every code, a placeholder
  // titled with the form name of the layout; the main menu (14) shown first.
  void start(const std::string& country, bool stuck_main_menu = false) {
    host_.reset();
    area_->closeAllSubWindows();
    QApplication::processEvents();
    registry_ = ScreenRegistry();
    state_ = testing::numbered_company(country, 3);
    Register_Placeholder_Screens(registry_);
    if (stuck_main_menu)
      registry_.add({ScreenCode::MainMenu, ScreenLayout::Both, "frmMainMenu",
                     [](AppState&) -> ChildScreen* { return new StuckScreen; }});
    host_ = std::make_unique<ScreenHost>(*state_, *area_, registry_);
    host_->Show_Screen(ScreenCode::MainMenu);
  }
  frmView* selector() { return Show_View_Reports(*state_, *host_, &main_); }

  QWidget main_;
  QMdiArea* area_ = new QMdiArea(&main_);
  ScreenRegistry registry_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<ScreenHost> host_;
};

TEST_F(ReportSelector, EachOptionOpensItsScreenInEachLayout) {
  struct Case {
    const char* country;
    int option;
    const char* form;
  };
  const Case cases[] = {
      {"AUS", 0, "StatPLFrm"},      {"AUS", 1, "StatBSFrm"},       {"AUS", 2, "frmManAdj"},
      {"US", 0, "frmStatPL_US"},    {"US", 1, "frmStatBS_US"},     {"US", 2, "frmManAdj_US"},
      {"US", 8, "frmChangeSHEqty"}, {"AUS", 3, "frmOpLeases"},     {"US", 3, "frmOpLeases"},
      {"AUS", 4, "frmAuditTrail"},  {"US", 4, "frmAuditTrail"},    {"AUS", 5, "frmPLRep"},
      {"US", 5, "frmPLRep"},        {"AUS", 6, "frmBSRep"},        {"US", 6, "frmBSRep"},
      {"AUS", 7, "frmValueReport"}, {"US", 7, "frmValueReport"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.option));
    start(c.country);
    QPointer<frmView> v = selector();
    v->Report(c.option)->click();
    EXPECT_EQ(v->SelectedReport(), c.option);
    v->cmdView()->click();
    EXPECT_EQ(host_->active_form_name(), c.form);
    EXPECT_EQ(host_->open_count(), 1);
    EXPECT_TRUE(main_.isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(v.isNull());  // unloaded
  }
}

TEST_F(ReportSelector, LoadsOverTheDisabledMainWindow) {
  for (const std::string country : {"AUS", "US"}) {
    start(country);
    QPointer<frmView> v = selector();
    EXPECT_EQ(v->windowTitle(), "Quarvel - VIEW REPORTS");
    EXPECT_FALSE(main_.isEnabled());
    EXPECT_TRUE(v->isEnabled());
    EXPECT_TRUE(v->Report(0)->isChecked());
    EXPECT_EQ(v->SelectedReport(), 0);
    EXPECT_EQ(v->Report(8)->isEnabled(), country == "US");
    const char* captions[] = {"Profit and Loss ", "Balance Sheet", "Additional Adjustments", "Operating Leases",
                              "Audit Trail ",     "Profit and Loss", "Balance Sheet",        "Value Report",
                              "Statement of Changes in S/H Eqty"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(v->Report(i)->text().toStdString(), captions[i]);

    // Cancel opens nothing.
    v->cmdCancel()->click();
    EXPECT_TRUE(main_.isEnabled());
    EXPECT_EQ(host_->active_form_name(), "frmMainMenu");
    QApplication::processEvents();
    EXPECT_TRUE(v.isNull());
  }
}

// View untouched opens option 0; an option checked without the mouse (as the
// arrow keys check it) is the one View opens.
TEST_F(ReportSelector, ViewOpensTheCheckedOption) {
  start("US");
  selector()->cmdView()->click();
  EXPECT_EQ(host_->active_form_name(), "frmStatPL_US");

  frmView* v = selector();
  v->Report(6)->click();
  v->Report(3)->setChecked(true);
  EXPECT_EQ(v->SelectedReport(), 3);
  v->cmdView()->click();
  EXPECT_EQ(host_->active_form_name(), "frmOpLeases");
}

// When the open screen cannot be left, nothing else is shown: the error is
// reported once and the selector unloads, leaving the main window enabled.
TEST_F(ReportSelector, FailedUnloadShowsNothing) {
  start("AUS", true);
  frmView* v = selector();
  v->Report(5)->click();
  v->cmdView()->click();
  EXPECT_EQ(host_->active_form_name(), "frmMainMenu");
  EXPECT_EQ(host_->open_count(), 1);
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_TRUE(main_.isEnabled());
  EXPECT_EQ(state_->company.FormUnloaded, kFalse);
}

}  // namespace
}  // namespace qv
