#include "chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>

#include "qt_chart.h"
#include "recording_chart.h"
#include "recording_page_target.h"
#include "screenshot.h"

namespace qv {
namespace {

using testing::RecordingChart;
using testing::RecordingPageTarget;

// Two sets of three points, as a screen plots them.
void plot(Chart& g, int16_t type) {
  g.set_draw_action(kDrawClear);
  g.set_graph_type(type);
  g.set_num_sets(2);
  g.set_num_points(3);
  g.set_axis_max(30);
  g.set_axis_min(-5);
  g.set_title("Both");
  const Cell values[2][3] = {{Cell(10.0), Cell("20"), Cell("x")}, {Cell(int16_t{-5}), Cell(), Cell(30.0)}};
  for (int16_t p = 1; p <= 3; ++p) {
    for (int16_t s = 1; s <= 2; ++s) {
      g.set_current_point(p);
      g.set_current_set(s);
      g.set_value(values[s - 1][p - 1]);
    }
    g.set_label("P" + std::to_string(p));
  }
  g.set_current_set(1);
  g.set_legend("Value");
  g.set_current_set(2);
  g.set_legend("Statutory");
  g.set_draw_action(kDrawGraph);
}

TEST(PlotChart, KeepsWhatItWasGivenAndPlotsNonNumbersAsZero) {
  RecordingChart g;
  plot(g, kGraph2DBar);
  ASSERT_EQ(g.drawn.size(), 1u);
  const ChartData& d = g.drawn[0];
  EXPECT_EQ(d.type, kGraph2DBar);
  EXPECT_EQ(d.title, "Both");
  EXPECT_EQ(d.labels, (std::vector<std::string>{"P1", "P2", "P3"}));
  EXPECT_EQ(d.legends, (std::vector<std::string>{"Value", "Statutory"}));
  EXPECT_EQ(d.plotted(1, 1), 10);
  EXPECT_EQ(d.plotted(1, 2), 20);  // numeric text
  EXPECT_EQ(d.plotted(1, 3), 0);   // text that is no number
  EXPECT_EQ(d.plotted(2, 2), 0);   // nothing given
  EXPECT_EQ(d.plotted(2, 3), 30);
  EXPECT_EQ(d.plotted(3, 1), 0);   // outside the data
}

TEST(PlotChart, ClearingEmptiesTheDataButKeepsTheSettings) {
  RecordingChart g;
  plot(g, kGraphLine);
  g.set_draw_action(kDrawClear);
  EXPECT_EQ(g.clears, 2);
  EXPECT_EQ(g.data().plotted(1, 1), 0);
  EXPECT_EQ(g.data().labels[0], "");
  EXPECT_EQ(g.data().legends[1], "");
  EXPECT_EQ(g.data().type, kGraphLine);
  EXPECT_EQ(g.data().title, "Both");
}

TEST(PlotChart, ResizingKeepsWhatFitsAndIgnoresPointsOutside) {
  RecordingChart g;
  plot(g, kGraph3DBar);
  g.set_num_points(2);
  g.set_num_sets(1);
  EXPECT_EQ(g.data().values.size(), 1u);
  EXPECT_EQ(g.data().plotted(1, 2), 20);
  g.set_current_point(5);
  g.set_value(Cell(99.0));  // no such point: nothing happens
  g.set_label("far");
  EXPECT_EQ(g.data().labels, (std::vector<std::string>{"P1", "P2"}));
}

TEST(PlotChart, AxisRangeIsValidWhenMinimumAndMaximumAgree) {
  ChartData d;
  d.axis_max = d.axis_min = 0;
  EXPECT_EQ(d.axis_range(), std::make_pair(-1.0, 1.0));
  d.axis_max = -3;
  d.axis_min = -5;
  EXPECT_EQ(d.axis_range(), std::make_pair(-5.0, -3.0));
}

// The value axis ticks at round values, their texts grouped in thousands,
// from at or below the minimum to at or above the maximum.
TEST(PlotChart, AxisTicksAreRoundAndGrouped) {
  struct Case {
    double min, max;
    std::vector<std::string> texts;
  } const cases[] = {
      {0, 231800, {"0", "50,000", "100,000", "150,000", "200,000", "250,000"}},
      {173850, 231800, {"170,000", "180,000", "190,000", "200,000", "210,000", "220,000", "230,000", "240,000"}},
      {-5, 30, {"-5", "0", "5", "10", "15", "20", "25", "30"}},
      {0, 1.3, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4"}},
      {0, 0, {"-1.0", "-0.75", "-0.5", "-0.25", "0.0", "0.25", "0.5", "0.75", "1.0"}},
      {-2500000, 1000000, {"-2,500,000", "-2,000,000", "-1,500,000", "-1,000,000", "-500,000", "0", "500,000",
                            "1,000,000"}},
  };
  for (const Case& c : cases) {
    ChartData d;
    d.axis_min = c.min;
    d.axis_max = c.max;
    const std::vector<ChartData::Tick> ticks = d.axis_ticks();
    std::vector<std::string> texts;
    for (const ChartData::Tick& t : ticks) texts.push_back(t.text);
    EXPECT_EQ(texts, c.texts) << c.min << " to " << c.max;
    EXPECT_LE(ticks.size(), static_cast<size_t>(kMostAxisSteps + 1));
    EXPECT_LE(ticks.front().value, c.min);
    EXPECT_GE(ticks.back().value, c.max);
  }
}

// Two sets of different units: amounts against the axis on the left, a
// percentage against its own on the right.
void plot_amount_and_percentage(Chart& g, int16_t type) {
  g.set_draw_action(kDrawClear);
  g.set_graph_type(type);
  g.set_num_sets(2);
  g.set_num_points(2);
  g.set_axis_caption("$");
  g.set_axis_max(250000);
  g.set_axis_min(0);
  g.set_right_axis_caption("%");
  g.set_right_axis_max(12);
  g.set_right_axis_min(0);
  const double values[2][2] = {{200000, 250000}, {10.5, 12}};
  for (int16_t p = 1; p <= 2; ++p) {
    for (int16_t s = 1; s <= 2; ++s) {
      g.set_current_point(p);
      g.set_current_set(s);
      g.set_value(Cell(values[s - 1][p - 1]));
    }
    g.set_label("P" + std::to_string(p));
  }
  g.set_current_set(1);
  g.set_legend("Ecn.V");
  g.set_on_right_axis(false);
  g.set_current_set(2);
  g.set_legend("Cost of Capital");
  g.set_on_right_axis(true);
  g.set_draw_action(kDrawGraph);
}

TEST(PlotChart, ASetOnTheRightHandAxisHasItsOwnRangeUntilNoSetIsOnIt) {
  RecordingChart g;
  plot_amount_and_percentage(g, kGraph2DBar);
  const ChartData& d = g.drawn.back();
  EXPECT_TRUE(d.has_right_axis());
  EXPECT_EQ(d.on_right, (std::vector<bool>{false, true}));
  EXPECT_EQ(d.right_caption, "%");
  EXPECT_EQ(d.right_axis_ticks().back().text, "12");
  EXPECT_EQ(d.axis_ticks().back().text, "250,000");
  g.set_num_sets(1);  // the percentage gone: no right-hand axis
  EXPECT_FALSE(g.data().has_right_axis());
  g.set_num_sets(2);
  EXPECT_FALSE(g.data().has_right_axis());
}

class QtChartTest : public ::testing::Test {
 protected:
};

TEST_F(QtChartTest, BarTypesDrawOneBarSetPerSetOverTheLabels) {
  for (int16_t type : {kGraph2DBar, kGraph3DBar}) {
    QtChart g;
    plot(g, type);
    const QList<QAbstractSeries*> series = g.chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(series[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->label(), "Value");
    EXPECT_EQ(bars->barSets()[1]->at(0), -5);
    EXPECT_EQ(bars->barSets()[0]->at(2), 0);
    // The 3-D look: a shaded (gradient) brush.
    EXPECT_EQ(bars->barSets()[0]->brush().gradient() != nullptr, type == kGraph3DBar);
    auto* x = qobject_cast<QBarCategoryAxis*>(g.chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categories(), QStringList({"P1", "P2", "P3"}));
    auto* y = qobject_cast<QCategoryAxis*>(g.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->min(), -5);
    EXPECT_EQ(y->max(), 30);
    EXPECT_EQ(y->categoriesLabels(), QStringList({"-5", "0", "5", "10", "15", "20", "25", "30"}));
    EXPECT_EQ(y->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    EXPECT_EQ(g.chart()->title(), "Both");
    EXPECT_TRUE(g.chart()->legend()->isVisible());
  }
}

TEST_F(QtChartTest, LineTypeDrawsALinePerSetWithMarkersUnderLineOptionEight) {
  QtChart g;
  plot(g, kGraphLine);
  ASSERT_EQ(g.chart()->series().size(), 2);
  auto* line = qobject_cast<QLineSeries*>(g.chart()->series()[1]);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->count(), 3);
  EXPECT_EQ(line->at(2).y(), 30);
  EXPECT_FALSE(line->pointsVisible());
  g.set_line_option(kLineMarkers);
  g.set_draw_action(kDrawGraph);
  EXPECT_TRUE(qobject_cast<QLineSeries*>(g.chart()->series()[0])->pointsVisible());
  // Drawing again replaces the series and axes.
  EXPECT_EQ(g.chart()->axes().size(), 2);
}

// A percentage beside amounts is drawn against its own axis on the right,
// captioned "%", so that its bars or line show on their own scale; the
// amounts keep the left-hand axis, captioned "$".
TEST_F(QtChartTest, ASetOnTheRightHandAxisIsDrawnAgainstIt) {
  for (int16_t type : {kGraph2DBar, kGraph3DBar, kGraphLine}) {
    SCOPED_TRACE(type);
    QtChart g;
    g.resize(600, 400);
    g.show();
    plot_amount_and_percentage(g, type);
    QChart& c = *g.chart();
    auto* left = qobject_cast<QCategoryAxis*>(c.axes(Qt::Vertical).value(0));
    auto* right = qobject_cast<QCategoryAxis*>(c.axes(Qt::Vertical).value(1));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->titleText(), "$");
    EXPECT_EQ(left->alignment(), Qt::AlignLeft);
    EXPECT_EQ(left->max(), 250000);
    EXPECT_EQ(right->titleText(), "%");
    EXPECT_EQ(right->alignment(), Qt::AlignRight);
    EXPECT_EQ(right->max(), 12);
    // The percentage's values, and the axis they are drawn against.
    std::vector<std::pair<double, QAbstractAxis*>> percentage;
    for (QAbstractSeries* series : c.series()) {
      if (auto* line = qobject_cast<QLineSeries*>(series)) {
        if (line->name() == "Cost of Capital") percentage.push_back({line->at(1).y(), series->attachedAxes().value(1)});
      } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
        for (QBarSet* set : bars->barSets())
          if (set->label() == "Cost of Capital") percentage.push_back({set->at(1), series->attachedAxes().value(1)});
      }
    }
    ASSERT_EQ(percentage.size(), 1u);
    EXPECT_EQ(percentage[0].first, 12);
    EXPECT_EQ(percentage[0].second, right);
    // Two entries in the legend, one for each set.
    int shown = 0;
    QApplication::processEvents();  // the legend laid out
    for (QLegendMarker* marker : c.legend()->markers()) shown += marker->isVisible() ? 1 : 0;
    if (type == kGraph3DBar) Save_Screenshot(g, "chart_amount_and_percentage");
    EXPECT_EQ(shown, 2);
  }
}

// Plotted again with the same data, the chart keeps what it shows; with
// other data it is drawn anew; cleared and not drawn again, it shows
// nothing from its next painting or picture on.
TEST_F(QtChartTest, SameDataKeepsTheDrawingAndABareClearEmptiesTheChart) {
  QtChart g;
  g.resize(600, 400);
  plot(g, kGraph2DBar);
  ASSERT_EQ(g.chart()->series().size(), 1);
  QAbstractSeries* const drawn = g.chart()->series()[0];
  plot(g, kGraph2DBar);
  ASSERT_EQ(g.chart()->series().size(), 1);
  EXPECT_EQ(g.chart()->series()[0], drawn);
  EXPECT_EQ(g.chart()->axes().size(), 2);
  plot(g, kGraphLine);
  ASSERT_EQ(g.chart()->series().size(), 2);
  EXPECT_NE(qobject_cast<QLineSeries*>(g.chart()->series()[0]), nullptr);

  g.set_draw_action(kDrawClear);
  (void)g.picture(300);
  EXPECT_TRUE(g.chart()->series().isEmpty());
  EXPECT_TRUE(g.chart()->axes().isEmpty());
  // Drawn again after that, the same data show again.
  plot(g, kGraphLine);
  EXPECT_EQ(g.chart()->series().size(), 2);

  g.set_draw_action(kDrawClear);
  (void)g.grab();  // painted
  EXPECT_TRUE(g.chart()->series().isEmpty());
}

TEST_F(QtChartTest, PrintsAsWideAsThePageBelowWhatThePageHolds) {
  RecordingPageTarget pr;
  QtChart first, second;
  first.resize(900, 300);
  second.resize(900, 300);
  plot(first, kGraph3DBar);
  plot(second, kGraphLine);
  first.set_print_option(kPrintAlone);
  first.set_draw_action(kDrawPrint);
  second.set_draw_action(kDrawPrint);
  // A third no longer fits on the page: it goes on the next page of the same job.
  first.set_draw_action(kDrawPrint);
  first.set_draw_action(kDrawPrint);
  pr.end_job();
  ASSERT_EQ(pr.begun, 1);
  ASSERT_EQ(pr.sent.size(), 2u);
  const std::vector<testing::PrintedImage>& images = pr.sent[0].images;
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].w, pr.width);
  EXPECT_GT(images[1].y, images[0].y + images[0].h);
  EXPECT_GT(images[0].bytes, 1000u);
  ASSERT_EQ(pr.sent[1].images.size(), 1u);
  EXPECT_EQ(pr.sent[1].images[0].y, 0);
  EXPECT_EQ(pr.sent[1].job, 1);
}

}  // namespace
}  // namespace qv
