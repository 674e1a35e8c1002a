#pragma once
// The items of a projected period (Projection_Arr and the stored
// SpecificProjArr, kSpecificProjItems of them): the value-based side's rates
// and results, the statutory side's five items after them, the number of
// shares and the WACC.

#include <cstdint>

namespace qv::projection {

inline constexpr int16_t NopatRate = 1;    // the NOPAT growth rate, per cent (statutory side: + Side)
inline constexpr int16_t CapitalRate = 2;  // the capital growth rate, per cent
inline constexpr int16_t Nopat = 3;        // the projected NOPAT (or economic return on capital)
inline constexpr int16_t Capital = 4;      // the projected capital
inline constexpr int16_t Swc = 5;          // the value the period adds
inline constexpr int16_t Side = 5;         // the statutory side's items lie this many after the value-based side's
inline constexpr int16_t NumShares = 11;   // the number of shares
inline constexpr int16_t WACC = 12;        // the WACC of the period, per cent

}  // namespace qv::projection
