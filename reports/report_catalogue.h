#pragma once
// The printed reports of the open company: for each check box of the print
// dialog the report's caption, the title at the head of its pages, the table
// and caption list it prints and its row pages (ranges of item rows, each a
// printed page) in the Australian and the US layout. Also the line counts
// that scale the progress bar while reports print.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"

namespace qv {

// The check boxes Report(0) to Report(14) of the print dialog.
enum ReportBox : int16_t {
  kBoxStatPL = 0,
  kBoxStatBS = 1,
  kBoxManAdj = 2,
  kBoxOpLease = 3,
  kBoxWACC = 4,
  kBoxCapital = 5,
  kBoxCapWO = 6,
  kBoxAuditTrail = 7,
  kBoxVBAPL = 8,
  kBoxVBABS = 9,
  kBoxAll = 10,  // an option: every report
  kBoxGraphResults = 11,
  kBoxValueReport = 12,
  kBoxChangeSHEqty = 13,
  kBoxDetailed = 14,  // an option: the detailed value-based P&L (US layout)
};
inline constexpr int kReportBoxes = 15;
using ReportBoxes = std::array<bool, kReportBoxes>;

struct RowPage {
  int16_t first;
  int16_t last;
  bool operator==(const RowPage&) const = default;
};

// The caption of box `box` in the dialog ("&&" shows one ampersand).
std::string Report_Box_Caption(int16_t box);

// The title printed at the head of every page of the report of box `box`.
std::string Report_Title(int16_t box);

// The row pages of the report of box `box` in the open company's layout, in
// page order (the first is page 1). `detailed` picks the three-page form of
// the US value-based P&L. The changes in equity have none in the Australian
// layout; the options (boxes 10 and 14) have none.
std::vector<RowPage> Row_Pages(const AppState& state, int16_t box, bool detailed);

// The table the report of box `box` prints, and its captions.
const Table& Report_Table(const AppState& state, int16_t box);
const TextTable& Report_Labels(const AppState& state, int16_t box);

// The order in which reports are sent: key results, value report, value-based
// balance sheet and P&L, audit trail, changes in equity, then the statutory
// and adjustment reports down to the statutory P&L.
const std::array<int16_t, 13>& Report_Sending_Order();

// The progress total of one period page of the dialog's selection: with
// "All" every report's lines (less the detailed P&L's 86 when box 14 is
// clear, plus the changes in equity's 39 in the US layout); otherwise the
// sum over the ticked boxes.
int32_t Count_Print_Lines(const AppState& state, const ReportBoxes& boxes);

// The progress total of the toolbar's print of screen `screen` (codes 1 to 9);
// 0 for other screens.
int32_t Screen_Print_Lines(const AppState& state, ScreenCode screen);

}  // namespace qv
