#pragma once
// The totals of the balance-sheet schedules whose sums have a shape of their
// own, one year column at a time, no Qt. Whole currency units in signed
// 32-bit integers, added in the order given; a result beyond that range
// raises 6 before anything is written.

#include <cstdint>

#include "column_sums.h"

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
