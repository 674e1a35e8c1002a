#pragma once
// The rows of the value-based statements (VBAPL_Arr, VBABS_Arr) and of the
// value report (ValueReportArr) that code outside the engine reads: the WACC
// dialog's debt and capital, the EVA framework's figures and the capital
// spread's. Each layout has rows of its own where the tables differ.

#include <cstdint>

namespace qv::vba {

// The value-based P&L: the total income, the same row in both layouts.
namespace pl {
inline constexpr int16_t TotalIncome = 4;  // "*TOTAL INCOME" / "*Total Income"
}  // namespace pl

namespace aus::pl {
inline constexpr int16_t CostOfGoodsSold = 8;   // "-Cost of Goods Sold"
inline constexpr int16_t VariableExpenses = 9;  // "-Variable Expenses", then the fixed and other expenses
inline constexpr int16_t EBIT = 16;             // "*E.B.I.T"
inline constexpr int16_t NetInterest = 17;      // "Less Net Interest"
inline constexpr int16_t ProfitBeforeTax = 19;  // "*OPER. PROFIT-B.TAX"
inline constexpr int16_t IncomeTax = 20;        // "Less INCOME TAX"
}  // namespace aus::pl

namespace us::pl {
inline constexpr int16_t CostOfSales = 7;       // "Cost of Sales"
inline constexpr int16_t VariableExpenses = 8;  // "Other:  Variable Expenses", then the fixed and other expenses
inline constexpr int16_t EBIT = 14;             // "*E.B.I.T."
inline constexpr int16_t NetInterest = 15;      // "Net Interest Expense"
inline constexpr int16_t ProfitBeforeTax = 17;  // "*Operating Income Before Tax"
inline constexpr int16_t IncomeTax = 18;        // "Less Income Tax"
}  // namespace us::pl

// The value-based balance sheet.
namespace aus::bs {
inline constexpr int16_t TotalCurrentAssets = 13;       // "*TOTAL CURRENT ASSETS"
inline constexpr int16_t TotalCurrentLiabilities = 25;  // "*TOTAL CURRENT LIABILITIES"
inline constexpr int16_t TotalNetNCA = 49;              // "*TOTAL NET NCA"
inline constexpr int16_t TotalDebt = 102;               // "*TOTAL DEBT"
inline constexpr int16_t TotalCapital = 118;            // "*TOTAL CAPITAL EMPLOYED"
}  // namespace aus::bs

namespace us::bs {
inline constexpr int16_t TotalCurrentAssets = 16;       // "*TOTAL CURRENT ASSETS"
inline constexpr int16_t TotalCurrentLiabilities = 31;  // "*TOTAL CURRENT LIABILITIES"
inline constexpr int16_t TotalNetOtherAssets = 63;      // "*Total NET OTHER ASSETS"
inline constexpr int16_t TotalDebt = 148;               // "*TOTAL DEBT"
inline constexpr int16_t TotalCapital = 175;            // "*TOTAL CAPITAL"
}  // namespace us::bs

}  // namespace qv::vba

// The value report: the NOPAT block and the opening capital are the same rows
// in both layouts; from the closing capital's block on the Australian rows
// lie two higher.
namespace qv::value_report {

inline constexpr int16_t AdjustedTax = 10;     // "*Adjusted Inc. Tax"
inline constexpr int16_t Nopat = 12;           // "*VBA NOPAT"
inline constexpr int16_t StatNopat = 33;       // "*STATUTORY NOPAT"
inline constexpr int16_t ClosingCapital = 37;  // "Closing Capital"
inline constexpr int16_t AverageCapital = 38;  // "Average Capital"

namespace aus {
inline constexpr int16_t CostOfCapital = 71;  // "  Cost of Capital"
}  // namespace aus

namespace us {
inline constexpr int16_t CostOfCapital = 69;  // "  Cost of Capital"
}  // namespace us

}  // namespace qv::value_report
