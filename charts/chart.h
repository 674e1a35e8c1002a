#pragma once
// A graph that a screen plots one value per point and set into: the roles of
// a graph control, set one at a time, in any order, and kept until they are
// set again. A screen picks the type, the numbers of points and sets, the
// title, the value axis and the legends, then walks the points: current set
// and point, then their value and the point's label. Drawing action 2 shows
// what was given; 5 prints it on the installed printer (page_target.h). A set
// of another unit than the others (a percentage beside amounts) is put on a
// second value axis, on the right, with a caption and a range of its own.
//
// Chart is the interface a screen plots through; PlotChart keeps what was
// given (ChartData) and leaves the drawing and printing to the graphics
// behind it: QtChart (qt_chart.h) draws on Qt Charts, RecordingChart
// (recording_chart.h) records for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "cell.h"

namespace qv {

// Graph types.
inline constexpr int16_t kGraph2DBar = 3;
inline constexpr int16_t kGraph3DBar = 4;
inline constexpr int16_t kGraphLine = 6;

// Drawing actions.
inline constexpr int16_t kDrawClear = 1;  // clears the values, labels and legends
inline constexpr int16_t kDrawGraph = 2;  // draws what was given
inline constexpr int16_t kDrawPrint = 5;  // prints the graph as drawn

// Line option: lines with a marker on every point.
inline constexpr int16_t kLineMarkers = 8;
// Print option: the graph alone, as wide as the page.
inline constexpr int16_t kPrintAlone = 3;

class Chart {
 public:
  virtual ~Chart() = default;

  virtual void set_draw_action(int16_t action) = 0;  // kDrawClear, kDrawGraph, kDrawPrint
  virtual void set_graph_type(int16_t type) = 0;     // kGraph2DBar, kGraph3DBar, kGraphLine
  virtual void set_num_points(int16_t n) = 0;        // points per set, from 1
  virtual void set_num_sets(int16_t n) = 0;          // sets, from 1
  virtual void set_current_point(int16_t point) = 0;
  virtual void set_current_set(int16_t set) = 0;
  // The value of the current point of the current set, as the cell holds it:
  // a number or numeric text plots its value, anything else 0.
  virtual void set_value(const Cell& value) = 0;
  virtual void set_label(const std::string& text) = 0;   // of the current point
  virtual void set_legend(const std::string& text) = 0;  // of the current set
  virtual void set_title(const std::string& text) = 0;
  virtual void set_axis_caption(const std::string& text) = 0;  // of the value axis
  virtual void set_axis_max(double value) = 0;                 // value axis
  virtual void set_axis_min(double value) = 0;
  // The current set plotted against the value axis on the right (true) or
  // the one on the left (false, as every set starts); the right-hand axis
  // is drawn only while a set is on it.
  virtual void set_on_right_axis(bool right) = 0;
  virtual void set_right_axis_caption(const std::string& text) = 0;
  virtual void set_right_axis_max(double value) = 0;
  virtual void set_right_axis_min(double value) = 0;
  virtual void set_line_option(int16_t option) = 0;   // kLineMarkers
  virtual void set_print_option(int16_t option) = 0;  // kPrintAlone

  virtual void set_visible(bool visible) = 0;
  virtual bool visible() const = 0;
};

// What a graph has been given. Points and sets count from 1; the value of
// point p of set s is values[s - 1][p - 1].
struct ChartData {
  int16_t type = kGraph3DBar;
  int16_t num_points = 5;
  int16_t num_sets = 1;
  int16_t point = 1;
  int16_t set = 1;
  std::vector<std::vector<Cell>> values = std::vector<std::vector<Cell>>(1, std::vector<Cell>(5));
  std::vector<std::string> labels = std::vector<std::string>(5);
  std::vector<std::string> legends = std::vector<std::string>(1);
  std::string title;
  std::string axis_caption;
  double axis_max = 0;
  double axis_min = 0;
  std::vector<bool> on_right = std::vector<bool>(1);  // per set: plotted against the right-hand axis
  std::string right_caption;
  double right_max = 0;
  double right_min = 0;
  int16_t line_option = 0;
  int16_t print_option = 0;

  // The value plotted for a point of a set (1-based): the cell's number, 0
  // for a cell that is not a number or a point outside the data.
  double plotted(int set, int point) const;
  // The value axis as drawn: minimum to maximum, widened by one either way
  // when they are equal, swapped when the maximum is below the minimum.
  std::pair<double, double> axis_range() const;
  // The value axis's ticks: round values (1, 2, 2.5 or 5 times a power of
  // ten apart, at most kMostAxisSteps steps) from the first at or below the
  // range's minimum to the first at or above its maximum, each with its text
  // grouped in thousands.
  struct Tick {
    double value = 0;
    std::string text;
  };
  std::vector<Tick> axis_ticks() const;
  // True when a set is plotted against the right-hand axis; its range and
  // ticks, by the same rules as the value axis's.
  bool has_right_axis() const;
  std::pair<double, double> right_axis_range() const;
  std::vector<Tick> right_axis_ticks() const;

  bool operator==(const ChartData& other) const = default;
};

inline constexpr int kMostAxisSteps = 8;

// A Chart that keeps what it is given and hands drawing and printing on.
// Changing the number of points or sets keeps the values, labels and
// legends that still fit; a current point or set outside them is ignored by
// the setters that use it.
class PlotChart : public Chart {
 public:
  void set_draw_action(int16_t action) override;
  void set_graph_type(int16_t type) override { data_.type = type; }
  void set_num_points(int16_t n) override;
  void set_num_sets(int16_t n) override;
  void set_current_point(int16_t point) override { data_.point = point; }
  void set_current_set(int16_t set) override { data_.set = set; }
  void set_value(const Cell& value) override;
  void set_label(const std::string& text) override;
  void set_legend(const std::string& text) override;
  void set_title(const std::string& text) override { data_.title = text; }
  void set_axis_caption(const std::string& text) override { data_.axis_caption = text; }
  void set_axis_max(double value) override { data_.axis_max = value; }
  void set_axis_min(double value) override { data_.axis_min = value; }
  void set_on_right_axis(bool right) override;
  void set_right_axis_caption(const std::string& text) override { data_.right_caption = text; }
  void set_right_axis_max(double value) override { data_.right_max = value; }
  void set_right_axis_min(double value) override { data_.right_min = value; }
  void set_line_option(int16_t option) override { data_.line_option = option; }
  void set_print_option(int16_t option) override { data_.print_option = option; }

  const ChartData& data() const { return data_; }

 protected:
  // Action kDrawClear after the data were cleared; kDrawGraph; kDrawPrint.
  virtual void clear() = 0;
  virtual void draw(const ChartData& data) = 0;
  virtual void print(const ChartData& data) = 0;

 private:
  ChartData data_;
};

}  // namespace qv
