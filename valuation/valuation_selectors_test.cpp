/*
 * Drives the Settings tab's selectors on an opened valuation screen and checks that the lists, the
 * shared session, the saved settings and the report grid agree afterwards. Each test sets up a
 * company, adjusts saved settings where it needs to, and then opens the screen, because the lists
 * are first filled from those settings. Picks are made by changing a list's index, which runs the
 * same handlers as a user's choice, or by sending mouse, key and focus events to the report
 * options. Recalculation is checked by planting a marker value in the valuation table and seeing
 * whether it survives.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <string>
#include <vector>

#include "number_format.h"
#include "report_grid.h"
#include "valuation_results.h"
#include "valuation_screen.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::ValuationScreenTest;

std::vector<std::string> entries(const QComboBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(list.itemText(i).toStdString());
  return out;
}
std::string shown(const QComboBox& list) { return list.currentText().toStdString(); }
// Labels name a period by its end: label(2) is "Dec - 2002". The start list shows the same period
// as "Jan - 2003", the date that follows it.
std::string label(int period) { return "Dec - " + std::to_string(2000 + period); }

class Selectors : public ValuationScreenTest {
 protected:
  // These read the saved settings rather than the lists, so a test can tell a stored date from one
  // that is merely shown.
  std::string start_year() const { return cell_text(state_->engine.ProjectionSettings.StartYear); }
  std::string end_year() const { return cell_text(state_->engine.ProjectionSettings.EndYear); }
};

// Six periods result here, so starts follow periods 1 to 5 and ends run from period 2 to 6. The
// end opens on period 4, and the price tabs start just after it.
TEST_F(Selectors, DateListsFromTheValuationPeriods) {
  company("AUS", 4, 2);
  auto& s = open();
  EXPECT_EQ(entries(*controls(s.settings()).cboStartDate),
            (std::vector<std::string>{"Jan - 2002", "Jan - 2003", "Jan - 2004", "Jan - 2005", "Jan - 2006"}));
  EXPECT_EQ(entries(*controls(s.settings()).cboEndDate),
            (std::vector<std::string>{label(2), label(3), label(4), label(5), label(6)}));
  EXPECT_EQ(shown(*controls(s.settings()).cboStartDate), "Jan - 2002");
  EXPECT_EQ(shown(*controls(s.settings()).cboEndDate), label(4));
  // The ranges of the Sensitivity and Target tabs start after the last actual period.
  EXPECT_EQ(controls(s.sensitivity()).txtStartDate->text(), "Jan - 2005");
  EXPECT_EQ(controls(s.target()).txtTargetStartDate->text(), "Jan - 2005");
  EXPECT_TRUE(prompter_.messages.empty());
}

// Four periods valued to the fourth: a start leaves at least two periods.
TEST_F(Selectors, StartPicksLeaveTwoPeriodsBeforeTheEnd) {
  company("AUS", 4);
  auto& s = open();
  // Position 1 is period 2, and 2 is below the end less one (4 - 1 = 3), so the pick is accepted
  // and the end list shrinks to periods 3 and 4.
  controls(s.settings()).cboStartDate->setCurrentIndex(1);  // after period 2
  EXPECT_EQ(start_year(), label(2));
  EXPECT_EQ(s.session().StartYearInd, 2);
  EXPECT_EQ(entries(*controls(s.settings()).cboEndDate), (std::vector<std::string>{label(3), label(4)}));
  EXPECT_EQ(state_->engine.ValuationArr(2, 2), Cell("Jan - 2003"));  // revalued from the new start

  // Period 3 is not below 3, so the handler puts the list back to position 1 and leaves the saved
  // start alone, without a message.
  controls(s.settings()).cboStartDate->setCurrentIndex(2);  // after period 3: refused
  EXPECT_EQ(start_year(), label(2));
  EXPECT_EQ(s.session().StartYearInd, 2);
  EXPECT_EQ(controls(s.settings()).cboStartDate->currentIndex(), 1);
  EXPECT_TRUE(prompter_.messages.empty());
}

// The end lies at least two periods after the start: position 1 or later
// of the end list.
TEST_F(Selectors, EndPicksAtLeastTwoPeriodsAfterTheStart) {
  struct Case {
    int16_t periods;
    int start_position;  // -1: as opened (after period 1)
    int end_position;
    bool accepted;
    int end;  // EndYearInd afterwards
  };
  // As opened, the start is period 1 and the end list begins at period 2, so position 0 is too
  // close and position 1 is period 3. With ten periods, start position 5 is period 6: end position
  // 1 is then period 8, while position 0 is period 7 and is refused, leaving the end at 10.
  const Case cases[] = {
      {4, -1, 2, true, 4}, {4, -1, 0, false, 4}, {4, -1, 1, true, 3}, {10, 5, 1, true, 8}, {10, 5, 0, false, 10},
  };
  for (const Case& c : cases) {
    company("AUS", c.periods);
    auto& s = open();
    if (c.start_position >= 0) controls(s.settings()).cboStartDate->setCurrentIndex(c.start_position);
    const std::string before = end_year();
    controls(s.settings()).cboEndDate->setCurrentIndex(c.end_position);
    EXPECT_EQ(s.session().EndYearInd, c.end) << c.periods << " periods, end position " << c.end_position;
    EXPECT_EQ(end_year(), c.accepted ? label(c.end) : before);
    EXPECT_EQ(shown(*controls(s.settings()).cboEndDate), label(c.end));
    EXPECT_TRUE(prompter_.messages.empty());
  }
}

TEST_F(Selectors, OnePeriodGivesEmptyListsAndTheMessage) {
  company("AUS", 1);
  auto& s = open();
  EXPECT_EQ(controls(s.settings()).cboStartDate->count(), 0);
  EXPECT_EQ(controls(s.settings()).cboEndDate->count(), 0);
  ASSERT_FALSE(prompter_.messages.empty());
  // The message may come more than once while the screen opens, so the test checks the wording of
  // each one and not their number.
  for (const MessageRequest& m : prompter_.messages)
    EXPECT_EQ(m.text, "There is only one period, so it will not be graphed.");
  EXPECT_EQ(controls(s).MSFlexGrid1->cols(), 2);
}

TEST_F(Selectors, AVanishedEndTakesTheSecondEntryWithoutAMessage) {
  company("AUS", 4);
  auto& s = open();
  // With the start at period 1 the list holds periods 2 to 4, so "Dec - 2030" matches nothing and
  // the second entry, period 3, is taken. The saved end keeps the unmatched label, as the check on
  // end_year() below shows.
  state_->engine.ProjectionSettings.EndYear = Cell("Dec - 2030");
  s.settings().Display_Years_On_EndDate_List();
  EXPECT_EQ(shown(*controls(s.settings()).cboEndDate), label(3));
  EXPECT_EQ(state_->company.CurrEndYear, Cell(label(3)));
  EXPECT_EQ(s.session().EndYearInd, 3);
  EXPECT_EQ(end_year(), "Dec - 2030");
  EXPECT_TRUE(prompter_.messages.empty());
}

// The method follows the list: a date change keeps the free cash flows.
TEST_F(Selectors, DateChangesKeepTheFreeCashFlowMethod) {
  company("AUS", 5);
  // The method is set before the screen opens so that the list already shows free cash flow. Both
  // date handlers finish by reading the method back from that list, which would overwrite the
  // saved 3 if the list showed anything else.
  settings().ValuationMethod = 3;
  auto& s = open();
  EXPECT_EQ(shown(*controls(s.settings()).cboSWCMethod), "Free Cash Flow (FCF)");
  controls(s.settings()).cboStartDate->setCurrentIndex(1);
  // The start pick has listed the ends again from period 3, so position 1 is now period 4, two
  // periods after the new start.
  controls(s.settings()).cboEndDate->setCurrentIndex(1);
  EXPECT_EQ(settings().ValuationMethod, 3);
  EXPECT_EQ(s.session().SWCMethodInd, 3);
  EXPECT_EQ(controls(s).MSFlexGrid1->text(5, 0), "Nopat");
}

TEST_F(Selectors, SensitivityRunValuesToTheLastPeriod) {
  company("AUS", 4, 3);
  auto& s = open();
  state_->engine.RunFlags.SensitivityRun = kTrue;
  // Position 0 would be refused in an ordinary run. With the flag set, the end goes to period 7,
  // the last one, whatever entry was picked.
  controls(s.settings()).cboEndDate->setCurrentIndex(0);
  EXPECT_EQ(s.session().EndYearInd, 7);
  EXPECT_EQ(end_year(), label(7));
  const std::vector<std::string> end_list = entries(*controls(s.settings()).cboEndDate);
  // Position 3 is period 4, which passes against an end of 7 (4 < 6). A rebuilt end list would
  // begin at period 5, so unchanged entries show that the flag stopped the rebuild.
  controls(s.settings()).cboStartDate->setCurrentIndex(3);  // after the last actual period
  EXPECT_EQ(s.session().StartYearInd, 4);
  EXPECT_EQ(entries(*controls(s.settings()).cboEndDate), end_list);  // not listed again
}

TEST_F(Selectors, MethodPickRevaluesBothBlocksWithoutMarkingAChange) {
  company("AUS", 5);
  settings().ValuationMethod = 1;
  auto& s = open();
  Table& v = state_->engine.ValuationArr;
  // One marker goes into each of the two blocks, which begin at items 14 and 78; both markers sit
  // six items in. If either survives the pick, its block was not revalued.
  v(20, 3) = Cell(12345.0);
  v(84, 3) = Cell(12345.0);
  // What the engine's six steps give over the window with the spread.
  AppState expected = *state_;
  expected.engine.ProjectionSettings.ValuationMethod = 2;
  // This is 6, one column past the five periods, which is why the comparison below runs p up to 6.
  const int16_t a = static_cast<int16_t>(expected.engine.NumValPeriods + 1);
  for (int16_t b : {int16_t{14}, int16_t{78}}) Calc_SWC_Valuation(expected, a, 1, 5, b);
  // Cleared just before the pick, so that any mark found afterwards can only come from the pick
  // itself.
  state_->company.FileChanged = 0;
  controls(s.settings()).cboSWCMethod->setCurrentIndex(1);  // "Spread"
  EXPECT_EQ(settings().ValuationMethod, 2);
  EXPECT_EQ(s.session().SWCMethodInd, 2);
  EXPECT_EQ(state_->company.FileChanged, 0);
  for (int item = 14; item <= 133; ++item)
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(v(item, p), expected.engine.ValuationArr(item, p)) << item << "," << p;
  EXPECT_NE(v(20, 3), Cell(12345.0));
  EXPECT_NE(v(84, 3), Cell(12345.0));
  EXPECT_EQ(controls(s).MSFlexGrid1->text(13, 0), "Ecn.V - Spread");
}

// No method chosen: the method becomes 0, nothing is recomputed, and the
// report and graphs are drawn again with the economic-value rows as they
// stand.
TEST_F(Selectors, MethodListWithoutAChoiceRedraws) {
  company("AUS", 5);
  settings().ValuationMethod = 1;
  auto& s = open();
  Table& v = state_->engine.ValuationArr;
  v(20, 2) = Cell(12345.0);
  // The count is taken after opening, which may draw graphs itself, so the check below measures
  // only what the pick adds: exactly one redraw.
  const int graphs = s.count("Update_Graph");
  // At index -1 the list shows no text, so no first letter overrides the index and the method
  // becomes -1 + 1 = 0.
  controls(s.settings()).cboSWCMethod->setCurrentIndex(-1);
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(s.session().SWCMethodInd, 0);
  EXPECT_EQ(settings().ValuationMethod, 0);
  EXPECT_EQ(v(20, 2), Cell(12345.0));  // not recomputed
  EXPECT_EQ(s.count("Update_Graph"), graphs + 1);
  EXPECT_EQ(controls(s).MSFlexGrid1->text(13, 0), "Ecn.V - Spread");
  // The marker planted in item 20 appears formatted in the grid, which shows that the report was
  // reloaded from the table and not left over from opening.
  EXPECT_EQ(controls(s).MSFlexGrid1->text(13, 2), "12,345");

  // Choosing a method again recomputes from it.
  controls(s.settings()).cboSWCMethod->setCurrentIndex(0);
  EXPECT_EQ(s.session().SWCMethodInd, 1);
  EXPECT_NE(v(20, 2), Cell(12345.0));
  EXPECT_EQ(controls(s).MSFlexGrid1->text(13, 0), "Ecn.V - Capital Charge");
}

// The economic value is recomputed over the screen's range whatever the
// order of its ends; only an end that names no period (a company of one
// period has no end list) leaves the rows as they stand.
TEST_F(Selectors, MethodPickRecomputesOverAnyRangeOfPeriods) {
  struct Case {
    int16_t periods, start, end;
    bool recomputed;
  };
  // The cases are a forward range, a reversed one, one whose ends are the same period, and an end
  // of 0 that names no period.
  const Case cases[] = {{5, 1, 5, true}, {5, 4, 2, true}, {5, 3, 3, true}, {1, 1, 0, false}};
  for (const Case& c : cases) {
    company("AUS", c.periods);
    settings().ValuationMethod = 1;
    auto& s = open();
    EXPECT_EQ(s.session().SWCMethodInd, 1) << c.periods;
    // The window is written straight into the session because the date lists would refuse ranges
    // such as 4 to 2 or 3 to 3.
    s.session().StartYearInd = c.start;
    s.session().EndYearInd = c.end;
    Table& v = state_->engine.ValuationArr;
    const int col = c.start + 1;
    v(26, col) = Cell(12345.0);  // market value added of the summary column
    AppState expected = *state_;
    expected.engine.ProjectionSettings.ValuationMethod = 2;
    const auto a = static_cast<int16_t>(expected.engine.NumValPeriods + 1);
    if (c.recomputed)
      for (int16_t b : {int16_t{14}, int16_t{78}}) Calc_SWC_Valuation(expected, a, c.start, c.end, b);
    // Opening a one-period company has already produced messages, so only the change in their
    // number is compared.
    const size_t messages = prompter_.messages.size();
    controls(s.settings()).cboSWCMethod->setCurrentIndex(1);  // "Spread"
    EXPECT_EQ(prompter_.messages.size(), messages) << prompter_.messages.back().text;
    EXPECT_EQ(s.session().SWCMethodInd, 2);
    EXPECT_EQ(v(26, col), expected.engine.ValuationArr(26, col)) << c.start << "-" << c.end;
    // This guards the check above, which would also pass if the marker were left in both tables:
    // the marker must be gone exactly when a recalculation is expected.
    EXPECT_EQ(v(26, col) == Cell(12345.0), !c.recomputed) << c.start << "-" << c.end;
  }
}

TEST_F(Selectors, ReportTitles) {
  company("AUS", 4);
  settings().ValuationMethod = 1;
  auto& s = open();
  controls(s.settings()).cboNameList->setCurrentIndex(3);  // "SVA"
  EXPECT_EQ(state_->engine.GraphSeries.EcnV_Label, "SVA");
  EXPECT_EQ(s.session().report.ReportCaptions(14), "SVA - Capital Charge");
  EXPECT_EQ(s.session().report.ReportCaptions(15), "SVA");
  EXPECT_EQ(s.session().report.ReportCaptions(16), "SVA to include in Valuation");
  EXPECT_EQ(controls(s).MSFlexGrid1->text(15, 0), "SVA to include in Valuation");

  // Position 2 is method 3, free cash flow. The title picked next is stored as the label, but the
  // handler returns before it touches the captions.
  controls(s.settings()).cboSWCMethod->setCurrentIndex(2);
  controls(s.settings()).cboNameList->setCurrentIndex(1);  // "SWC"
  EXPECT_EQ(state_->engine.GraphSeries.EcnV_Label, "SWC");
  EXPECT_EQ(s.session().report.ReportCaptions(14), "*Less");  // the free-cash-flow captions stay
  EXPECT_EQ(s.session().report.ReportCaptions(16), "Other Balances");
}

TEST_F(Selectors, ReportTypeByMouseOnly) {
  company("AUS", 4);
  settings().ValuationMethod = 1;
  auto& s = open();
  QRadioButton& both = *controls(s.settings()).optReportType[1];
  // A space press and release normally checks a focused radio button in Qt. The report type must
  // stay 1 because only a mouse press runs the handler.
  QKeyEvent space_down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent space_up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(&both, &space_down);
  QApplication::sendEvent(&both, &space_up);
  EXPECT_EQ(settings().ReportType, 1);
  EXPECT_EQ(s.session().ReportTypeInd, 1);

  struct Case {
    int index;
    int rows;
    std::vector<std::string> graphs, data;
    int16_t graph_type;
  };
  // The screen opens on type 1, index 0, so the order 1, 2, 0 makes each press a real change, the
  // return to index 0 included.
  const Case cases[] = {
      {1, 67,
       {"Value and Statutory graphs together", "Value and Statutory graphs separately", "Value graph only",
        "Statutory graph only"},
       {"Value Data", "Value Data and Statutory Data", "Statutory Data"}, 1},
      {2, 35, {"Statutory Graph"}, {"Statutory Data"}, 4},
      {0, 35, {"Value Graph"}, {"Value Data"}, 3},
  };
  for (const Case& c : cases) {
    QRadioButton& option = *controls(s.settings()).optReportType[static_cast<size_t>(c.index)];
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), option.mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // No release is sent, so the button can only be checked by the handler itself.
    QApplication::sendEvent(&option, &press);
    EXPECT_EQ(settings().ReportType, c.index + 1);
    EXPECT_TRUE(option.isChecked());
    EXPECT_EQ(controls(s).MSFlexGrid1->rows(), c.rows);
    EXPECT_EQ(controls(s.settings()).txtSharePrice[1]->isVisibleTo(&s), c.index == 1);
    // The graph and print lists are refilled when the option loses focus, so this event has to
    // come before they are compared.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&option, &out);
    EXPECT_EQ(entries(*controls(s.graph()).cboGraphType), c.graphs);
    EXPECT_EQ(entries(*controls(s.print()).cboPrintData), c.data);
    EXPECT_EQ(s.session().GraphTypeInd, c.graph_type);
    EXPECT_EQ(s.session().GraphStyleInd, 4);
    EXPECT_EQ(shown(*controls(s.graph()).cboGraphStyle), "3D Bar");
  }
}

}  // namespace
}  // namespace qv
