#pragma once
// The current-company state of the program: paths, the open company, the
// period page, the change flags and the lock state. One instance lives in the
// AppState that the main window owns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bounded_array.h"
#include "screen_code.h"
#include "table.h"
#include "vb_bool.h"

namespace qv {

// The projection target results were worked out on: the number of shares
// the prices divide by, the number of projected periods and the method of
// projection (1 constant, 2 period by period).
struct TargetResultBasis {
  int32_t shares = 0;
  int16_t periods = 0;
  uint8_t method = 0;
  bool operator==(const TargetResultBasis&) const = default;
};

// The results the valuation screen shows and the company save stores in the
// company's Projection_Table row; a result not worked out (an empty box) is
// absent and stored as no value.
struct ValuationResults {
  std::optional<double> tgprice;     // target price
  std::optional<double> vfg;         // value of future growth
  std::optional<double> vfgpercent;  // value of future growth / market value added, percent
  std::optional<double> MVA;         // market value added required
  // The texts of the valuation screen's eight target-result boxes (Text1(6)
  // to Text1(11), Text2, Text3) as the last targeted price left them; empty
  // while the results are those read from the working database. Opening the
  // company anew (its changes discarded) empties them, so that leaving and
  // reopening the screen shows the last computed results until then.
  std::vector<std::string> shown_texts{};
  // The projection they were worked out on; for results read from the
  // working database, the one the valuation screen first shows them beside.
  // The valuation screen clears results that no longer stand on it.
  std::optional<TargetResultBasis> basis{};
  // The results were cleared since the company was opened (they no longer
  // stood on the company or on its projection): the valuation screen shows
  // none, also when it opens again, and the save stores none.
  bool cleared = false;

  // True when a result is held: a figure, or a box's text.
  bool held() const {
    if (tgprice || vfg || vfgpercent || MVA) return true;
    for (const std::string& text : shown_texts)
      if (!text.empty()) return true;
    return false;
  }
};

// The company a valuation stands on: its number of actual periods, the
// heading and months of the last one and the number of shares it holds.
// The valuation's range, the shares a projection copied from the last
// period and the target results follow it (engine/valuation_shape.h).
struct CompanyShape {
  int16_t periods = 0;
  std::string last_heading;
  int16_t last_months = 0;
  int32_t last_shares = 0;
  bool operator==(const CompanyShape&) const = default;
};

struct CompanyState {
  // Paths
  std::string CurrDB;           // working database
  std::string DBNamesFileName;  // names database
  std::string HelpFileName;
  std::string AdjFileName;      // adjustment lock file
  std::string IniFileName;      // configuration file
  std::string AppPath;          // program folder

  // The open company or subsidiary
  std::string CurrComName;
  std::string CurrSubName;     // "" for none
  int32_t CurrComCode = 0;     // the open company's code (a subsidiary's company)
  std::string CurrCountry = "AUS";
  int16_t NumYrs = 0;          // 1 to 24 when a company is open
  int16_t CurrYearEndMonth = 0;
  int16_t LastPeriodYear = 0;
  int16_t LastPeriodMonths = 0;
  // Working start and end of the valuation: period headings, or the number 0
  // when no company is open.
  Cell CurrStartYear;
  Cell CurrEndYear;

  // Period page and screen
  int16_t FirstDispPeriod = 1;
  int16_t NumDispPeriods = 0;
  int16_t New_TextBox_Gap = 50;
  // Forms grow by these fractions when ResizeForms is set (the main window is
  // larger than the design size).
  VbBool ResizeForms = kFalse;
  float Percent_Increase_W = 0;
  float Percent_Increase_H = 0;
  ScreenCode CurrScreenType = ScreenCode::None;
  VbBool FormUnloaded = kFalse;
  // The last answer of the expense reconciliation dialog (0 "&Continue",
  // 1 "&OK", 2 "O&ther"); kept while the program runs.
  int16_t CmdSel = 0;
  // True only while an exchange-file import runs: the expenses schedule's
  // close then stores nothing.
  VbBool Importing = kFalse;
  // True while the statutory P&L screen of the layout is loaded (set by those
  // screens); the open command closes them so a new company starts afresh.
  VbBool StatPLFrm_Loaded = kFalse;
  VbBool StatPL_US_Loaded = kFalse;
  // The cost of capital changed since the valuation last ran; a company was
  // just opened (both read by the valuation screen).
  VbBool WACCChanged = kFalse;
  VbBool FileOpened = kFalse;
  // Set by the capitalisation dialog while a straight-line amortisation
  // method is chosen; the roll-over is refused meanwhile.
  VbBool SLMethodSelected = kFalse;
  // The answer of the assets-and-equity reconciliation dialog: 0 Continue
  // (the differences were posted), 1 OK (the analyst reconciles by hand).
  int16_t RecAssetCmd = 0;

  // Set by the opener of a balance-sheet dialog before it is shown: the
  // kind of the paired asset schedule (1 intangibles and goodwill,
  // 2 deferred expenditure, 3 patents and trade marks, 4 receivables,
  // 5 investments) and the item of the allocation choice (0 income-tax
  // provisions, 3 treasury stock).
  int16_t FormName = 1;
  int16_t AllocType = 0;

