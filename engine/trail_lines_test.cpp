#include "trail_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"
#include "trail_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::error_of;
using testing::make_empty_company;
using S = AdjustmentSwitches;

// One line into row 10 (both layouts) from item 5 of period 2, with the
// source cells of periods 1 and 2 and the switch as given.
struct TakeCase {
  const char* what;
  From from;
  Take take;
  Cell before, now;  // the source cell in periods 1 and 2
  int32_t expected;
};

void set_source(EngineState& e, From from, int p, const Cell& c) {
  switch (from) {
    case From::StatPL: writable(e.StatPLArr)(5, p) = c; break;
    case From::BS: writable(e.BSArr)(5, p) = c; break;
    case From::Equity: writable(e.ChangeEqtyArr)(5, p) = c; break;
    case From::AdjText:
    case From::AdjNumber: e.AdjArr(5, p) = c; break;
    case From::Trail: e.AuditArr(5, p) = c; break;
    default: break;
  }
}

TEST(TrailLines, TakesTheAmountAsTheLineSays) {
  const TakeCase cases[] = {
      {"statutory value", From::StatPL, Take::Value, Cell(int32_t{1}), Cell(int32_t{250}), 250},
      {"balance negated", From::BS, Take::Minus, Cell(int32_t{1}), Cell(int32_t{250}), -250},
      {"change", From::BS, Take::Change, Cell(int32_t{40}), Cell(int32_t{100}), 60},
      {"fall", From::BS, Take::Fall, Cell(int32_t{100}), Cell(int32_t{150}), -50},
      {"equity change", From::Equity, Take::Change, Cell(int32_t{10}), Cell(int32_t{-5}), -15},
      {"trail change", From::Trail, Take::Change, Cell(int32_t{300}), Cell(int32_t{200}), -100},
      {"gain above 0", From::Trail, Take::Gain, Cell(), Cell(int32_t{500}), 500},
      {"gain of a loss", From::Trail, Take::Gain, Cell(), Cell(int32_t{-500}), 0},
      {"loss of a loss", From::Trail, Take::Loss, Cell(), Cell(int32_t{-500}), 500},
      {"loss of a gain", From::Trail, Take::Loss, Cell(), Cell(int32_t{500}), 0},
      {"loss of 0", From::Trail, Take::Loss, Cell(), Cell(int32_t{0}), 0},
      {"text value", From::AdjText, Take::Value, Cell(), Cell("12abc"), 12},
      {"text value, none", From::AdjText, Take::Value, Cell(), Cell("abc"), 0},
      {"text negated before made whole", From::AdjText, Take::Minus, Cell(), Cell("2.5"), -2},
      // The difference of the text values is made whole, not each value.
      {"text fall", From::AdjText, Take::Fall, Cell("900.4"), Cell("600.3"), 300},
      {"text fall of halves", From::AdjText, Take::Fall, Cell("1.5"), Cell("0"), 2},
      {"text change of halves", From::AdjText, Take::Change, Cell("0.5"), Cell("1"), 0},
      {"number text", From::AdjNumber, Take::Minus, Cell(), Cell("1,200"), -1200},
      {"number change", From::AdjNumber, Take::Change, Cell("100"), Cell("150"), 50},
  };
  for (const TakeCase& c : cases) {
    auto s = make_empty_company("US", 2);
    set_source(s->engine, c.from, 1, c.before);
    set_source(s->engine, c.from, 2, c.now);
    const TrailLine lines[] = {{10, 10, c.from, 5, 5, c.take}};
    write_trail_lines(*s, 2, lines);
    EXPECT_EQ(amount(s->engine.AuditArr, 10, 2), c.expected) << c.what;
  }
}

TEST(TrailLines, SwitchesCountryTestsAndLayoutRows) {
  const TrailLine lines[] = {
      {10, 20, From::BS, 5, 6, Take::Value, &S::Lifo},                     // while on
      {11, 21, From::BS, 5, 6, Take::Value, &S::Lifo, true},               // while off
      {12, 22, From::BS, 5, 6, Take::Value, nullptr, false, Only::US},     // "US" only
      {0, 23, From::BS, 0, 6},                                             // US layout only
      {14, 0, From::BS, 5, 0},                                             // AUS layout only
  };
  struct Case {
    const char* country;
    int16_t lifo;
    std::vector<RowAmount> expected;
  };
  const Case cases[] = {
      {"AUS", 1, {{10, 5}, {11, 0}, {12, 0}, {14, 5}}},
      {"AUS", 0, {{10, 0}, {11, 5}, {12, 0}, {14, 5}}},
      {"US", 1, {{20, 6}, {21, 0}, {22, 6}, {23, 6}}},
      {"us", 0, {{20, 0}, {21, 6}, {22, 6}, {23, 6}}},
      {"UK", 1, {{20, 6}, {21, 0}, {22, 0}, {23, 6}}},
  };
  for (const Case& c : cases) {
    auto s = make_empty_company(c.country, 1);
    EngineState& e = s->engine;
    writable(e.BSArr)(5, 1) = Cell(int32_t{5});
    writable(e.BSArr)(6, 1) = Cell(int32_t{6});
    e.Switches.Lifo = c.lifo;
    e.AuditArr.fill(Cell("old"));
    write_trail_lines(*s, 1, lines);
    testing::expect_amounts(e.AuditArr, 1, c.expected, c.country);
    // Rows of the other layout are not written.
    const bool aus = c.country == std::string("AUS");
    for (int row : aus ? std::vector<int>{20, 21, 22, 23} : std::vector<int>{10, 11, 12, 14})
      EXPECT_EQ(e.AuditArr(row, 1), Cell("old")) << c.country << row;
  }
}

