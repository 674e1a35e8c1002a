/*
 * Runs the roll-over on an otherwise empty 24-period company, once per country layout. The
 * catalogue drives the main check: one code string picks the period-1 cell to fill and gives the
 * sign with which it must reach the entry. The fixture starts every entry at amount 1234.5 and
 * adjustment 7 with all switches on, so an entry that was not rewritten is noticed. Each test
 * changes sources, switches or amounts first and then calls Calc_AccumCF_Details once.
 */
#include "carried_forward_rollover.h"

#include <gtest/gtest.h>

#include <string>

#include "adjustment_switches.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

// Where each entry's period-1 amount comes from: "P+52" adds P&L row 52,
// "A-3" subtracts Adj row 3, "" sets the entry to 0.
struct Case {
  int entry;
  std::string aus, us;
};
// Entries 19 to 23 are absent because they draw on the asset records, not on a P&L or Adj row; the
// tests check them separately.
const Case kCatalogue[] = {
    {1, "P-11", "P-129"},  {2, "P-9", "P-128"},   {3, "P-10", ""},       {4, "P-6", "P-127"},   {5, "P+52", "P+86"},
    {6, "P+50", ""},       {7, "P-60", ""},       {8, "P+53", "P+87"},   {9, "P-31", "P-144"},  {10, "A+8", "A+6"},
    {11, "A+2", "A+1"},    {12, "A+3", "A+2"},    {13, "A+4", "A+3"},    {14, "A+5", "A+4"},    {15, "P-72", "P-188"},
    {16, "P+54", "P+88"},  {17, "P+55", "P+89"},  {18, "P+56", "P+90"},  {24, "P-8", "P-130"},  {25, "P+51", "P+111"},
    {26, "A+12", "A+17"},  {27, "A+13", "A+18"},  {28, "A+16", "A+21"},  {29, "A+17", "A+22"},  {30, "P+21", "P+21"},
    {31, "P+48", "P+60"},  {32, "", "P-192"},     {33, "", "P-131"},     {34, "", "P-132"},     {35, "", "P-133"},
    {36, "", "P-134"},     {37, "", "P+104"},     {38, "", "P+105"},     {39, "", "P+106"},     {40, "", "P+112"},
    {41, "", "P+113"},     {42, "", "P+114"},     {43, "", "P-162"},     {44, "", "P+173"},     {45, "", "P+163"},
    {46, "", "P-174"},     {47, "", "A+9"},       {48, "", "A+10"},
};

void all_switches(AppState& s, int16_t value) {
  set_every_switch(s.engine, value);
}

class CarriedForwardRollOver : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company(GetParam(), 24);
    for (int k = 1; k <= kAccumCFEntries; ++k) state_->engine.AccumCF_Arr[k] = {1234.5, 7};
    all_switches(*state_, 1);
  }
  bool aus() const { return GetParam() == "AUS"; }
  // Only the letter and the row are used: "P-129" gives P&L row 129. An empty code must be
  // filtered out by the caller, as substr(2) throws on it.
  Cell& source(const std::string& code) {
    const int row = std::stoi(code.substr(2));
    return code[0] == 'P' ? writable(state_->engine.StatPLArr)(row, 1) : state_->engine.AdjArr(row, 1);
  }
  std::unique_ptr<AppState> state_;
};

TEST_P(CarriedForwardRollOver, EveryEntryTakesItsPeriodOneSourceWithItsSign) {
  // No cell serves two entries of one layout, so filling each with ten times its entry number
  // makes a mixed-up row show as a wrong amount.
  for (const Case& c : kCatalogue) {
    const std::string& code = aus() ? c.aus : c.us;
    // AUS additional adjustments are stored as text.
    if (!code.empty()) source(code) = code[0] == 'A' && aus() ? Cell(std::to_string(10 * c.entry)) : Cell(10 * c.entry);
  }
  Calc_AccumCF_Details(*state_);
  for (const Case& c : kCatalogue) {
    const std::string& code = aus() ? c.aus : c.us;
    // Entry 5 in AUS ("P+52") gives 1234 + 50 = 1284, entry 1 ("P-11") gives 1234 - 10 = 1224.
    const double expected = code.empty() ? 0 : 1234 + (code[1] == '+' ? 1 : -1) * 10.0 * c.entry;
    EXPECT_EQ(state_->engine.AccumCF_Arr[c.entry].Amount, expected) << c.entry;
    EXPECT_EQ(state_->engine.AccumCF_Arr[c.entry].Adjustment, expected) << c.entry;
  }
  // The assets: the unrounded amount enters the sum (1234.5 to even 1234).
  for (int k = 19; k <= 23; ++k) EXPECT_EQ(state_->engine.AccumCF_Arr[k].Amount, 1234) << k;
}

TEST_P(CarriedForwardRollOver, CapitalisedAndAssetEntriesRoundTheirSums) {
  EngineState& e = state_->engine;
  e.AccumCF_Arr[16].Amount = 1000.5;
  source(aus() ? "P+54" : "P+88") = Cell(300);
  e.CapExp_RESDEV.VBA_Amort[1] = 100.25;
  // 10.5 + 100.4 - 50.2 = 60.7 gives 61; rounding 10.5 to 10 first would give 60.2 and so 60.
  e.AccumCF_Arr[19].Amount = 10.5;
  e.Asset_Recs[1].VBA_Dep[1] = 100.4;
  e.Asset_Recs[1].Cap_DepWB[1] = 50.2;
  e.Asset_Recs[1].AssetAdjOn = 0;
  Calc_AccumCF_Details(*state_);
  EXPECT_EQ(e.AccumCF_Arr[16].Amount, 1200);
  EXPECT_EQ(e.AccumCF_Arr[19].Amount, 61);
  EXPECT_EQ(e.AccumCF_Arr[19].Adjustment, 0);
}

TEST_P(CarriedForwardRollOver, SwitchOffKeepsAccumulatingWithoutAdjustment) {
  all_switches(*state_, 0);
  source(aus() ? "P-11" : "P-129") = Cell(-100);
  Calc_AccumCF_Details(*state_);
  // The source is subtracted, so -100 raises the amount: 1234 + 100 = 1334.
  EXPECT_EQ(state_->engine.AccumCF_Arr[1].Amount, 1334);
  for (int k = 1; k <= kAccumCFEntries; ++k) EXPECT_EQ(state_->engine.AccumCF_Arr[k].Adjustment, 0) << k;
}

TEST_P(CarriedForwardRollOver, OverflowRaisesSixAndLeavesEveryEntryAsItWas) {
  state_->engine.AccumCF_Arr[48].Amount = 2147483000.0;
  // 2147483000 + 1000 passes the limit of 2147483647. Entry 31 belongs to the second group step,
  // so the other-income entries have been worked out by then and would show if they had been
  // written back.
  state_->engine.AccumCF_Arr[31].Amount = 2147483000.0;
  source(aus() ? "P+48" : "P+60") = Cell(1000);
  const auto before = state_->engine.AccumCF_Arr;
  EXPECT_EQ(testing::error_of([&] { Calc_AccumCF_Details(*state_); }), kOverflow);
  for (int k = 1; k <= kAccumCFEntries; ++k) {
    EXPECT_EQ(state_->engine.AccumCF_Arr[k].Amount, before[k].Amount) << k;
    EXPECT_EQ(state_->engine.AccumCF_Arr[k].Adjustment, before[k].Adjustment) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CarriedForwardRollOver, ::testing::Values("AUS", "US"));

}  // namespace
}  // namespace qv
