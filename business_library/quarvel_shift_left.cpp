/*
 * Shifts the stored rows of the statement tables one column left, in place. Each public member
 * picks its row lists by country code, apart from the cost of capital, which has one list, and
 * passes a lambda to shift. That calls the lambda once per column, and move_rows copies the listed
 * cells.
 */
#include "quarvel_shift_left.h"

#include "country_code.h"
#include "shift_left_rows.h"

namespace qv {
namespace {

using shift_left::RowList;
using shift_left::SectionRows;

// One step of the shift for one list: column i into column i - 1.
void move_rows(Table& table, int i, const RowList& rows) {
  for (int r : rows.rows()) table(r, i - 1) = table(r, i);
}

// The result refers into the section passed in, so that section must outlive its use.
const RowList& rows_for(const SectionRows& section, bool aus) { return aus ? section.aus : section.us; }

// The shift rule: steps i = 2 to NumYears in ascending order, so each column
// is overwritten only after its value has moved on.
template <typename Step>
void shift(int16_t NumYears, Step step) {
  // With NumYears = 3, column 2 goes to 1, then 3 to 2. Descending order would put old column 3
  // into both.
  for (int i = 2; i <= NumYears; ++i) step(i);
}

}  // namespace

void QuarvelShiftLeft::ShiftLeft_StatPL(Table& StatPLArr, int16_t NumYears, const std::string& CurrentCountry) {
  const bool aus = is_aus_exact(CurrentCountry);
  shift(NumYears, [&](int i) {
    move_rows(StatPLArr, i, rows_for(shift_left::pl_heading(), aus));
    for (const SectionRows& section : shift_left::pl_sections()) move_rows(StatPLArr, i, rows_for(section, aus));
    move_rows(StatPLArr, i, rows_for(shift_left::pl_totals(), aus));
    if (!aus) move_rows(StatPLArr, i, shift_left::pl_discontinued_operations().us);
  });
}

void QuarvelShiftLeft::ShiftLeft_StatBS(Table& BSArr, Table& ChangeEqtyArr, int16_t NumYears,
                                        const std::string& CurrentCountry) {
  // Two separate tests: "us" gets the US rows but not the US-only schedules, so us_schedules is
  // not simply !aus.
  const bool aus = is_aus_any_case(CurrentCountry);
  const bool us_schedules = is_us_exact(CurrentCountry);
  shift(NumYears, [&](int i) {
    for (const SectionRows& section : shift_left::bs_sections()) move_rows(BSArr, i, rows_for(section, aus));
    if (us_schedules) {
      move_rows(ChangeEqtyArr, i, shift_left::change_equity().us);
      move_rows(BSArr, i, shift_left::bs_post_retirement().us);
    }
  });
}

void QuarvelShiftLeft::ShiftLeft_ManAdj(Table& AdjArr, int16_t NumYears, const std::string& Country) {
  // Chosen once, as the country cannot change between columns.
  const RowList& rows = rows_for(shift_left::additional_adjustments(), is_aus_exact(Country));
  shift(NumYears, [&](int i) { move_rows(AdjArr, i, rows); });
}

void QuarvelShiftLeft::ShiftLeft_OpLeases(Table& AdjArr, int16_t NumYears, const std::string& Country) {
  const RowList& rows = rows_for(shift_left::operating_leases(), is_aus_exact(Country));
  shift(NumYears, [&](int i) { move_rows(AdjArr, i, rows); });
}

void QuarvelShiftLeft::ShiftLeft_WACC(Table& WACC_Arr, int16_t NumYears) {
  shift(NumYears, [&](int i) { move_rows(WACC_Arr, i, shift_left::cost_of_capital()); });
}

}  // namespace qv
