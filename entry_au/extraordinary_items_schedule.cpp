/*
 * Shows a statement section in a year-column grid, with two radio buttons bound to the Disp_Before
 * switch. The constructor builds the rows and buttons and then loads; display() fills the grid,
 * buttons and captions from the state. Typing only refreshes the worked-out figures on screen, and
 * store_column() hands a column over at close. The switch is set before a column is stored,
 * because the column's totals depend on it.
 */
#include "extraordinary_items_schedule.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cell.h"
#include "company_document.h"
#include "statement_section_model.h"
#include "text_case.h"

namespace qv {
namespace {

std::vector<GridRow> extraordinary_items_rows() {
  // The heading and each line at its designed top (twips); the months
  // heading goes below the year.
  constexpr int kExtraordinaryItemsTops[] = {90, 1005, 1410, 1815};
  std::vector<GridRow> rows =
      Schedule_Grid_Rows(aus::pl::kExtraordinaryItems, true, "YEAR", kExtraordinaryItemsTops);
  for (GridRow& row : rows) {
    if (row.kind != CellKind::Entry) continue;
    row.key_form = KeyForm::B;
    row.height = 330;
  }
  // The months row goes in at index 1 and pushes the section's lines down one, which the + 1 in
  // extraordinary_items_grid_row and in the header's row constants accounts for.
  rows.insert(rows.begin() + Y1ExtItems::kMonth,
              {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .top = 450});
  return rows;
}

// The grid row that shows a line of the section.
constexpr int extraordinary_items_grid_row(int16_t item) {
  return Section_Grid_Row(aus::pl::kExtraordinaryItems, item) + 1;
}

}  // namespace

Y1ExtItems::Y1ExtItems(AppState& state, StatPLParent& parent)
    : YearColumnDialog(state, extraordinary_items_rows(), CloseSequence::Plain, parent.widget()) {
  section_.share(parent.window_edit());
  setObjectName("Y1ExtItems");
  setWindowTitle("EXTRAORDINARY ITEMS");
  Frame1_ = new QGroupBox("Display Net Extraordinary Items.. ", &grid());
  Frame1_->setObjectName("Frame1");
  Frame1_->setGeometry(twips_to_pixels(grid(), 75), twips_to_pixels(grid(), 2175), twips_to_pixels(grid(), 3750),
                       twips_to_pixels(grid(), 1185));
  optBefore_ = new QRadioButton("Before Operating Profit After-Income-Tax", Frame1_);
  optBefore_->setObjectName("optBefore");
  optAfter_ = new QRadioButton("After Operating Profit After-Income-Tax", Frame1_);
  optAfter_->setObjectName("optAfter");
  auto* layout = new QVBoxLayout(Frame1_);
  layout->addWidget(optBefore_);
  layout->addWidget(optAfter_);
  // The handler listens to clicked, which setChecked does not emit, so showing the stored choice
  // does not mark the data changed.
  for (QRadioButton* b : {optBefore_, optAfter_}) {
    grid().add_trailing_control(b);
    // The choice takes effect at Close; pressing either marks the screen edited.
    connect(b, &QRadioButton::clicked, this, [this] { this->state().company.DataChanged = 1; });
  }
  Load();
}

void Y1ExtItems::display() {
  Display_Extraord_Details();
  Display_Extraord_Labels();
}

void Y1ExtItems::Display_Extraord_Details() {
  YearColumnGrid& g = grid();
  section_.show(state(), g, [&g](int r) { return g.row(r).aus_row; }, this);
  const Table& pl = state().engine.StatPLArr;
  for (int c = 0; c < g.n(); ++c) g.set_text(kMonth, c, QString::fromStdString(cell_text(pl(pl::Months, g.period(c)))));
  g.Reset_Navigation_Bounds();
  // Any nonzero switch value counts as before.
  const bool before = state().engine.Switches.Disp_Before != 0;
  optBefore_->setChecked(before);
  optAfter_->setChecked(!before);
}

// Replaces the constructor's fixed titles: a label "X" gives the window title "X", the net row
// "Net X" and the frame "Display Net X".
void Y1ExtItems::Display_Extraord_Labels() {
  const std::string label(trim_blanks(state().engine.StatPL_Labels(aus::pl::ExtItemsLabel)));
  setWindowTitle(QString::fromStdString(label));
  grid().label(kProfAT)->setText(QString::fromStdString("Net " + label));
  Frame1_->setTitle(QString::fromStdString("Display Net " + label));
}

void Y1ExtItems::Calc_ProfAT(int col) {
  section_.show_worked_out(grid(), col, extraordinary_items_grid_row);
  state().company.DataChanged = 1;
}

void Y1ExtItems::store_column(int col, int16_t period) {
  // The choice is the switch the P&L column's totals follow: it takes
  // effect before the first column is handed over.
  int16_t& shown_before = state().engine.Switches.Disp_Before;
  const bool before = optBefore_->isChecked();
  // Compared as truth values, so a stored -1 with Before chosen is no move. The flag must outlast
  // this call: going from 1 to After, the first column sets the switch to 0, and the second finds
  // no difference yet still needs working out.
  if ((shown_before != 0) != before) choice_moved_ = true;
  shown_before = before ? 1 : 0;
  section_.store(state(), col, period);
  if (choice_moved_) company_document(state()).work_out_column(period);
}

// Repeats what store_column() wrote, and sets the switch even if no column was stored.
void Y1ExtItems::finish_close() { state().engine.Switches.Disp_Before = optBefore_->isChecked() ? 1 : 0; }

}  // namespace qv
