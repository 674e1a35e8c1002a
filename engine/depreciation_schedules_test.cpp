/*
 * Checks the rounding and rate helpers, then runs whole capitalised items and assets through the
 * two entry points and compares the charges period by period. Each schedule test builds its own
 * company with a set number of periods, fills one record by hand, calls the calculation and reads
 * the result from that record. The expected figures are small enough to work out on paper. Several
 * cases go to the edges: a full history, lives that run past period 44, and cells left over from
 * an earlier calculation.
 */
#include "depreciation_schedules.h"

#include <gtest/gtest.h>

#include <vector>

#include "schedule_test_support.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::company_of;

// Element 0 of the list is period 1. Only the listed periods are compared, so a trailing 0 in a
// list is what proves that the charges end there.
void expect_periods(const PeriodArray<double>& values, const std::vector<double>& expected, const char* what) {
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_DOUBLE_EQ(values[static_cast<int>(i) + 1], expected[i]) << what << " period " << i + 1;
}

// Gives both sides the same figures, so a test that needs them to differ changes the VBA fields
// afterwards. VBA_MnthRem stays 0.
History_Entry sl_entry(int32_t original, double written_down, int16_t years_left, int16_t life, float fraction) {
  History_Entry h;
  h.Original_Val = original;
  h.Open_WrittenDown = written_down;
  h.VBA_Open_WrittenDown = written_down;
  h.Years_Left = h.VBA_Years_Left = years_left;
  h.Years_To_Dep = h.VBA_Years_To_Dep = life;
  h.MnthRem = fraction;
  h.Method = "SL";
  return h;
}

