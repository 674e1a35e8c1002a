#pragma once
// The in-memory statement and engine tables of the open company, their row
// counts and caption lists, and the capitalisation and asset records.

#include <array>
#include <cstdint>
#include <string>

#include "table.h"
#include "vb_bool.h"

namespace qv {

inline constexpr int kPeriodCols = 44;

// One entry of a depreciation history (entries 0 to 44; 0 unused).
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
};

// Period arrays are indexed 1..44; element 0 is unused.
template <typename T>
using PeriodArray = std::array<T, kPeriodCols + 1>;
using HistoryArray = std::array<History_Entry, kPeriodCols + 1>;  // entries 0..44

// One capitalised-expense item.
struct CapExp_Record {
  PeriodArray<int32_t> WO_CapExp{};
  PeriodArray<int16_t> WO_Month{};
  PeriodArray<double> VBA_Amort{};
  std::string Method = "NONE";
  std::string Allocation;
  PeriodArray<int16_t> Years_To_Dep{};
  float Percent_Dep = 0;
  HistoryArray History{};
  int16_t TOS = 0;
  VbBool RollOver = kFalse;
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
  int16_t RollOver = 0;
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
  Table StatPLArr;
  TextTable StatPL_Labels;
  Table BSArr;
  TextTable BS_Labels;
  Table AdjArr;
  TextTable Adj_Labels;
  Table ChangeEqtyArr;  // US layout only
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

  // Tables of fixed size.
  Table WACC_Arr{15, kPeriodCols};
  Table Cap_Arr{20, kPeriodCols};
  TextTable Cap_Labels{20};
  Table Cap_WO_Arr{20, kPeriodCols};
  TextTable Cap_WO_Labels{20};
  std::array<std::array<double, kPeriodCols + 1>, kPeriodCols + 1> VBA_Dep_Matrix{};   // [origin][period], 1-based
  std::array<std::array<double, kPeriodCols + 1>, kPeriodCols + 1> Stat_Dep_Matrix{};  // [origin][period], 1-based

  struct AccumCF_Entry {
    double Amount = 0;
    double Adjustment = 0;
  };
  std::array<AccumCF_Entry, 49> AccumCF_Arr{};  // 1..48
  std::array<int32_t, 49> AccumCF_Calc{};        // 1..48

  CapExp_Record CapExp_RESDEV;
  CapExp_Record CapExp_CAPEXP;
  CapExp_Record CapExp_FUREXP;
  std::array<Asset_Record, 6> Asset_Recs{};  // 1..5
};

}  // namespace qv
