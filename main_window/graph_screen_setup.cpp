#include "graph_screen_setup.h"

#include "stand_ins.h"

namespace qv {
namespace {

constexpr int16_t kCombined = 1;   // GraphOption: one combined graph, "2-in-1"
constexpr int16_t kTwoGraphs = 2;  // GraphOption: two graphs
constexpr int kValueBasedEconomicValue = 8;
constexpr int kStatutoryEconomicValue = 9;
constexpr int16_t kFirstSpinnerPeriod = 2;

}  // namespace

void Initialise_DataTable(GraphScreenState& screen) {
  screen.DataTable.fill(DataTableEntry{});
  screen.DataTable[kValueBasedEconomicValue] = {1, 1};
  screen.DataTable[kStatutoryEconomicValue] = {2, 2};
}

void Initialisation(AppState& state, GraphScreenState& screen) {
  CompanyState& c = state.company;
  screen.NumYears = c.NumYrs;
  if (c.GraphOption != kCombined) screen.txtNumYrs = std::to_string(c.NumDispPeriods);
  screen.CurrDataYear = c.FirstDispPeriod;
  screen.CurrGraphYear = c.FirstDispPeriod;
  screen.optOpen = true;
  screen.CapitalBase = 1;

  // Periods 2 to NumYrs - 1; with two periods or fewer there is no such period.
  const int16_t last = static_cast<int16_t>(c.NumYrs - 1);
  screen.SpinnerEnabled = last >= kFirstSpinnerPeriod;
  screen.SpinnerMin = kFirstSpinnerPeriod;
  screen.SpinnerMax = screen.SpinnerEnabled ? last : kFirstSpinnerPeriod;

  screen.NumSelected = 2;
  screen.FreeSlot = 0;
  c.GraphOption = c.GraphOption == kCombined ? kCombined : kTwoGraphs;

  Initialise_DataTable(screen);
  Display_Name_List(state);
  Display_Year_On_YearLists(state);

  screen.optBar = true;
  screen.optLine = false;
  // Option buttons of one group: setting one clears the other.
  screen.optOne = c.GraphOption == kCombined;
  screen.optTwo = !screen.optOne;
  if (c.GraphOption != kCombined) {
    screen.Graph1Visible = true;
    screen.Graph2Visible = true;
  }
  screen.Graph3Visible = true;
  c.Analysis_Shown = kTrue;
}

}  // namespace qv
