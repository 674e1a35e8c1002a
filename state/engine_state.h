#pragma once
// The in-memory statement and engine tables of the open company, their row
// counts and caption lists, and the capitalisation and asset records.
//
// The tables whose size depends on the layout start undimensioned (0 x 0,
// every access raises 9) and get their shape from Dimension_Arrays; the tables
// of fixed size and the records exist from start-up with one shape for both
// layouts. Every per-period field, history and matrix is bounds-checked.

#include <cstdint>
#include <optional>
#include <string>

#include "adjustment_switches.h"
#include "aus_rows.h"
#include "bounded_array.h"
#include "statement_table.h"
#include "table.h"
#include "us_rows.h"
#include "vb_bool.h"

namespace qv {

inline constexpr int kPeriodCols = 44;          // period columns of every statement table
inline constexpr int kHistoryEntries = 44;      // a history holds entries 0..44, 0 unused
// Origin rows of the two schedule matrices: row 1 the pooled diminishing
// value, rows 2..TOS the history entries, rows TOS + 1..TOS + NumYrs the
// period amounts; a full history (44) and 24 periods need 68.
inline constexpr int kDepMatrixOrigins = 68;
inline constexpr int kAccumCFEntries = 48;      // carried-forward entries 1..48
inline constexpr int kNumAssets = 5;            // asset records 1..5
inline constexpr int kChangeEqtyRows = 40;      // statement of changes in equity (US layout)
inline constexpr int kValuationRows = 146;
inline constexpr int kValuationCols = 45;       // 44 periods and the end-value column
inline constexpr int kWACCRows = 15;
inline constexpr int kCapRows = 20;
inline constexpr int kCapWORows = 20;

// Item counts of the tables whose size depends on the layout; those of the P&L
// and the balance sheet as the catalogue of statement rows works them out.
struct LayoutRowCounts {
  int16_t StatPL;
  int16_t BS;
  int16_t Adj;
  int16_t Audit;
  int16_t VBAPL;
  int16_t VBABS;
  int16_t ValRep;
};
inline constexpr LayoutRowCounts kAusRowCounts{aus::pl::kTableRows, aus::bs::kTableRows, 47, 376, 46, 128, 117};
inline constexpr LayoutRowCounts kUsRowCounts{us::pl::kTableRows, us::bs::kTableRows, 50, 634, 117, 180, 115};

// One entry of a depreciation history. A capitalised item uses the fields up
// to `count`; an asset uses all of them, the VBA_ fields for its value-based
// schedule. A fresh entry is the empty entry: every number 0, Method "NONE".
struct History_Entry {
  int16_t Start_Yr = 0;
  int32_t Original_Val = 0;
  double Amount_Amort = 0;
  double Open_WrittenDown = 0;
  int16_t Years_Left = 0;
  int16_t Years_To_Dep = 0;
  int16_t Mnth = 0;
  float MnthRem = 0;
  float Percent_Dep = 0;
  std::string Method = "NONE";
  int16_t count = 0;
  int16_t VBA_Start_Yr = 0;
  double VBA_Amount_Amort = 0;
  double VBA_Open_WrittenDown = 0;
  int16_t VBA_Years_Left = 0;
  int16_t VBA_Years_To_Dep = 0;
  int16_t VBA_Mnth = 0;
  float VBA_MnthRem = 0;
  float VBA_Percent = 0;
  int16_t VBA_count = 0;

