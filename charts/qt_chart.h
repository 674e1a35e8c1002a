#pragma once
// A graph on Qt Charts: a chart view that plots what its Chart roles were
// given. Bar types draw one bar set per set (the 3-D type with shaded bars),
// the line type one line per set; the points are categories labelled with
// their labels, the value axis runs from the minimum to the maximum given;
// sets put on the right-hand axis are drawn against it.
// The legend shows when a set has a legend text. Printing renders the chart
// as drawn onto the installed printer's open job (starting one when none is
// open), as wide as the page, below what the page holds already, on a new
// page when it does not fit. A graph cleared and drawn again with what it
// shows already stays as it is: the clear waits for the next drawing or
// painting, and a drawing of the same data takes it back.

#include <QChartView>
#include <optional>

#include "chart.h"

namespace qv {

class QtChart : public QChartView, public PlotChart {
 public:
  explicit QtChart(QWidget* parent = nullptr);

  void set_visible(bool visible) override { setVisible(visible); }
  bool visible() const override { return !isHidden(); }

  // The chart as drawn, `width` pixels wide and as high as the view's
  // proportions make it (a view not laid out yet counts as 3:2).
  QImage picture(int width) const;

 protected:
  void clear() override;
  void draw(const ChartData& data) override;
  void print(const ChartData& data) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The series and axes taken off: the chart shows no data.
  void clear_now() const;

  mutable std::optional<ChartData> drawn_;  // what the chart shows, when it shows data
  mutable bool clear_owed_ = false;
};

}  // namespace qv
