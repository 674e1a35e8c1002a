#pragma once
// What the valuation screen's tabs share, without a widget: the valuation
// window (start and end periods), the method and the report and graph
// types, the report data, the end-value switches, the opening figures'
// signs, and the changes the Sensitivity and Target tabs last applied. Each
// tab reads and writes these. What a tab's boxes hold that another tab
// reads is kept here by the tab that shows it, as its boxes change; what
// another tab must show or do follows from the events (valuation_events.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "number_format.h"
#include "report_table.h"
#include "valuation_events.h"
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
  // The number of periods each price tab last applied (0: none): every pass
  // of a change is worked out over it.
  double SensPeriodsApplied = 0, TargetPeriodsApplied = 0;
  // The Target tab's actual changes last applied.
  std::string SavedActualNopat, SavedActualCapital, SavedActualWACC;
  VbBool ActualNopatEntered = kFalse, ActualCapitalEntered = kFalse, ActualWACCEntered = kFalse;
  // The number of shares every price of the Sensitivity and Target tabs
  // divides by: taken from the valuation when a number of periods is
  // applied (Price_Run_Shares), kept for the changes that follow.
  std::optional<int32_t> RunShares;

  // ---- What a tab's boxes hold that the other tabs read ----
  // Kept by the tab that shows them as the boxes change, typed or set.
  std::string GrowthText;           // Settings: the growth rate box
  bool GrowthEndValue = false;      // Settings: "Growth in perpetuity (%)" chosen
  int EndValueMethod = -1;          // Settings: the end-value option chosen (-1 none)
  std::string SharePriceText;       // Settings: txtSharePrice(0), the price after the last revaluation
  std::vector<std::string> EndDates;  // Settings: the end-date list's entries
  int EndDatePosition = -1;           // Settings: the entry chosen in it (-1 none)
  std::string ConstantPeriodsText;  // Projection: the constant projection's number of periods
  // Projection: its growth rates of NOPAT and capital, as typed in the boxes
  // or as a run sets them (the boxes show a run's rates when it ends).
  std::string ConstantNopatText, ConstantCapitalText;
  std::string SpecificPeriodsText;  // Projection: the period-by-period projection's number of periods
  bool ProjectNopat = true;         // Projection: "Nopat" chosen (else "EcRoce")
  std::string SensStartDate, SensPeriodsText, SensWACCChangeText;          // Sensitivity
  std::string TargetStartDate, TargetPeriodsText, TargetActualWACCText;  // Target

  // The kept texts read as numbers: nothing, or 0, when a text is no number.
  std::optional<double> Growth_Value() const { return parse_numeric_text(GrowthText); }
  std::optional<double> Constant_Periods() const { return parse_numeric_text(ConstantPeriodsText); }
  std::optional<double> Constant_Nopat() const { return parse_numeric_text(ConstantNopatText); }
  std::optional<double> Constant_Capital() const { return parse_numeric_text(ConstantCapitalText); }
  double Sens_Periods() const { return parse_numeric_text(SensPeriodsText).value_or(0); }
  double Sens_WACC_Change() const { return parse_numeric_text(SensWACCChangeText).value_or(0); }
  double Target_Periods() const { return parse_numeric_text(TargetPeriodsText).value_or(0); }
  double Target_Actual_WACC() const { return parse_numeric_text(TargetActualWACCText).value_or(0); }

  ValuationEvents events;
};

}  // namespace qv
