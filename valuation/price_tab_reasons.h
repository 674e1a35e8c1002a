#pragma once
// Why a box of the Sensitivity or Target tab is red or shows no figure: the
// texts the box's tool tip and the main window's status bar give.

#include <string>

#include "target_solver.h"

namespace qv::price_tabs {

// A driver whose opening figure (the last actual period's) is below 0 is not
// varied: its change is not projected and its required change not solved.
inline std::string Negative_Opening_Reason(TargetDriver driver) {
  switch (driver) {
    case TargetDriver::Nopat: return "Not varied: the opening NOPAT (the last actual period's) is below 0.";
    case TargetDriver::Capital: return "Not varied: the opening capital (the last actual period's) is below 0.";
    case TargetDriver::WACC: break;
  }
  return "The opening WACC % (the last actual period's) is below 0.";
}

// No change of the driver reaches the targeted price.
inline std::string Unreachable_Reason(TargetDriver driver) {
  const char* name = driver == TargetDriver::Nopat ? "NOPAT" : driver == TargetDriver::Capital ? "capital" : "the WACC";
  return std::string("Not found: no change of ") + name +
         " per period reaches the targeted price, the other changes as they stand.";
}

// A company whose valued period holds no shares has no share price to
// target.
inline constexpr const char* kNoTargetReason =
    "Not worked out: the number of shares is 0, so there is no share price to target.";

// A number of periods typed and not applied (no Enter): a change waits for
// it, so that all its passes are worked out over one number of periods.
inline constexpr const char* kPeriodsNotApplied =
    "Not done: the number of periods shown has not been applied. Press Enter in \"Number of Periods\" first.";

// Target results worked out on another projection than the one the
// valuation now stands on.
inline constexpr const char* kTargetResultsCleared =
    "Cleared: the target results were worked out on another number of shares or of projected periods. Enter the "
    "targeted price again on the Target tab.";

// Figures worked out on the company before its periods or the number of
// shares of its last period changed.
inline constexpr const char* kCompanyShapeChanged =
    "Cleared: worked out before the company's periods or its number of shares changed. Press Enter in \"Number of "
    "Periods\" on the Sensitivity or Target tab to work them out again.";

}  // namespace qv::price_tabs
