#pragma once
// The key-results window frmGraph ("Key Results Comparisons"), opened
// modally from the graph screen's "Details" button: the two graphed results
// period by period on the chosen capital base, and the printing of the
// graph screen's charts or of the key-results tables. It reads the graph
// screen through KeyResultsSource, never its widgets.

#include <cstdint>
#include <string>

#include "app_state.h"

class QWidget;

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

// Opens the window modally over parent and returns when it is closed.
void Show_Key_Results_Window(QWidget* parent, AppState& state, const KeyResultsChoice& choice,
                             KeyResultsSource& source);

}  // namespace qv
