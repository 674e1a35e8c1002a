#pragma once
// What a targeted share price implies for the company's market value, as the
// report frame of the valuation screen shows it: the value of future growth
// (VFG), the MVA the price requires, VFG as a percentage of that MVA, the
// market value and the capital growth premium. Every operand is the number a
// box shows (a box holding no number reads 0), so amounts enter the
// percentages as whole currency units; a percentage whose divisor is 0 is
// left empty.

#include <string>

#include "app_state.h"

namespace qv {

// Texts of the report boxes the results are worked out from.
struct TargetReportInputs {
  std::string targeted;         // Text1(6), the targeted price as typed
  std::string share_price;      // txtSharePrice(0)
  std::string opening_capital;  // Text1(0)
  std::string mva;              // Text1(1)
  std::string debt_and_other;   // Text1(3)
  std::string shares;           // Text1(5)
  std::string vfg;              // Text1(7)
};

struct TargetReportResults {
  std::string mva_required;  // Text1(9), "###,###,##0"
  std::string vfg_percent;   // Text1(8), "#,##0.00"
  std::string market_value;  // Text1(11), "###,###,##0"
  std::string premium;       // Text1(10), "#,##0.00"
};

// The results for a targeted price that is not empty or one blank.
TargetReportResults Target_Report_Results(const TargetReportInputs& in);

// VFG := shares x (T - P0), "###,###,##0": the part of the targeted price T
// above the price P0 valued with the end value "NOPAT in perpetuity".
std::string Target_VFG_Text(const std::string& shares, double T, double P0);

// The projection the valuation now stands on, as target results worked out
// on it record it: the shares a price run divides by (Price_Run_Shares), the
// number of projected periods and the method of projection.
TargetResultBasis Target_Result_Basis(const AppState& state);

// A box's text as a number: "." and "," read alike in any locale; no
// number reads 0.
double box_number(const std::string& text);

}  // namespace qv
