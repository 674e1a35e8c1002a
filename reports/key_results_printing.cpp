/*
 * Prints the key results in two ways: as a one-page table for a chosen balance type, or as the
 * charts currently shown on the graph screen. The tables go through Print_One_Page_Report, while
 * the charts print themselves inside a print run that this code opens and closes.
 */
#include "key_results_printing.h"

#include <vector>

#include "chart.h"
#include "page_target.h"
#include "report_print_run.h"

namespace qv {

TextTable Print_Labels(const AnalysisEngine& analysis, const std::string& name) {
  TextTable labels = analysis.GraphData_Labels;
  static constexpr std::pair<int, const char*> kWords[] = {
      {23, "VBA Openning "},  {24, "VBA Closing "},  {25, "VBA Average "},
      {27, "STAT Openning "}, {28, "STAT Closing "}, {29, "STAT Average "}};
  // Only the six economic value items are replaced, and item 26 between the two groups keeps its
  // label. With the name "X", item 24 becomes "VBA Closing X".
  for (const auto& [item, word] : kWords) labels(item) = word + name;
  return labels;
}

// An unknown BalanceType prints nothing, and `name` matters only for the combined table.
void Print_Key_Results_Data(AppState& state, MainWindowView& view, int16_t BalanceType, const std::string& name) {
  AnalysisEngine& a = state.engine.Analysis;
  const auto rows = static_cast<int16_t>(kKeyResultsRows);
  switch (BalanceType) {
    case kBalanceOpening:
      Print_One_Page_Report(state, view, a.OpenBal_Arr, a.OpenBal_Labels, 1, rows, "OPENING BALANCES");
      break;
    case kBalanceClosing:
      Print_One_Page_Report(state, view, a.CloseBal_Arr, a.CloseBal_Labels, 1, rows, "CLOSING BALANCES");
      break;
    case kBalanceAverage:
      Print_One_Page_Report(state, view, a.AvrgBal_Arr, a.AvrgBal_Labels, 1, rows, "AVERAGE BALANCES");
      break;
    case kBalanceAll: {
      // The printout's own captions: the graph screen keeps its own.
      const TextTable labels = Print_Labels(a, name);
      Print_One_Page_Report(state, view, a.GraphDataRec, labels, 1, kGraphDataItems, "COMBINED ALL BALANCES");
      break;
    }
    default: break;
  }
}

void Print_Key_Results_Graphs(AppState& state, MainWindowView& view, KeyResultsSource& source) {
  // The scope object must live until the function returns, so that it spans the charts and any
  // exception.
  PrintRunScope run(state.company, view);
  if (!run.proceed()) return;
  PageTarget& pr = printer();
  try {
    // The upper chart shown: the "2 graphs" layout.
    const std::vector<int> charts = source.upper_chart_visible() ? std::vector<int>{1, 2} : std::vector<int>{3};
    for (const int n : charts) {
      Chart& chart = source.chart(n);
      // The option is set before the draw action so that it is in place when the chart prints.
      chart.set_print_option(kPrintAlone);
      chart.set_draw_action(kDrawPrint);
    }
    if (pr.job_open()) pr.end_job();
  } catch (...) {
    // A failure part way drops the open job instead of finishing it with missing charts, then
    // passes the error on.
    if (pr.job_open()) pr.abort_job();
    throw;
  }
}

}  // namespace qv
