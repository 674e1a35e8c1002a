/*
 * Checks the years and months typed into two rows of a year-column grid and stores them through
 * the company's document. Arrow keys, leaving a cell and refuse_if_bad_cell all lead to confirm,
 * which validates the text, writes what is accepted and redraws the headings. A cell is
 * unconfirmed while its text differs from the table, which is how edits not yet settled are found.
 * The document's headings_changed signal redraws the shown columns as well.
 */
#include "period_heading_cells.h"

#include <cmath>
#include <optional>
#include <vector>

#include <QKeyEvent>
#include <QLineEdit>

#include "company_document.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "period_pages.h"
#include "quarvel_gen_func.h"
#include "refusal.h"
#include "statement_item.h"

namespace qv {
namespace {

constexpr const char* kYearRule = "The year is a number from 1900 to 9999.";
constexpr const char* kMonthRule = "The months of a period are a number from 1 to 12.";

// A whole number of the text when it fits 16 bits.
std::optional<int16_t> whole16(const std::string& text) {
  const std::optional<double> v = parse_numeric_text(text);
  // The finite test is needed because a NaN would pass both range comparisons below and reach the
  // cast.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  // Rounded before the range test: 32767.4 becomes 32767 and fits, while 32767.5 goes to the even
  // 32768 and is refused.
  const double r = round_half_even(*v);
  if (r < INT16_MIN || r > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(r);
}

}  // namespace

PeriodHeadingCells::PeriodHeadingCells(AppState& state, MainWindowView& view, YearColumnGrid& grid, int year_row,
                                       int month_row)
    : state_(state), view_(view), grid_(grid), year_row_(year_row), month_row_(month_row) {
  // A heading written anywhere shows in its column at once.
  followed_ = QObject::connect(&company_document(state_), &CompanyDocument::headings_changed, &grid_,
                               [this](const QList<int>& periods) { show_headings(periods); });
}

// The connection is tied to the grid but its handler uses this object, so it must be cut here in
// case the grid lives longer.
PeriodHeadingCells::~PeriodHeadingCells() { QObject::disconnect(followed_); }

// Compares texts, not numbers, so an equal number written another way still counts as unconfirmed.
bool PeriodHeadingCells::unconfirmed(int row, int col) const {
  const int plrow = row == year_row_ ? pl::Heading : pl::Months;
  return grid_.text(row, col).toStdString() != cell_text(state_.engine.StatPLArr(plrow, grid_.period(col)));
}

bool PeriodHeadingCells::confirm(int row, int col) { return row == year_row_ ? confirm_year(col) : confirm_month(col); }

bool PeriodHeadingCells::confirm_year(int col) {
  const std::string text = grid_.text(year_row_, col).toStdString();
  // Only this part of the heading is validated, though the whole text is what gets stored.
  const std::string part = Get_Heading_Part(Cell(text), 2);
  if (!is_true(QuarvelGenFunc().IsValidYear(part, state_.company.HelpFileName))) return false;
  // Only the first period's heading is taken from its cell. In other columns the redraw below
  // replaces the typed text with the document's heading.
  if (col == 0 && state_.company.FirstDispPeriod == 1) company_document(state_).set_heading(1, text);
  Set_Period_Headings(state_, view_);
  Display_Year_Headings();
  return true;
}

bool PeriodHeadingCells::confirm_month(int col) {
  const std::string text = grid_.text(month_row_, col).toStdString();
  if (!is_true(QuarvelGenFunc().IsValidMonth(text, state_.company.HelpFileName))) return false;
  // Stores the months of all shown columns, not just the confirmed one.
  Update_Month_Details();
  Set_Period_Headings(state_, view_);
  Display_Year_Headings();
  return true;
}

// True means the key has been dealt with; false leaves it to the cell.
bool PeriodHeadingCells::own_key(int row, int col, QKeyEvent& event) {
  CompanyState& c = state_.company;
  int16_t code = key_code_of(event);
  if (row == month_row_ && col == 0 && c.FirstDispPeriod == 1) {
    grid_.GoToNextCntrl(code);  // the first period's months are not typed
    return true;
  }
  // Set before the key is judged, so even a refused key marks the data as changed.
  c.DataChanged = 1;
  QLineEdit* box = grid_.cell(row, col);
  if (is_true(isArrowKey(code))) {
    if (!confirm(row, col)) {
      Refuse_Entry(box, (row == year_row_ ? kYearRule : kMonthRule));
      return false;  // the arrow moves the caret inside the cell
    }
    Clear_Refusal(box);
    grid_.GoToNextCntrl(code);
    return true;
  }
  // Digits only: any other character, Backspace included, is refused.
  if (event.key() == Qt::Key_Backspace) {
    Refuse_Entry(box, kDigitsRule);
    return true;
  }
  const QString t = event.text();
  // Only a single printable character is judged: "a" is refused, "7" goes on to the cell, and
  // control characters or keys without text pass.
  if (t.size() == 1 && t[0].isPrint() && !is_true(isDigit(static_cast<int16_t>(t[0].unicode())))) {
    Refuse_Entry(box, kDigitsRule);
    return true;
  }
  return false;
}

bool PeriodHeadingCells::own_leave(int row, int col) {
  const bool first_month = row == month_row_ && col == 0;
  if (is_blank_entry(grid_.text(row, col).toStdString()) && !first_month) grid_.set_text(row, col, "0");
  // Text equal to the stored value is accepted without being validated again.
  if (!unconfirmed(row, col)) return true;
  const bool ok = confirm(row, col);
  if (ok)
    Clear_Refusal(grid_.cell(row, col));
  else
    Refuse_Entry(grid_.cell(row, col), (row == year_row_ ? kYearRule : kMonthRule));
  return ok;
}

bool PeriodHeadingCells::refuse_if_bad_cell() {
  // The grid's own check comes first; headings and months are confirmed only if it finds nothing
  // to refuse.
  if (grid_.refuse_if_bad_cell()) return true;
  for (int i = 0; i < grid_.n(); ++i) {
    for (int row : {year_row_, month_row_}) {
      if (grid_.is_locked(row, i) || !unconfirmed(row, i)) continue;
      // Goes column by column, year before month, and stops at the first refusal. Cells confirmed
      // before it stay stored.
      if (!confirm(row, i)) {
        Refuse_Entry(grid_.cell(row, i), (row == year_row_ ? kYearRule : kMonthRule));
        grid_.cell(row, i)->setFocus(Qt::OtherFocusReason);
        return true;
      }
    }
  }
  return false;
}

void PeriodHeadingCells::Display_Year_Headings() {
  for (int i = 0; i < grid_.n(); ++i) show_heading(i);
}

void PeriodHeadingCells::show_heading(int col) {
  grid_.set_text(year_row_, col, QString::fromStdString(company_document(state_).heading(grid_.period(col))));
}

void PeriodHeadingCells::show_headings(const QList<int>& periods) {
  for (int i = 0; i < grid_.n(); ++i)
    if (periods.contains(grid_.period(i))) show_heading(i);
}

void PeriodHeadingCells::Update_Month_Details() {
  const Table& pl = state_.engine.StatPLArr;
  std::vector<PeriodMonths> months;
  for (int i = 0; i < grid_.n(); ++i) {
    const int16_t p = grid_.period(i);
    const auto n = whole16(grid_.text(month_row_, i).toStdString());
    // Text that is no 16-bit number falls back to the stored months, then to 0: with 12 stored, an
    // unreadable cell sends 12.
    months.push_back({p, n ? *n : whole16(cell_text(pl(pl::Months, p))).value_or(0)});
  }
  company_document(state_).set_period_months(months, reruns_);
}

void Set_Last_Period_Details(AppState& state) {
  CompanyState& c = state.company;
  const Table& pl = state.engine.StatPLArr;
  // With no periods there is no last column to read.
  if (c.NumYrs < 1) return;
  // A heading whose year cannot be read leaves the previous value in place, and the months below
  // behave the same way.
  c.LastPeriodYear = whole16(Get_Heading_Part(pl(pl::Heading, c.NumYrs), 2)).value_or(c.LastPeriodYear);
  c.LastPeriodMonths = whole16(cell_text(pl(pl::Months, c.NumYrs))).value_or(c.LastPeriodMonths);
}

}  // namespace qv
