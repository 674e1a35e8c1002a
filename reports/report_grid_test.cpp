#include "report_grid.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableView>

#include "grid_layout.h"
#include "report_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::error_of;

class ReportGridTest : public testing::ReportTest {
 protected:
  // A grid of `items` rows below the heading and `periods` period columns,
  // laid out as the report screens lay it out, shown.
  void lay_out(int items, int16_t periods) {
    company_.NumYrs = periods;
    grid_.resize(905, 624);
    grid_.set_rows(items + 1);
    grid_.set_cols(periods + 1);
    Set_Grid_Layout(company_, grid_, static_cast<int16_t>(items));
    grid_.show();
    QApplication::processEvents();
  }
  QTableView* pane(const char* name) { return grid_.findChild<QTableView*>(name); }

  CompanyState company_;
  ReportGrid grid_;
};

TEST_F(ReportGridTest, CellsByRowAndColumnWithSubscriptErrorsOutside) {
  grid_.set_rows(5);
  grid_.set_cols(4);
  EXPECT_EQ(grid_.text(4, 3), "");
  EXPECT_FALSE(grid_.bold(4, 3));
  grid_.set_text(4, 3, "1,250");
  grid_.set_bold(2, 0, true);
  EXPECT_EQ(grid_.text(4, 3), "1,250");
  EXPECT_TRUE(grid_.bold(2, 0));
  EXPECT_FALSE(grid_.bold(2, 1));

  // Alignment by column: the heading row apart from the rows below it.
  grid_.set_heading_alignment(2, Qt::AlignCenter);
  grid_.set_col_alignment(2, Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid_.alignment(0, 2), Qt::AlignCenter);
  EXPECT_EQ(grid_.alignment(3, 2), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid_.alignment(3, 1), Qt::AlignLeft | Qt::AlignVCenter);

  for (auto [row, col] : {std::pair{5, 0}, std::pair{0, 4}, std::pair{-1, 0}, std::pair{0, -1}}) {
    EXPECT_EQ(error_of([&] { grid_.text(row, col); }), kSubscript) << row << "," << col;
    EXPECT_EQ(error_of([&] { grid_.set_text(row, col, "x"); }), kSubscript) << row << "," << col;
    EXPECT_EQ(error_of([&] { grid_.set_bold(row, col, true); }), kSubscript) << row << "," << col;
  }

  grid_.clear_cells();
  EXPECT_EQ(grid_.text(4, 3), "");
  EXPECT_FALSE(grid_.bold(2, 0));
  EXPECT_EQ(grid_.rows(), 5);
  EXPECT_EQ(grid_.cols(), 4);
}

// A refill with redrawing off changes the cells in place and reaches the
// views once, when redrawing is back on; rewriting what a cell shows changes
// nothing, and the rows and columns kept keep their sizes.
TEST_F(ReportGridTest, RefillInPlaceIsAnnouncedOnceWhenRedrawingReturns) {
  lay_out(40, 3);
  int announced = 0;
  QObject::connect(grid_.model(), &QAbstractItemModel::dataChanged, &grid_, [&] { ++announced; });
  int resets = 0;
  QObject::connect(grid_.model(), &QAbstractItemModel::modelReset, &grid_, [&] { ++resets; });
  auto fill = [&](const std::string& value) {
    RedrawOff redraw(grid_);
    grid_.clear_cells();
    for (int r = 1; r <= 40; ++r)
      for (int c = 1; c <= 3; ++c) grid_.set_text(r, c, value);
    grid_.set_bold(5, 0, true);
  };
  fill("1,000");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(grid_.text(40, 3), "1,000");
  EXPECT_TRUE(grid_.bold(5, 0));
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(40, 3)).toString(), "1,000");
  EXPECT_TRUE(grid_.model()->data(grid_.model()->index(5, 0), Qt::FontRole).value<QFont>().bold());

  announced = 0;
  grid_.set_text(3, 2, "1,000");  // as it is
  grid_.set_bold(5, 0, true);
  EXPECT_EQ(announced, 0);
  grid_.set_text(3, 2, "2,000");  // redrawing on: the one cell
  EXPECT_EQ(announced, 1);

  const int width = grid_.columnWidth(2);
  const int height = grid_.rowHeight(7);
  grid_.set_rows(30);
  grid_.set_cols(5);
  EXPECT_EQ(grid_.columnWidth(2), width);
  EXPECT_EQ(grid_.rowHeight(7), height);
  EXPECT_EQ(grid_.text(7, 2), "1,000");
  EXPECT_EQ(grid_.text(7, 4), "");
  EXPECT_EQ(resets, 0);
}

// With more columns than fit, the grid scrolls until the last column is the
// first beside the captions; when all fit it does not scroll.
TEST_F(ReportGridTest, LeftColumnIsTheFirstPeriodInView) {
  lay_out(40, 10);
  EXPECT_EQ(grid_.left_col(), 1);
  for (int col : {7, 10, 2, 1}) {
    grid_.set_left_col(col);
    EXPECT_EQ(grid_.left_col(), col);
  }
  EXPECT_EQ(error_of([&] { grid_.set_left_col(11); }), kSubscript);

  lay_out(40, 3);
  grid_.set_left_col(3);
  EXPECT_EQ(grid_.left_col(), 1);

  // Without scrolling to the last column (the valuation screen's grid), the
  // columns scroll only until the last one is in view.
  lay_out(40, 10);
  grid_.set_scrolls_to_last_col(false);
  QScrollBar* across = grid_.horizontalScrollBar();
  across->setValue(across->maximum());
  QApplication::processEvents();
  EXPECT_GT(grid_.left_col(), 1);
  EXPECT_LT(grid_.left_col(), 10);
  EXPECT_EQ(grid_.columnAt(grid_.viewport()->width() - 1), 10);
}

// The heading row follows the grid sideways and the caption column up and
// down; the corner cell stays put.
TEST_F(ReportGridTest, HeadingRowAndCaptionColumnStayInView) {
  lay_out(60, 10);
  for (int r = 0; r <= 60; ++r) grid_.set_text(r, 0, "caption " + std::to_string(r));
  for (int c = 0; c <= 10; ++c) grid_.set_text(0, c, "heading " + std::to_string(c));
  grid_.set_left_col(7);
  grid_.verticalScrollBar()->setValue(grid_.verticalScrollBar()->maximum());
  QApplication::processEvents();

  const int w0 = grid_.columnWidth(0);
  const int h0 = grid_.rowHeight(0);
  QTableView* headings = pane("HeadingRow");
  QTableView* captions = pane("CaptionColumn");
  QTableView* corner = pane("CornerCell");
  ASSERT_TRUE(headings && captions && corner);
  EXPECT_TRUE(headings->isVisible());
  EXPECT_EQ(headings->indexAt(QPoint(w0 + 2, 2)), grid_.model()->index(0, 7));
  const QModelIndex first_row = grid_.indexAt(QPoint(w0 + 2, h0 + 2));
  EXPECT_GT(first_row.row(), 20);
  EXPECT_EQ(captions->indexAt(QPoint(2, h0 + 2)), grid_.model()->index(first_row.row(), 0));
  EXPECT_EQ(corner->indexAt(QPoint(2, 2)), grid_.model()->index(0, 0));
  EXPECT_EQ(corner->geometry().size(), QSize(w0, h0));
}

}  // namespace
}  // namespace qv
