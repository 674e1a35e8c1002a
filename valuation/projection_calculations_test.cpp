/*
 * Checks the projection arithmetic at three depths: the plain forward and reverse formulas, the
 * calculator that reads and writes shown cells, and the fills that seed the working array and copy
 * it back to the settings. The fixture joins an AppState, a map of cell texts and a calculator
 * built on both, so a test sets texts or flags, runs a calculation and then reads texts and array
 * items. set_up has to run first, because it sizes the tables the calculator indexes. The array
 * holds finer values than the cells show, and also the periods beyond the shown columns.
 */
#include "projection_calculations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "number_format.h"
#include "scripted_prompter.h"
#include "valuation_table.h"

namespace qv {
namespace {

using namespace projection_rows;

// The shown cells as texts.
class FakeCells : public ProjectionCells {
 public:
  // Keyed by row constant and zero-based column.
  std::map<std::pair<int, int>, std::string> texts;
  std::string text(int row, int col) const override {
    // A lookup with find leaves the map unchanged, so a read by the calculator cannot create an
    // entry that a later count would take for a written cell.
    const auto it = texts.find({row, col});
    return it == texts.end() ? std::string() : it->second;
  }
  void set_text(int row, int col, const std::string& t) override { texts[{row, col}] = t; }
  // Unlike text(), this inserts an empty entry when the cell is missing.
  std::string& at(int row, int col) { return texts[{row, col}]; }
};

constexpr int kLast = 2;  // the last actual period

class ProjectionCalculationsTest : public ::testing::Test {
 protected:
  // A company whose last actual period (2) has the figures below; `n`
  // projected periods of `months` months, each with the given rates in both
  // blocks and a WACC of 8, shown from period 1.
  void set_up(int n, int months = 12, double nopat = 1000, double capital = 10000, float ecroce = 10) {
    state_.company.NumYrs = kLast;
    state_.engine.ValuationArr.dimension(kValuationRows, kValuationCols);
    Table& v = state_.engine.ValuationArr;
    // Both blocks start from the same figures, so a test may check either side with the same
    // expected numbers.
    for (int base : {valuation::kVBABase, valuation::kStatBase}) {
      v(base + valuation::kCapital, kLast) = Cell(capital);
      v(base + valuation::kNopat, kLast) = Cell(nopat);
      v(base + valuation::kEcRoce, kLast) = Cell(ecroce);
    }
    // Months are needed in the projected columns too: projected period k sits in column kLast + k.
    for (int col = 1; col <= kLast + n; ++col) v(valuation::kMonths, col) = Cell(static_cast<int16_t>(months));
    state_.engine.ProjectionSettings.numprojyears = static_cast<int16_t>(n);
    state_.engine.Projection_Arr.dimension(kSpecificProjItems, n);
    // The items start as 16-bit zeros, so a Single found in one later shows that a calculation
    // stored it.
    for (int k = 1; k <= n; ++k)
      for (int i = 1; i <= kSpecificProjItems; ++i) state_.engine.Projection_Arr(i, k) = Cell(int16_t{0});
    calc_.StartYearInd = kLast;
    // With more than six periods the rest exist in the array alone; set_up(8) leaves periods 7 and
    // 8 without cells.
    calc_.NumShownColumns = static_cast<int16_t>(std::min(n, 6));
    calc_.FirstShownProjPeriod = 1;
    // Column c stands for period c + 1. The texts of the actual and SWC rows are not cleared, so
    // they survive a second set_up within one test.
    for (int c = 0; c < calc_.NumShownColumns; ++c) {
      for (int row : {kVBAIncrNopat, kStatIncrNopat}) cells_.at(row, c) = "10";
      for (int row : {kVBAIncrCapital, kStatIncrCapital}) cells_.at(row, c) = "5";
      cells_.at(kWacc, c) = "8";
      cells_.at(kNumShares, c) = "1000";
    }
  }
  Cell& arr(int item, int k) { return state_.engine.Projection_Arr(item, k); }

