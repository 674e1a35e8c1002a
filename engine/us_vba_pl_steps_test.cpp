/*
 * Checks the detail blocks of the US value-based P&L on small companies whose trail, statutory and
 * switch cells are set by hand. The tests follow amounts through the allocation switches, compare
 * a full column with sums formed independently from the sources, and confirm that a failing block
 * writes nothing. Expected rows are plain numbers, so renumbering a row in the step tables has to
 * be repeated here.
 */
#include "us_vba_pl_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "trail_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::whole;
using testing::expect_amounts;
using testing::make_empty_company;
using testing::make_full_company;

// Runs the seven blocks in the order the header declares them and drops the returned totals; the
// tests read the table instead.
void run_blocks(AppState& s, int16_t p) {
  Calc_VBAPL_Sales_US(s, p);
  Calc_VBAPL_OthInc_US(s, p);
  Calc_VBAPL_COS_US(s, p);
  Calc_VBAPL_VarExp_US(s, p);
  Calc_VBAPL_FixExp_US(s, p);
  Calc_VBAPL_OthExp_US(s, p);
  Calc_VBAPL_NonOpExp_US(s, p);
}

// The net result of discontinued operations (AuditArr 202) and the
// cumulative effect of accounting changes (StatPLArr 201): with the
// allocation 0 a gain is other income and a loss another expense; with any
// other allocation the signed amount is non-operating.
TEST(UsValueBasedPL, ThreeWayRouting) {
  struct Case {
    int16_t alloc;
    int32_t amount;
    int32_t income, expense, non_operating;
  };
  // The sign flips only for a loss under allocation 0, where -500 becomes an expense of +500;
  // under allocation 1 it stays -500. Zero is neither gain nor loss, and allocation 2 shows that
  // the test is for non-zero, not for 1.
  const Case cases[] = {{0, -500, 0, 500, 0}, {0, 500, 500, 0, 0}, {0, 0, 0, 0, 0},
                        {1, -500, 0, 0, -500}, {1, 500, 0, 0, 500}, {2, 500, 0, 0, 500}};
  struct Source {
    const char* what;
    bool discontinued;
    int income_row, expense_row, non_op_row;
  };
  const Source sources[] = {{"discontinued operations", true, 48, 100, 113},
                            {"cumulative effect", false, 49, 102, 114}};
  for (const Source& src : sources) {
    for (const Case& c : cases) {
      // A fresh company for each case keeps the other source at nothing and carries no row over
      // from the previous case.
      auto s = make_empty_company("US", 2);
      EngineState& e = s->engine;
      if (src.discontinued) {
        e.AuditArr(202, 2) = whole(c.amount);
        e.Switches.DiscontOperAlloc = c.alloc;
      } else {
        writable(e.StatPLArr)(201, 2) = whole(c.amount);
        e.Switches.AccumEffAlloc = c.alloc;
      }
      run_blocks(*s, 2);
      const std::string what = std::string(src.what) + " alloc " + std::to_string(c.alloc) + " amount " +
                               std::to_string(c.amount);
      // The totals in rows 51, 104 and 116 equal the routed amount because the empty company adds
      // nothing else to them.
      expect_amounts(e.VBAPL_Arr, 2,
                     {{src.income_row, c.income},
                      {src.expense_row, c.expense},
                      {src.non_op_row, c.non_operating},
                      {51, c.income},
                      {104, c.expense},
                      {116, c.non_operating}},
                     what);
      // The block reads only the trail and the statutory P&L, so running it a second time gives
      // the same total.
      EXPECT_EQ(Calc_VBAPL_OthExp_US(*s, 2), c.expense) << what;
    }
  }
}

TEST(UsValueBasedPL, PensionAndDeferredCompensationAllocation) {
  // The value -1 makes sure that any non-zero switch, not just a positive one, moves the costs to
  // the fixed block.
  for (int16_t alloc : {0, 1, -1}) {
    auto s = make_empty_company("US", 2);
    EngineState& e = s->engine;
    e.AuditArr(98, 2) = whole(700);
    e.AuditArr(111, 2) = whole(90);
    e.Switches.PenRetAlloc = e.Switches.DefCompAlloc = alloc;
    const int32_t variable = Calc_VBAPL_VarExp_US(*s, 2);
    const int32_t fixed = Calc_VBAPL_FixExp_US(*s, 2);
    const bool to_variable = alloc == 0;
    // 700 + 90 = 790 must appear in exactly one of the two totals, so a cost counted twice or lost
    // shows up here.
    EXPECT_EQ(variable, to_variable ? 790 : 0);
    EXPECT_EQ(fixed, to_variable ? 0 : 790);
    expect_amounts(e.VBAPL_Arr, 2,
                   {{78, to_variable ? 700 : 0},
                    {79, to_variable ? 90 : 0},
                    {92, to_variable ? 0 : 700},
                    {93, to_variable ? 0 : 90}},
                   "alloc " + std::to_string(alloc));
  }
  // Each switch on its own.
  auto s = make_empty_company("US", 2);
  s->engine.AuditArr(98, 2) = whole(700);
  s->engine.AuditArr(111, 2) = whole(90);
  // Only this switch is set; the expected 700 in row 78 depends on PenRetAlloc being 0 in a new
  // company.
  s->engine.Switches.DefCompAlloc = 1;
  run_blocks(*s, 2);
  expect_amounts(s->engine.VBAPL_Arr, 2, {{78, 700}, {79, 0}, {92, 0}, {93, 90}}, "deferred compensation fixed");
}