// An amount whose switch is off is 0 without its cell being read; a copied
// cell is written unchanged and counts with its number in a sum of rows.
TEST(TrailLines, SkippedReadsCopiesAndSums) {
  auto s = make_empty_company("US", 1);
  EngineState& e = s->engine;
  writable(e.BSArr)(5, 1) = Cell("not a number");
  writable(e.StatPLArr)(6, 1) = Cell(int32_t{40});
  writable(e.StatPLArr)(7, 1) = Cell("kept as text");
  writable(e.StatPLArr)(8, 1) = Cell(2.5);
  const TrailLine lines[] = {
      us_line(10, From::BS, 5, Take::Value, &S::Lifo),
      us_line(11, From::StatPL, 6, Take::Copy),
      us_line(12, From::StatPL, 7, Take::Copy),
      us_line(13, From::StatPL, 6),
      us_line(13, From::StatPL, 6),     // same row: added in
      us_line(14, From::Line, 13, Take::Minus),
      us_line(15, From::Lines, 13),     // rows 13 and 14
      us_line(16, From::StatPL, 8, Take::Copy),
      us_line(17, From::Lines, 16),
  };
  write_trail_lines(*s, 1, lines);
  EXPECT_EQ(e.AuditArr(10, 1), Cell(int32_t{0}));
  EXPECT_EQ(e.AuditArr(11, 1), Cell(int32_t{40}));
  EXPECT_EQ(e.AuditArr(12, 1), Cell("kept as text"));
  EXPECT_EQ(e.AuditArr(16, 1), Cell(2.5));
  testing::expect_amounts(e.AuditArr, 1, {{13, 80}, {14, -80}, {15, 0}, {17, 2}}, "sums");

  // A sum over a copied text that is not a number fails.
  const TrailLine bad[] = {us_line(12, From::StatPL, 7, Take::Copy), us_line(13, From::Lines, 12)};
  EXPECT_EQ(error_of([&] { write_trail_lines(*s, 1, bad); }), kTypeMismatch);
}

// Lines with rows in both layouts, sums over the step's own rows and a line
// only one layout has, for the prepared route.
constexpr TrailLine kPreparedLines[] = {
    {10, 20, From::StatPL, 6, 6, Take::Value},
    {0, 21, From::StatPL, 7, 7, Take::Copy},
    {11, 22, From::StatPL, 6, 6, Take::Minus, &S::Lifo},
    {11, 22, From::StatPL, 8, 8},  // same row: added in
    {12, 23, From::Line, 10, 20, Take::Minus},
    {13, 24, From::Lines, 10, 20},
    {14, 25, From::Lines, 2, 2},
    {15, 26, From::Line, 13, 24, Take::Loss},
};
constexpr TrailLine kSecondRun[] = {
    {16, 27, From::Line, 11, 22},  // a row of the first run
    {17, 28, From::Lines, 10, 20},
    {18, 29, From::Line, 17, 28, Take::Minus},
};

// A table run through its prepared lines writes what the same table run
// line by line writes, in each layout and with a second run in the step.
TEST(TrailLines, PreparedLinesMatchTheLineByLineRun) {
  for (const char* country : {"US", "AUS"}) {
    for (int16_t lifo : {0, 1}) {
      auto run = [&](bool prepared) {
        auto s = make_empty_company(country, 1);
        EngineState& e = s->engine;
        e.Switches.Lifo = lifo;
        writable(e.StatPLArr)(6, 1) = Cell(int32_t{250});
        writable(e.StatPLArr)(7, 1) = Cell("40");
        writable(e.StatPLArr)(8, 1) = Cell(2.5);
        TrailStep step(*s, 1, e.AuditArr);
        if (prepared) {
          step.run<kPreparedLines>();
          step.run<kSecondRun>();
        } else {
          step.run(kPreparedLines);
          step.run(kSecondRun);
        }
        EXPECT_EQ(step.total(), step.total(1, 40)) << country;
        step.write();
        return e.AuditArr;
      };
      const Table lines = run(false), prepared = run(true);
      for (int r = 1; r <= lines.rows(); ++r)
        EXPECT_EQ(prepared(r, 1), lines(r, 1)) << country << " Lifo " << lifo << " row " << r;
    }
  }
}

// A failing read or sum stops the step before any of its rows is written.
TEST(TrailLines, ErrorsStopTheStepBeforeItWrites) {
  struct Case {
    const char* what;
    Cell cell;  // StatPLArr 7
    int error;
  };
  const Case cases[] = {
      {"text", Cell("12a"), kTypeMismatch},
      {"sum past 32 bits", Cell(int32_t{INT32_MAX}), kOverflow},
      {"negation past 32 bits", Cell(int32_t{INT32_MIN}), kOverflow},
  };
  for (const Case& c : cases) {
    auto s = make_empty_company("US", 1);
    EngineState& e = s->engine;
    writable(e.StatPLArr)(6, 1) = Cell(int32_t{-2});
    writable(e.StatPLArr)(7, 1) = c.cell;
    e.AuditArr(10, 1) = Cell("before");
    const TrailLine lines[] = {us_line(10, From::StatPL, 6), us_line(11, From::StatPL, 7, Take::Minus),
                               us_line(12, From::Lines, 10)};
    EXPECT_EQ(error_of([&] { write_trail_lines(*s, 1, lines); }), c.error) << c.what;
    EXPECT_EQ(e.AuditArr(10, 1), Cell("before")) << c.what;
  }
}

}  // namespace
}  // namespace qv