TEST(TwoDecimalForm, FormatsAndReadsBack) {
  // 2.675 and -1.005 are stored slightly nearer to zero than written, yet must round away from
  // zero as their decimal digits suggest.
  const struct {
    double v, want;
  } cases[] = {{1000.0 / 3, 333.33}, {2.675, 2.68}, {-1.005, -1.01}, {12, 12}, {0.004, 0}, {1234567.891, 1234567.89}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(two_decimals(c.v), c.want) << c.v;
}

TEST(PooledRate, OwnPercentOrTheEntrysFraction) {
  // An own rate above 0 wins over the entry's; the last check shows that a negative one falls
  // through to the entry.
  EXPECT_FLOAT_EQ(pooled_rate(20, 0.5f), 0.2f);
  EXPECT_FLOAT_EQ(pooled_rate(1, 0), 0.01f);   // the record's own rate is always per cent
  EXPECT_FLOAT_EQ(pooled_rate(0, 0.2f), 0.2f);  // the pool keeps a fraction
  EXPECT_FLOAT_EQ(pooled_rate(0, 20), 0.2f);    // a pooled rate stored as per cent
  EXPECT_FLOAT_EQ(pooled_rate(-5, 0), 0);
}

struct CapitalCase {
  const char* name;
  VbBool capital_loaded;
  int16_t num_yrs;
  std::vector<double> expected;
};

class StraightLineItem : public ::testing::TestWithParam<CapitalCase> {};

// 12 000 in period 1 with 6 months of use and a life of 3 years.
TEST_P(StraightLineItem, PartYearThenFullYears) {
  const CapitalCase& c = GetParam();
  auto s = company_of(c.num_yrs);
  s->engine.Capital_Loaded = c.capital_loaded;
  CapExp_Record& r = s->engine.CapExp_RESDEV;
  r.Method = "SL";
  r.WO_CapExp[1] = 12000;
  r.WO_Month[1] = 6;
  r.Years_To_Dep[1] = 3;
  Calc_Capital_Amortisation(*s, r);
  expect_periods(r.VBA_Amort, c.expected, c.name);
}

// A full year is 12 000 / 3 = 4 000. Period 1 takes 6/12 of it and the other 2 000 falls in period
// 4. With only two periods the charges stop after 6 000 and the rest stays uncharged. The first
// two cases differ only in Capital_Loaded and must agree.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightLineItem,
    ::testing::Values(CapitalCase{"DialogOpen", kTrue, 4, {2000, 4000, 4000, 2000, 0}},
                      CapitalCase{"NoDialogActsAsTheCapitalisationDialog", kFalse, 4, {2000, 4000, 4000, 2000, 0}},
                      CapitalCase{"LongerCompanyEndsTheLife", kTrue, 6, {2000, 4000, 4000, 2000, 0, 0}},
                      CapitalCase{"ShortCompanyStopsAtItsLastPeriod", kTrue, 2, {2000, 4000, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CapitalSchedule, AmountWithoutMonthsStartsNextPeriod) {
  auto s = company_of(4);
  CapExp_Record& r = s->engine.CapExp_CAPEXP;
  r.Method = "SL";
  r.WO_CapExp[1] = 1200;
  // WO_Month[1] stays 0, so the start moves to period 2 and 1200 / 2 = 600 falls in periods 2 and
  // 3.
  r.Years_To_Dep[1] = 2;
  Calc_Capital_Amortisation(*s, r);
  expect_periods(r.VBA_Amort, {0, 600, 600, 0}, "no months");
}

// 1 000 in period 1 at 20 %, used for the given months of its own period.
TEST(CapitalSchedule, DiminishingValueItem) {
  // With 12 months the base shrinks each period: 20 % of 1000, of 800 and of 640 gives 200, 160
  // and 128.
  const struct {
    int16_t months, num_yrs;
    std::vector<double> expected;
  } cases[] = {
      {12, 3, {200, 160, 128, 0, 0}},  // periods past NumYrs have no months and charge nothing
      {3, 2, {50, 190, 0}},            // 3/12 of 200, then 20 % of 950
      {0, 2, {0, 200, 0}},             // no months of use in its own period: charged from the next
  };
  for (const auto& c : cases) {
    auto s = company_of(c.num_yrs);
    CapExp_Record& r = s->engine.CapExp_FUREXP;
    r.Method = "DIM";
    r.Percent_Dep = 20;
    r.WO_CapExp[1] = 1000;
    r.WO_Month[1] = c.months;
    Calc_Capital_Amortisation(*s, r);
    expect_periods(r.VBA_Amort, c.expected, "DIM");
  }
}

TEST(CapitalSchedule, PoolRateFromHistoryIsAFraction) {
  auto s = company_of(2);
  CapExp_Record& r = s->engine.CapExp_RESDEV;
  r.TOS = 1;
  // Percent_Dep of the record is 0, so the entry's 0.2 applies. Period 1 charges 0.2 * 800 = 160;
  // period 2 works from 1000 - 360 = 640 and charges 128.
  r.History[1] = {.Original_Val = 1000, .Amount_Amort = 200, .Open_WrittenDown = 800, .Percent_Dep = 0.2f,
                  .Method = "DIM"};
  Calc_Capital_Amortisation(*s, r);
  expect_periods(r.VBA_Amort, {160, 128, 0}, "pool");
}

struct HistoryCase {
  const char* name;
  History_Entry entry;
  std::vector<double> expected;
};

class StraightLineHistory : public ::testing::TestWithParam<HistoryCase> {};

// An item whose method is "NONE" still carries its history into the result.
TEST_P(StraightLineHistory, EntryFromPeriodOne) {
  const HistoryCase& c = GetParam();
  auto s = company_of(24);
  CapExp_Record& r = s->engine.CapExp_CAPEXP;
  // Entry 1 keeps its defaults, so the pool row is zero and the totals come from entry 2 alone.
  r.TOS = 2;
  r.History[2] = c.entry;
  Calc_Capital_Amortisation(*s, r);
  expect_periods(r.VBA_Amort, c.expected, c.name);
}

// 1200 over 3 years is 400, and the fraction halves only the last year to 200. With one year left
// the fraction applies to the written-down value instead: 0.5 * 1000 = 500. A life of 0 with years
// left must give zeros, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightLineHistory,
    ::testing::Values(HistoryCase{"FinalYearFraction", sl_entry(1200, 1000, 3, 3, 0.5f), {400, 400, 200, 0}},
                      HistoryCase{"LastYearHalfTheWrittenDownValue", sl_entry(1200, 1000, 1, 3, 0.5f), {500, 0}},
                      HistoryCase{"LastYearAllOfIt", sl_entry(1200, 1000, 1, 3, 0), {1000, 0}},
                      HistoryCase{"TwoDecimals", sl_entry(1000, 1000, 3, 3, 0), {333.33, 333.33, 333.33, 0}},
                      HistoryCase{"NoYearsLeft", sl_entry(1000, 1000, 0, 3, 0), {0}},
                      HistoryCase{"MadeWithoutLife", sl_entry(1000, 1000, -1, 0, 0.5f), {0}},
                      HistoryCase{"NoLifeChargesNothing", sl_entry(1000, 1000, 2, 0, 0), {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CapitalSchedule, FiftyYearEntryFillsEveryColumn) {
  auto s = company_of(24);
  CapExp_Record& r = s->engine.CapExp_CAPEXP;
  r.TOS = 2;
  // The yearly amount is 5000 / 50 = 100. The half year belongs to period 50, beyond the matrix,
  // so it must be dropped without an error and all 44 periods get the full 100.
  r.History[2] = sl_entry(5000, 5000, 50, 50, 0.5f);
  EXPECT_EQ(testing::error_of([&] { Calc_Capital_Amortisation(*s, r); }), 0);
  for (int p = 1; p <= kPeriodCols; ++p) EXPECT_DOUBLE_EQ(r.VBA_Amort[p], 100) << p;
}

// A full history and 24 periods use every one of the 68 origin rows.
TEST(CapitalSchedule, FullHistoryKeepsEveryPeriodAmount) {
  auto s = company_of(24);
  CapExp_Record& r = s->engine.CapExp_RESDEV;
  r.Method = "SL";
  r.TOS = 44;
  // Starts at 2 because row 1 belongs to the pool. Each entry is in its final year and charges its
  // whole 100 in period 1.
  for (int b = 2; b <= 44; ++b) r.History[b] = sl_entry(100, 100, 1, 1, 0);
  for (int d = 1; d <= 24; ++d) {
    r.WO_CapExp[d] = 1200;
    r.WO_Month[d] = 12;
    r.Years_To_Dep[d] = 1;
  }
  Calc_Capital_Amortisation(*s, r);
  // The 43 history entries and the first new amount meet in period 1: 4300 + 1200 = 5500. If two
  // amounts shared a row, one of the totals would fall short.
  EXPECT_DOUBLE_EQ(r.VBA_Amort[1], 43 * 100 + 1200);
  for (int d = 2; d <= 24; ++d) EXPECT_DOUBLE_EQ(r.VBA_Amort[d], 1200) << d;
  EXPECT_DOUBLE_EQ(r.VBA_Amort[25], 0);
}

TEST(CapitalSchedule, LateAmountStopsAtPeriodFortyFour) {
  auto s = company_of(24);
  s->engine.Capital_Loaded = kTrue;
  CapExp_Record& r = s->engine.CapExp_RESDEV;
  r.Method = "SL";
  r.TOS = 44;
  r.WO_CapExp[24] = 30000;
  r.WO_Month[24] = 12;
  r.Years_To_Dep[24] = 30;
  for (int p = 25; p <= 44; ++p) writable(s->engine.StatPLArr)(2, p) = Cell(int16_t{12});
  // 30 000 over 30 years is 1 000 a period from period 24, a life that would run to period 53. The
  // schedule must end at 44 without an error, while writing to row 44 + 24 = 68.
  EXPECT_EQ(testing::error_of([&] { Calc_Capital_Amortisation(*s, r); }), 0);
  for (int p = 24; p <= 44; ++p) EXPECT_DOUBLE_EQ(r.VBA_Amort[p], 1000) << p;
}

TEST(CapitalSchedule, ResultsReplaceThePreviousOnes) {
  auto s = company_of(2);
  CapExp_Record& r = s->engine.CapExp_RESDEV;
  // The record is otherwise empty, so a 7 left in the result means a period was not rewritten, and
  // a 9 in period 44 means the last matrix cell was not cleared.
  r.VBA_Amort.fill(7);
  s->engine.VBA_Dep_Matrix(68, 44) = 9;
  Calc_Capital_Amortisation(*s, r);
  for (int p = 1; p <= kPeriodCols; ++p) EXPECT_EQ(r.VBA_Amort[p], 0) << p;
}

TEST(AssetSchedule, DiminishingValueOnBothSides) {
  auto s = company_of(3);
  Asset_Record& a = s->engine.Asset_Recs[2];
  a.Method = "DIM";
  a.Stat_Percent_Dep = 20;
  a.VBA_Percent_Dep = 10;
  // Each side keeps its own pool: 20 % of 1000, 800 and 640 against 10 % of 1000, 900 and 810.
  // Period 4 lies past the company's last period and gets nothing.
  a.Cap_WO[1] = 1000;
  Calc_Asset_Depreciation(*s, a);
  expect_periods(a.Cap_DepWB, {200, 160, 128, 0}, "statutory");
  expect_periods(a.VBA_Dep, {100, 90, 81, 0}, "value-based");
}

TEST(AssetSchedule, StraightLineOverEachSidesLife) {
  auto s = company_of(4);
  Asset_Record& a = s->engine.Asset_Recs[1];
  a.Method = "SL";
  a.Cap_WO[1] = 1000;
  a.Stat_Years_To_Dep[1] = 2;
  a.VBA_Years_To_Dep[1] = 4;
  // From period 3 the second amount adds 600 / 3 = 200 on the statutory side, where the first has
  // ended. On the value-based side its whole 600 joins the running 250, giving 850.
  a.Cap_WO[3] = 600;
  a.Stat_Years_To_Dep[3] = 3;
  a.VBA_Years_To_Dep[3] = 1;
  Calc_Asset_Depreciation(*s, a);
  // The amount of period 1 reaches the company's last period too.
  expect_periods(a.Cap_DepWB, {500, 500, 200, 200, 0}, "statutory");
  expect_periods(a.VBA_Dep, {250, 250, 850, 250, 0}, "value-based");
}

TEST(AssetSchedule, HistoryEntriesAndPoolOnBothSides) {
  auto s = company_of(3);
  Asset_Record& a = s->engine.Asset_Recs[5];
  a.TOS = 3;
  // The statutory rate is stored as the fraction 0.2 and the value-based one as 10 per cent; both
  // forms must work. The pools charge 160, 128, 102.4 and 90, 81, 72.9.
  a.History[1] = {.Original_Val = 1000, .Amount_Amort = 200, .Open_WrittenDown = 800, .Percent_Dep = 0.2f,
                  .Method = "DIM", .VBA_Amount_Amort = 100, .VBA_Open_WrittenDown = 900, .VBA_Percent = 10};
  a.History[2] = sl_entry(900, 300, 2, 3, 0.5f);  // an asset entry has no final-year fraction
  // Now in its final year on this side, the entry charges its written-down 300 once, while the
  // statutory side charges 900 / 3 = 300 twice.
  a.History[2].VBA_Years_Left = 1;
  a.History[3] = sl_entry(1000, 1000, 0, 3, 0);
  a.History[3].VBA_Years_Left = -1;
  Calc_Asset_Depreciation(*s, a);
  expect_periods(a.Cap_DepWB, {160 + 300, 128 + 300, 102.4, 0}, "statutory");
  expect_periods(a.VBA_Dep, {90 + 300, 81, 72.9, 0}, "value-based");
}

TEST(AssetSchedule, NoneKeepsItsHistoryOnly) {
  auto s = company_of(2);
  Asset_Record& a = s->engine.Asset_Recs[3];
  // The method stays "NONE", neither "DIM" nor "SL", so this 5000 must not appear; the 200s are
  // 600 / 3 from entry 2.
  a.Cap_WO[1] = 5000;
  a.Stat_Years_To_Dep[1] = 1;
  a.VBA_Years_To_Dep[1] = 1;
  a.TOS = 2;
  a.History[2] = sl_entry(600, 400, 2, 3, 0);
  Calc_Asset_Depreciation(*s, a);
  expect_periods(a.Cap_DepWB, {200, 200, 0}, "statutory");
  expect_periods(a.VBA_Dep, {200, 200, 0}, "value-based");
}

TEST(AssetSchedule, FullHistoryAndTwentyFourPeriods) {
  auto s = company_of(24);
  Asset_Record& a = s->engine.Asset_Recs[4];
  a.Method = "SL";
  a.TOS = 44;
  for (int i = 1; i <= 24; ++i) {
    a.Cap_WO[i] = 100;
    a.Stat_Years_To_Dep[i] = 1;
    // A life of 2 puts 50 in an amount's own period and 50 in the next, so each period after the
    // first collects 100 from two amounts.
    a.VBA_Years_To_Dep[i] = 2;
  }
  Calc_Asset_Depreciation(*s, a);
  for (int i = 1; i <= 24; ++i) {
    EXPECT_DOUBLE_EQ(a.Cap_DepWB[i], 100) << i;
    EXPECT_DOUBLE_EQ(a.VBA_Dep[i], i == 1 ? 50 : 100) << i;
  }
  EXPECT_DOUBLE_EQ(a.VBA_Dep[25], 0);  // no months after the last period
}

}  // namespace
}  // namespace qv
