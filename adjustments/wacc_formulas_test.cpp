/*
 * Checks the WACC arithmetic and the debt to capital ratio on plain numbers, without a dialog.
 */
#include "wacc_formulas.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// In the half debt case equity costs (11 - 5) x 1.5 + 5 = 14 and debt 0.7 x 8 = 5.6, so the WACC
// is 7 + 2.8 = 9.8.
TEST(WACCFormulas, CostOfEquityDebtAndTheirWeighting) {
  struct Case {
    const char* name;
    WACCInputs in;
    WACCResults out;
  } const cases[] = {
      {"equity only", {.RFRate = 5, .MKRate = 11, .RIndex = 1.5, .IntDebt = 8, .TaxIntDebt = 30, .TgtDebt = 0},
       {14, 5.6f, 14}},
      {"half debt", {.RFRate = 5, .MKRate = 11, .RIndex = 1.5, .IntDebt = 8, .TaxIntDebt = 30, .TgtDebt = 50},
       {14, 5.6f, 9.8f}},
      {"debt only, no tax", {.RFRate = 4, .MKRate = 4, .RIndex = 2, .IntDebt = 7, .TaxIntDebt = 0, .TgtDebt = 100},
       {4, 7, 7}},
      {"nothing typed", {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WACCResults r = WACC_Of(c.in);
    EXPECT_FLOAT_EQ(r.CEqty, c.out.CEqty);
    EXPECT_FLOAT_EQ(r.CDebt, c.out.CDebt);
    EXPECT_FLOAT_EQ(r.WACC, c.out.WACC);
  }
}

// The sign of the debt is kept, -100 / 400 giving -25, whereas a capital of 0 or less gives no
// value.
TEST(WACCFormulas, DebtToCapitalOnlyWithCapital) {
  EXPECT_DOUBLE_EQ(*Debt_To_Capital_Pct(250, 1000), 25);
  EXPECT_DOUBLE_EQ(*Debt_To_Capital_Pct(-100, 400), -25);
  EXPECT_FALSE(Debt_To_Capital_Pct(250, 0));
  EXPECT_FALSE(Debt_To_Capital_Pct(250, -1));
}

}  // namespace
}  // namespace qv
