#pragma once
// The rules of the balance sheet of either layout, no Qt (every rule and
// where it lives: rules.h): the totals of the summary worked out from the
// five sections' totals, and the schedules whose sums have a shape of their
// own. Whole currency units in signed 32-bit integers, added in the order
// given; a result beyond that range raises 6 before anything is written.

#include <cstdint>

#include "column_sums.h"

// ---- The summary: the totals worked out from the five sections' totals,
// per layout ----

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

// ---- The schedules whose sums have a shape of their own ----

namespace qv {

// The stock schedule: stock := (raw materials + work in progress) +
// (finished goods + other stock); net stock := stock - the provision for
// obsolescence.
struct StockAmounts {
  int32_t RawMatrl = 0, WIP = 0, FinGoods = 0, OthStock = 0, ProvObs = 0;
};
ColumnTotals Stock_Totals(const StockAmounts& a);

// The other non-current assets schedule: (other + inventories) + (prepaid
// expenses + unearned income).
struct OtherNCAAmounts {
  int32_t OthNCA = 0, Invent = 0, Prepay = 0, UnearnInc = 0;
};
int32_t Other_NCA_Total(const OtherNCAAmounts& a);

// The US defined-benefit and post-retirement block: the four plan components
// and their total, the four obligations and theirs, the net prepayment
// before plan assets (components - obligations); with the plan assets at
// fair value the net is a prepaid pension cost when not negative, else an
// employee compensation and benefit obligation of its size.
struct PensionInputs {
  int32_t AnnParAsset = 0, UnrecogPriorServCost = 0, UnrecogNetOblig = 0, UnrecogNetLoss = 0;
  int32_t PVBenOblig = 0, PVPostRetOblig = 0, UnrecogNetBen = 0, UnrecogNetGain = 0;
  int32_t PlanAssetFairVal = 0;
};

struct PensionResults {
  int32_t Total1 = 0, Total2 = 0, NetPrepay = 0;
  int32_t PrepaidPen = 0;  // the net prepayment with plan assets, when not negative
  int32_t EmpCompBen = 0;  // the obligation left, when negative
};

PensionResults Calc_Pension(const PensionInputs& in);

}  // namespace qv
