/*
 * Sizes the rows and columns of a report grid from its font and its current width. Set_Grid_Layout
 * computes the widths once per call, so it has to run again after the grid is resized.
 */
#include "grid_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QAbstractItemModel>
#include <QTableView>
#include <algorithm>

#include "number_format.h"

namespace qv {
namespace {

// Pixels a row keeps above and below its text.
constexpr int kRowPadding = 2;
constexpr int kPeriodsShown = 6;
// Room for the grid's own borders, in pixels.
constexpr int kRowMargin = 2;
constexpr int kColumnMargin = 3;

// Rounds half to even and turns a negative width, as in a very narrow grid, into 0.
int whole(double v) { return std::max(0, static_cast<int>(round_half_even(v))); }

}  // namespace

int Report_Row_Height(const QTableView& Grid) {
  // The taller of the grid's font and its bold (the bold captions).
  QFont bold = Grid.font();
  bold.setBold(true);
  const int text = std::max(QFontMetrics(Grid.font()).height(), QFontMetrics(bold).height());
  return text + 2 * kRowPadding + kRowMargin;
}

void Set_Grid_Layout(const CompanyState& company, QTableView& Grid, int16_t RowCount) {
  Grid.setHorizontalScrollBarPolicy(company.NumYrs > kPeriodsShown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  Grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  const int rows = Grid.model() ? Grid.model()->rowCount() : 0;
  const int cols = Grid.model() ? Grid.model()->columnCount() : 0;
  const int row_height = Report_Row_Height(Grid);
  // Row 0 keeps its heading height, and a RowCount beyond the model stops at its last row.
  for (int r = 1; r <= RowCount && r < rows; ++r) Grid.setRowHeight(r, row_height);

  const int label_width = whole(Grid.width() / 3.0);
  Grid.setColumnWidth(0, label_width);
  const int scroll_bar = Grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Grid);
  // At width 900 with a 17-pixel scroll bar the labels take 300 and each period (900 - 300 - 3 -
  // 17) / 6 = 96.67, so 97.
  const int period_width =
      whole(static_cast<double>(Grid.width() - label_width - kColumnMargin - scroll_bar) / kPeriodsShown);
  for (int c = 1; c <= company.NumYrs && c < cols; ++c) Grid.setColumnWidth(c, period_width);
}

}  // namespace qv
