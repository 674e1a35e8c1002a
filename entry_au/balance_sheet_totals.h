#pragma once
// The arithmetic of one year column of the statutory balance sheet, no
// widgets: the totals of the sections (shared by both layouts, which differ
// only in the items they add) and of the summary (per layout). Whole
// currency units in signed 32-bit integers, added in the order given; a
// result beyond that range raises 6 before anything is written.

#include <cstdint>
#include <span>

namespace qv {

// A section's total: its items added in order.
int32_t Section_Total(std::span<const int32_t> items);

struct SectionTotals {
  int32_t Net = 0;    // the first line of the section, net of what is taken off it
  int32_t Total = 0;  // the section's total

  bool operator==(const SectionTotals&) const = default;
};

// A section that opens with an amount net of a provision (net debtors, net
// property, plant and equipment): Net := gross - less; Total := Net + the
// other items in order.
SectionTotals Net_Section_Totals(int32_t gross, int32_t less, std::span<const int32_t> others);

// The Australian shareholders' equity section: Net := the equity lines
// added; Total := Net + minority interest.
SectionTotals Equity_Section_Totals(std::span<const int32_t> equity_lines, int32_t minority_interest);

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

BSSummaryTotals AU_BS_Totals(const BSSummaryAmounts& a);
BSSummaryTotals US_BS_Totals(const BSSummaryAmounts& a);

}  // namespace qv
