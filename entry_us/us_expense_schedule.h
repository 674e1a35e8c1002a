#pragma once
// The common part of the schedules behind the US expense groups: a
// year-column dialog over the expenses summary whose rows name their
// StatPLArr rows (GridRow::us_row). It shows the period heading and months
// as stored and every amount "###,###,##0" (a stored total as it stands);
// its one computed row is the total of its entry rows, recomputed on an
// accepted arrow, Enter and Close; a column is stored as whole numbers
// (doubles in the table), and the total's text goes into the summary's
// group cell of the same column. The close sequence (when it stores, which
// flags it sets) is the screen's own.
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
#include "year_column_dialog.h"

class QCheckBox;
class QToolButton;

namespace qv {

class DecidingCheckBox;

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
  USExpenseSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence, ExpenseParent& parent,
                    ExpenseParent::Cell group, QWidget* over, ExpenseScheduleLinks links = {});

  // The grid row of the total.
  int total_row() const { return total_row_; }
  // Recomputes the total of column col (from 0); 6 beyond 32 bits, the
  // cells as they were.
  void Calc_Total(int col);
  // Stores column col (from 0) into StatPLArr of `period`, each row in its
  // store form (doubles or 32-bit integers).
  void Save_Lines(int col, int16_t period);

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
  void push_column(int col) override;

 private:
  ExpenseParent& parent_;
  ExpenseParent::Cell group_;
  ExpenseScheduleLinks links_;
  int total_row_ = -1;
  DecidingCheckBox* box_ = nullptr;
  QToolButton* info_ = nullptr;
  int16_t* trio_switch_ = nullptr;
  int question_help_topic_ = 0;
};

}  // namespace qv
