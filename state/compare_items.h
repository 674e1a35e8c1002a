#pragma once
// The items of CompareArr, the comparison table the company search fills and
// the comparison window shows: item 1 to 18 of each compared company.

namespace qv::compare_item {

inline constexpr int kName = 1;
inline constexpr int kMarketPrice = 2;
inline constexpr int kCapital = 3;
inline constexpr int kExistingMVA = 4;
inline constexpr int kRequiredMVA = 5;
inline constexpr int kVFG = 6;
inline constexpr int kMVAGrowthPremium = 7;
inline constexpr int kNopatIndicator = 8;
inline constexpr int kGrowthRate = 9;
inline constexpr int kProjectedPeriods = 10;
inline constexpr int kMonths = 11;
inline constexpr int kLastNopat = 12;
inline constexpr int kLastEcRoce = 13;
inline constexpr int kWACC = 14;
inline constexpr int kEcnSpread = 15;
inline constexpr int kEcnVA = 16;
inline constexpr int kMarketValue = 17;
inline constexpr int kCapGrowthPremium = 18;
inline constexpr int kCount = 18;

}  // namespace qv::compare_item
