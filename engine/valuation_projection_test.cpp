/*
 * Checks the projections against figures that can be worked out by hand. Each projection test
 * starts from projected_company, whose last actual period holds round balances, sets the rates,
 * runs one projection and reads the table by literal item number, with projected periods starting
 * at column 3. Between them the tests cover compounding, short periods, the EcRoce route, the
 * values written back to the rates table and the shares of a price run. The last test needs no
 * company and checks the limits on the number of projection years.
 */
#include "valuation_projection.h"

#include <gtest/gtest.h>

#include <vector>

#include "number_format.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::at;
using testing::valuation_company;

// Last actual period (column 2): value-based closing capital 1,000 and NOPAT
// 100, statutory closing capital 800 and NOPAT 80, other balances and
// outside equity, 500 shares, WACC 9.5.
std::unique_ptr<AppState> projected_company(int16_t projected, int16_t months = 12) {
  // Two actual periods, so column 2 is the one that both projections start from.
  auto s = valuation_company(2, projected, months);
  Table& v = s->engine.ValuationArr;
  v(6, 2) = Cell(int32_t{400});
  v(10, 2) = Cell(int32_t{1000});
  v(15, 2) = Cell(int32_t{100});
  v(139, 2) = Cell(int32_t{60});
  v(140, 2) = Cell(int32_t{20});
  // The statutory figures are 0.8 of the value-based ones, which lets a test derive both blocks
  // from one list of expected values.
  v(74, 2) = Cell(int32_t{800});
  v(79, 2) = Cell(int32_t{80});
  v(144, 2) = Cell(int32_t{30});
  v(145, 2) = Cell(int32_t{20});
  v(13, 2) = Cell(int32_t{500});
  v(77, 2) = Cell(int32_t{500});
  v(14, 2) = Cell(9.5f);
  v(78, 2) = Cell(9.5f);
  return s;
}

TEST(ConstantProjection, GrowsBalancesAndNopatFromTheLastActualPeriod) {
  auto s = projected_company(3);
  Projection_Settings& ps = s->engine.ProjectionSettings;
  ps.Nopat = 10;
  ps.Capital = 5;
  Calc_Constant_Projection(*s);
  // Each value builds on the one before: 1,000 x 1.05 = 1,050, then x 1.05 = 1,102.5; NOPAT runs
  // 100, 110, 121.
  const std::vector<double> capital{1050, 1102.5, 1157.625}, nopat{110, 121, 133.1};
  for (int i = 0; i < 3; ++i) {
    const int p = 3 + i;
    EXPECT_NEAR(at(*s, 10, p), capital[i], 1e-9) << p;
    EXPECT_NEAR(at(*s, 15, p), nopat[i], 1e-9) << p;
    EXPECT_NEAR(at(*s, 74, p), capital[i] * 0.8, 1e-9) << p;  // statutory grows by the same factor
    EXPECT_NEAR(at(*s, 79, p), nopat[i] * 0.8, 1e-9) << p;
    // Debt starts at 400 against a capital of 1,000, so it must stay at 0.4 of the capital in
    // every period; the two checks below work the same way.
    EXPECT_NEAR(at(*s, 6, p), capital[i] * 0.4, 1e-9) << p;
    EXPECT_NEAR(at(*s, 145, p), capital[i] * 0.02, 1e-9) << p;
    EXPECT_NEAR(at(*s, 144, p), capital[i] * 0.03, 1e-9) << p;
    EXPECT_EQ(s->engine.ValuationArr(13, p), Cell(int32_t{500}));
    EXPECT_EQ(s->engine.ValuationArr(77, p), Cell(int32_t{500}));
    EXPECT_EQ(s->engine.ValuationArr(14, p), Cell(9.5f));
    EXPECT_EQ(s->engine.ValuationArr(78, p), Cell(9.5f));
    EXPECT_EQ(s->engine.ValuationArr(17, p), Cell(int16_t{0}));  // EcRoce is not projected
  }
}

