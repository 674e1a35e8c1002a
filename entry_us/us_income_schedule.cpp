/*
 * Supplies what the income-side dialogs share: the lock on the main window, the indexed switch
 * boxes and the display of a section. A derived schedule adds its boxes and hands its section to
 * show_section, which ties it to the P&L screen's edit, if there is one, before filling the grid.
 */
#include "us_income_schedule.h"

#include <QCheckBox>
#include <QLabel>

#include "number_format.h"
#include "section_binding.h"

namespace qv {

MainWindowDisabled::MainWindowDisabled(QWidget* over) : window_(over ? over->window() : nullptr) {
  if (window_) window_->setEnabled(false);
}

void MainWindowDisabled::release() {
  if (window_) window_->setEnabled(true);
  // Forgetting the window makes a second release harmless: closing releases it first, the
  // destructor again.
  window_ = nullptr;
}

USIncomeSchedule::USIncomeSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence,
                                   const Table& table, QWidget* over, Showing showing, StatPLUSParent* statpl)
    : YearColumnDialog(state, std::move(rows), sequence, over),
      table_(table),
      window_edit_(statpl ? statpl->window_edit() : nullptr),
      main_window_(showing == Showing::Beside ? over : nullptr) {
  if (showing == Showing::Beside) {
    setModal(false);
    setEnabled(true);  // a window of its own stays usable over the disabled main window
    connect(this, &QDialog::finished, this, [this] { main_window_.release(); });
  }
}

QCheckBox* USIncomeSchedule::chkBox(int index) const {
  return index >= 0 && index < static_cast<int>(boxes_.size()) ? boxes_[static_cast<size_t>(index)] : nullptr;
}

QCheckBox* USIncomeSchedule::add_box(int index, int16_t& switch_value, int row, const std::string& name) {
  QCheckBox* box = add_switch_box(name.empty() ? "chkBox_" + std::to_string(index) : name, switch_value, row);
  // Boxes may be added in any order; skipped indexes hold nullptr. Index 2 on an empty list gives
  // size 3 with 0 and 1 null.
  if (static_cast<int>(boxes_.size()) <= index) boxes_.resize(static_cast<size_t>(index) + 1, nullptr);
  boxes_[static_cast<size_t>(index)] = box;
  return box;
}

QLabel* USIncomeSchedule::add_heading(const char* name, const QString& text, int top) {
  return grid().add_heading(name, text, top, HeadingFont::Bold);
}

// A us_row of 0 names no table row, so such a heading keeps its text.
static bool us_income_heading_row(const GridRow& row) {
  return row.us_row != 0 && (row.kind == CellKind::Heading || row.kind == CellKind::MonthsHeading);
}

void USIncomeSchedule::show_headings() {
  YearColumnGrid& g = grid();
  const Table& pl = state().engine.StatPLArr;
  for (int c = 0; c < g.n(); ++c)
    for (int r = 0; r < g.k(); ++r)
      if (us_income_heading_row(g.row(r)))
        g.set_text(r, c, QString::fromStdString(cell_text(pl(g.row(r).us_row, g.period(c)))));
}

void USIncomeSchedule::show_section(ShownSection& section) {
  YearColumnGrid& g = grid();
  // Sharing has to precede show, so that the section is shown over the edit that already holds the
  // screen's typed figures.
  if (window_edit_) section.share(*window_edit_);
  section.show(state(), g, [&g](int r) { return g.row(r).us_row; }, this);
  show_headings();
  g.Reset_Navigation_Bounds();
}

void Show_Beside(USIncomeSchedule* schedule) {
  schedule->setAttribute(Qt::WA_DeleteOnClose);
  schedule->show();
}

}  // namespace qv
