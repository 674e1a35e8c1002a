#pragma once
// The printouts of the key-results window: the graph screen's charts as they
// are drawn ("Graph"), or the key-results tables of the open company
// ("Data") in pages of six periods.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "key_results_choice.h"
#include "main_window_view.h"

namespace qv {

// The balances printed with "Data".
inline constexpr int16_t kBalanceNone = 0;
inline constexpr int16_t kBalanceOpening = 1;
inline constexpr int16_t kBalanceClosing = 2;
inline constexpr int16_t kBalanceAverage = 3;
inline constexpr int16_t kBalanceAll = 4;

// The captions of the combined printout: the analysis labels with 23 to 25
// "VBA Openning ", "VBA Closing ", "VBA Average " and 27 to 29
// "STAT Openning ", "STAT Closing ", "STAT Average ", each followed by the
// name. A copy: printing leaves the graph screen's own captions as they are.
TextTable Print_Labels(const AnalysisEngine& analysis, const std::string& name);

// "Data": the table of the balance (the combined one under the captions of
// Print_Labels for the name in the graph screen's name list) for every
// period page of the company (each page numbered 1 of 1, every row printed): 1 "OPENING BALANCES",
// 2 "CLOSING BALANCES", 3 "AVERAGE BALANCES" (the 13 key-results rows),
// 4 "COMBINED ALL BALANCES" (the 45 items of the analysis table, its blank
// separators included). Any other balance prints nothing.
void Print_Key_Results_Data(AppState& state, MainWindowView& view, int16_t BalanceType, const std::string& name);

// "Graph": in the "2 graphs" layout (the upper chart shown) the upper chart
// and then the lower one, otherwise the combined chart, each given print
// option kPrintAlone and the print action; the print job is then ended. The
// whole is one print run. A printer failure discards the job and is raised.
void Print_Key_Results_Graphs(AppState& state, MainWindowView& view, KeyResultsSource& source);

}  // namespace qv
