/*
 * Works out one period's equity totals by running the balance sheet's own rule over lines passed
 * in by the caller, with liabilities and assets read from the balance sheet table. Results are
 * gathered as cells and handed to the company document in one call. One entry point writes only
 * the totals, the other also the lines and their balance sheet copies.
 */
#include "equity_totals.h"

#include <algorithm>
#include <iterator>

#include "company_document.h"
#include "int16.h"
#include "number_format.h"
#include "us_changes_in_equity.h"
#include "us_equity_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

// The column's line of a statement item (0 for an item it has none of).
int32_t line_of_item(const EquityLines& lines, int16_t item) {
  for (const EquityLineRow& r : kEquityLineRows)
    if (r.row == item) return lines.*r.line;
  return 0;
}

// Whether the statement's screen types the item's line (its schedules keep
// the others).
bool typed_on_screen(int16_t item) {
  const int at = line_of(us::ce::kEquityStatement, item);
  // The sign test has to come first: an item outside the section has no place to index.
  return at >= 0 && us::ce::kEquityStatement[static_cast<size_t>(at)].kind != LineKind::Kept;
}

// The period's equity totals as cells.
void add_totals(StatementCells& cells, int16_t n, const EquityTotals& t) {
  namespace bs = us::bs;
  for (const auto& [item, v] :
       {std::pair{bs::Total_SE, t.Total}, std::pair{bs::TSE, t.TSE}, std::pair{bs::TLSE, t.TLSE},
        std::pair{bs::Diff, t.Diff}})
    cells.push_back({Statement::BalanceSheet, item, n, Cell(v)});
}

EquityTotals totals_of(AppState& state, int16_t n, const EquityLines& lines) {
  const Table& bs = state.engine.BSArr;
  return Equity_Totals(lines, cell_to_int32(bs(us::bs::TL, n)), cell_to_int32(bs(us::bs::TA, n)));
}

}  // namespace

int32_t Balance_At_End_Of_Year(int32_t BalBegOfYr, int32_t AdjReOrg) {
  // Every item but BalBegYr is answered with the adjustment, and the rule's first result is taken
  // as the closing balance: 1000 less 200 gives 800.
  const auto amount = [&](int16_t item) { return item == us::ce::BalBegYr ? BalBegOfYr : AdjReOrg; };
  return US_Paid_In_Capital_Totals(amount).front().amount;
}

EquityTotals Equity_Totals(const EquityLines& l, int32_t liabilities, int32_t assets) {
  // The balance sheet's rule over the lines given, each read as the
  // statement's line the balance sheet mirrors.
  namespace bs = us::bs;
  EquityTotals t;
  // With 900 before deductions, deductions of 100, liabilities of 1200 and assets of 2100, TSE is
  // 800, TLSE 2000 and Diff 100.
  for (const ItemAmount& w : US_Equity_Totals_From_Statement(
           [&l](int16_t item) { return line_of_item(l, item); },
           [&](int16_t item) { return item == bs::TL ? liabilities : item == bs::TA ? assets : 0; })) {
    if (w.item == bs::Total_SE) t.Total = w.amount;
    if (w.item == bs::TSE) t.TSE = w.amount;
    if (w.item == bs::TLSE) t.TLSE = w.amount;
    if (w.item == bs::Diff) t.Diff = w.amount;
  }
  return t;
}

void Calc_TLSE_Details(AppState& state, int16_t n, const EquityLines& lines) {
  StatementCells cells;
  add_totals(cells, n, totals_of(state, n, lines));
  company_document(state).put_cells(cells);
}

void Save_Equity_Lines(AppState& state, int16_t p, const EquityLines& l) {
  // Worked out before any cell is gathered, so an error raised here leaves the tables untouched.
  // BalEndOfYr is used as given, not derived here from the opening balance.
  const EquityTotals t = totals_of(state, p, l);
  StatementCells cells;
  for (const EquityLineRow& r : kEquityLineRows)
    if (typed_on_screen(static_cast<int16_t>(r.row)))
      cells.push_back({Statement::ChangesInEquity, static_cast<int16_t>(r.row), p,
                       Cell(static_cast<double>(l.*r.line))});
  // The test uses the statement's row, because the section knows nothing of balance sheet rows.
  for (const us::ce::MirroredRow& mirror : us::ce::kBalanceSheetMirror)
    if (typed_on_screen(mirror.ce_row))
      cells.push_back({Statement::BalanceSheet, mirror.bs_row, p,
                       Cell(static_cast<double>(line_of_item(l, mirror.ce_row)))});
  add_totals(cells, p, t);
  company_document(state).put_cells(cells);
}

}  // namespace qv