  // Flags: DataChanged and FileChanged hold 1 or 0, ErrorFlag is a Boolean.
  int16_t DataChanged = 0;
  int16_t FileChanged = 0;
  VbBool ErrorFlag = kFalse;
  // Set by the roll-over command once the periods are shifted; cleared by the
  // next load of a statutory balance-sheet screen. While set, every
  // recalculation rebuilds the retained earnings of period 24 (US layout).
  VbBool RolledOver = kFalse;
  TextTable ErrorMessages;  // the message table, entries 1..68

  // Progress bar of the main window: the caller sets ProgressTotal, then
  // Reset_Progress_Bar; ProgressValue is what has been done since the reset.
  // The total is 32-bit: many copies of every report count far beyond 16 bits;
  // the bar shows the percentage reached.
  float ProgressValue = 0;
  int32_t ProgressTotal = 0;

  // The page order of printed reports, set in the print dialog and used by
  // the toolbar's print too: Reverse (page 1 last) until the analyst picks
  // Normal (page 1 first), and again at each load of the dialog.
  enum class PrintOrderKind : int16_t { Normal = 0, Reverse = 1 };
  PrintOrderKind PrintOrder = PrintOrderKind::Reverse;

  // Valuation screen: its results, and the perpetuity WACC it shows (the
  // analyst's nominated WACC when the default is overwritten, otherwise the
  // WACC of the valuation's end period).
  ValuationResults ValResults;
  double PerpWACC = 0;
  // The company's shape as the valuation last followed it (none until the
  // valuation steps first run for the company), and whether it changed since
  // a valuation screen last showed the valuation: the screen then clears
  // what its tabs worked out on the shape before and says so.
  std::optional<CompanyShape> ValuedShape;
  bool ValuedShapeChanged = false;

  // Consolidation: the base's number of P&L periods (1) and that of the
  // last further company checked (2); kept from run to run, read by the
  // save of the consolidated company.
  BoundedArray<int16_t, 1, 2> NumConSolRecs{};
  // Consolidation: the sixteen allocation settings of the base (row 1) and
  // of the further company being compared (row 2).
  BoundedArray<BoundedArray<int16_t, 1, 16>, 1, 2> Alloc_Flags{};
  // Consolidation: the history totals of each capitalised item (1-3) over
  // the companies added so far in the run, and whether the base's histories
  // are in them yet.
  struct ConSolHistorySum {
    int32_t Original_Val = 0;
    double Amount_Amort = 0;
    double Open_WrittenDown = 0;
  };
  BoundedArray<ConSolHistorySum, 1, 3> ConSolHistSum{};
  VbBool ConSolBaseHistSummed = kFalse;

  // Graph screen: 1 one combined graph ("2-in-1"), 2 two graphs, 0 after the
  // screen was closed.
  int16_t GraphOption = 0;

  // Loaded flags of the graph and report screens, and ValHistTab1, true while
  // the valuation screen shows its first tab: the Edit menu's report refresh
  // after the group commands reads them.
  VbBool Analysis_Loaded = kFalse;
  VbBool PLRep_Loaded = kFalse;
  VbBool BSRep_Loaded = kFalse;
  VbBool ValueReport_Loaded = kFalse;
  VbBool ValHistTab1 = kFalse;
  // True while the valuation screen is loaded.
  VbBool ValHist_Loaded = kFalse;
  // The last actual period's value-based NOPAT, closing capital and WACC %
  // as the value report screen last showed them: the opening data of the
  // valuation screen's Sensitivity and Target tabs.
  double ValRep_Nopat = 0;
  double ValRep_Capital = 0;
  double ValRep_WACC = 0;

  // Adjustment lock: the lock file's record (AdjRec) as read at start-up.
  // The lock dialogs change AdjLocked and AdjPassWord afterwards.
  int16_t AdjLocked = 0;
  std::string AdjPassWord;  // the password filled to 8 characters, then blanks (16 in all)
  // One character per switch of a group, in the order of the switch
  // catalogue; lengths 17, 19, 10, 9, 9, 6, 10, 12 and 5.
  std::string OthInc_Status, OthCost_Status, CA_Status, NCA_Status, CL_Status, NCL_Status, SE_Status,
      ManAdj_Status, Asset_Status;
  // The locked switch states, entries 1-97 from the nine status fields in
  // that order; kept as read for the whole run.
  BoundedArray<int16_t, 1, 97> Locked_Status_Arr{};

  // Company search and comparison: the compared companies' items 1 to 18
  // (rows) by company 1 to NumCompared (columns), filled by the search and
  // shown by the comparison window; SearchByFields and the five typed
  // criteria of the last field search, cleared once the comparison window
  // has shown them.
  Table CompareArr;  // items in compare_items.h
  int32_t NumCompared = 0;
  VbBool SearchByFields = kFalse;
  std::string SelCountry, SelIndustry, SelMonths, SelProjPeriods, SelLastYear;
};

}  // namespace qv
