/*
 * Drives a year-column dialog over one group of US profit and loss lines, with optional extras
 * that a particular schedule adds. Amounts pass between grid and statement through one section
 * model: display() shows them, Calc_Total refreshes the worked-out lines of a column and
 * Save_Lines stores it. The allocation frame and the depreciation box exist only once their add_
 * methods have run. The depreciation methods share the box, the switch and the help topic set up
 * there.
 */
#include "us_expense_schedule.h"

#include <string>

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "adjustment_commands.h"
#include "allocation_options.h"
#include "depreciation_box.h"
#include "info_dialog.h"
#include "number_format.h"
#include "pl_info_texts.h"
#include "section_rules.h"
#include "statement_section_model.h"
#include "text_case.h"
#include "us_rows.h"

namespace qv {

USExpenseSchedule::USExpenseSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence,
                                     SectionLines section, QWidget* over, ExpenseScheduleLinks links,
                                     DocumentEdit* window_edit)
    : YearColumnDialog(state, std::move(rows), sequence, over),
      lines_(section),
      section_(Statement::ProfitLoss, section, us::pl::kItems),
      links_(std::move(links)),
      window_edit_(window_edit) {
  // With more than one computed row, the last one is kept as the total row.
  for (int r = 0; r < grid().k(); ++r)
    if (grid().row(r).kind == CellKind::Computed) total_row_ = r;
}

void USExpenseSchedule::Display_User_Labels(int first_row, int first_entry, int count) {
  const TextTable& labels = state().engine.StatPL_Labels;
  // A row without a label is skipped but still uses up its entry, so the rows after it keep their
  // own captions.
  for (int i = 0; i < count; ++i)
    if (QLabel* label = grid().label(first_row + i))
      label->setText(QString::fromStdString(std::string(trim_blanks(labels(first_entry + i)))));
}

// Headings are passed over because their us_row is a table row too and could match an item. The
// result is -1 when no row of the grid shows the item.
int USExpenseSchedule::row_of_item(int16_t item) const {
  const YearColumnGrid& g = grid();
  for (int r = 0; r < g.k(); ++r)
    if (g.row(r).kind != CellKind::Heading && g.row(r).kind != CellKind::MonthsHeading && g.row(r).us_row == item)
      return r;
  return -1;
}

void USExpenseSchedule::display() {
  YearColumnGrid& g = grid();
  auto is_heading = [&g](int r) {
    return g.row(r).kind == CellKind::Heading || g.row(r).kind == CellKind::MonthsHeading;
  };
  if (window_edit_) section_.share(*window_edit_);
  // Heading rows are given to the model as item 0; the loop below fills them straight from the
  // table.
  section_.show(state(), g, [&g, is_heading](int r) { return is_heading(r) ? 0 : g.row(r).us_row; }, this);
  // The period heading and months as stored.
  const Table& pl = state().engine.StatPLArr;
  for (int c = 0; c < g.n(); ++c)
    for (int r = 0; r < g.k(); ++r)
      if (is_heading(r)) g.set_text(r, c, QString::fromStdString(cell_text(pl(g.row(r).us_row, g.period(c)))));
  g.Reset_Navigation_Bounds();
}

void USExpenseSchedule::Calc_Total(int col) {
  section_.show_worked_out(grid(), col,
                           [this](int16_t item) { return row_of_item(item); });
}

void USExpenseSchedule::Save_Lines(int col, int16_t period) { section_.store(state(), col, period); }

AllocationOptions* USExpenseSchedule::add_expense_allocation(const QString& title) {
  auto* frame = new AllocationOptions(title, "Option1", "Variable Expenses", "Fixed Expenses", this);
  frame->setObjectName("Frame1");
  add_below_grid(frame);
  grid().add_trailing_control(frame->option(0));
  grid().add_trailing_control(frame->option(1));
  return frame;
}

void USExpenseSchedule::show_allocation(AllocationOptions& frame, int16_t allocation) {
  frame.show_switch(allocation);
  frame.setEnabled(!is_true(Is_Adjustment_Locked(state().company)));
}

void USExpenseSchedule::add_below_grid(QWidget* control) {
  // Index 1 puts the control right after the first widget, so a second call pushes the earlier
  // control down. Without a vertical box layout nothing is inserted.
  if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) layout->insertWidget(1, control);
}

void USExpenseSchedule::place_on_row(QWidget* control, int row, int left, int width) {
  YearColumnGrid& g = grid();
  control->setGeometry(twips_to_pixels(g, left), twips_to_pixels(g, g.row_top(row) + 15), twips_to_pixels(g, width),
                       twips_to_pixels(g, 285));
}

QCheckBox* USExpenseSchedule::chkDepExp() const { return box_; }

// With a caption width of 2000 twips, "..." starts at 2075, the box at 2435 and the first column
// at 2750. The switch is kept by address and read again on later displays and presses, so it must
// outlive the dialog.
void USExpenseSchedule::add_depreciation_box(int caption_width, int top, int16_t& trio_switch, const char* info_name,
                                             int question_help_topic) {
  // Twips, left to right on the line: the caption, "...", the box, the first column.
  const int info_left = 45 + caption_width + 30;
  const int box_left = info_left + 360;
  grid().set_caption_width(caption_width);
  grid().set_first_column_left(box_left + 315);
  trio_switch_ = &trio_switch;
  question_help_topic_ = question_help_topic;
  info_ = new QToolButton(&grid());
  info_->setObjectName(info_name);
  info_->setText("...");
  info_->setGeometry(twips_to_pixels(grid(), info_left), twips_to_pixels(grid(), top + 15),
                     twips_to_pixels(grid(), 330), twips_to_pixels(grid(), 285));
  connect(info_, &QToolButton::clicked, this, [this] { depreciation_info_Click(); });
  box_ = new DecidingCheckBox(&grid());
  box_->decide = [this] { chkDepExp_Press(); };
  box_->setObjectName("chkDepExp");
  box_->setGeometry(twips_to_pixels(grid(), box_left), twips_to_pixels(grid(), top + 15),
                    twips_to_pixels(grid(), 270), twips_to_pixels(grid(), 285));
  grid().add_trailing_control(box_);
  grid().add_trailing_control(info_);
}

void USExpenseSchedule::Display_Depreciation_Box() {
  // Without a box trio_switch_ has not been set either, so this check must come before the switch
  // is read.
  if (!box_) return;
  const EngineState& e = state().engine;
  box_->setChecked(*trio_switch_ != 0);
  box_->setEnabled(!is_true(Is_Adjustment_Locked(state().company)) && e.Asset_Recs[1].RollOver == 0);
}

void USExpenseSchedule::chkDepExp_Press() {
  if (!box_) return;
  // The box follows the outcome, and Kept leaves it as it is. The switch is only read in this
  // method, to tell the command its present state.
  switch (Press_Depreciation_Box(state(), *trio_switch_ != 0, question_help_topic_)) {
    case DepreciationPress::SwitchedOff: box_->setChecked(false); break;
    case DepreciationPress::SwitchedOn: box_->setChecked(true); break;
    case DepreciationPress::Kept: break;
  }
}

void USExpenseSchedule::depreciation_info_Click() {
  const std::string text = Depreciation_Line_Info_Text();
  // A handler supplied in links_ takes the place of the dialog.
  if (links_.show_info)
    links_.show_info(text);
  else
    Show_Info(text, this);
}

}  // namespace qv