TEST(ConstantProjection, FactorsFollowTheMonthsAndTheCapitalFactorHasEightDecimals) {
  {
    // Six months halve both rates: NOPAT grows by 1.05 and capital by 1.025.
    auto s = projected_company(1, 6);
    s->engine.ProjectionSettings.Nopat = 10;
    s->engine.ProjectionSettings.Capital = 5;
    Calc_Constant_Projection(*s);
    EXPECT_NEAR(at(*s, 15, 3), 105, 1e-9);
    EXPECT_NEAR(at(*s, 10, 3), 1025, 1e-9);
  }
  {
    // A rate with endless decimals tells the two factors apart: capital must use the eight-decimal
    // 1.03333333, NOPAT the unrounded factor.
    auto s = projected_company(1);
    s->engine.ProjectionSettings.Nopat = 10.0 / 3;
    s->engine.ProjectionSettings.Capital = 10.0 / 3;
    Calc_Constant_Projection(*s);
    EXPECT_DOUBLE_EQ(at(*s, 10, 3), 1000 * 1.03333333);
    EXPECT_DOUBLE_EQ(at(*s, 15, 3), 100 * (1 + 10.0 / 3 / 100));
  }
}

TEST(ConstantProjection, EcRoceEarnsOnTheOpeningCapital) {
  auto s = projected_company(2);
  Table& v = s->engine.ValuationArr;
  v(17, 2) = Cell(20.0f);
  v(81, 2) = Cell(10.0f);
  Projection_Settings& ps = s->engine.ProjectionSettings;
  ps.ProjectData = 2;
  // With no growth in EcRoce itself, the projected NOPAT can rise only through the opening
  // capital: 20 % of 1,000 is 200, then 20 % of 1,100 is 220.
  ps.Nopat = 0;
  ps.Capital = 10;
  Calc_Constant_Projection(*s);
  EXPECT_NEAR(at(*s, 15, 3), 200, 1e-9);
  EXPECT_NEAR(at(*s, 15, 4), 220, 1e-9);
  EXPECT_NEAR(at(*s, 17, 4), 20, 1e-9);
  EXPECT_NEAR(at(*s, 79, 3), 80, 1e-9);  // 10 % of the statutory 800
  EXPECT_NEAR(at(*s, 81, 4), 10, 1e-9);
}

TEST(Projection, NoProjectedPeriodsWriteNothing) {
  for (uint8_t method : {1, 2}) {
    auto s = projected_company(0);
    // A marker in the column after the last period; a projection that ran one period too far would
    // replace it with a number.
    s->engine.ValuationArr(10, 3) = Cell("untouched");
    s->engine.ProjectionSettings.Capital = 5;
    if (method == 1) {
      Calc_Constant_Projection(*s);
    } else {
      Calc_Specific_Projection(*s);
    }
    EXPECT_EQ(s->engine.ValuationArr(10, 3), Cell("untouched"));
    // Row 4 is where the period-by-period projection writes back the closing capital, so it must
    // still hold its initial 0.
    EXPECT_EQ(s->engine.ProjectionSettings.SpecificProjArr(4, 1), Cell(int16_t{0}));
  }
}

