// The analysis table's reset and labels, and the moves between the table and
// the stored series.
#include <string>

#include "analysis.h"
#include "analysis_support.h"
#include "cost_of_capital_rows.h"
#include "value_based_rows.h"

namespace qv {

using analysis::kCapitalSeries;
using analysis::kCostOfCapitalSeries;

// Clears whole tables and records, not just the company's periods, so nothing is left over from a
// longer company. Labels and stored series are untouched, because Load_Data_From_Record still
// needs the series.
void Initialise_Arrays(AppState& state) {
  AnalysisEngine& a = state.engine.Analysis;
  const Cell zero(int16_t{0});
  for (Table* t : {&a.GraphDataRec, &a.OpenBal_Arr, &a.CloseBal_Arr, &a.AvrgBal_Arr}) t->fill(zero);
  a.StatNopat.fill({});
  a.CapComponents.fill({});
  a.VBANopat.fill({});
  a.Balances.fill({});
}

// The word for economic value is built into the text here, so a change of EcnV_Label shows only
// after another call.
void Load_Labels(AppState& state) {
  AnalysisEngine& a = state.engine.Analysis;
  const std::string& ecnv = state.engine.GraphSeries.EcnV_Label;
  struct Label {
    int item;
    std::string text;
  };
  const Label labels[] = {
      {1, "VBA NOPAT"},
      {3, "Stat. NOPAT"},
      {5, "VBA Open. Capital"},
      {6, "VBA Clos. Capital"},
      {7, "VBA Avrg. Capital"},
      {9, "Stat. Open. Capital"},
      {10, "Stat. Clos. Capital"},
      {11, "Stat. Avrg. Capital"},
      {13, "Cost Of Capital(%)"},
      {15, "VBA Open. Cap. Charge"},
      {16, "VBA Clos. Cap. Charge"},
      {17, "VBA Avrg. Cap. Charge"},
      {19, "Stat.Open.Cap.Charge"},
      {20, "Stat.Clos.Cap.Charge"},
      {21, "Stat.Avrg.Cap.Charge"},
      {23, "VBA Open. " + ecnv},
      {24, "VBA Clos. " + ecnv},
      {25, "VBA Avrg. " + ecnv},
      {27, "Stat. Open. " + ecnv},
      {28, "Stat. Clos. " + ecnv},
      {29, "Stat. Avrg. " + ecnv},
      {31, "VBA Open. EcRoce"},
      {32, "VBA Clos. EcRoce(%)"},
      {33, "VBA Avrg. EcRoce"},
      {35, "Stat. Open. EcRoce"},
      {36, "Stat. Clos. EcRoce(%)"},
      {37, "Stat. Avrg. EcRoce"},
      {38, " "},
      {39, "VBA Open. Cap. Spread"},
      {40, "VBA Clos. Cap. Spread"},
      {41, "VBA Avrg. Cap. Spread"},
      {42, " "},
      {43, "Stat. Open. Cap. Spread"},
      {44, "Stat. Clos. Cap. Spread"},
      {45, "Stat. Avrg. Cap. Spread"},
  };
  for (const Label& l : labels) a.GraphData_Labels(l.item) = l.text;
  // The key-results lists copy from GraphData_Labels and must follow the loop that fills it.
  Load_KeyResults_Labels(state, a.OpenBal_Labels, 5);
  Load_KeyResults_Labels(state, a.CloseBal_Labels, 6);
  Load_KeyResults_Labels(state, a.AvrgBal_Labels, 7);
}

// Uses the same row-to-item mapping as the key-results figures, which keeps each label beside its
// own row.
void Load_KeyResults_Labels(AppState& state, TextTable& labels, int16_t b) {
  const TextTable& items = state.engine.Analysis.GraphData_Labels;
  for (int row = 1; row <= kKeyResultsRows; ++row) labels(row) = items(analysis::key_results_item(row, b));
}

// Fills the capital, charge and cost items from the series. For an ordinary company
// Calculate_Details then replaces the capital and charges.
void Load_Data_From_Record(AppState& state) {
  EngineState& e = state.engine;
  Table& g = e.Analysis.GraphDataRec;
  const GraphData_Series& series = e.GraphSeries;
  const int cost_row =
      analysis::LayoutRows(state.company)(value_report::aus::CostOfCapital, value_report::us::CostOfCapital);
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    for (const auto& s : kCapitalSeries) g(s.item, p) = Cell((series.*s.series)[p]);
    Cell& cost = g(kCostOfCapitalSeries.item, p);
    // A consolidated company takes its stored single-precision cost. Any other takes the WACC row
    // as a double, so 10.25 there arrives unrounded.
    if (series.ConSol != 0)
      cost = Cell((series.*kCostOfCapitalSeries.series)[p]);
    else
      cost = Cell(cell_to_double(e.WACC_Arr(wacc::WACC, p)));
    e.ValueReportArr(cost_row, p) = cost;
  }
}

// The reverse of Load_Data_From_Record. Text items are read as their numbers, so "1234.56" is
// stored as 1234.56 in single precision, and a whole number such as 16777217 loses its last unit.
void Load_GraphDataRec(AppState& state) {
  const Table& g = state.engine.Analysis.GraphDataRec;
  GraphData_Series& series = state.engine.GraphSeries;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    for (const auto& s : kCapitalSeries) (series.*s.series)[p] = cell_to_single(g(s.item, p));
    (series.*kCostOfCapitalSeries.series)[p] = cell_to_single(g(kCostOfCapitalSeries.item, p));
  }
}

}  // namespace qv