  testing::ScriptedPrompter prompter_;
  AppState state_;
  FakeCells cells_;
  // Built from state_ and cells_, so it must stay declared after them: members are initialised in
  // the order of declaration.
  ProjectionCalculator calc_{state_, cells_};
};

TEST_F(ProjectionCalculationsTest, ForwardNopatGrowsOverTheMonthsAndChargesTheOpeningCapital) {
  struct Case {
    int months;
    const char *nopat, *swc, *capital;
  };
  // Year: 1,000 x 1.10 = 1,100, less 8 % of 10,000, leaves 300. Half a year halves both the growth
  // and the charge: 1,050 - 400 = 650, with capital at 10,250.
  for (const Case& t : {Case{12, "1,100", "300", "10,500"}, Case{6, "1,050", "650", "10,250"}}) {
    set_up(1, t.months);
    calc_.Calculate_Nopat_Actual_Data(1);
    EXPECT_EQ(cells_.at(kVBAActualNopat, 0), t.nopat) << t.months;
    EXPECT_EQ(cells_.at(kVBASWC, 0), t.swc) << t.months;
    EXPECT_EQ(cells_.at(kVBAActualCapital, 0), t.capital) << t.months;
    // count() is used here because at() would create the very entry whose absence is being tested.
    EXPECT_EQ(cells_.texts.count({kStatActualNopat, 0}), 0u) << "one side only";
    // Item 1 holds the value-based % increase and item 3 the resulting actual.
    EXPECT_EQ(arr(1, 1).kind(), Cell::Kind::Single);
    EXPECT_FLOAT_EQ(cell_to_single(arr(1, 1)), 10.0f);
    EXPECT_NEAR(cell_to_double(arr(3, 1)), t.months == 12 ? 1100 : 1050, 1e-3);
  }
}

TEST_F(ProjectionCalculationsTest, ReverseNopatWorksTheIncreasesOutOfTypedAmounts) {
  set_up(2);
  calc_.Calculate_Nopat_Actual_Data(2);
  // Period 2 grows from period 1, not from the last actual: 1,000 x 1.1 x 1.1.
  EXPECT_EQ(cells_.at(kStatActualNopat, 1), "1,210");
  cells_.at(kStatActualNopat, 1) = "1,210";
  // The same capital as period 1's 10,000 x 1.05, which is why the increase comes out as 0.0.
  cells_.at(kStatActualCapital, 1) = "10,500";  // no growth in period 2
  calc_.Calculate_Nopat_Increase_Data(2);
  EXPECT_EQ(cells_.at(kStatIncrNopat, 0), "10.0");
  EXPECT_EQ(cells_.at(kStatIncrNopat, 1), "10.0");
  EXPECT_EQ(cells_.at(kStatIncrCapital, 1), "0.0");
  EXPECT_EQ(cells_.at(kStatSWC, 1), "370");  // 1,210 - 10,500 x 8 %
  // Item 8 is the statutory counterpart of item 3.
  EXPECT_DOUBLE_EQ(cell_to_double(arr(8, 2)), 1210);
}

TEST_F(ProjectionCalculationsTest, ZeroAndNegativeBasesKeepTheArithmeticSound) {
  // A zero base gives an increase of 0; the SWC is still worked out.
  set_up(1, 12, 0, 10000);
  cells_.at(kVBAActualNopat, 0) = "500";
  cells_.at(kVBAActualCapital, 0) = "10,000";
  calc_.Calculate_Nopat_Increase_Data(1);
  EXPECT_EQ(cells_.at(kVBAIncrNopat, 0), "0.0");
  // 500 less the charge of 10,000 x 8 % = 800.
  EXPECT_EQ(cells_.at(kVBASWC, 0), "-300");

  // A capital of 0 stays 0; the SWC is then the NOPAT, or 0 on the EcRoce basis.
  set_up(2, 12, 1000, 0, 10);
  calc_.Calculate_Nopat_Actual_Data(1);
  EXPECT_EQ(cells_.at(kVBAActualCapital, 1), "0");
  // No opening capital means no charge, so both cells must show the same text.
  EXPECT_EQ(cells_.at(kVBASWC, 1), cells_.at(kVBAActualNopat, 1));
  calc_.Calculate_EcRoce_Actual_Data(3);
  EXPECT_EQ(cells_.at(kVBAActualCapital, 1), "0");
  // On this basis the surplus is a spread times the opening capital, so a zero capital takes the
  // whole product to 0.
  EXPECT_EQ(cells_.at(kVBASWC, 1), "0");

  // A negative base keeps its sign.
  set_up(1, 12, -1000, 10000);
  calc_.Calculate_Nopat_Actual_Data(1);
  EXPECT_EQ(cells_.at(kVBAActualNopat, 0), "-1,100");
  cells_.at(kVBAActualNopat, 0) = "-900";
  calc_.Calculate_Nopat_Increase_Data(1);
  // The change is divided by the signed base: (-900 + 1,000) / -1,000 gives -10.0, although the
  // loss became smaller.
  EXPECT_EQ(cells_.at(kVBAIncrNopat, 0), "-10.0");

  // No months: an increase of 0 instead of a division.
  set_up(1, 0);
  // The reverse calculation divides by the elapsed part of a year, which is 0 here; both bases
  // have to catch that.
  cells_.at(kVBAActualNopat, 0) = "1,200";
  calc_.Calculate_Nopat_Increase_Data(1);
  EXPECT_EQ(cells_.at(kVBAIncrNopat, 0), "0.0");
  calc_.Calculate_EcRoce_Increase_Data(3);
  EXPECT_EQ(cells_.at(kVBAIncrNopat, 0), "0.0");
}

TEST_F(ProjectionCalculationsTest, EcRoceBasisGrowsTheReturnAndEarnsOnTheOpeningCapital) {
  set_up(2, 12, 1000, 10000, 10);
  calc_.Calculate_EcRoce_Actual_Data(3);
  // The same row now shows a return in per cent: 10 x 1.10 = 11.0.
  EXPECT_EQ(cells_.at(kVBAActualNopat, 0), "11.0");
  EXPECT_EQ(cells_.at(kVBAActualCapital, 0), "10,500");
  EXPECT_EQ(cells_.at(kVBASWC, 0), "300");  // NOPAT 1,100 less 800
  // On the EcRoce basis item 3 holds the return, stored as a Single.
  EXPECT_EQ(arr(3, 1).kind(), Cell::Kind::Single);

  // Reverse: SWC = (EcRoce % - WACC %) / 100 x opening capital x months / 12.
  cells_.at(kVBAActualNopat, 1) = "12";
  calc_.Calculate_EcRoce_Increase_Data(3);
  // 12 / 11 - 1 = 9.09 %. The base is the first column's 11, just as its closing capital of 10,500
  // opens the second period.
  EXPECT_EQ(cells_.at(kVBAIncrNopat, 1), "9.09");
  EXPECT_EQ(cells_.at(kVBASWC, 1), "420");  // (12 - 8) % of 10,500
}

TEST_F(ProjectionCalculationsTest, ARoundedIncreaseIsWhatTheNextForwardPassUses) {
  set_up(1);
  cells_.at(kVBAActualNopat, 0) = "1,047.619";
  calc_.Calculate_Nopat_Increase_Data(1);
  // The exact increase is 4.7619 %; the cell keeps two decimals, and that text is the input of the
  // next forward pass.
  EXPECT_EQ(cells_.at(kVBAIncrNopat, 0), "4.76");
  calc_.Calculate_Nopat_Actual_Data(1);
  EXPECT_FLOAT_EQ(cell_to_single(arr(1, 1)), 4.76f);
  EXPECT_EQ(cells_.at(kVBAActualNopat, 0), "1,048");  // 1,047.6, not the typed 1,047.619
}

TEST_F(ProjectionCalculationsTest, LaterPeriodsFollowAndTheBaseMovesWithThePage) {
  set_up(8);
  // These periods have no cells, so their NOPAT %, capital % and WACC go straight into items 1, 2
  // and 12.
  for (int k = 7; k <= 8; ++k) {
    arr(1, k) = Cell(10.0f);
    arr(2, k) = Cell(0.0f);
    arr(12, k) = Cell(8.0f);
  }
  // A % typed in the third column rewrites the shown and the later periods.
  cells_.at(kVBAIncrNopat, 2) = "20";
  calc_.Calculate_Nopat_Actual_Data(1);
  // The typed 20 % belongs to period 3, hence the single factor of 1.2; p6 is about 1,932.6.
  const double p6 = 1000 * 1.1 * 1.1 * 1.2 * 1.1 * 1.1 * 1.1;
  EXPECT_NEAR(cell_to_double(arr(3, 6)), p6, 0.01);
  EXPECT_NEAR(cell_to_double(arr(3, 8)), p6 * 1.1 * 1.1, 0.01);

  // An actual typed there keeps the later actuals and rewrites their %.
  const double later = cell_to_double(arr(3, 8));
  // Column 5 is period 6, the last one shown, so period 7 is the first whose % must follow the new
  // base.
  cells_.at(kVBAActualNopat, 5) = "2,000";
  calc_.Calculate_Nopat_Increase_Data(1);
  EXPECT_DOUBLE_EQ(cell_to_double(arr(3, 8)), later);
  // (p7 - 2,000) / 2,000 x 100 is the same as dividing by 20: about 125.9 / 20 = 6.29 %.
  EXPECT_NEAR(cell_to_single(arr(1, 7)), (cell_to_double(arr(3, 7)) - 2000) / 20, 0.01);

  // After paging, the period before the first column is the base.
  calc_.FirstShownProjPeriod = 3;
  double nopat = 0, capital = 0;
  float ecroce = 0;
  // The results come back through the reference arguments. With period 3 first on the page, period
  // 2 is the base instead of the last actual.
  calc_.Get_Projection_Base_Values(nopat, ecroce, capital, 1);
  EXPECT_DOUBLE_EQ(nopat, cell_to_double(arr(3, 2)));
  EXPECT_DOUBLE_EQ(capital, cell_to_double(arr(4, 2)));
  calc_.Get_Projection_Base_Values(nopat, ecroce, capital, 4);
  EXPECT_DOUBLE_EQ(capital, cell_to_double(arr(9, 2)));
}

// The four formulas of a projected period, forward and reverse; a forward
// result fed back gives the increases it was made from.
TEST(ProjectionFormulas, ForwardAndReverseOfBothBases) {
  // Worked for "shrinking": NOPAT 1,000 x 0.8 = 800, capital 2,000 x 0.9 = 1,800, SWC 800 - 2,000
  // x 8 % = 640. The charge falls on the opening capital, not on the 1,800.
  struct Case {
    const char* name;
    double base, capital_base;  // the period before: NOPAT (or EcRoce) and capital
    float pct, capital_pct, wacc;
    int16_t months;
    double grown, capital, swc;  // forward results
  } const cases[] = {
      {"a year", 1000, 2000, 10, 5, 10, 12, 1100, 2100, 900},
      {"half a year", 1000, 2000, 10, 5, 10, 6, 1050, 2050, 950},
      {"shrinking", 1000, 2000, -20, -10, 8, 12, 800, 1800, 640},
      {"no WACC", 500, 1000, 0, 0, 0, 12, 500, 1000, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NopatProjection f = Project_Nopat(c.base, c.capital_base, c.pct, c.capital_pct, c.wacc, c.months);
    EXPECT_NEAR(f.Nopat, c.grown, 1e-3);
    EXPECT_NEAR(f.Capital, c.capital, 1e-3);
    EXPECT_NEAR(f.SWC, c.swc, 1e-3);
    // The unrounded forward results go back in, so the tolerances cover float percentages and not
    // display rounding.
    const NopatIncreases r = Nopat_Increases(c.base, c.capital_base, f.Nopat, f.Capital, c.wacc, c.months);
    EXPECT_NEAR(r.NopatPct, c.pct, 1e-4);
    EXPECT_NEAR(r.CapitalPct, c.capital_pct, 1e-4);
    EXPECT_NEAR(r.SWC, c.swc, 1e-3);

    // EcRoce: the base read as a return in per cent; the surplus is the
    // spread earned on the opening capital.
    const float ecroce = static_cast<float>(c.base / 100);
    const EcRoceProjection g = Project_EcRoce(ecroce, c.capital_base, c.pct, c.capital_pct, c.wacc, c.months);
    const double e = c.months / 12.0;
    EXPECT_NEAR(g.EcRoce, c.grown / 100, 1e-4);
    EXPECT_NEAR(g.Capital, c.capital, 1e-3);
    // "a year" gives (11 - 10) % of 2,000 = 20; "half a year" gives (10.5 - 10) % of 2,000 x 0.5 =
    // 5.
    EXPECT_NEAR(g.SWC, (c.grown / 100 - c.wacc) / 100 * c.capital_base * e, 1e-2);
    const EcRoceIncreases h = EcRoce_Increases(ecroce, c.capital_base, g.EcRoce, g.Capital, c.wacc, c.months);
    EXPECT_NEAR(h.EcRocePct, c.pct, 1e-3);
    EXPECT_NEAR(h.CapitalPct, c.capital_pct, 1e-4);
    EXPECT_NEAR(h.SWC, g.SWC, 1e-2);
  }
}

TEST(ProjectionFormulas, AZeroBaseOrNoMonthsGiveNoIncrease) {
  // Both bases are 0, so neither ratio exists; the SWC is still 500 less a charge on no capital.
  const NopatIncreases a = Nopat_Increases(0, 0, 500, 2000, 10, 12);
  EXPECT_EQ(a.NopatPct, 0.0f);
  EXPECT_EQ(a.CapitalPct, 0.0f);
  EXPECT_DOUBLE_EQ(a.SWC, 500);
  // From 12 to 15 would be 25 % over a year, but with no months both increases and the surplus are
  // 0.
  const EcRoceIncreases b = EcRoce_Increases(12, 2000, 15, 2400, 10, 0);
  EXPECT_EQ(b.EcRocePct, 0.0f);
  EXPECT_EQ(b.CapitalPct, 0.0f);
  EXPECT_DOUBLE_EQ(b.SWC, 0);
}

TEST_F(ProjectionCalculationsTest, WaccOutsideZeroToHundredIsRefused) {
  // Both ends of the range are accepted, and the count below proves that accepted values raise no
  // message.
  for (const char* good : {"0", "100", "8.5"}) EXPECT_TRUE(isValidWACC(good)) << good;
  for (const char* bad : {"-0.5", "100.5"}) EXPECT_FALSE(isValidWACC(bad)) << bad;
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].text, "The value of Cost of Capital need to be between 0 and 100 only.");
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
}

// ---- The fills and the writing back ----

class ProjectionFillTest : public ProjectionCalculationsTest {
 protected:
  // Gives the settings values that can be told apart: 3 % value-based, 4 % statutory, 100 to 300
  // shares and a WACC of 7, against a grown WACC that starts at 10 and falls by 10 % a year. A
  // result thus shows which source a fill used. RunFlags are left as they are.
  void fill(int n) {
    set_up(n);
    Table& spa = state_.engine.ProjectionSettings.SpecificProjArr;
    for (int k = 1; k <= n; ++k) {
      spa(1, k) = Cell(3.0f);
      spa(6, k) = Cell(4.0f);
      spa(11, k) = Cell(static_cast<int32_t>(100 * k));
      spa(12, k) = Cell(7.0f);
    }
    state_.engine.GrowMonths = 12;
    state_.engine.GrowBase = 10;
    state_.engine.GrowRate = -10;
  }
  Valuation_Run_Flags& flags() { return state_.engine.RunFlags; }
};

TEST_F(ProjectionFillTest, AWaccRunGrowsTheWaccInSixDecimalSteps) {
  fill(3);
  flags().SensitivityRun = kTrue;
  Load_Projection_Arr(state_);
  // 10 x 0.9 = 9 and 9 x 0.9 = 8.1, held as text with six decimals.
  const char* const grown[] = {"10.000000", "9.000000", "8.100000"};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(cell_text(arr(12, k)), grown[k - 1]);
    // This run repeats period 1's share count and zeroes the value-based increases, while the
    // statutory 4 % stays.
    EXPECT_EQ(cell_to_int32(arr(11, k)), 100);
    EXPECT_EQ(cell_to_double(arr(1, k)), 0);
    EXPECT_EQ(cell_to_double(arr(2, k)), 0);
    EXPECT_EQ(cell_to_single(arr(6, k)), 4.0f);
  }

