#pragma once
// The arithmetic of one year column of the balance sheet's summary, per
// layout, no Qt: the totals worked out from the five sections' totals.
// Whole currency units in signed 32-bit integers, added in the order given;
// a result beyond that range raises 6 before anything is written.

#include <cstdint>

namespace qv {

// The section totals the balance sheet summary adds up.
struct BSSummaryAmounts {
  int32_t TCA = 0;   // total current assets
  int32_t TNCA = 0;  // total non-current assets
  int32_t TCL = 0;   // total current liabilities
  int32_t TNCL = 0;  // total non-current liabilities
  int32_t TSE = 0;   // total shareholders' equity
};

struct BSSummaryTotals {
  int32_t TA = 0;  // total assets: TCA + TNCA
  int32_t TL = 0;  // total liabilities: TCL + TNCL
  // Australian layout: net assets, TA - TL. US layout: total liabilities and
  // shareholders' equity, TSE + TL.
  int32_t NetAssets = 0;
  // Australian layout: NetAssets - TSE. US layout: TA - NetAssets.
  int32_t Diff = 0;

  bool operator==(const BSSummaryTotals&) const = default;
};

// What a balance sheet is out by: net assets less total equity (Australian
// layout), total assets less total liabilities and equity (US layout).
int32_t Balance_Difference(int32_t assets_side, int32_t equity_side);

BSSummaryTotals AU_BS_Totals(const BSSummaryAmounts& a);
BSSummaryTotals US_BS_Totals(const BSSummaryAmounts& a);

}  // namespace qv
