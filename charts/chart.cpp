/*
 * Keeps a chart's values, labels and legends in memory, works out its axes, and passes the data to
 * drawing or printing on request. A caller sets the numbers of sets and points first, then chooses
 * the current set and point in data_, which decide where the next value, label or legend goes.
 * Both count from 1, and a write outside the sizes is dropped without an error. Nothing is drawn
 * until a draw action is set.
 */
#include "chart.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"

namespace qv {
namespace {

// The test for 1 comes first, so a zero or negative index is never converted to a huge unsigned
// number.
bool inside(int index, size_t size) { return index >= 1 && static_cast<size_t>(index) <= size; }

size_t count(int16_t n) { return static_cast<size_t>(std::max<int16_t>(n, 1)); }

}  // namespace

// Gives 0 for a position outside the data and for a cell that holds no number, so an empty cell
// plots like a real zero.
double ChartData::plotted(int s, int p) const {
  if (!inside(s, values.size())) return 0;
  const std::vector<Cell>& row = values[static_cast<size_t>(s - 1)];
  if (!inside(p, row.size())) return 0;
  const Cell& c = row[static_cast<size_t>(p - 1)];
  return is_numeric_cell(c) ? cell_to_double(c) : 0;
}

namespace {

// An axis from its minimum and maximum: widened by one either way when they
// are equal, swapped when the maximum is below the minimum.
std::pair<double, double> range_of(double minimum, double maximum) {
  double low = std::min(minimum, maximum);
  double high = std::max(minimum, maximum);
  // ticks_of takes the logarithm of the width, which must not be zero: 5 to 5 becomes 4 to 6.
  if (low == high) {
    low -= 1;
    high += 1;
  }
  return {low, high};
}

// Round ticks over the range, each with its text.
std::vector<ChartData::Tick> ticks_of(std::pair<double, double> range) {
  const auto [low, high] = range;
  // The smallest round step that spans the range in kMostAxisSteps steps.
  const double rough = (high - low) / kMostAxisSteps;
  // The power of ten at or below the rough step. A rough step of 130 gives 100, and the first
  // multiple that reaches it is 200; a rough step of 60 exceeds 5 times 10 and keeps the preset
  // 100.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (const double m : {1.0, 2.0, 2.5, 5.0}) {
    if (m * power >= rough) {
      step = m * power;
      break;
    }
  }
  // Rounds outwards, so the end ticks can lie beyond the range. The small tolerance absorbs
  // division error: 0.3 / 0.1 comes out just below 3 and would otherwise start one step too low.
  const double first = std::floor(low / step + 1e-9) * step;
  const double last = std::ceil(high / step - 1e-9) * step;
  // A step with a fraction shows the decimals; whole steps whole numbers.
  const std::string_view picture = step != std::floor(step) ? std::string_view("#,##0.0#") : kPicAmount;
  std::vector<ChartData::Tick> ticks;
  const auto steps = static_cast<int>(std::lround((last - first) / step));
  for (int i = 0; i <= steps; ++i) {
    // Computed from the index, so rounding errors do not add up along the axis.
    double v = first + i * step;
    if (std::abs(v) < step * 1e-9) v = 0;  // no "-0"
    ticks.push_back({v, format_number(v, picture)});
  }
  return ticks;
}

}  // namespace

std::pair<double, double> ChartData::axis_range() const { return range_of(axis_min, axis_max); }

std::vector<ChartData::Tick> ChartData::axis_ticks() const { return ticks_of(axis_range()); }

bool ChartData::has_right_axis() const {
  for (int s = 1; s <= num_sets && static_cast<size_t>(s) <= on_right.size(); ++s)
    if (on_right[static_cast<size_t>(s - 1)]) return true;
  return false;
}

std::pair<double, double> ChartData::right_axis_range() const { return range_of(right_min, right_max); }

std::vector<ChartData::Tick> ChartData::right_axis_ticks() const { return ticks_of(right_axis_range()); }

void PlotChart::set_draw_action(int16_t action) {
  switch (action) {
    case kDrawClear:
      // Only the contents are emptied; the sizes, axis limits and right-axis choices stay.
      for (std::vector<Cell>& row : data_.values) std::fill(row.begin(), row.end(), Cell());
      std::fill(data_.labels.begin(), data_.labels.end(), std::string());
      std::fill(data_.legends.begin(), data_.legends.end(), std::string());
      clear();
      break;
    case kDrawGraph: draw(data_); break;
    case kDrawPrint: print(data_); break;
    default: break;
  }
}

void PlotChart::set_num_points(int16_t n) {
  data_.num_points = static_cast<int16_t>(count(n));
  for (std::vector<Cell>& row : data_.values) row.resize(count(n));
  data_.labels.resize(count(n));
}

void PlotChart::set_num_sets(int16_t n) {
  data_.num_sets = static_cast<int16_t>(count(n));
  // Only new sets get the current number of points here; set_num_points resizes the existing ones,
  // so the two may be called in either order.
  data_.values.resize(count(n), std::vector<Cell>(count(data_.num_points)));
  data_.legends.resize(count(n));
  data_.on_right.resize(count(n));
}

void PlotChart::set_on_right_axis(bool right) {
  if (inside(data_.set, data_.on_right.size())) data_.on_right[static_cast<size_t>(data_.set - 1)] = right;
}

void PlotChart::set_value(const Cell& value) {
  if (!inside(data_.set, data_.values.size())) return;
  std::vector<Cell>& row = data_.values[static_cast<size_t>(data_.set - 1)];
  if (!inside(data_.point, row.size())) return;
  row[static_cast<size_t>(data_.point - 1)] = value;
}

void PlotChart::set_label(const std::string& text) {
  if (inside(data_.point, data_.labels.size())) data_.labels[static_cast<size_t>(data_.point - 1)] = text;
}

void PlotChart::set_legend(const std::string& text) {
  if (inside(data_.set, data_.legends.size())) data_.legends[static_cast<size_t>(data_.set - 1)] = text;
}

}  // namespace qv