  fill(3);
  // SensitivityRun is still raised from above, since fill() does not reset the flags.
  flags().WACCChangeSet = kTrue;
  flags().TargetWACCFloor = kTrue;
  Load_Projection_Arr(state_);
  EXPECT_EQ(cell_text(arr(12, 1)), "10.000000");
  EXPECT_DOUBLE_EQ(cell_to_double(arr(12, 3)), 0.0000001);
  // The load lowers the floor flag itself, so it has to be raised again for the next fill.
  EXPECT_FALSE(is_true(flags().TargetWACCFloor));

  // The target fill under the same flags keeps the first period's WACC.
  fill(3);
  flags() = {};
  flags().TargetProjRun = 1;
  flags().WACCChangeSet = kTrue;
  flags().TargetWACCFloor = kTrue;
  flags().TargetNopatPct = 2;
  Load_Projection_Arr(state_);
  // Neither the growth nor the floor touches this fill's WACC: period 3 still has 10.
  EXPECT_DOUBLE_EQ(cell_to_double(arr(12, 3)), 10);
  EXPECT_DOUBLE_EQ(cell_to_double(arr(1, 2)), 2);
  EXPECT_EQ(cell_to_int32(arr(11, 3)), 300);
}

TEST_F(ProjectionFillTest, TheCombinedPassAndAChangedWaccFillTheirOwnWay) {
  fill(3);
  flags().CombinedPass = kTrue;
  flags().SensWACCBase = 9;
  flags().SensitivityNopatPct = 5;
  Load_Projection_Arr(state_);
  // The combined pass stores numbers where the WACC run above stores text.
  EXPECT_EQ(arr(12, 1).kind(), Cell::Kind::Double);
  EXPECT_DOUBLE_EQ(cell_to_double(arr(12, 1)), 9);
  EXPECT_DOUBLE_EQ(cell_to_double(arr(12, 2)), 8.1);
  EXPECT_DOUBLE_EQ(cell_to_double(arr(1, 3)), 5);
  EXPECT_TRUE(is_true(flags().SensWACCRun));

  fill(3);
  flags() = {};
  state_.engine.WACCChanged = kTrue;
  state_.engine.LastWACC = 11.5;
  Load_Projection_Arr(state_);
  // A changed WACC replaces the settings' 7 in the three periods but leaves the typed 3 %
  // increases alone.
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(cell_to_double(arr(12, k)), 11.5);
  EXPECT_EQ(cell_to_single(arr(1, 2)), 3.0f);
}

