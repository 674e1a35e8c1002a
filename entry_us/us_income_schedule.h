#pragma once
// The common part of the income-side schedules of the US statutory P&L
// (sales, net interest, other income, extraordinary income, discontinued
// operations) and of the net investment gains schedule: a year-column
// dialog whose rows name their rows of one statement table
// (GridRow::us_row; the period heading and months always from StatPLArr).
// Each schedule shows its section of the company's document in its grid
// (show_section: the heading and months as stored, every amount
// "###,###,##0", a stored total as it stands, not recomputed) and stores a
// column through it.
//
// A schedule of the P&L screen types into the screen's edit
// (StatPLUSParent::window_edit) and puts no text into the screen: the
// screen's cells follow the edit and the document. Its close commits the
// schedule's lines of the edit; the screen's own figures stay held there.
//
// A schedule shown beside the P&L screen (modeless) keeps the main window
// disabled from its load until it closes or goes in any other way, an error
// while it loads included; it stays usable itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "statpl_us_parent.h"
#include "year_column_dialog.h"

class QCheckBox;
class QLabel;

namespace qv {

class DocumentEdit;
class ShownSection;
class Table;

// Disables the window of `over` while it lives (nothing when there is none).
class MainWindowDisabled {
 public:
  explicit MainWindowDisabled(QWidget* over);
  ~MainWindowDisabled() { release(); }
  MainWindowDisabled(const MainWindowDisabled&) = delete;
  MainWindowDisabled& operator=(const MainWindowDisabled&) = delete;
  void release();

 private:
  QPointer<QWidget> window_;
};

class USIncomeSchedule : public YearColumnDialog {
  Q_OBJECT

 public:
  enum class Showing { Waited, Beside };

  USIncomeSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence, const Table& table,
                   QWidget* over, Showing showing, StatPLUSParent* statpl = nullptr);

  // chkBox(index) of the schedule's switch boxes.
  QCheckBox* chkBox(int index) const;

 protected:
  // A switch box chkBox(index) beside the first column's cell of `row`,
  // named "chkBox_<index>" unless given a name.
  QCheckBox* add_box(int index, int16_t& switch_value, int row, const std::string& name = {});
  // A heading label without a cell, at `top` twips.
  QLabel* add_heading(const char* name, const QString& text, int top);

  // A schedule that hands its figures to the company's document shows
  // `section` in its grid, each row the item its us_row names, with the
  // heading and months as StatPLArr holds them; the figures typed go to the
  // P&L screen's edit when the schedule was opened from it.
  void show_section(ShownSection& section);

  const Table& table() const { return table_; }

 private:
  // The heading and months rows of every shown column from StatPLArr.
  void show_headings();

  const Table& table_;
  DocumentEdit* window_edit_;  // the P&L screen's, when opened from it
  MainWindowDisabled main_window_;
  std::vector<QCheckBox*> boxes_;
};

// Shows a schedule made to stand beside the P&L screen; it goes when closed.
void Show_Beside(USIncomeSchedule* schedule);

}  // namespace qv