// The first sales and cost-of-sales lines come from the trail, lines 2 to 10
// are the statutory ones copied; the blocks add up.
TEST(UsValueBasedPL, BlocksFromTheTrailAndTheStatutoryLines) {
  auto s = make_full_company("US", 3);
  EngineState& e = s->engine;
  // Each trail row gets its own amount, row 98 for instance 1098, so a line that reads the wrong
  // row changes the result.
  for (int row = 1; row <= e.AuditArr.rows(); ++row) e.AuditArr(row, 3) = whole(1000 + row);
  e.Switches.PenRetAlloc = e.Switches.DefCompAlloc = 0;
  // Non-zero here empties rows 48, 49, 100 and 102 and sends both amounts to rows 113 and 114,
  // which is why row 104 below is just AT(124) + AT(161).
  e.Switches.DiscontOperAlloc = e.Switches.AccumEffAlloc = 1;
  run_blocks(*s, 3);
  auto P = [&](int item) { return amount(e.StatPLArr, item, 3); };
  auto AT = [](int item) { return 1000 + item; };
  auto sum_P = [&](int first, int last) {
    int32_t t = 0;
    for (int i = first; i <= last; ++i) t += P(i);
    return t;
  };
  // Whole cells are compared rather than amounts, because copied lines must arrive unchanged. Rows
  // 34-42 match items 6-14, and rows 55-63 match items 23-31.
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(e.VBAPL_Arr(34 + k, 3), e.StatPLArr(6 + k, 3)) << "sales line " << k + 2;
    EXPECT_EQ(e.VBAPL_Arr(55 + k, 3), e.StatPLArr(23 + k, 3)) << "cost line " << k + 2;
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(e.VBAPL_Arr(72 + k, 3), e.StatPLArr(44 + k, 3));
    EXPECT_EQ(e.VBAPL_Arr(86 + k, 3), e.StatPLArr(55 + k, 3));
  }
  // With both switches at 0, AT(98) + AT(111) = 1098 + 1111 = 2209 belongs here and is absent from
  // the fixed total.
  const int32_t variable = P(42) + AT(33) + sum_P(44, 47) + AT(38) + P(36) + AT(98) + AT(111);
  const int32_t fixed = P(53) + AT(43) + sum_P(55, 58) + AT(77) + P(37) + AT(81);
  expect_amounts(e.VBAPL_Arr, 3,
                 {{33, AT(8)},
                  {44, AT(8) + sum_P(6, 14)},
                  {47, AT(177)},
                  {48, 0},
                  {49, 0},
                  {51, AT(177)},
                  {54, AT(23)},
                  {64, P(20)},
                  {65, AT(28)},
                  {67, AT(23) + sum_P(23, 31) + P(20) + AT(28)},
                  {70, P(42)},
                  {71, AT(33)},
                  {76, AT(38)},
                  {77, P(36)},
                  {81, variable},
                  {84, P(53)},
                  {85, AT(43)},
                  {90, AT(77)},
                  {91, P(37)},
                  {94, AT(81)},
                  {96, fixed},
                  {99, AT(124)},
                  {101, AT(161)},
                  {104, AT(124) + AT(161)},
                  {107, P(95)},
                  {109, P(97)},
                  {110, P(98)},
                  {112, P(100)},
                  {113, AT(202)},
                  {114, P(201)},
                  {116, P(100) + AT(202) + P(201)}},
                 "US");
  EXPECT_EQ(Calc_VBAPL_COS_US(*s, 3), AT(23) + sum_P(23, 31) + P(20) + AT(28));
  EXPECT_EQ(Calc_VBAPL_VarExp_US(*s, 3), variable);
  EXPECT_EQ(Calc_VBAPL_FixExp_US(*s, 3), fixed);
}

// A statutory line that is no number is copied as it is but stops the
// block, which adds it up, before anything is written.
TEST(UsValueBasedPL, TextInACopiedLineThatIsSummed) {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  // Item 7 feeds row 35, after row 33 has been worked out. The marker in row 33 would be lost if
  // lines were written one by one instead of together at the end.
  writable(e.StatPLArr)(7, 2) = Cell("n/a");
  e.VBAPL_Arr(33, 2) = Cell("before");
  EXPECT_THROW(Calc_VBAPL_Sales_US(*s, 2), QvError);
  EXPECT_EQ(e.VBAPL_Arr(33, 2), Cell("before"));
}

}  // namespace
}  // namespace qv