TEST_F(ProjectionFillTest, SavingCopiesTheProjectedPeriodsWithTheirTypes) {
  fill(2);
  Table& spa = state_.engine.ProjectionSettings.SpecificProjArr;
  // Period 3 lies past the two projected ones, so it shows whether the copy stops in time.
  spa(1, 3) = Cell("untouched");
  Load_Projection_Arr(state_);
  cells_.at(kNumShares, 1) = "2,500";
  cells_.at(kWacc, 1) = "9.5";
  arr(3, 2) = Cell("1234");
  // Asked before saving, because the shares and WACC texts must be convertible when they are
  // stored.
  ASSERT_FALSE(calc_.Refused_Other_Data());
  calc_.Save_Projection_Arr();
  EXPECT_EQ(spa(11, 2), Cell(int32_t{2500}));
  EXPECT_EQ(spa(12, 2), Cell(9.5f));
  EXPECT_EQ(spa(3, 2), Cell("1234"));
  EXPECT_EQ(spa(1, 3), Cell("untouched"));

  // A shares cell without a number, or past 32 bits, cannot be stored.
  for (const char* bad : {"abc", "", "9999999999"}) {
    cells_.at(kNumShares, 0) = bad;
    EXPECT_EQ(calc_.Refused_Other_Data(), std::make_pair(kNumShares, 0)) << bad;
  }
}

