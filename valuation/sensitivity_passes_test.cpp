// The Sensitivity tab's runs, as the analyst drives them, leave the screen
// and the valuation exactly as recorded: every box of the tab, the Settings
// tab's prices, lists and end values, the projection, the valuation table
// and the report, after each change in turn. The record is the golden file
// testdata/sensitivity_passes.txt (QV_UPDATE_GOLDEN=1 writes it anew).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "number_format.h"
#include "spin_button.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::text;

// A cell as the record writes it: numbers to ten significant digits.
std::string recorded(const Cell& c) {
  // The quotes keep a text cell apart from a number that reads the same, so a change of cell type
  // shows up in the record.
  if (c.is_text()) return "'" + cell_text(c) + "'";
  const std::string t = cell_text(c);
  if (t.empty()) return "";
  return fixed_number_text(cell_to_double(c), 10);
}

// Rows and columns count from 1, and the limits are cut to the table's own size. A table smaller
// than asked for gives fewer lines or cells instead of reads past its end.
void record_table(std::ostream& out, const std::string& name, const Table& t, int rows, int cols) {
  for (int r = 1; r <= std::min(rows, t.rows()); ++r) {
    out << name << "(" << r << "):";
    for (int c = 1; c <= std::min(cols, t.cols()); ++c) out << " " << recorded(t(r, c));
    out << "\n";
  }
}

// Writes the state as one name and value per line. The order and the names are part of the golden
// text, so adding, moving or renaming an entry means the file must be written anew.
std::string record_screen(testing::ValHistWithoutStore& s, const AppState& state) {
  std::ostringstream out;
  const auto& n = controls(s.sensitivity());
  for (QLineEdit* box : {n.txtNumberOfYears, n.txtStartDate, n.txtEndDate, n.txtPercentChange, n.txtNopatChange,
                         n.txtCapitalChange, n.txtWACCChange, n.txtNopatInc, n.txtCapitalInc, n.txtWACCInc,
                         n.txtCurrentSharePrice, n.txtNewSharePrice})
    out << box->objectName().toStdString() << " = " << text(box) << "\n";
  const auto& g = controls(s.settings());
  for (QLineEdit* box : {g.txtSharePrice[0], g.txtSharePrice[1], g.txtPerpWACC, g.txtGrowth, g.txtVBANominatedSWC,
                         g.txtStatNominatedSWC, g.txtValEV, g.txtStatEV})
    out << box->objectName().toStdString() << " = " << text(box) << "\n";
  out << "cboStartDate = " << g.cboStartDate->currentText().toStdString() << "\n";
  out << "cboEndDate = " << g.cboEndDate->currentText().toStdString() << "\n";
  const ValuationSession& v = s.session();
  out << "range = " << v.StartYearInd << " " << v.EndYearInd << "\n";
  const EngineState& e = state.engine;
  const Projection_Settings& ps = e.ProjectionSettings;
  // The braces turn these fields into int, so they print as numbers even if their type is a byte,
  // which a stream would write as a character.
  out << "periods = " << e.NumValPeriods << " projected " << ps.numprojyears << " method "
      << int{ps.ProjectionMethod} << " data " << int{ps.ProjectData} << "\n";
  out << "years = " << cell_text(ps.StartYear) << " to " << cell_text(ps.EndYear) << "\n";
  out << "growth = " << fixed_number_text(e.GrowBase, 10) << " " << fixed_number_text(e.GrowRate, 10) << "\n";
  out << "rates = " << fixed_number_text(ps.Nopat, 10) << " " << fixed_number_text(ps.Capital, 10) << "\n";
  record_table(out, "SpecificProjArr", ps.SpecificProjArr, 12, ps.numprojyears);
  record_table(out, "ValuationArr", e.ValuationArr, e.ValuationArr.rows(), e.NumValPeriods + 1);
  const Table& report = v.report.ReportData;
  record_table(out, "ReportData", report, report.rows(), report.cols());
  return out.str();
}

