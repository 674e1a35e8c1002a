#include "balance_sheet_schedule.h"

#include "country_code.h"
#include "number_format.h"
#include "statement_item.h"

namespace qv {

int Balance_Sheet_Row(const GridRow& row, const std::string& country) {
  return is_aus_exact(country) ? row.aus_row : row.us_row;
}

BalanceSheetSchedule::BalanceSheetSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence,
                                           QWidget* parent)
    : YearColumnDialog(state, std::move(rows), sequence, parent) {}

bool BalanceSheetSchedule::aus() { return is_aus_exact(state().company.CurrCountry); }

int BalanceSheetSchedule::bs_row(int row) { return Balance_Sheet_Row(grid().row(row), state().company.CurrCountry); }

void BalanceSheetSchedule::Display_BS_Rows() {
  YearColumnGrid& g = grid();
  const EngineState& e = state().engine;
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    for (int r = 0; r < g.k(); ++r) {
      if (g.row(r).kind == CellKind::Heading) {
        g.set_text(r, c, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, p))));
        continue;
      }
      const int row = bs_row(r);
      if (row == 0) continue;
      const Cell& v = e.BSArr(row, p);
      g.set_amount(r, c, g.row(r).store == StoreForm::Int32 ? cell_to_int32(v) : cell_leading_number(v));
    }
  }
  g.Reset_Navigation_Bounds();
}

void BalanceSheetSchedule::Store_BS_Rows(int col, int16_t period) {
  YearColumnGrid& g = grid();
  Table& bs = state().engine.BSArr;
  for (int r = 0; r < g.k(); ++r) {
    const int row = bs_row(r);
    if (row == 0) continue;
    const int32_t amount = g.amount(r, col);
    switch (g.row(r).store) {
      case StoreForm::Int32: bs(row, period) = Cell(amount); break;
      case StoreForm::Double: bs(row, period) = Cell(static_cast<double>(amount)); break;
      default: break;
    }
  }
}

}  // namespace qv
