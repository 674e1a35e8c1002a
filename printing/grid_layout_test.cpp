#include "grid_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace qv {
namespace {

class GridLayout : public ::testing::Test {
 protected:
  // A report grid as the report screens set it up: the items plus the
  // heading row, the periods plus the label column.
  void set_up(int16_t periods, int items, int width, int height) {
    company_.NumYrs = periods;
    grid_.setRowCount(items + 1);
    grid_.setColumnCount(periods + 1);
    grid_.resize(width, height);
    grid_.setRowHeight(0, 40);
  }

  CompanyState company_;
  QTableWidget grid_;
};

TEST_F(GridLayout, BothScrollBarsOnlyBeyondSixPeriods) {
  set_up(8, 30, 900, 600);
  Set_Grid_Layout(company_, grid_, 30);
  EXPECT_EQ(grid_.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(grid_.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

  set_up(6, 30, 900, 600);
  Set_Grid_Layout(company_, grid_, 30);
  EXPECT_EQ(grid_.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(grid_.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Item rows are as tall as their text needs, whatever the grid's height:
// a taller window shows more rows, not taller ones.
TEST_F(GridLayout, RowsAsTallAsTheirFontAndSixPeriodColumnsShowAtOnce) {
  for (const int height : {400, 624, 1000}) {
    set_up(8, 30, 905, height);
    Set_Grid_Layout(company_, grid_, 30);
    QFont bold = grid_.font();
    bold.setBold(true);
    const int text = std::max(QFontMetrics(grid_.font()).height(), QFontMetrics(bold).height());
    for (int r = 1; r <= 30; ++r) {
      EXPECT_GE(grid_.rowHeight(r), text) << r;
      EXPECT_LE(grid_.rowHeight(r), text + 8) << r;
    }
  }
  EXPECT_EQ(grid_.rowHeight(0), 40);
  // 905 / 3 = 301.67; the periods share what is left less the scroll bar.
  EXPECT_EQ(grid_.columnWidth(0), 302);
  const int bar = grid_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid_);
  const int period = static_cast<int>(std::lround((905 - 302 - 3 - bar) / 6.0));
  for (int c = 1; c <= 8; ++c) EXPECT_NEAR(grid_.columnWidth(c), period, 1) << c;
}

// The value report has a row more than its items: only the items are sized.
TEST_F(GridLayout, RowsBeyondTheItemCountKeepTheirHeight) {
  set_up(3, 10, 600, 400);
  grid_.setRowCount(12);
  grid_.setRowHeight(11, 55);
  Set_Grid_Layout(company_, grid_, 10);
  EXPECT_EQ(grid_.rowHeight(10), Report_Row_Height(grid_));
  EXPECT_EQ(grid_.rowHeight(11), 55);
}

}  // namespace
}  // namespace qv
