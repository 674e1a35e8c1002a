#pragma once
// The cost of capital of one column of the WACC dialog (frmWACC), no
// widgets: the cost of equity by the capital asset pricing model, the cost
// of debt after tax and their weighting by the targeted debt. All rates in
// per cent (5 means 5 %), the risk index a plain factor; single precision as
// the dialog shows them.

#include <cstdint>
#include <optional>

namespace qv {

struct WACCInputs {
  float RFRate = 0;      // risk-free rate
  float MKRate = 0;      // market rate
  float RIndex = 0;      // risk index (beta)
  float IntDebt = 0;     // interest rate on debt
  float TaxIntDebt = 0;  // tax rate on the interest
  double TgtDebt = 0;    // targeted debt, per cent of capital
};

struct WACCResults {
  float CEqty = 0;  // (MKRate - RFRate) x RIndex + RFRate
  float CDebt = 0;  // (1 - TaxIntDebt / 100) x IntDebt
  float WACC = 0;   // (1 - h) x CEqty + h x CDebt, h = TgtDebt / 100
};

WACCResults WACC_Of(const WACCInputs& in);

// Debt as a per cent of capital; nothing without capital (0 or less).
std::optional<double> Debt_To_Capital_Pct(int32_t debt, int32_t capital);

}  // namespace qv
