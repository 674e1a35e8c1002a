#pragma once
// The rows of the cost-of-capital table (WACC_Arr, captions WACC_Labels),
// the same in both layouts: the rates the analyst gives, the costs of equity
// and of debt worked from them, and the weighted average cost of capital.
// The rows between (4, 6, 9, 11, 13) are blank and 15 is the closing rule.

#include <cstdint>

namespace qv::wacc {

inline constexpr int16_t RFRate = 1;      // "RiskFree Rate %"
inline constexpr int16_t MKRate = 2;      // "Market Return %"
inline constexpr int16_t RIndex = 3;      // "Risk Index %"
inline constexpr int16_t CEqty = 5;       // "COST OF EQUITY"
inline constexpr int16_t IntDebt = 7;     // "Int. % Debt"
inline constexpr int16_t TaxIntDebt = 8;  // "Tax % Int": the tax rate
inline constexpr int16_t CDebt = 10;      // "COST OF DEBT"
inline constexpr int16_t TgtDebt = 12;    // "Target Debt"
inline constexpr int16_t WACC = 14;       // "*WACC"
inline constexpr int16_t Rule = 15;       // the double rule under the WACC

// The rows that hold a figure, in order (the exchange file's lines of the
// table, the stored fields).
inline constexpr int16_t kFigureRows[] = {RFRate, MKRate, RIndex, CEqty, IntDebt, TaxIntDebt, CDebt, TgtDebt, WACC};

}  // namespace qv::wacc
