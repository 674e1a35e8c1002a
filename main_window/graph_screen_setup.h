#pragma once
// The set-up of the graph screen frmAnalysis ("Graphical Comparison"): which
// two of the thirteen key results it draws, on which capital base, from
// which period, as two graphs or one combined graph. The drawing, the lists
// and the events of the screen come with the reports; this is the state its
// load prepares.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "bounded_array.h"

namespace qv {

inline constexpr int kKeyResultRows = 13;

// The graph slot of one key-results row: 0 not drawn, 1 first graph or
// series, 2 second; one slot in the "2 graphs" mode, one in "2-in-1".
struct DataTableEntry {
  int16_t TwoGraphs = 0;
  int16_t OneGraph = 0;
  bool operator==(const DataTableEntry&) const = default;
};

struct GraphScreenState {
  BoundedArray<DataTableEntry, 1, kKeyResultRows> DataTable{};
  int16_t NumYears = 0;       // periods of the company
  std::string txtNumYrs;      // the period-count box
  int16_t CurrDataYear = 0;   // the period whose figures the boxes show
  int16_t CurrGraphYear = 0;  // the first period of the graphs
  int16_t CapitalBase = 0;    // 1 opening, 2 closing, 3 average
  bool optOpen = false;       // the "Opening" capital-base option
  // The spinner UpDown1 over the first period of the graphs.
  int16_t SpinnerMin = 0;
  int16_t SpinnerMax = 0;
  bool SpinnerEnabled = false;
  int16_t NumSelected = 0;  // key results selected for drawing, at most 2
  int16_t FreeSlot = 0;     // "2-in-1": the slot a newly ticked row takes
  bool optBar = false, optLine = false;  // bar or line graphs
  bool optOne = false, optTwo = false;   // "2-in-1" or "2 graphs"
  bool Graph1Visible = false, Graph2Visible = false, Graph3Visible = false;
};

// Every row undrawn, then row 8 (value-based economic value) in slot 1 and
// row 9 (statutory economic value) in slot 2, in both modes.
void Initialise_DataTable(GraphScreenState& screen);

// The screen's state when it loads: the company's periods, the page's first
// period, the opening capital base, bar graphs, rows 8 and 9, and the mode
// GraphOption names (the combined graph when it is 1, else two graphs, which
// GraphOption then records); the spinner ranges over periods 2 to NumYrs - 1
// and is disabled when that range is empty (NumYrs of 2 or less). Sets
// Analysis_Shown.
void Initialisation(AppState& state, GraphScreenState& screen);

}  // namespace qv
