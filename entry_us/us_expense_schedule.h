#pragma once
// The common part of the schedules behind the US expense groups: a
// year-column dialog over the expenses summary whose rows name their
// StatPLArr rows (GridRow::us_row). Its lines are a section of the US P&L
// (us_pl_sections.h) shown through a StatementSectionModel over the
// company's document: the period heading and months as stored, every amount
// as the model pictures it (a stored total as it stands). While the analyst
// types, the column's totals show what the section's rule makes of the
// typed figures (on an accepted arrow, Enter and Close). Storing a column
// hands the document only the figures typed into it; the document stores
// them and works out the section's totals (the summary follows it). Nothing
// nobody typed is written. The close sequence (when it stores, which flags
// it sets) is the screen's own.
//
// A schedule with a depreciation line may carry the box of the statutory
// depreciation trio (DepExp_COGS, DepExp_OC, ProvDep) beside it, showing one
// of the three switches, with "..." to its left explaining what the line
// holds. A press of the box (mouse or keyboard) does not toggle it: the
// analyst is asked, and the box then shows the switch (cleared after a
// confirmed off, ticked after a successful on, unchanged otherwise). The box
// is disabled while the adjustments are locked or the first asset record
// is rolled over.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "expense_parent.h"
#include "section_binding.h"
#include "year_column_dialog.h"

class QCheckBox;
class QToolButton;

namespace qv {

class AllocationOptions;
class DecidingCheckBox;
class DocumentEdit;

struct ExpenseScheduleLinks {
  // Shows an explanation in the information box. Default: frmInfo.
  std::function<void(const std::string& text)> show_info{};
  // Shows the capitalisation dialog (frmCapital) modally on item ItemType
  // (1 research and development, 2 other projects and capital, 3 further
  // expenditure) with that text in its item list; the dialog calls
  // `enable_schedule_box` with a box index when its method "None" frees the
  // item's write-off switch. Default: frmCapital.
  std::function<void(int16_t ItemType, const std::string& ItemList,
                     std::function<void(int16_t box)> enable_schedule_box)>
      open_capital{};
};

class USExpenseSchedule : public YearColumnDialog {
  Q_OBJECT

 public:
  // `section`: the lines the rows show (each row's us_row names its item).
  // `window_edit`: the edit of the statement window the schedule stands
  // over (ExpenseParent::window_edit), which the figures typed go to and
  // whose lines of the section the close commits; none: an edit of its own.
  USExpenseSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence, SectionLines section,
                    QWidget* over, ExpenseScheduleLinks links = {}, DocumentEdit* window_edit = nullptr);

  // The grid row of the total (the last worked-out line).
  int total_row() const { return total_row_; }
  // Shows the worked-out lines of column col (from 0) as the section's rule
  // makes them of the cells; 6 beyond 32 bits, the cells as they were.
  void Calc_Total(int col);
  // Hands the document the figures typed into column col (from 0), then has
  // it work out the section's lines of `period`.
  void Save_Lines(int col, int16_t period);
  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

  // The trio's box and its "..." (nullptr on a schedule without them).
  QCheckBox* chkDepExp() const;
  QToolButton* depreciation_info() const { return info_; }
  // The box pressed: asks (with Help on the topic given), then switches.
  void chkDepExp_Press();
  // "...": the explanation of the depreciation line.
  void depreciation_info_Click();

 protected:
  // Before Load: the captions `caption_width` twips wide, then on the row
  // whose top is `top` twips "..." (named `info_name`), the box showing
  // `trio_switch`, and the first column. The questions get a Help button on
  // question_help_topic unless it is 0.
  void add_depreciation_box(int caption_width, int top, int16_t& trio_switch, const char* info_name,
                            int question_help_topic);
  // After Load: the box shows its switch, enabled unless locked or rolled over.
  void Display_Depreciation_Box();

  // Puts a control (a frame of options) between the grid and Close.
  void add_below_grid(QWidget* control);
  // Before Load: the frame "Frame1" with `title`, allocating the schedule's
  // cost to variable (0) or fixed expenses (1) by its options "Option1",
  // between the grid and Close.
  AllocationOptions* add_expense_allocation(const QString& title);
  // After Load: `frame` shows `allocation`; the allocation belongs to the
  // locked set.
  void show_allocation(AllocationOptions& frame, int16_t allocation);
  // Places a small control of the grid (a switch box, a "..." button) on the
  // line of `row`, `left` twips from the grid's left edge, `width` twips wide.
  void place_on_row(QWidget* control, int row, int left, int width);

  const ExpenseScheduleLinks& links() const { return links_; }

  // Rows first_row.. show the analyst's line names, StatPL_Labels from
  // first_entry on, without the blanks around them.
  void Display_User_Labels(int first_row, int first_entry, int count);

  void display() override;
  void recompute_column(int col) override { Calc_Total(col); }
  void store_column(int col, int16_t period) override { Save_Lines(col, period); }

 private:
  // The grid row that shows an item (-1 for none).
  int row_of_item(int16_t item) const;

  SectionLines lines_;
  ShownSection section_;
  ExpenseScheduleLinks links_;
  DocumentEdit* window_edit_;
  int total_row_ = -1;
  DecidingCheckBox* box_ = nullptr;
  QToolButton* info_ = nullptr;
  int16_t* trio_switch_ = nullptr;
  int question_help_topic_ = 0;
};

}  // namespace qv
