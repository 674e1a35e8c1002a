#pragma once
// What the valuation screen's tabs share, without a widget: the valuation
// window (start and end periods), the method and the report and graph
// types, the report data, the end-value switches, the opening figures'
// signs, and the changes the Sensitivity and Target tabs last applied. Each
// tab reads and writes these; a value that another tab shows reaches it
// through the screen (frmValHist, which holds the session), which redisplays.

#include <cstdint>
#include <optional>
#include <string>

#include "report_table.h"
#include "vb_bool.h"

namespace qv {

struct ValuationSession {
  // ---- The valuation window (other screens read and set these) ----
  int16_t StartYearInd = 0;  // the period at whose end the valuation starts
  int16_t EndYearInd = 0;    // the last valued period
  int16_t UserAction = 0;    // how the period-by-period projection screen closed

  // ---- Method, report and graphs ----
  int16_t SWCMethodInd = 1;   // 1 Capital Charge, 2 Spread, 3 Free Cash Flow
  int16_t ReportTypeInd = 1;  // 1 Value, 2 Both, 3 Statutory
  int16_t GraphTypeInd = 3;   // 1 together, 2 separately, 3 value only, 4 statutory only
  int16_t GraphStyleInd = 4;  // 3 "2D Bar", 4 "3D Bar", 6 "Line"
  ReportTable report;         // ReportData and ReportCaptions

  // The report's choice: method, report type and the valuation window.
  ReportChoice report_choice() const { return {SWCMethodInd, ReportTypeInd, StartYearInd, EndYearInd}; }

  // ---- End value ----
  VbBool WACCOverwritten = kFalse;
  VbBool SettingWACCOption = kFalse;
  double DefaultPerpWACC = 0;
  float LastGrowth = 0;  // the last growth rate the growth box accepted

  // ---- Projections and the price tabs ----
  VbBool ProjectFromTab = kFalse;  // a projection run by a tab's handler, not by the Project button
  VbBool NegativeNopat = kFalse;   // the opening NOPAT or capital is negative: it is not varied
  VbBool NegativeCapital = kFalse;
  float LastActualWACC = 0;         // WACC % of the last actual period
  VbBool TargetWACCTyped = kFalse;  // the Target tab applies a typed actual WACC %
  float MaxWACCReduction = 0;       // the largest WACC reduction a change may ask for
  // The changes the Sensitivity tab last applied, shown again when a box is
  // left unapplied.
  std::string LastNopatChange, LastCapitalChange, LastWACCChange, LastPercentChange;
  VbBool NopatChangeEntered = kFalse, CapitalChangeEntered = kFalse, WACCChangeEntered = kFalse,
         PercentChangeEntered = kFalse;
  // The Target tab's actual changes last applied.
  std::string SavedActualNopat, SavedActualCapital, SavedActualWACC;
  VbBool ActualNopatEntered = kFalse, ActualCapitalEntered = kFalse, ActualWACCEntered = kFalse;
  // The number of shares every price of the Sensitivity and Target tabs
  // divides by: taken from the valuation when a number of periods is
  // applied (Price_Run_Shares), kept for the changes that follow.
  std::optional<int32_t> RunShares;
};

}  // namespace qv
