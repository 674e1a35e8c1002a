#pragma once
// What the graph screen hands the key-results window (key_results_window.h):
// the results it graphs and the capital base, set before the window opens,
// and what the window reads of the graph screen while it is open. The grid
// and the printing of the window read them too.

#include <cstdint>
#include <string>

namespace qv {

class Chart;

// What the key-results window reads of the graph screen while it is open.
class KeyResultsSource {
 public:
  virtual ~KeyResultsSource() = default;
  virtual std::string name_list_text() const = 0;  // the name list lstName
  virtual bool upper_chart_visible() const = 0;    // Graph1 shown: the "2 graphs" layout
  virtual Chart& chart(int n) = 0;                 // 1 Graph1, 2 Graph2, 3 Graph3 (combined)
};

// Set by the graph screen before it opens the window.
struct KeyResultsChoice {
  int16_t DatType = 1;   // capital base: 1 opening, 2 closing, 3 average
  int16_t Item1Pos = 0;  // key-results row (1-13) graphed at position 1, 0 none
  int16_t Item2Pos = 0;  // at position 2, 0 none
};

}  // namespace qv