  bool operator==(const History_Entry&) const = default;
};

// Per-period values, periods 1..44.
template <typename T>
using PeriodArray = BoundedArray<T, 1, kPeriodCols>;
// A depreciation history: entry 1 the pooled diminishing-value state, entries
// 2..TOS the straight-line stack; entry 0 is never used.
using HistoryArray = BoundedArray<History_Entry, 0, kHistoryEntries>;
// A schedule matrix: (origin row, period) amounts; a period's schedule total
// is the sum of its column over every origin row.
using DepMatrix = BoundedMatrix<kDepMatrixOrigins, kPeriodCols>;

// One capitalised-expense item.
struct CapExp_Record {
  PeriodArray<int32_t> WO_CapExp{};
  PeriodArray<int16_t> WO_Month{};
  PeriodArray<double> VBA_Amort{};
  std::string Method = "NONE";    // "NONE", "SL" or "DIM"
  std::string Allocation;         // "FCOS" or "FC"
  PeriodArray<int16_t> Years_To_Dep{};
  float Percent_Dep = 0;
  HistoryArray History{};
  int16_t TOS = 0;                // top of the history stack, 0 when empty
  VbBool RollOver = kFalse;       // rolled-over mark, -1 or 0
};

// One asset whose depreciation is adjusted.
struct Asset_Record {
  PeriodArray<int32_t> Cap_WO{};
  PeriodArray<double> Cap_DepWB{};
  PeriodArray<double> VBA_Dep{};
  std::string Method = "NONE";
  std::string Allocation;
  PeriodArray<int16_t> Stat_Years_To_Dep{};
  PeriodArray<int16_t> VBA_Years_To_Dep{};
  float Stat_Percent_Dep = 0;
  float VBA_Percent_Dep = 0;
  std::string ItemName;
  int16_t AssetAdjOn = 0;
  HistoryArray History{};
  int16_t TOS = 0;
  int16_t RollOver = 0;           // rolled-over mark, -1 or 0
};

// One entry of the carried-forward table.
struct AccumCF_Entry {
  double Amount = 0;      // accumulated carried-forward amount
  double Adjustment = 0;  // the amount when the entry's adjustment is on, else 0
};

// The 13 stored analysis series of the open company (periods 1..44), the
// consolidated-file flag that makes the analysis use them as they are, and the
// group label in use for the economic-value series.
struct GraphData_Series {
  PeriodArray<float> VBAOpenCap{}, VBACloseCap{}, VBAAvgCap{};
  PeriodArray<float> StatOpenCap{}, StatCloseCap{}, StatAvgCap{};
  PeriodArray<float> VBAOpenCapChrg{}, VBACloseCapChrg{}, VBAAvgCapChrg{};
  PeriodArray<float> StatOpenCapChrg{}, StatCloseCapChrg{}, StatAvgCapChrg{};
  PeriodArray<float> CostOfCapital{};
  VbBool ConSol = kFalse;
  std::string EcnV_Label = "Ecn.V";
};

// The analysis of the open company: its result sheet (GraphDataRec, one
// column of 45 items per period), the three key-results tables drawn from it
// per capital base, their labels, and the work records the calculation fills
// from the statements before it computes. The graph screens only read these.
inline constexpr int kGraphDataItems = 45;
inline constexpr int kKeyResultsRows = 13;

// Inputs of the statutory NOPAT of one period.
struct StatNopat_Inputs {
  int32_t ProfitBTax = 0;
  int32_t IncTax = 0;
  int32_t IntReceived = 0;
  int32_t IntPaid = 0;
  int32_t NonOperExp = 0;
};
// Tax balances of the statutory capital, each read through single precision.
struct Capital_Components {
  int32_t FITB = 0;            // future income tax benefit
  int32_t CurrProvDefTax = 0;  // provision for deferred tax, current
  int32_t NonCurrProvDefTax = 0;
};
// Inputs of the value-based NOPAT of one period.
struct VBANopat_Inputs {
  int32_t EBIT = 0;
  int32_t IncTax = 0;
  int32_t NetInterest = 0;
  int32_t OperProfitBTax = 0;
};
// Tax balances of the value-based NOPAT.
struct Balance_Details {
  int32_t CurrDefIncTax = 0;
  int32_t NonCurrDefIncTax = 0;
  int32_t FITB = 0;
};

struct AnalysisEngine {
  Table GraphDataRec{kGraphDataItems, kPeriodCols};  // (item, period)
  TextTable GraphData_Labels{kGraphDataItems};
  Table OpenBal_Arr{kKeyResultsRows, kPeriodCols};
  Table CloseBal_Arr{kKeyResultsRows, kPeriodCols};
  Table AvrgBal_Arr{kKeyResultsRows, kPeriodCols};
  TextTable OpenBal_Labels{kKeyResultsRows};
  TextTable CloseBal_Labels{kKeyResultsRows};
  TextTable AvrgBal_Labels{kKeyResultsRows};

