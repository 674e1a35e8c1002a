#pragma once
// The year and months cells of the statutory P&L screens of both layouts:
// two rows of a year-column grid (handled by the grid's own_key and
// own_leave hooks) that take digits only and are checked whenever they are
// confirmed.
//
// A year is confirmed with an arrow key or by leaving its cell: checked by
// the library (IsValidYear, "Incorrect Year figure."), then, in column 1 of
// the first page only, stored as the first period's heading; every heading
// is rebuilt from it (Set_Period_Headings) and shown again, so a year typed
// in another column gives way to its heading. The year cells also follow
// the document's announcement of a heading written (headings_changed). Months are confirmed the same
// way (IsValidMonth, "Incorrect Month figure."), then the months of every
// shown column are stored with what depends on them (Apply_Period_Months)
// and the headings rebuilt. A refused year or month: the library's message,
// a beep, and the focus stays in the cell. A cell left unchanged is not
// checked again.
//
// The months cell of column 1 on the first page only moves the focus: its
// arrows neither check nor mark the screen edited.

#include <cstdint>

#include <QList>
#include <QMetaObject>

#include "app_state.h"
#include "main_window_view.h"
#include "period_months.h"
#include "year_column_grid.h"

class QKeyEvent;

namespace qv {

class PeriodHeadingCells {
 public:
  PeriodHeadingCells(AppState& state, MainWindowView& view, YearColumnGrid& grid, int year_row, int month_row);
  ~PeriodHeadingCells();
  PeriodHeadingCells(const PeriodHeadingCells&) = delete;
  PeriodHeadingCells& operator=(const PeriodHeadingCells&) = delete;

  // GridHooks::own_key and own_leave of the two rows.
  bool own_key(int row, int col, QKeyEvent& event);
  bool own_leave(int row, int col);

  // Before a commit or an unload: the grid's refused entry cell, else a year
  // or months cell whose changed text is refused (the message shown). Beeps,
  // focuses the cell and returns true when one is found.
  bool refuse_if_bad_cell();

  // The year cells of every shown column from StatPLArr pl::Heading.
  void Display_Year_Headings();
  // The months of every shown column stored with what depends on them; a
  // cell holding no 16-bit number keeps its period's stored months.
  void Update_Month_Details();
  // The schedules the month change runs again (tests spy on them).
  void set_reruns(ScheduleReruns reruns) { reruns_ = std::move(reruns); }

 private:
  bool confirm(int row, int col);
  bool confirm_year(int col);
  bool confirm_month(int col);
  // True when the cell's text differs from what the table holds.
  bool unconfirmed(int row, int col) const;
  // The year cell of a column, or of the shown columns of those periods,
  // from the document's heading.
  void show_heading(int col);
  void show_headings(const QList<int>& periods);

  AppState& state_;
  MainWindowView& view_;
  YearColumnGrid& grid_;
  int year_row_;
  int month_row_;
  ScheduleReruns reruns_;
  QMetaObject::Connection followed_;  // to the document's headings_changed
};

// LastPeriodYear := the year of period NumYrs's heading and LastPeriodMonths
// := its months, each kept as it was unless a 16-bit number.
void Set_Last_Period_Details(AppState& state);

}  // namespace qv