// A price run's shares go into every period of each of its three fills;
// the analyst's own projection keeps its shares.
TEST_F(ProjectionFillTest, APriceRunsSharesGoIntoEveryPeriodOfItsFills) {
  struct Case {
    const char* run;
    std::function<void(Valuation_Run_Flags&)> raise;
    // The WACC run repeats period 1's 100; the other fills keep period 3's own 300.
    int32_t period_three;  // the shares of period 3 without the run's count
  };
  const Case cases[] = {
      {"WACC alone", [](Valuation_Run_Flags& f) { f.SensitivityRun = kTrue; }, 100},
      {"target", [](Valuation_Run_Flags& f) { f.TargetProjRun = 1; }, 300},
      {"combined", [](Valuation_Run_Flags& f) { f.CombinedPass = kTrue; }, 300},
      {"none", [](Valuation_Run_Flags&) {}, 300},
  };
  for (const Case& c : cases) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(std::string(c.run) + (held ? " held" : ""));
      fill(3);
      // Without this reset the flags raised for the case before would choose the fill.
      flags() = {};
      c.raise(flags());
      if (held) flags().PriceRunShares = 7000;
      Load_Projection_Arr(state_);
      const bool run = std::string(c.run) != "none";
      // A held count of 7,000 overrides the shares in the three runs but must be ignored when no
      // run is active.
      EXPECT_EQ(cell_to_int32(arr(11, 3)), held && run ? 7000 : c.period_three);
      if (held && run) {
        EXPECT_EQ(cell_to_int32(arr(11, 1)), 7000);
      }
    }
  }
}

}  // namespace
}  // namespace qv
