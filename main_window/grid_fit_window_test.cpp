// Every year-column screen the main window shows, in both layouts: the
// widest amounts a cell can hold and every caption show whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window.h"
#include "recalc_fixture.h"
#include "screen_registry.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statpl_screen.h"
#include "year_column_grid.h"

namespace qv {
namespace {

// The prompter is a fixture member, so it exists before a test builds its main window and outlives
// that window.
class GridFitWindowTest : public ::testing::Test {
 protected:
  testing::ScriptedPrompter prompter_;
};

// What a screen shows cut, as "form: cell or caption text".
std::vector<std::string> cut_texts(const std::string& form, const YearColumnGrid& g) {
  // An empty result means that everything fits; each cell that is too narrow adds one entry per
  // amount, so a failure names every place at once.
  std::vector<std::string> cut;
  for (int r = 0; r < g.k(); ++r) {
    const GridRow& row = g.row(r);
    if (row.kind != CellKind::Heading && row.kind != CellKind::MonthsHeading) {
      for (int c = 0; c < g.n(); ++c) {
        QLineEdit* box = g.cell(r, c);
        // The cell's own text is kept and put back after both trials, so measuring leaves the
        // screen as it was found.
        const QString shown = box->text();
        // These are the two ends of the 32-bit range with their separators; the negative one is a
        // character longer because of its sign.
        for (const char* amount : {"-2,147,483,648", "2,147,483,647"}) {
          box->setText(amount);
          if (!shows_whole(*box, amount)) cut.push_back(form + ": " + row.name + " " + amount);
        }
        box->setText(shown);
      }
    }
    // A row may have no label or button, and a hidden one cuts nothing the user sees, so both
    // cases are passed over.
    if (QLabel* label = g.label(r); label && label->isVisible() && !shows_whole(*label))
      cut.push_back(form + ": caption \"" + label->text().toStdString() + "\"");
    if (QPushButton* button = g.button(r); button && button->isVisible() && !shows_whole(*button))
      cut.push_back(form + ": button \"" + button->text().toStdString() + "\"");
  }
  return cut;
}

TEST_F(GridFitWindowTest, WidestAmountsAndCaptionsShowWholeOnEveryGridScreen) {
  int grids = 0;
  for (const char* country : {"AUS", "US"}) {
    // Six periods with six displayed from period 1 put a period in each of the six columns.
    auto state = testing::make_empty_company(country, 6);
    state->company.FirstDispPeriod = 1;
    state->company.NumDispPeriods = 6;
    MainWindow w(*state);
    w.resize(1024, 768);
    w.show();
    for (const ScreenCode code : kAllScreens) {
      // A screen that does not open for this country is skipped; the count at the end keeps the
      // test from passing on skips alone.
      if (!w.screens().Show_Screen(code)) continue;
      QWidget* screen = w.screens().active_screen()->widget();
      const std::string form = w.screens().active_form_name();
      // Pending layout events must run first, or the positions and widths measured below could be
      // out of date.
      QApplication::processEvents();
      for (YearColumnGrid* g : screen->findChildren<YearColumnGrid*>()) {
        ++grids;
        EXPECT_EQ(g->n(), 6) << form;
        const std::vector<std::string> cut = cut_texts(form, *g);
        EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
        // Six columns stand side by side, clear of every other control.
        for (int c = 1; c < g->n(); ++c)
          EXPECT_GT(g->cell(0, c)->x(), g->cell(0, c - 1)->geometry().right()) << form;
        // Direct children have their geometry in the grid's own coordinates, so they can be
        // compared with the cells; locate() filters out the widgets that belong to the grid's
        // rows.
        for (QWidget* other : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (g->locate(other) || !other->isVisible()) continue;
          for (int c = 0; c < g->n(); ++c)
            for (int r = 0; r < g->k(); ++r)
              EXPECT_FALSE(other->geometry().intersects(g->cell(r, c)->geometry()))
                  << form << " " << other->objectName().toStdString() << " over " << g->row(r).name << c;
        }
      }
      w.screens().Unload_Current_Frm();
    }
  }
  // The count runs over both countries together. Without it, the loops would pass even if no grid
  // had been found.
  EXPECT_GE(grids, 8);
}

// The Australian P&L showing the widest amounts, negative and positive by
// turns.
TEST_F(GridFitWindowTest, StatutoryProfitAndLossWithTheWidestAmounts) {
  auto state = testing::make_empty_company("AUS", 6);
  state->company.FirstDispPeriod = 1;
  state->company.NumDispPeriods = 6;
  MainWindow w(*state);
  w.resize(1024, 768);
  w.show();
  w.commands().Process_StatPL_Cmd();
  // The cast gives null when another screen is open, and the assertion then ends the test before
  // the pointer is used.
  auto* statpl = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
  ASSERT_NE(statpl, nullptr);
  QApplication::processEvents();  // the screen's first page is shown
  YearColumnGrid& g = statpl->grid();
  // Even columns get the lowest amount and odd ones the highest, so column 0 shows -2,147,483,648
  // and column 1 shows 2,147,483,647.
  for (int r = 2; r < g.k(); ++r)
    for (int c = 0; c < g.n(); ++c) g.set_amount(r, c, c % 2 ? INT32_MAX : INT32_MIN);
  const int ret_prof = g.row_of("RetProfEY");
  EXPECT_EQ(g.text(ret_prof, 0).toStdString(), "-2,147,483,648");
  EXPECT_EQ(g.text(ret_prof, 1).toStdString(), "2,147,483,647");
  for (int r = 2; r < g.k(); ++r)
    for (int c = 0; c < g.n(); ++c) EXPECT_TRUE(shows_whole(*g.cell(r, c), g.text(r, c))) << g.row(r).name << c;
  EXPECT_TRUE(shows_whole(*g.label(ret_prof)));
  // The picture is taken before the amounts are set back to 0, while the extremes still fill the
  // cells.
  Save_Screenshot(w, "statpl_widest_amounts");
  for (int r = 2; r < g.k(); ++r)
    for (int c = 0; c < g.n(); ++c) g.set_amount(r, c, 0);
}

}  // namespace
}  // namespace qv
