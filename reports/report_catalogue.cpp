/*
 * Holds the fixed facts about each printed report and combines them with the row counts and tables
 * of the open company's engine state. The box number is the key throughout: it picks the caption
 * and title, the row pages, and the table with its captions. The country decides between two sets
 * of page breaks, while the last page of many reports ends at a row count taken from the engine.
 * The line counts are worked out separately from the page ranges, so a change to a report's length
 * may have to be made in both. Nothing here changes the state.
 */
#include "report_catalogue.h"

#include "country_code.h"
#include "qv_error.h"

namespace qv {
namespace {

// The caption is a widget label, where "&&" stands for one ampersand; the title is drawn on the
// page and has a plain "&". The options, which print no pages of their own, have an empty title.
struct CatalogueEntry {
  const char* caption;
  const char* title;
};

// The position of an entry is its ReportBox value, so the order must follow the enum: the fifth
// entry, index 4, is kBoxWACC. An entry left out at the end would compile but hold null pointers,
// from which no std::string may be built.
constexpr std::array<CatalogueEntry, kReportBoxes> kCatalogue = {{
    {"Statutory Profit && Loss", "STATUTORY PROFIT & LOSS REPORT"},
    {"Statutory Balance Sheet", "STATUTORY BALANCE SHEET REPORT"},
    {"Additional Adjustments", "ADDITIONAL VALUE-BASED ADJUSTMENTS REPORT"},
    {"Operating Leases", "OPERATING LEASES ADJUSTMENTS REPORT"},
    {"Cost of Capital (WACC)", "WEIGHTED AVG. COST OF CAPITAL REPORT"},
    {"Capitalisation of Expenditure", "CAPITALISATION OF EXPENDITURE"},
    {"Write-Off of Asset Depreciation", "WRITE-OFF OF ASSET DEPRECIATION"},
    {"Audit Trail", "AUDIT TRAIL REPORT"},
    {"VBA Profit && Loss", "VBA PROFIT AND LOSS REPORT"},
    {"VBA Balance Sheet", "VBA BALANCE SHEET REPORT"},
    {"All", ""},
    {"Graphical Comparison Results", "KEY RESULTS"},
    {"Value Report", "VALUE REPORT"},
    {"Statement of Changes in S/H Equity", "STATEMENT OF CHANGES IN SHAREHOLDERS EQUITY"},
    {"Detailed Report", ""},
}};

constexpr int16_t kKeyResultsLines = 45;
constexpr int16_t kWACCLines = 15;
constexpr int16_t kCapitalLines = 19;
constexpr int16_t kChangeEqtyLines = 39;
constexpr int32_t kFixedAllLines = kKeyResultsLines + kWACCLines + 2 * kCapitalLines;  // 98
constexpr int32_t kSummaryVBAPLSaving = 86;  // the detailed P&L's pages beyond the summary's

// The range is tested before the cast, since a negative box would become a huge index and
// operator[] does not check it.
const CatalogueEntry& entry(int16_t box) {
  if (box < 0 || box >= kReportBoxes) raise(kSubscript);
  return kCatalogue[static_cast<size_t>(box)];
}

// Any country that fails this test gets the US row pages.
bool aus_layout(const AppState& state) { return is_aus_exact(state.company.CurrCountry); }

}  // namespace

std::string Report_Box_Caption(int16_t box) { return entry(box).caption; }
std::string Report_Title(int16_t box) { return entry(box).title; }

// Boxes whose pages depend on the layout return from the first switches; the others break out to
// the shared switch at the end. Ranges include both ends and may leave gaps: in the Australian
// balance sheet, page 1 ends at row 45 and page 2 starts at 48, so rows 46 and 47 are on no page.
std::vector<RowPage> Row_Pages(const AppState& state, int16_t box, bool detailed) {
  const EngineState& e = state.engine;
  if (aus_layout(state)) {
    switch (box) {
      case kBoxStatPL: return {{3, 46}, {47, e.NumStatPLRows}};
      case kBoxStatBS: return {{1, 45}, {48, 96}, {97, 140}, {142, e.NumBSRows}};
      case kBoxManAdj: return {{1, 21}};
      case kBoxOpLease: return {{22, e.NumAdjRows}};
      case kBoxAuditTrail:
        return {{1, 49}, {50, 94}, {96, 141}, {142, 190}, {192, 238}, {241, 288}, {290, 334}, {337, e.NumAuditRows}};
      case kBoxVBAPL: return {{1, e.NumVBAPLRows}};
      case kBoxVBABS: return {{1, 48}, {49, 98}, {99, e.NumVBABSRows}};
      case kBoxValueReport: return {{1, 49}, {50, 96}, {98, e.NumValRepRows}};
      // Returns at once with no pages, so a ticked box prints nothing in this layout.
      case kBoxChangeSHEqty: return {};
      default: break;
    }
  } else {
    switch (box) {
      case kBoxStatPL: return {{4, 51}, {52, 101}, {102, 150}, {151, 195}, {196, e.NumStatPLRows}};
      case kBoxStatBS: return {{1, 48}, {50, 98}, {99, 148}, {149, e.NumBSRows}};
      case kBoxManAdj: return {{1, 25}};
      // Both adjustment reports read the same table and differ only in their rows: 1 to 25 for the
      // manual ones, 27 onwards here, with row 26 on neither.
      case kBoxOpLease: return {{27, e.NumAdjRows}};
      case kBoxAuditTrail:
        return {{1, 50},    {51, 99},   {100, 149}, {151, 200}, {202, 251}, {252, 301},          {302, 351},
                {352, 401}, {402, 447}, {449, 498}, {499, 546}, {548, 594}, {595, e.NumAuditRows}};
      case kBoxVBAPL:
        // The detailed form begins with the same page, rows 1 to 31, as the summary and adds two
        // more.
        if (detailed) return {{1, 31}, {32, 81}, {83, e.NumVBAPLRows}};
        return {{1, 31}};
      case kBoxVBABS: return {{1, 49}, {50, 99}, {100, 149}, {150, e.NumVBABSRows}};
      case kBoxValueReport: return {{1, 49}, {50, 96}, {98, e.NumValRepRows}};
      case kBoxChangeSHEqty: return {{1, kChangeEqtyLines}};
      default: break;
    }
  }
  switch (box) {
    case kBoxWACC: return {{1, kWACCLines}};
    case kBoxCapital:
    case kBoxCapWO: return {{1, kCapitalLines}};
    case kBoxGraphResults: return {{1, kKeyResultsLines}};
    default: return {};
  }
}

// The reference points into `state` and is valid only as long as the state is. The two options
// have no table and raise kSubscript, as does any number outside the enum.
const Table& Report_Table(const AppState& state, int16_t box) {
  const EngineState& e = state.engine;
  switch (box) {
    case kBoxStatPL: return e.StatPLArr;
    case kBoxStatBS: return e.BSArr;
    case kBoxManAdj:
    case kBoxOpLease: return e.AdjArr;
    case kBoxWACC: return e.WACC_Arr;
    case kBoxCapital: return e.Cap_Arr;
    case kBoxCapWO: return e.Cap_WO_Arr;
    case kBoxAuditTrail: return e.AuditArr;
    case kBoxVBAPL: return e.VBAPL_Arr;
    case kBoxVBABS: return e.VBABS_Arr;
    case kBoxGraphResults: return e.Analysis.GraphDataRec;
    case kBoxValueReport: return e.ValueReportArr;
    case kBoxChangeSHEqty: return e.ChangeEqtyArr;
    default: raise(kSubscript);
  }
}

// Must pick the same report as Report_Table for every box, because captions and figures are
// matched by row.
const TextTable& Report_Labels(const AppState& state, int16_t box) {
  const EngineState& e = state.engine;
  switch (box) {
    case kBoxStatPL: return e.StatPL_Labels;
    case kBoxStatBS: return e.BS_Labels;
    case kBoxManAdj:
    case kBoxOpLease: return e.Adj_Labels;
    case kBoxWACC: return e.WACC_Labels;
    case kBoxCapital: return e.Cap_Labels;
    case kBoxCapWO: return e.Cap_WO_Labels;
    case kBoxAuditTrail: return e.Audit_Labels;
    case kBoxVBAPL: return e.VBAPL_Labels;
    case kBoxVBABS: return e.VBABS_Labels;
    case kBoxGraphResults: return e.Analysis.GraphData_Labels;
    case kBoxValueReport: return e.ValRep_Labels;
    case kBoxChangeSHEqty: return e.ChangeEqty_Labels;
    default: raise(kSubscript);
  }
}

// Thirteen entries are the fifteen boxes without the two options. The array is static, so the
// returned reference stays valid.
const std::array<int16_t, 13>& Report_Sending_Order() {
  static constexpr std::array<int16_t, 13> kOrder = {
      kBoxGraphResults, kBoxValueReport, kBoxVBABS,   kBoxVBAPL,  kBoxAuditTrail, kBoxChangeSHEqty, kBoxCapWO,
      kBoxCapital,      kBoxWACC,        kBoxOpLease, kBoxManAdj, kBoxStatBS,     kBoxStatPL};
  return kOrder;
}

int32_t Count_Print_Lines(const AppState& state, const ReportBoxes& boxes) {
  const EngineState& e = state.engine;
  const bool is_aus = aus_layout(state);
  // With "All" ticked the other report boxes are not looked at, so nothing is counted twice; only
  // the detailed option still matters.
  if (boxes[kBoxAll]) {
    int32_t n = int32_t{e.NumStatPLRows} + e.NumBSRows + e.NumAdjRows + e.NumAuditRows + e.NumVBAPLRows +
                e.NumVBABSRows + e.NumValRepRows + kFixedAllLines;
    // For example, 117 rows less 86 leaves 31, the length of the summary's single page.
    if (!boxes[kBoxDetailed]) n -= kSummaryVBAPLSaving;
    if (state.company.CurrCountry == "US") n += kChangeEqtyLines;
    return n;
  }
  // Indexed by ReportBox, so the order must follow the enum; the zeroes at 10 and 14 keep the
  // options from adding lines. Ticking the cost of capital and the key results gives 15 + 45 = 60.
  const std::array<int32_t, kReportBoxes> lines = {
      e.NumStatPLRows, e.NumBSRows,    is_aus ? 21 : 25, is_aus ? 24 : 23, kWACCLines,
      kCapitalLines,   kCapitalLines,  e.NumAuditRows,   e.NumVBAPLRows,   e.NumVBABSRows,
      0,               kKeyResultsLines, e.NumValRepRows, kChangeEqtyLines, 0};
  int32_t n = 0;
  for (int b = 0; b < kReportBoxes; ++b)
    if (boxes[static_cast<size_t>(b)]) n += lines[static_cast<size_t>(b)];
  return n;
}

int32_t Screen_Print_Lines(const AppState& state, ScreenCode screen) {
  const EngineState& e = state.engine;
  const bool is_aus = aus_layout(state);
  switch (screen) {
    case ScreenCode::StatPL: return e.NumStatPLRows;
    case ScreenCode::StatBS: return e.NumBSRows;
    case ScreenCode::ChangeSHEqty: return kChangeEqtyLines;
    case ScreenCode::ManAdj: return is_aus ? 20 : 25;
    case ScreenCode::OpLeases: return is_aus ? 25 : 24;
    case ScreenCode::AuditTrail: return e.NumAuditRows;
    case ScreenCode::PLRep: return e.NumVBAPLRows;
    case ScreenCode::BSRep: return e.NumVBABSRows;
    case ScreenCode::ValueReport: return e.NumValRepRows;
    default: return 0;
  }
}

}  // namespace qv