  PeriodArray<StatNopat_Inputs> StatNopat{};
  PeriodArray<Capital_Components> CapComponents{};
  PeriodArray<VBANopat_Inputs> VBANopat{};
  PeriodArray<Balance_Details> Balances{};
};

// The cost-reconciliation record of one period: the detailed expenses, the
// automatic expenses and their difference (detailed less automatic).
struct CostRec {
  int32_t Detailed = 0;
  int32_t Automatic = 0;
  int32_t Difference = 0;

  bool operator==(const CostRec&) const = default;
};

// The valuation choices of the open company (stored in Projection_Table and
// Specific_Projection_Table) with the period-by-period projection.
inline constexpr int kSpecificProjItems = 12;
inline constexpr int kSpecificProjPeriods = 21;  // projected periods 1..20 are used
inline constexpr int kMaxProjPeriods = 20;

// A period-by-period projection table with the 16-bit 0 in every cell.
inline Table zeroed_specific_projection() {
  Table t(kSpecificProjItems, kSpecificProjPeriods);
  t.fill(Cell(int16_t{0}));
  return t;
}

struct Projection_Settings {
  Cell StartYear = Cell(int16_t{0});  // valuation start: a period label, or the number 0
  Cell EndYear = Cell(int16_t{0});    // valuation end: a period label, or the number 0
  uint8_t ValuationMethod = 3;        // 1 capital charge, 2 spread, 3 free cash flow
  uint8_t EndValueMethod = 1;         // 1 NOPAT, 2 EcRoce, 3 growth, 4 realised end value
  uint8_t ProjectData = 1;            // grown: 1 NOPAT, 2 EcRoce
  uint8_t ProjectionMethod = 1;       // 1 constant, 2 period by period
  int16_t numprojyears = 0;           // projected periods, 0..20
  double Nopat = 0;                   // constant projection rates, percent a year
  double Capital = 0;
  double VBANomSWC = 0;               // estimated end capital values
  double StatNomSWC = 0;
  double VBACurrRealEndVal = 0;       // current end values of the valuation screen
  double StatCurrRealEndVal = 0;
  uint8_t ReportType = 1;             // in memory only
  // (item 1..12, projected period 1..21), every cell the 16-bit 0 when reset.
  Table SpecificProjArr = zeroed_specific_projection();
  VbBool OverwriteDefaultWACC = kFalse;
  float NominatedWacc = 0;            // perpetuity WACC, percent
  float GrowthRate = 0;               // growth in perpetuity, percent
};

// The process-wide flags by which the valuation screen's sensitivity and
// target runs steer its date lists and projections (True = -1).
struct Valuation_Run_Flags {
  // A sensitivity change is being projected: an end-date pick takes the last
  // valuation period, a start-date pick leaves the end list as it is.
  VbBool SensitivityRun = kFalse;
  // The number of periods of the Sensitivity tab (NumYearsTyped) or of the
  // Target tab (TargetPeriodsTyped) is being applied: a start-date pick
  // takes its start from that tab's start date.
  VbBool NumYearsTyped = kFalse;
  VbBool TargetPeriodsTyped = kFalse;
  // A WACC change is pending for the period-by-period projection.
  VbBool WACCChangeSet = kFalse;
  // The Target tab's start date goes back into the start list after the
  // next trial valuation.
  VbBool RestoreTargetStart = kFalse;

  // The period-by-period projection under a sensitivity or target run: which
  // run drives it and what its projection screen fills in.
  VbBool SensWACCRun = kFalse;        // the sensitivity run's combined second pass is due
  VbBool TargetWACCRun = kFalse;      // the target WACC is typed or solved
  VbBool TargetActualRun = kFalse;    // a typed actual % of the Target tab is re-solved
  int16_t TargetProjRun = 0;          // not 0: the target projection details are taken
  VbBool TargetBaseRun = kFalse;      // the target solver's base projection is confirmed
  VbBool TargetSolving = kFalse;      // target-solver rounds are under way
  VbBool TargetWACCFloor = kFalse;    // later projected WACCs take the floor (or the first one)
  VbBool ResetWACCGrowth = kFalse;    // the next projection grows the WACC from the last actual one
  VbBool SensYearsChanged = kFalse;   // the Sensitivity tab's number of periods changed
  VbBool ProjectPressed = kFalse;     // the projection was started by the Project button
  VbBool ConstProjectPressed = kFalse;  // only while Project runs a constant projection
  VbBool CombinedPass = kFalse;       // the combined pass of a sensitivity run is computed
  double SensWACCBase = 0;            // the WACC base of the WACC sensitivity
  double SensitivityNopatPct = 0;     // the sensitivity run's yearly changes, percent
  double SensitivityCapitalPct = 0;
  double TargetNopatPct = 0;          // the target run's yearly changes, percent
  double TargetCapitalPct = 0;
  // While a Sensitivity or Target handler runs: the number of shares every
  // one of its projections carries into every projected period, so that all
  // its prices divide by one count. Nothing outside such a handler: each
  // projection keeps its own shares.
  std::optional<int32_t> PriceRunShares;
};

struct EngineState {
  // Row counts of the tables whose size depends on the layout.
  int16_t NumStatPLRows = 0;
  int16_t NumBSRows = 0;
  int16_t NumAdjRows = 0;
  int16_t NumAuditRows = 0;
  int16_t NumVBAPLRows = 0;
  int16_t NumVBABSRows = 0;
  int16_t NumValRepRows = 0;

