/*
 * Resolves a grid row to its balance-sheet row for the schedules, reading the company's country at
 * each call instead of keeping it from construction, so "UK" as well as "US" leads to us_row.
 */
#include "balance_sheet_schedule.h"

#include "country_code.h"

namespace qv {

int Balance_Sheet_Row(const GridRow& row, const std::string& country) {
  return is_aus_exact(country) ? row.aus_row : row.us_row;
}

BalanceSheetSchedule::BalanceSheetSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence,
                                           QWidget* parent)
    : YearColumnDialog(state, std::move(rows), sequence, parent) {}

bool BalanceSheetSchedule::aus() { return is_aus_exact(state().company.CurrCountry); }

int BalanceSheetSchedule::bs_row(int row) { return Balance_Sheet_Row(grid().row(row), state().company.CurrCountry); }

}  // namespace qv
