/*
 * Finds the periods whose cost or balance-sheet difference is not 0 and lists them in a two-column
 * grid. Both searches walk periods 1 to NumYrs and return the same kind of rows, which
 * Fill_Period_Grid writes below a header row. It ends with Size_Period_Grid, which can also be
 * called alone whenever the grid's size changes.
 */
#include "period_differences.h"

#include <QHeaderView>
#include <QTableWidget>

#include "aus_rows.h"
#include "company_document.h"
#include "country_code.h"
#include "number_format.h"
#include "statement_item.h"
#include "us_rows.h"

namespace qv {

namespace {

constexpr int kShownPeriods = 6;
constexpr int kScrollBarAllowance = 20;  // px, the space a vertical scroll bar takes

std::string heading_of(const AppState& state, int p) { return cell_text(state.engine.StatPLArr(pl::Heading, p)); }

QTableWidgetItem* centred(const QString& text, bool bold = false) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  // Enabled alone leaves out the selectable and editable flags, so the cell can only be read.
  item->setFlags(Qt::ItemIsEnabled);
  if (bold) {
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
  }
  return item;
}

}  // namespace

std::vector<PeriodDifference> Unreconciled_Periods(const AppState& state) {
  std::vector<PeriodDifference> found;
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    const int32_t d = Shown_Cost_Record(state, p).Difference;
    if (d != 0) found.push_back({p, heading_of(state, p), d});
  }
  return found;
}

std::vector<PeriodDifference> Unbalanced_Periods(const AppState& state) {
  // The difference stands in another row in each statement layout; a country that is not matched
  // as Australian is read by the US row.
  const int row = is_aus_exact(state.company.CurrCountry) ? aus::bs::Diff : us::bs::Diff;
  std::vector<PeriodDifference> found;
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    const int32_t d = cell_to_int32(state.engine.BSArr(row, p));
    if (d != 0) found.push_back({p, heading_of(state, p), d});
  }
  return found;
}

void Fill_Period_Grid(QTableWidget& grid, const std::vector<PeriodDifference>& periods, bool amount_right_aligned) {
  // Rows from an earlier filling stay as they are, so the grid does not tell that nothing was
  // found; the caller has to look at the list.
  if (periods.empty()) return;
  grid.clear();
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.setColumnCount(2);
  grid.setRowCount(static_cast<int>(periods.size()) + 1);
  grid.setItem(0, 0, centred("Year", true));
  grid.setItem(0, 1, centred("Different By", true));
  int r = 1;
  for (const PeriodDifference& d : periods) {
    grid.setItem(r, 0, centred(QString::fromStdString(d.heading)));
    QTableWidgetItem* amount = centred(QString::fromStdString(format_number(d.difference, kPicAmount)));
    // This replaces the whole alignment set by centred, so the vertical centring has to be named
    // again.
    if (amount_right_aligned) amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setItem(r, 1, amount);
    ++r;
  }
  Size_Period_Grid(grid);
}

void Size_Period_Grid(QTableWidget& grid) {
  // A grid that was never filled has no header row to measure from.
  if (grid.rowCount() < 1) return;
  const int height = grid.viewport()->height();
  const int width = grid.viewport()->width();
  // With a height of 200 and a header of 30, each row gets 170 / 6 = 28; a seventh period is
  // reached by scrolling.
  const int row_height = std::max(1, (height - grid.rowHeight(0)) / kShownPeriods);
  for (int r = 1; r < grid.rowCount(); ++r) grid.setRowHeight(r, row_height);
  const int col1 = width / 2;
  grid.setColumnWidth(1, col1);
  // Of a width of 301, column 1 takes 150 and column 0 takes 301 - 150 - 20 = 131, which leaves 20
  // for the scroll bar.
  grid.setColumnWidth(0, std::max(1, width - col1 - kScrollBarAllowance));
}

}  // namespace qv