  // Statement tables and their captions.
  StatementTable StatPLArr;
  TextTable StatPL_Labels;
  StatementTable BSArr;
  TextTable BS_Labels;
  Table AdjArr;
  TextTable Adj_Labels;
  StatementTable ChangeEqtyArr;  // US layout only; undimensioned until the US layout is first used
  TextTable ChangeEqty_Labels;

  // Engine tables and their captions.
  Table AuditArr;
  TextTable Audit_Labels;
  Table VBAPL_Arr;
  TextTable VBAPL_Labels;
  Table VBABS_Arr;
  TextTable VBABS_Labels;
  Table ValueReportArr;
  TextTable ValRep_Labels;
  Table ValuationArr;
  TextTable Valuation_Labels;
  Projection_Settings ProjectionSettings;
  int16_t NumValPeriods = 0;  // actual plus projected periods
  Table Valuation_Dates;      // (row, 1): label of valuation column row; (row, 2): the month after it
  // Set by the cost-of-capital dialog when it closes: the WACC of the last
  // period and the flag that makes every projected period of a
  // period-by-period projection take it as its value-based WACC.
  double LastWACC = 0;
  VbBool WACCChanged = kFalse;
  // One period's growth (Calc_Growth_Value): the screens set the months, the
  // yearly rate in percent and the base, and read the result.
  int16_t GrowMonths = 0;
  double GrowRate = 0;
  double GrowBase = 0;
  double GrowResult = 0;
  Valuation_Run_Flags RunFlags;
  // The projection screen's working copy of SpecificProjArr (item 1..12,
  // projected period 1..numprojyears), dimensioned afresh at each opening.
  Table Projection_Arr;

  // Tables of fixed size.
  Table WACC_Arr{kWACCRows, kPeriodCols};
  TextTable WACC_Labels{kWACCRows};
  Table Cap_Arr{kCapRows, kPeriodCols};
  TextTable Cap_Labels{kCapRows};
  Table Cap_WO_Arr{kCapWORows, kPeriodCols};
  TextTable Cap_WO_Labels{kCapWORows};
  DepMatrix VBA_Dep_Matrix{};
  DepMatrix Stat_Dep_Matrix{};

  BoundedArray<AccumCF_Entry, 1, kAccumCFEntries> AccumCF_Arr{};
  BoundedArray<int32_t, 1, kAccumCFEntries> AccumCF_Calc{};
  StatementRecords<CostRec, 1, kPeriodCols> CostRec_Arr;

  CapExp_Record CapExp_RESDEV;
  CapExp_Record CapExp_CAPEXP;
  CapExp_Record CapExp_FUREXP;
  BoundedArray<Asset_Record, 1, kNumAssets> Asset_Recs{};

  AdjustmentSwitches Switches;
  GraphData_Series GraphSeries;
  AnalysisEngine Analysis;
  TextTable GRP_Labels{5};  // the five group labels of the graphs

  // Set while the capitalisation dialog, the asset write-off dialog, and the
  // latter's compute command are running; they choose the schedule rule.
  VbBool Capital_Loaded = kFalse;
  VbBool WOCap_Loaded = kFalse;
  VbBool WOCapComputing = kFalse;
};

}  // namespace qv
