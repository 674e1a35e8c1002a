/*
 * Runs the roll-over functions on small records and follows the histories from year to year
 * against amounts worked out by hand. The helpers put an outgoing amount in period 1, the tests
 * roll over once with a method set, and many then set the method to "NONE" so that later calls
 * only age what is already there. Separate tests cover the push, removal and copy steps. The tests
 * of a full stack create a ScriptedPrompter first, because the code reports a full stack through a
 * message box whose text, icon and title they check.
 */
#include "history_rollover.h"

#include <gtest/gtest.h>

#include <memory>

#include "number_format.h"
#include "scripted_prompter.h"
#include "test_errors.h"

namespace qv {
namespace {

// Shared by the roll-over tests, so a new straight-line entry is expected to start in 2001.
const Cell kHeading("Jun - 2001");

// A straight-line item with its outgoing amount in period 1.
CapExp_Record sl_item(int32_t amount, int16_t months, int16_t life) {
  CapExp_Record r;
  r.Method = "SL";
  r.WO_CapExp[1] = amount;
  r.WO_Month[1] = months;
  r.Years_To_Dep[1] = life;
  return r;
}

// A diminishing-value item at 20 % with its outgoing amount in period 1.
CapExp_Record dim_item(int32_t amount, int16_t months) {
  CapExp_Record r;
  r.Method = "DIM";
  // The rate is given in percent; the pool stores it as the fraction 0.2.
  r.Percent_Dep = 20;
  r.WO_CapExp[1] = amount;
  r.WO_Month[1] = months;
  return r;
}

void expect_stack_full_once(const testing::ScriptedPrompter& prompter) {
  // ASSERT stops the helper here when no message was recorded, so messages[0] below is not read
  // from an empty list.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Stack is full.");
  EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(prompter.messages[0].title, "");
}

TEST(StartYear, YearPartOfTheHeading) {
  // Covers a trailing space, a year with no month, a numeric cell, and headings without a year,
  // which give 0.
  const struct {
    Cell heading;
    int16_t year;
  } cases[] = {{Cell("Jun - 2001"), 2001}, {Cell("Dec - 1999 "), 1999}, {Cell("2004"), 2004},
               {Cell(int16_t{2005}), 2005}, {Cell(""), 0},            {Cell("Jun - "), 0},
               {Cell("June"), 0}};
  for (const auto& c : cases) EXPECT_EQ(Roll_Over_Start_Year(c.heading), c.year) << cell_text(c.heading);
}

// 12000 over 3 years is 4000 a year. Six months are charged at the start, so the total goes 2000,
// 6000, 10000 and 12000, the last step being the half year kept in MnthRem. An entry with 0 years
// left survives until the next pass, which removes it.
TEST(CapitalRollOver, StraightLineEntryAgesAndLeaves) {
  AppState s;
  CapExp_Record r = sl_item(12000, 6, 3);
  Roll_Over_Capital_History(s, kHeading, r);
  ASSERT_EQ(r.TOS, 2);
  EXPECT_EQ(r.History[1], History_Entry{});
  const History_Entry& e = r.History[2];
  EXPECT_EQ(e.Start_Yr, 2001);
  EXPECT_EQ(e.Original_Val, 12000);
  EXPECT_DOUBLE_EQ(e.Amount_Amort, 2000);
  EXPECT_DOUBLE_EQ(e.Open_WrittenDown, 10000);
  EXPECT_EQ(e.Years_Left, 3);
  EXPECT_EQ(e.Years_To_Dep, 3);
  EXPECT_EQ(e.Mnth, 6);
  EXPECT_FLOAT_EQ(e.MnthRem, 0.5f);
  EXPECT_EQ(e.Method, "SL");
  EXPECT_EQ(e.count, 2);  // made at 1, raised by the same pass, not charged

  r.Method = "NONE";  // no further amounts come in
  const struct {
    double amortised;
    int16_t years_left;
  } later[] = {{6000, 2}, {10000, 1}, {12000, 0}};
  for (const auto& step : later) {
    Roll_Over_Capital_History(s, kHeading, r);
    ASSERT_EQ(r.TOS, 2);
    EXPECT_DOUBLE_EQ(r.History[2].Amount_Amort, step.amortised);
    EXPECT_DOUBLE_EQ(r.History[2].Open_WrittenDown, 12000 - step.amortised);
    EXPECT_EQ(r.History[2].Years_Left, step.years_left);
  }
  Roll_Over_Capital_History(s, kHeading, r);
  // The top falls to 1 and not to 0, because removal from a top of 2 lowers it by one, even though
  // the pool entry is empty.
  EXPECT_EQ(r.TOS, 1);
  EXPECT_EQ(r.History[2], History_Entry{});
}

TEST(CapitalRollOver, NewStraightLineEntries) {
  const struct {
    const char* name;
    int32_t amount;
    int16_t months, life;
    double amortised;
    int16_t years_left;
    float remainder;
  } cases[] = {
      {"FullFirstYear", 12000, 12, 3, 4000, 2, 0},
      {"NoMonthsOfUse", 12000, 0, 3, 0, 3, 0},
      {"NoLife", 12000, 12, 0, 0, -1, 0},
      {"NothingOutgoingIsStillPushed", 0, 6, 3, 0, 3, 0.5f},
  };
  for (const auto& c : cases) {
    AppState s;
    CapExp_Record r = sl_item(c.amount, c.months, c.life);
    Roll_Over_Capital_History(s, kHeading, r);
    ASSERT_EQ(r.TOS, 2) << c.name;
    EXPECT_DOUBLE_EQ(r.History[2].Amount_Amort, c.amortised) << c.name;
    EXPECT_DOUBLE_EQ(r.History[2].Open_WrittenDown, c.amount - c.amortised) << c.name;
    EXPECT_EQ(r.History[2].Years_Left, c.years_left) << c.name;
    EXPECT_FLOAT_EQ(r.History[2].MnthRem, c.remainder) << c.name;
  }
}

// The entry starts at -1 years, and the pass returns for a value below 0 before charging. At 0
// years it would be removed instead, so the difference between -1 and 0 decides whether it stays.
TEST(CapitalRollOver, EntryWithoutLifeIsNeverChargedNorRemoved) {
  AppState s;
  CapExp_Record r = sl_item(12000, 12, 0);
  Roll_Over_Capital_History(s, kHeading, r);
  r.Method = "NONE";
  for (int i = 0; i < 5; ++i) Roll_Over_Capital_History(s, kHeading, r);
  ASSERT_EQ(r.TOS, 2);
  EXPECT_EQ(r.History[2].Years_Left, -1);
  EXPECT_DOUBLE_EQ(r.History[2].Amount_Amort, 0);
  EXPECT_DOUBLE_EQ(r.History[2].Open_WrittenDown, 12000);
}

TEST(CapitalRollOver, DiminishingValuePoolMatchesTheSchedule) {
  AppState s;
  CapExp_Record r = dim_item(1000, 3);
  Roll_Over_Capital_History(s, kHeading, r);
  ASSERT_EQ(r.TOS, 1);
  const History_Entry& pool = r.History[1];
  EXPECT_EQ(pool.Original_Val, 1000);
  // The comparisons use a tolerance because the rate is held as a float, which cannot represent
  // 0.2 exactly.
  EXPECT_NEAR(pool.Amount_Amort, 50, 1e-4);  // the 3 months charged in its own period: 3/12 of 20 %
  EXPECT_NEAR(pool.Open_WrittenDown, 950, 1e-4);
  EXPECT_FLOAT_EQ(pool.Percent_Dep, 0.2f);
  EXPECT_EQ(pool.Method, "DIM");
  EXPECT_EQ(pool.count, 2);

  r.WO_CapExp[1] = 0;
  r.WO_Month[1] = 0;
  // The method is still "DIM", so the roll-over charges 0.2 of 950, which is 190, and sets the
  // count back to 1. The pass then raises it to 2 without a second charge.
  Roll_Over_Capital_History(s, kHeading, r);
  EXPECT_NEAR(pool.Amount_Amort, 240, 1e-4);  // a full year of 20 % of 950
  EXPECT_NEAR(pool.Open_WrittenDown, 760, 1e-4);

  // Once the method changes the pass charges the pool at the pooled rate.
  r.Method = "NONE";
  r.Percent_Dep = 0;
  Roll_Over_Capital_History(s, kHeading, r);
  EXPECT_NEAR(pool.Open_WrittenDown, 608, 1e-3);
  // With no method nothing resets the count, so the pass finds 2, charges 152 on 760 and raises it
  // to 3.
  EXPECT_EQ(pool.count, 3);
}

TEST(CapitalRollOver, FullYearOfAPoolAtAWholeYear) {
  AppState s;
  CapExp_Record r = dim_item(1000, 12);
  Roll_Over_Capital_History(s, kHeading, r);
  EXPECT_NEAR(r.History[1].Amount_Amort, 200, 1e-4);
}

TEST(CapitalRollOver, FullStackLeavesTheHistoryUnadvanced) {
  testing::ScriptedPrompter prompter;
  AppState s;
  CapExp_Record r = sl_item(100, 12, 5);
  r.TOS = 44;
  // The entries have a count of 1, which a pass would raise to 2. Comparing whole histories
  // therefore shows that no pass ran after the refused push.
  for (int b = 2; b <= 44; ++b) r.History[b] = {.Original_Val = 10, .Years_Left = 2, .Years_To_Dep = 2,
                                               .Method = "SL", .count = 1};
  const CapExp_Record before = r;
  EXPECT_TRUE(History_Stack_Full(r));
  Roll_Over_Capital_History(s, kHeading, r);
  expect_stack_full_once(prompter);
  EXPECT_EQ(r.TOS, 44);
  EXPECT_TRUE(r.History == before.History);
}

TEST(Push, FirstPushLeavesThePoolEntryEmpty) {
  CapExp_Record r;
  bool ok = false;
  // VBA_count is set in the source so that the check below can tell a field left out from a field
  // that was copied as 0.
  Push_Capital_History({.Original_Val = 5, .Method = "SL", .count = 1, .VBA_count = 9}, r, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(r.TOS, 2);
  EXPECT_EQ(r.History[1], History_Entry{});
  EXPECT_EQ(r.History[2].Original_Val, 5);
  EXPECT_EQ(r.History[2].VBA_count, 0);  // a capitalised item takes the fields up to count
  Push_Capital_History({.Original_Val = 6}, r, ok);
  EXPECT_EQ(r.TOS, 3);
  EXPECT_EQ(r.History[3].Original_Val, 6);
}

TEST(Push, AssetTakesBothPartsWithoutTheMonths) {
  Asset_Record a;
  bool ok = false;
  // The four month fields are non-zero in the source, so zeros in the pushed entry show that the
  // place kept its own values.
  Push_Asset_History({.Original_Val = 5, .Mnth = 6, .MnthRem = 0.5f, .VBA_Years_Left = 3, .VBA_Mnth = 4,
                      .VBA_MnthRem = 0.25f, .VBA_count = 1},
                     a, ok);
  EXPECT_TRUE(ok);
  const History_Entry& h = a.History[2];
  EXPECT_EQ(h.Original_Val, 5);
  EXPECT_EQ(h.VBA_Years_Left, 3);
  EXPECT_EQ(h.VBA_count, 1);
  EXPECT_EQ(h.Mnth, 0);
  EXPECT_EQ(h.MnthRem, 0);
  EXPECT_EQ(h.VBA_Mnth, 0);
  EXPECT_EQ(h.VBA_MnthRem, 0);
}

TEST(Push, FullStackIsRefused) {
  testing::ScriptedPrompter prompter;
  Asset_Record a;
  a.TOS = 44;
  // Starts as true, so the refusal itself has to set it to false.
  bool ok = true;
  Push_Asset_History({.Original_Val = 5}, a, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(a.TOS, 44);
  expect_stack_full_once(prompter);
}

TEST(RemoveEntry, MovesTheEntriesAboveDown) {
  HistoryArray h{};
  // Each entry carries its own number as its value, which shows where it ends up: after removing
  // entry 2 the order is 1, 3, 4 and place 4 is blank.
  for (int b = 1; b <= 4; ++b) h[b].Original_Val = b;
  int16_t top = 4;
  Remove_History_Entry(h, top, 2);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(h[1].Original_Val, 1);
  EXPECT_EQ(h[2].Original_Val, 3);
  EXPECT_EQ(h[3].Original_Val, 4);
  EXPECT_EQ(h[4], History_Entry{});

  Remove_History_Entry(h, top, 3);  // the top itself
  EXPECT_EQ(top, 2);
  EXPECT_EQ(h[3], History_Entry{});

  top = 1;
  Remove_History_Entry(h, top, 1);  // a single entry is cleared, the top stays
  EXPECT_EQ(top, 1);
  EXPECT_EQ(h[1], History_Entry{});

  // With top 0 the call returns before clearing anything, so the 7 must survive.
  h[1].Original_Val = 7;
  top = 0;
  Remove_History_Entry(h, top, 1);
  EXPECT_EQ(h[1].Original_Val, 7);
}

TEST(CopyPart, StatutoryOrValueBasedFields) {
  // Each field has a different value, so a field copied from the wrong place would show up in the
  // comparison.
  const History_Entry src{.Start_Yr = 1, .Original_Val = 2, .Amount_Amort = 3, .Open_WrittenDown = 4,
                          .Years_Left = 5, .Years_To_Dep = 6, .Mnth = 7, .MnthRem = 0.5f, .Percent_Dep = 9,
                          .Method = "SL", .count = 10, .VBA_Start_Yr = 11, .VBA_Amount_Amort = 12,
                          .VBA_Open_WrittenDown = 13, .VBA_Years_Left = 14, .VBA_Years_To_Dep = 15,
                          .VBA_Mnth = 16, .VBA_MnthRem = 0.25f, .VBA_Percent = 18, .VBA_count = 19};
  History_Entry stat;
  Copy_History_Part(src, stat, "STAT");
  EXPECT_EQ(stat, (History_Entry{.Original_Val = 2, .Amount_Amort = 3, .Open_WrittenDown = 4, .Years_Left = 5,
                                 .Mnth = 7, .MnthRem = 0.5f, .count = 10}));
  History_Entry vba;
  Copy_History_Part(src, vba, "VBA");
  // The months are expected as 7 and 0.5, the source's Mnth and MnthRem, and not as its 16 and
  // 0.25.
  EXPECT_EQ(vba, (History_Entry{.Original_Val = 2, .VBA_Amount_Amort = 12, .VBA_Open_WrittenDown = 13,
                                .VBA_Years_Left = 14, .VBA_Mnth = 7, .VBA_MnthRem = 0.5f, .VBA_count = 19}));
}

// Asset 1 with an outgoing straight-line amount.
std::unique_ptr<AppState> company_with_sl_asset(int32_t amount, int16_t stat_life, int16_t vba_life) {
  auto s = std::make_unique<AppState>();
  Asset_Record& a = s->engine.Asset_Recs[1];
  a.Method = "SL";
  a.Cap_WO[1] = amount;
  a.Stat_Years_To_Dep[1] = stat_life;
  a.VBA_Years_To_Dep[1] = vba_life;
  a.Stat_Percent_Dep = 15;
  a.VBA_Percent_Dep = 25;
  return s;
}

// 1200 is charged at 600 a year over 2 years on one side and at 300 over 4 on the other. The
// statutory side reaches 0 first and goes to -1 while the other still runs. The two are thus not
// at 0 together, so the entry stays on the stack, and neither total passes 1200.
TEST(AssetRollOver, SidesEndApartAndTheEntryStays) {
  auto s = company_with_sl_asset(1200, 2, 4);
  Asset_Record& a = s->engine.Asset_Recs[1];
  Roll_Over_Asset_History(*s, kHeading);
  ASSERT_EQ(a.TOS, 2);
  const History_Entry& e = a.History[2];
  EXPECT_EQ(e.Start_Yr, 2001);
  EXPECT_EQ(e.VBA_Start_Yr, 2001);
  EXPECT_DOUBLE_EQ(e.Amount_Amort, 600);  // the outgoing year in full
  EXPECT_DOUBLE_EQ(e.VBA_Amount_Amort, 300);
  EXPECT_DOUBLE_EQ(e.Open_WrittenDown, 600);
  EXPECT_DOUBLE_EQ(e.VBA_Open_WrittenDown, 900);
  EXPECT_EQ(e.Years_Left, 1);
  EXPECT_EQ(e.VBA_Years_Left, 3);
  EXPECT_FLOAT_EQ(e.Percent_Dep, 15);
  EXPECT_FLOAT_EQ(e.VBA_Percent, 25);
  EXPECT_EQ(e.count, 2);
  EXPECT_EQ(e.VBA_count, 2);

  a.Method = "NONE";
  const struct {
    int16_t stat_left, vba_left;
    double stat_amort, vba_amort;
  } later[] = {{0, 2, 1200, 600}, {-1, 1, 1200, 900}, {-1, 0, 1200, 1200}, {-1, -1, 1200, 1200}};
  for (const auto& step : later) {
    Roll_Over_Asset_History(*s, kHeading);
    ASSERT_EQ(a.TOS, 2);
    EXPECT_EQ(e.Years_Left, step.stat_left);
    EXPECT_EQ(e.VBA_Years_Left, step.vba_left);
    EXPECT_DOUBLE_EQ(e.Amount_Amort, step.stat_amort);
    EXPECT_DOUBLE_EQ(e.VBA_Amount_Amort, step.vba_amort);
  }
}

// The first roll-over leaves 1 year on both sides. The second takes both to 0, and its removal
// pass drops the entry in the same call.
TEST(AssetRollOver, EntryUsedUpOnBothSidesIsRemoved) {
  auto s = company_with_sl_asset(1200, 2, 2);
  Asset_Record& a = s->engine.Asset_Recs[1];
  Roll_Over_Asset_History(*s, kHeading);
  a.Method = "NONE";
  Roll_Over_Asset_History(*s, kHeading);
  EXPECT_EQ(a.TOS, 1);
  EXPECT_EQ(a.History[2], History_Entry{});
}

TEST(AssetRollOver, RemovalPassRestartsAfterEachRemoval) {
  AppState s;
  Asset_Record& a = s.engine.Asset_Recs[3];
  a.TOS = 5;
  // Places 0 and 1 are fillers so that the index equals the entry number. The value-based years
  // are left at 0, so the statutory ones decide what is removed.
  const int16_t left[] = {0, 0, /*entry 2*/ 0, /*3*/ 2, /*4*/ 0, /*5*/ 0};  // statutory years left
  for (int b = 2; b <= 5; ++b)
    a.History[b] = {.Original_Val = b, .Years_Left = left[b], .Method = "SL", .count = 1, .VBA_count = 1};
  Roll_Over_Asset_History(s, kHeading);
  ASSERT_EQ(a.TOS, 2);
  EXPECT_EQ(a.History[2].Original_Val, 3);
}

// The sides run at their own rates: 0.2 takes 1000 to 800, 640 and 512, and 0.1 takes it to 900,
// 810 and 729. The first two steps are charged by the roll-over itself, the last by the pass.
TEST(AssetRollOver, DiminishingValuePool) {
  AppState s;
  Asset_Record& a = s.engine.Asset_Recs[2];
  a.Method = "DIM";
  a.Stat_Percent_Dep = 20;
  a.VBA_Percent_Dep = 10;
  a.Cap_WO[1] = 1000;
  Roll_Over_Asset_History(s, kHeading);
  ASSERT_EQ(a.TOS, 1);
  const History_Entry& pool = a.History[1];
  EXPECT_EQ(pool.Original_Val, 1000);
  EXPECT_NEAR(pool.Amount_Amort, 200, 1e-4);
  EXPECT_NEAR(pool.VBA_Amount_Amort, 100, 1e-4);
  EXPECT_NEAR(pool.Open_WrittenDown, 800, 1e-4);
  EXPECT_NEAR(pool.VBA_Open_WrittenDown, 900, 1e-4);
  EXPECT_FLOAT_EQ(pool.Percent_Dep, 0.2f);
  EXPECT_FLOAT_EQ(pool.VBA_Percent, 0.1f);
  EXPECT_EQ(pool.count, 2);
  EXPECT_EQ(pool.VBA_count, 2);

  a.Cap_WO[1] = 0;
  Roll_Over_Asset_History(s, kHeading);
  EXPECT_NEAR(pool.Open_WrittenDown, 640, 1e-3);
  EXPECT_NEAR(pool.VBA_Open_WrittenDown, 810, 1e-3);

  // Without rates of its own the asset is charged at the pooled ones by the pass.
  a.Method = "NONE";
  a.Stat_Percent_Dep = 0;
  a.VBA_Percent_Dep = 0;
  Roll_Over_Asset_History(s, kHeading);
  EXPECT_NEAR(pool.Open_WrittenDown, 512, 1e-3);
  EXPECT_NEAR(pool.VBA_Open_WrittenDown, 729, 1e-3);
}

TEST(AssetRollOver, FullStackEndsTheAssetRollOver) {
  testing::ScriptedPrompter prompter;
  AppState s;
  for (Asset_Record& a : s.engine.Asset_Recs) {
    a.Method = "SL";
    a.Cap_WO[1] = 100;
    // A life of 1 is used up by the outgoing year, so asset 1 would leave its history if the
    // removal pass ran.
    a.Stat_Years_To_Dep[1] = 1;
    a.VBA_Years_To_Dep[1] = 1;
  }
  s.engine.Asset_Recs[2].TOS = 44;
  Roll_Over_Asset_History(s, kHeading);
  expect_stack_full_once(prompter);
  EXPECT_EQ(s.engine.Asset_Recs[1].TOS, 2);  // pushed, and not removed: the removal pass was skipped
  EXPECT_EQ(s.engine.Asset_Recs[1].History[2].Years_Left, 0);
  EXPECT_EQ(s.engine.Asset_Recs[2].TOS, 44);
  // Asset 3 comes after the full one, so its amount is not pushed.
  EXPECT_EQ(s.engine.Asset_Recs[3].TOS, 0);
}

TEST(RoomForRollOver, EveryStraightLineHistoryNeedsRoom) {
  {
    testing::ScriptedPrompter prompter;
    AppState s;
    s.engine.CapExp_FUREXP.Method = "SL";
    // One place below the limit, so a single push still fits.
    s.engine.CapExp_FUREXP.TOS = 43;
    s.engine.Asset_Recs[5].Method = "DIM";  // a pool needs no push
    s.engine.Asset_Recs[5].TOS = 44;
    s.engine.CapExp_RESDEV.TOS = 44;        // no method, no push
    EXPECT_TRUE(History_Room_For_Roll_Over(s));
    EXPECT_TRUE(prompter.messages.empty());
  }
  {
    // Each block has its own prompter and state, so the message count starts from nothing.
    testing::ScriptedPrompter prompter;
    AppState s;
    for (CapExp_Record* r : {&s.engine.CapExp_RESDEV, &s.engine.CapExp_CAPEXP, &s.engine.CapExp_FUREXP}) {
      r->Method = "SL";
      r->TOS = 44;
    }
    for (Asset_Record& a : s.engine.Asset_Recs) {
      a.Method = "SL";
      a.TOS = 44;
    }
    // Taken before the call so that the refused check can be shown to leave the history as it was.
    // Eight full histories still give a single message.
    const EngineState before = s.engine;
    EXPECT_FALSE(History_Room_For_Roll_Over(s));
    expect_stack_full_once(prompter);
    EXPECT_TRUE(s.engine.CapExp_RESDEV.History == before.CapExp_RESDEV.History);
  }
  {
    testing::ScriptedPrompter prompter;
    AppState s;
    // One full asset is enough to refuse, even when the capitalised items have no method.
    s.engine.Asset_Recs[4].Method = "SL";
    s.engine.Asset_Recs[4].TOS = 44;
    EXPECT_FALSE(History_Room_For_Roll_Over(s));
    expect_stack_full_once(prompter);
  }
}

}  // namespace
}  // namespace qv
