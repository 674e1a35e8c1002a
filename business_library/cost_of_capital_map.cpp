#include "cost_of_capital_map.h"

namespace qv::cost_of_capital {
namespace {

constexpr NumberType S = NumberType::Single, D = NumberType::Double;
constexpr Column Real = Column::Single, Whole = Column::WholeNumber;

// The load pictures differ only in the digits shown before the point; each
// gives at least one digit and one or two decimals.
// clang-format off
constexpr RateField kRates[] = {
    {1, "RF_Rate", Real, S, "#0.0#", S},
    {2, "MK_Rate", Real, S, "#0.0#", S},
    {3, "R_Index", Real, S, "#0.0#", S},
    {5, "C_Eqty", Real, D, "###0.0#", D},
    {7, "Int_Debt", Real, S, "#0.0#", S},
    {8, "Tax_Int_Debt", Whole, S, "###0.0#", S},
    {10, "C_Debt", Real, D, "###0.0#", D},
    {12, "Tgt_Debt", Whole, D, "###0.0#", S},
    {14, "WACC", Real, S, "#0.0#", D}};
// clang-format on

}  // namespace

RateMap rate_map() { return kRates; }

}  // namespace qv::cost_of_capital
