#pragma once
// The set-up of the graph screen frmAnalysis ("Graphical Comparison"): which
// two of the thirteen results it draws, on which capital base, from which
// period, as two graphs or one combined graph. This is the state its load
// prepares; the screen (analysis_screen.h) shows it.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "graph_selection.h"

namespace qv {

// GraphOption: the layout of the screen.
inline constexpr int16_t kCombinedGraph = 1;  // "2-in-1"
inline constexpr int16_t kTwoGraphs = 2;      // "2 graphs"

struct GraphScreenState {
  GraphSelection Selection;
  int16_t NumAnalysisYrs = 0;  // the company's periods when the screen opened
  std::string txtNumYrs;       // the number box: periods to plot
  int16_t CurrDataYear = 0;    // the period whose results the boxes show
  int16_t CurrGraphYear = 0;   // the first period plotted
  int16_t CapitalBase = 0;     // 1 opening, 2 closing, 3 average
  // The spinner UpDown1 beside the number box.
  int16_t SpinnerMin = 0;
  int16_t SpinnerMax = 0;
  bool SpinnerEnabled = false;
  bool optBar = false, optLine = false;  // bar or line charts
  bool optOne = false, optTwo = false;   // "2-in-1" or "2 graphs"
  bool Graph1Visible = false, Graph2Visible = false, Graph3Visible = false;
};

// What the set-up asks of the screen: show the options, the spinner and the
// charts of the state, then fill the name list and the two period lists
// (whose selections draw the results and the charts).
class GraphScreenLists {
 public:
  virtual ~GraphScreenLists() = default;
  virtual void Show_Options() = 0;
  virtual void Display_Name_List() = 0;
  virtual void Display_Year_On_YearLists() = 0;
};

// The screen's state when it loads: the company's periods, the page's first
// period, the opening capital base, rows 8 and 9 graphed, the name and period
// lists filled (after the options are shown), bar charts, and the layout
// GraphOption names: "2-in-1" when it is 1, else "2 graphs" (which
// GraphOption then records) with the upper and lower charts shown; the
// combined chart is shown in either layout. The spinner ranges over 2 to
// NumYrs - 1 and is disabled when that range is empty (NumYrs of 2 or less).
// Sets Analysis_Loaded.
void Initialisation(AppState& state, GraphScreenState& screen, GraphScreenLists& lists);

}  // namespace qv
