#include "graph_screen_setup.h"

namespace qv {
namespace {

constexpr int16_t kFirstSpinnerPeriod = 2;

}  // namespace

void Initialisation(AppState& state, GraphScreenState& screen, GraphScreenLists& lists) {
  CompanyState& c = state.company;
  screen.NumAnalysisYrs = c.NumYrs;
  if (c.GraphOption != kCombinedGraph) screen.txtNumYrs = std::to_string(c.NumDispPeriods);
  screen.CurrDataYear = c.FirstDispPeriod;
  screen.CurrGraphYear = c.FirstDispPeriod;
  screen.CapitalBase = kOpeningBase;

  // Periods 2 to NumYrs - 1; with two periods or fewer there is no such period.
  const auto last = static_cast<int16_t>(c.NumYrs - 1);
  screen.SpinnerEnabled = last >= kFirstSpinnerPeriod;
  screen.SpinnerMin = kFirstSpinnerPeriod;
  screen.SpinnerMax = screen.SpinnerEnabled ? last : kFirstSpinnerPeriod;

  c.GraphOption = c.GraphOption == kCombinedGraph ? kCombinedGraph : kTwoGraphs;
  Initialise_DataTable(screen.Selection);
  screen.optBar = true;
  screen.optLine = false;
  // Option buttons of one group: setting one clears the other.
  screen.optOne = c.GraphOption == kCombinedGraph;
  screen.optTwo = !screen.optOne;
  screen.Graph1Visible = !screen.optOne;
  screen.Graph2Visible = !screen.optOne;
  // The combined chart is shown in either layout; it lies under the upper
  // and lower charts, which cover it while they are shown.
  screen.Graph3Visible = true;
  c.Analysis_Loaded = kTrue;

  lists.Show_Options();
  lists.Display_Name_List();
  lists.Display_Year_On_YearLists();
}

}  // namespace qv