TEST(SpecificProjection, RatesOfEachPeriodAndTheWrittenBackValues) {
  // Runs both ways because WACCChanged may alter the value-based WACC only; the statutory one
  // stays at the period's 8.25.
  for (bool wacc_changed : {false, true}) {
    auto s = projected_company(2);
    EngineState& e = s->engine;
    e.WACCChanged = to_vb(wacc_changed);
    e.LastWACC = 11.5;
    Table& rates = e.ProjectionSettings.SpecificProjArr;
    for (int i = 1; i <= 2; ++i) {
      rates(1, i) = Cell(10.0f);  // value-based NOPAT %
      rates(2, i) = Cell(5.0f);   // value-based capital %
      rates(6, i) = Cell(20.0f);  // statutory NOPAT %
      rates(7, i) = Cell(0.0f);   // statutory capital %
      // Shares of 601 and 602 differ by period, so a rate read from the wrong column shows up.
      rates(11, i) = Cell(int32_t{600 + i});
      rates(12, i) = Cell(8.25f);
    }
    Calc_Specific_Projection(*s);
    // The period rates are single precision.
    EXPECT_NEAR(at(*s, 10, 3), 1050, 1e-3);
    EXPECT_NEAR(at(*s, 10, 4), 1102.5, 1e-3);
    EXPECT_NEAR(at(*s, 15, 4), 121, 1e-4);
    // A capital rate of 0 makes the factor exactly 1, hence the tighter tolerance than for the
    // rates that single precision cannot hold exactly.
    EXPECT_NEAR(at(*s, 74, 4), 800, 1e-9);
    // 80 x 1.2 = 96 in the first period, the value row 8 receives, and 96 x 1.2 = 115.2 in the
    // second.
    EXPECT_NEAR(at(*s, 79, 4), 115.2, 1e-4);
    EXPECT_NEAR(cell_to_double(rates(3, 2)), 121, 1e-4);
    EXPECT_NEAR(cell_to_double(rates(4, 2)), 1102.5, 1e-3);
    EXPECT_NEAR(cell_to_double(rates(8, 1)), 96, 1e-4);
    EXPECT_NEAR(cell_to_double(rates(9, 1)), 800, 1e-9);
    EXPECT_EQ(e.ValuationArr(13, 4), Cell(int32_t{602}));
    EXPECT_EQ(e.ValuationArr(77, 3), Cell(int32_t{601}));
    EXPECT_EQ(e.ValuationArr(14, 3), wacc_changed ? Cell(11.5f) : Cell(8.25f));
    EXPECT_EQ(e.ValuationArr(78, 3), Cell(8.25f));
  }
}

// A price run's shares go into every constant projected period; the count
// a run takes is that of the first projected period as the table holds it,
// or the last actual period's without projected periods.
TEST(ConstantProjection, CarriesThePriceRunsSharesAndARunTakesTheFirstProjectedPeriods) {
  auto s = projected_company(2);
  EngineState& e = s->engine;
  // Hides the projected columns, so the count comes from column 2.
  e.NumValPeriods = 2;
  EXPECT_EQ(Price_Run_Shares(*s), 500);
  e.NumValPeriods = 4;
  e.ValuationArr(13, 3) = Cell(int32_t{2000});
  EXPECT_EQ(Price_Run_Shares(*s), 2000);
  // An empty cell in the first projected period counts as 0 and does not fall back to the 500 of
  // the last actual period.
  e.ValuationArr(13, 3) = Cell();
  EXPECT_EQ(Price_Run_Shares(*s), 0);
  // Takes precedence over the 500 shares in column 2 while it is set.
  e.RunFlags.PriceRunShares = 2000;
  Calc_Constant_Projection(*s);
  for (int p = 3; p <= 4; ++p) {
    EXPECT_EQ(e.ValuationArr(13, p), Cell(int32_t{2000})) << p;
    EXPECT_EQ(e.ValuationArr(77, p), Cell(int32_t{2000})) << p;
  }
  EXPECT_EQ(Price_Run_Shares(*s), 2000);
  e.RunFlags.PriceRunShares.reset();
  // A second run without the price run's shares overwrites the 2,000 with column 2's 500, which
  // the first run left as it was.
  Calc_Constant_Projection(*s);
  EXPECT_EQ(e.ValuationArr(13, 3), Cell(int32_t{500}));
}

TEST(IsValidProjYears, OneToTwentyOnly) {
  struct Case {
    Cell value;
    VbBool valid;
  };
  // Both limits are tried from inside and outside, as 1 and 0, 20 and 21. The value 40000 lies
  // above the 16-bit maximum of 32,767 and is given as text and as a number, since both forms must
  // end as false and not as an error.
  const Case cases[] = {{Cell("1"), kTrue},     {Cell("20"), kTrue},   {Cell(int16_t{7}), kTrue},
                        {Cell("0"), kFalse},    {Cell("21"), kFalse},  {Cell("-3"), kFalse},
                        {Cell("abc"), kFalse},  {Cell(""), kFalse},    {Cell("40000"), kFalse},
                        {Cell(), kFalse},       {Cell(40000.0), kFalse}};
  for (const Case& c : cases) EXPECT_EQ(Is_Valid_Proj_Years(c.value), c.valid) << cell_text(c.value);
}

}  // namespace
}  // namespace qv