// Holds a loaded and visible screen over a priced company. The company is made before the screen,
// which is built on a reference to it.
class SensitivityPasses : public testing::ValuationScreenTest {
 protected:
  void SetUp() override {
    state_ = testing::make_priced_company(6, 900000, 25000);
    screen_ = std::make_unique<testing::ValHistWithoutStore>(*state_, view_);
    screen_->resize(1100, 760);
    screen_->Form_Load();
    screen_->show();
    controls(*screen_).SSTab1->setCurrentIndex(5);
  }
  // Imitates typing a value and pressing Enter. setText fires textChanged as typing would, and
  // sendEvent delivers the key directly, through the box's event filter, before it returns.
  void enter(QLineEdit* box, const std::string& value) {
    box->setText(QString::fromStdString(value));
    box->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box, &down);
  }
  // Declared in the derived class, so it is destroyed before the base's members, among them the
  // state and view the screen was built with.
  std::unique_ptr<testing::ValHistWithoutStore> screen_;
};

// The steps build on one another: each starts from the screen the previous one left, so moving or
// dropping a step alters the records after it.
TEST_F(SensitivityPasses, EveryChangeLeavesTheRecordedScreenAndValuation) {
  auto& n = controls(screen_->sensitivity());
  auto& settings = controls(screen_->settings());
  auto& projection = controls(screen_->projection());
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // With neither item flagged negative, typing 2 sets NOPAT 2, capital -2 and WACC -2. The WACC
  // box is then typed to -0.5 and stepped up to -1.5. Stepping the % down later takes it from 2 to
  // 1 and resets all three to 1, -1 and -1.
  const std::vector<Step> steps = {
      {"number of periods typed", [&] { enter(n.txtNumberOfYears, "5"); }},
      {"% change typed", [&] { enter(n.txtPercentChange, "2"); }},
      {"WACC change typed", [&] { enter(n.txtWACCChange, "-0.5"); }},
      {"WACC change stepped up", [&] { n.spnWACCInc->up_arrow()->click(); }},
      {"NOPAT change typed", [&] { enter(n.txtNopatChange, "3"); }},
      {"capital change typed", [&] { enter(n.txtCapitalChange, "-2"); }},
      {"% change stepped down", [&] { n.spnGlobalInc->down_arrow()->click(); }},
      {"an earlier end date picked, then a WACC change typed",
       [&] {
         // The next two steps change the valuation outside the tab first, so the run that follows
         // has to start from a range or a projection the tab did not set itself.
         settings.cboEndDate->setCurrentIndex(2);
         enter(n.txtWACCChange, "-1.5");
       }},
      {"EcRoce projected, then a % change typed",
       [&] {
         projection.optProjection[1]->click();
         enter(n.txtPercentChange, "1.5");
       }},
      {"number of periods typed again", [&] { enter(n.txtNumberOfYears, "3"); }},
  };
  std::string record;
  for (const Step& step : steps) {
    step.act();
    // A refused entry would leave a message and an unapplied change, so it is reported under its
    // step's name. The text after the macro is evaluated only on failure, so back() is not called
    // on an empty list.
    EXPECT_TRUE(prompter_.messages.empty()) << step.what << ": " << prompter_.messages.back().text;
    record += std::string("---- ") + step.what + "\n" + record_screen(*screen_, *state_);
  }
  const std::string golden = std::string(QV_VALUATION_TESTDATA) + "/sensitivity_passes.txt";
  // The temporary stream closes at the end of this statement, so the file is complete when it is
  // read back below. Binary mode on both sides keeps the line ends as written.
  if (std::getenv("QV_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << record;
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  std::stringstream kept;
  kept << in.rdbuf();
  // Line by line, so a difference names its place.
  std::istringstream got(record), want(kept.str());
  std::string a, b;
  int line = 0;
  // When one side ends first, its string is left empty, so a further non-blank line on the other
  // side fails the comparison. The loop stops at the first difference.
  while (true) {
    const bool more_a = static_cast<bool>(std::getline(got, a));
    const bool more_b = static_cast<bool>(std::getline(want, b));
    ++line;
    if (!more_a && !more_b) break;
    ASSERT_EQ(a, b) << "line " << line;
  }
}

}  // namespace
}  // namespace qv
