#pragma once
// A graph for tests: records every role it is given, in order, as text
// ("type 4", "points 3", "point 1", "set 2", "value 10", "label Dec - 2002",
// "legend Value", "title ...", "caption $", "max 500", "min 0", "right 1",
// "right caption %", "right max 12", "right min 0", "line 8",
// "print option 3", "action 2", "visible 1"), keeps what it was given, and
// keeps a copy of the data at each drawing and printing.

#include <string>
#include <vector>

#include "chart.h"
#include "number_format.h"

namespace qv::testing {

class RecordingChart : public PlotChart {
 public:
  std::vector<std::string> calls;
  std::vector<ChartData> drawn;    // at each drawing action 2
  std::vector<ChartData> printed;  // at each drawing action 5
  int clears = 0;
  bool shown = true;

  void set_draw_action(int16_t action) override {
    log("action " + std::to_string(action));
    PlotChart::set_draw_action(action);
  }
  void set_graph_type(int16_t v) override {
    log("type " + std::to_string(v));
    PlotChart::set_graph_type(v);
  }
  void set_num_points(int16_t v) override {
    log("points " + std::to_string(v));
    PlotChart::set_num_points(v);
  }
  void set_num_sets(int16_t v) override {
    log("sets " + std::to_string(v));
    PlotChart::set_num_sets(v);
  }
  void set_current_point(int16_t v) override {
    log("point " + std::to_string(v));
    PlotChart::set_current_point(v);
  }
  void set_current_set(int16_t v) override {
    log("set " + std::to_string(v));
    PlotChart::set_current_set(v);
  }
  void set_value(const Cell& v) override {
    log("value " + cell_text(v));
    PlotChart::set_value(v);
  }
  void set_label(const std::string& v) override {
    log("label " + v);
    PlotChart::set_label(v);
  }
  void set_legend(const std::string& v) override {
    log("legend " + v);
    PlotChart::set_legend(v);
  }
  void set_title(const std::string& v) override {
    log("title " + v);
    PlotChart::set_title(v);
  }
  void set_axis_caption(const std::string& v) override {
    log("caption " + v);
    PlotChart::set_axis_caption(v);
  }
  void set_axis_max(double v) override {
    log("max " + number_text(v));
    PlotChart::set_axis_max(v);
  }
  void set_axis_min(double v) override {
    log("min " + number_text(v));
    PlotChart::set_axis_min(v);
  }
  void set_on_right_axis(bool v) override {
    log(std::string("right ") + (v ? "1" : "0"));
    PlotChart::set_on_right_axis(v);
  }
  void set_right_axis_caption(const std::string& v) override {
    log("right caption " + v);
    PlotChart::set_right_axis_caption(v);
  }
  void set_right_axis_max(double v) override {
    log("right max " + number_text(v));
    PlotChart::set_right_axis_max(v);
  }
  void set_right_axis_min(double v) override {
    log("right min " + number_text(v));
    PlotChart::set_right_axis_min(v);
  }
  void set_line_option(int16_t v) override {
    log("line " + std::to_string(v));
    PlotChart::set_line_option(v);
  }
  void set_print_option(int16_t v) override {
    log("print option " + std::to_string(v));
    PlotChart::set_print_option(v);
  }
  void set_visible(bool v) override {
    log(std::string("visible ") + (v ? "1" : "0"));
    shown = v;
  }
  bool visible() const override { return shown; }

  // How many calls were exactly `call`.
  int count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

 protected:
  void clear() override { ++clears; }
  void draw(const ChartData& d) override { drawn.push_back(d); }
  void print(const ChartData& d) override { printed.push_back(d); }

 private:
  void log(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace qv::testing
