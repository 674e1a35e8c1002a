/*
 * Checks that linked periods are merged into an open company as the write mode directs. The
 * end-to-end tests run Link_External_Data_Source with a FinishedWizard, which fills the link state
 * with marker values. They then look for those markers in the company's tables, or compare the
 * tables with a second company built the same way. Column choice, the carry of retained income and
 * the column limit are tested directly on Linked_Columns, Carry_Forward_Linked_Retained_Income and
 * Merge_Linked_Periods. Table rows and columns count from 1.
 */
#include "link_merge.h"

#include <gtest/gtest.h>

#include "link_command.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "scripted_prompter.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::make_full_company;
using testing::ScriptedPrompter;

int32_t at(const Table& t, int row, int col) { return cell_to_int32(t(row, col)); }

// Walks the rows of a, so b needs at least as many. A range whose last is below its first compares
// nothing and gives true; the overwrite-all case relies on this when it asks for columns 1 to 0.
bool same_columns(const Table& a, const Table& b, int first, int last) {
  for (int r = 1; r <= a.rows(); ++r)
    for (int c = first; c <= last; ++c)
      if (!(a(r, c) == b(r, c))) return false;
  return true;
}

// A wizard that leaves a finished outcome: the button, the mode, and L
// linked periods taken from a company of L periods with 7000 + j as sales
// and (j, j + 1, -1) as cost records.
class FinishedWizard : public LinkWizardRunner {
 public:
  FinishedWizard(const std::string& country, int16_t button, int16_t mode, int16_t periods, std::string file_type)
      : country_(country), button_(button), mode_(mode), periods_(periods), file_type_(std::move(file_type)) {}
  // Sets the outcome fields before looking at the period count, so a run with 0 periods still
  // reports its button and mode but leaves the linked tables alone. Period 2 of a filled run has
  // sales of 7002 and the cost record (2, 3, -1).
  void run(AppState& state) override {
    ++runs;
    LinkState& link = state.link;
    link.LinkButtonClicked = button_;
    link.LinkWriteMode = mode_;
    link.NumLinkedPeriods = periods_;
    link.LinkSourceFileType = file_type_;
    if (periods_ == 0) return;
    auto source = make_full_company(country_, periods_);
    EngineState& e = source->engine;
    // The tests read the sales marker back from this same row, so the two must change together.
    const int sales_row = country_ == "AUS" ? 3 : 5;
    for (int j = 1; j <= periods_; ++j) {
      writable(e.StatPLArr)(sales_row, j) = Cell(int32_t{7000 + j});
      link.LinkedCostRec[j] = CostRec{j, j + 1, -1};
    }
    link.LinkedPLArr = e.StatPLArr.table();
    link.LinkedBSArr = e.BSArr.table();
    link.LinkedAdjArr = e.AdjArr;
    link.LinkedSHEqtyArr = e.ChangeEqtyArr.table();
  }
  int runs = 0;

 private:
  std::string country_;
  int16_t button_, mode_, periods_;
  std::string file_type_;
};

// The columns first to last are where the linked periods should land in a company of 5 periods;
// last is also the expected new period count.
struct MergeCase {
  const char* name;
  int16_t mode;
  int16_t linked;
  int first, last;
};

TEST(LinkMerge, WriteModesAustralian) {
  // With 5 periods open, appending 3 fills 6 to 8, overwriting the last with 2 fills 5 and 6, and
  // overwriting all with 6 fills 1 to 6, which is more than the company had.
  const MergeCase cases[] = {
      {"append", kLinkAppend, 3, 6, 8},
      {"overwrite last", kLinkOverwriteLast, 2, 5, 6},
      {"overwrite all", kLinkOverwriteAll, 6, 1, 6},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter prompter;
    auto state = make_full_company("AUS", 5);
    // Marks all 44 cost records, so that untouched ones (still 9, 9, 9), merged ones and cleared
    // ones can be told apart afterwards.
    for (int p = 1; p <= 44; ++p) writable(state->engine.CostRec_Arr)[p] = CostRec{9, 9, 9};
    const auto before = make_full_company("AUS", 5);
    FinishedWizard wizard("AUS", kLinkButtonStart, c.mode, c.linked, "*.mdb");
    QuarvelGenFunc lib;
    int headings = 0;
    EXPECT_EQ(Link_External_Data_Source(*state, test_writes(*state), wizard, lib, [&] { ++headings; }),
              kLinkButtonStart);
    const EngineState& e = state->engine;
    EXPECT_EQ(state->company.NumYrs, c.last);
    EXPECT_TRUE(same_columns(e.StatPLArr, before->engine.StatPLArr, 1, c.first - 1));
    EXPECT_TRUE(same_columns(e.BSArr, before->engine.BSArr, 1, c.first - 1));
    for (int col = c.first; col <= c.last; ++col) {
      // Turns a company column into the number of the linked period it came from: in the append
      // case column 6 is period 1, so its sales are 7001.
      const int j = col - c.first + 1;
      EXPECT_EQ(at(e.StatPLArr, 3, col), 7000 + j);
      EXPECT_EQ(e.CostRec_Arr[col], (CostRec{j, j + 1, -1}));
      if (c.first > 1) {  // carried from the column before
        EXPECT_EQ(at(e.StatPLArr, 79, col), at(e.StatPLArr, 92, col - 1)) << col;
        EXPECT_EQ(at(e.BSArr, 150, col), at(e.StatPLArr, 92, col));
      }
    }
    // Columns past the last merged one must come out cleared, up to column 44, including the cost
    // records that were marked above.
    for (int col = c.last + 1; col <= 44; ++col) {
      EXPECT_EQ(at(e.StatPLArr, 3, col), 0);
      EXPECT_EQ(at(e.BSArr, 2, col), 0);
      EXPECT_EQ(e.CostRec_Arr[col], CostRec{});
    }
    for (int col = 1; col < c.first; ++col) EXPECT_EQ(e.CostRec_Arr[col], (CostRec{9, 9, 9}));
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(state->company.FileChanged, 1);
    EXPECT_TRUE(prompter.messages.empty());  // the recalculation ran through
  }
}

// Column 2 does have a column before it, yet its row 79 must keep the linked value: when the merge
// starts at column 1, the carry is skipped for the whole range and not just for the first column.
TEST(LinkMerge, OverwriteAllDoesNotCarry) {
  auto state = make_full_company("AUS", 5);
  FinishedWizard wizard("AUS", kLinkButtonStart, kLinkOverwriteAll, 4, "*.mdb");
  ScriptedPrompter prompter;
  QuarvelGenFunc lib;
  auto source = make_full_company("AUS", 4);
  Link_External_Data_Source(*state, test_writes(*state), wizard, lib, {});
  EXPECT_EQ(state->company.NumYrs, 4);
  EXPECT_EQ(state->engine.StatPLArr(79, 2), source->engine.StatPLArr(79, 2));
}

// Either condition alone stops the merge: the first, second and fourth cases have periods but a
// button other than start, the third has start but no periods. The wizard's button is still
// returned.
TEST(LinkMerge, NothingChangesWithoutStartAndPeriods) {
  struct Case {
    int16_t button;
    int16_t periods;
  } cases[] = {{kLinkButtonCancel, 3}, {kLinkButtonNone, 3}, {kLinkButtonStart, 0}, {kLinkButtonStep, 2}};
  for (auto c : cases) {
    SCOPED_TRACE(c.button);
    auto state = make_full_company("AUS", 5);
    const auto before = make_full_company("AUS", 5);
    FinishedWizard wizard("AUS", c.button, kLinkAppend, c.periods, "*.mdb");
    QuarvelGenFunc lib;
    int headings = 0;
    EXPECT_EQ(Link_External_Data_Source(*state, test_writes(*state), wizard, lib, [&] { ++headings; }), c.button);
    EXPECT_EQ(wizard.runs, 1);
    EXPECT_EQ(state->company.NumYrs, 5);
    EXPECT_EQ(state->company.FileChanged, 0);
    EXPECT_EQ(headings, 0);
    EXPECT_TRUE(same_columns(state->engine.StatPLArr, before->engine.StatPLArr, 1, 44));
    EXPECT_TRUE(same_columns(state->engine.BSArr, before->engine.BSArr, 1, 44));
    EXPECT_TRUE(same_columns(state->engine.AdjArr, before->engine.AdjArr, 1, 44));
    EXPECT_TRUE(state->engine.CostRec_Arr == before->engine.CostRec_Arr);
  }
}

// The wizard reports start and 3 periods, but with a period count of 0 there is no company to
// merge into, and the count must stay 0 even for overwrite all.
TEST(LinkMerge, NoCompanyOpenMergesNothing) {
  auto state = make_full_company("AUS", 5);
  state->company.NumYrs = 0;
  FinishedWizard wizard("AUS", kLinkButtonStart, kLinkOverwriteAll, 3, "*.mdb");
  QuarvelGenFunc lib;
  Link_External_Data_Source(*state, test_writes(*state), wizard, lib, {});
  EXPECT_EQ(state->company.NumYrs, 0);
}

// Both spellings of the file type must count as a workbook. The heading callback is then not
// called, and column 6 shows the heading of linked period 1.
TEST(LinkMerge, WorkbookKeepsCopiedHeadings) {
  for (const char* type : {"*.XLS", "*.xls"}) {
    ScriptedPrompter prompter;
    auto state = make_full_company("AUS", 5);
    FinishedWizard wizard("AUS", kLinkButtonStart, kLinkAppend, 2, type);
    QuarvelGenFunc lib;
    int headings = 0;
    Link_External_Data_Source(*state, test_writes(*state), wizard, lib, [&] { ++headings; });
    EXPECT_EQ(headings, 0);
    EXPECT_EQ(state->engine.StatPLArr(1, 6), Cell("Dec - 2001"));  // as the linked period had it
  }
}

TEST(LinkMerge, UsAppend) {
  ScriptedPrompter prompter;
  auto state = make_full_company("US", 5);
  FinishedWizard wizard("US", kLinkButtonStart, kLinkAppend, 3, "*.mdb");
  QuarvelGenFunc lib;
  Link_External_Data_Source(*state, test_writes(*state), wizard, lib, {});
  const EngineState& e = state->engine;
  EXPECT_EQ(state->company.NumYrs, 8);
  for (int col = 6; col <= 8; ++col) {
    EXPECT_EQ(at(e.StatPLArr, 5, col), 7000 + col - 5);
    // In the US layout the carry runs through the equity table: row 14 takes row 19 of the column
    // before, and row 24 then goes to balance sheet row 156.
    EXPECT_EQ(at(e.ChangeEqtyArr, 14, col), at(e.ChangeEqtyArr, 19, col - 1));
    EXPECT_EQ(at(e.BSArr, 156, col), at(e.ChangeEqtyArr, 24, col));
    EXPECT_EQ(at(e.BSArr, 169, col), at(e.BSArr, 79, col) - at(e.BSArr, 167, col));
    EXPECT_EQ(cell_leading_number(e.AdjArr(50, col)), 0);  // the table's last row is never copied
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// The 800 in row 92 of column 5 becomes row 79 of column 6, which held 0, so what depends on it
// rises by 800. Row 81 is 100 + 800 = 900 and row 92 is 900 - 20 = 880. On the balance sheet, row
// 152 goes from 500 to 1300, row 155 from 520 to 1320, and row 157 is 520 - 1320 = -800.
TEST(LinkMerge, CarryForwardAustralian) {
  Table pl(96, 6), bs(161, 6), ce;
  pl(92, 5) = Cell(int32_t{800});
  pl(78, 6) = Cell(int32_t{100});
  pl(79, 6) = Cell(int32_t{0});
  pl(90, 6) = Cell(int32_t{-20});
  bs(150, 6) = Cell(int32_t{80});
  bs(152, 6) = Cell(int32_t{500});
  bs(155, 6) = Cell(int32_t{520});
  bs(140, 6) = Cell(int32_t{520});
  Carry_Forward_Linked_Retained_Income(pl, bs, ce, "AUS", 6, 6);
  EXPECT_EQ(at(pl, 79, 6), 800);
  EXPECT_EQ(at(pl, 81, 6), 900);
  EXPECT_EQ(at(pl, 92, 6), 880);
  EXPECT_EQ(at(bs, 150, 6), 880);
  EXPECT_EQ(at(bs, 152, 6), 1300);
  EXPECT_EQ(at(bs, 155, 6), 1320);
  EXPECT_EQ(at(bs, 157, 6), -800);
  // From column 1 nothing is carried.
  Table before = pl;
  Carry_Forward_Linked_Retained_Income(pl, bs, ce, "AUS", 1, 6);
  EXPECT_TRUE(same_columns(pl, before, 1, 6));
}

// Uses 5 open and 3 linked periods. Mode 0, which is none of the three named modes, gives the same
// columns as overwrite all.
TEST(LinkMerge, ColumnsByMode) {
  struct Case {
    int16_t mode;
    LinkColumns expected;
  } cases[] = {{kLinkAppend, {6, 8}}, {kLinkOverwriteLast, {5, 7}}, {kLinkOverwriteAll, {1, 3}}, {0, {1, 3}}};
  for (auto c : cases) {
    const LinkColumns got = Linked_Columns(5, 3, c.mode);
    EXPECT_EQ(got.First, c.expected.First);
    EXPECT_EQ(got.Last, c.expected.Last);
  }
}

// Three periods after column 5 end at 8 and fit; after column 22 they would end at 25, past the
// limit of 24, and raise kSubscript. The equity table stays without dimensions, which the
// Australian layout allows.
TEST(LinkMerge, LibraryColumnLimit) {
  // A host of 24 columns: the merge clears to column 24 and refuses to pass it.
  auto source = make_full_company("AUS", 3);
  LinkState link;
  link.LinkedPLArr = source->engine.StatPLArr.table();
  link.LinkedBSArr = source->engine.BSArr.table();
  link.LinkedAdjArr = source->engine.AdjArr;
  link.NumLinkedPeriods = 3;
  link.LinkWriteMode = kLinkAppend;
  LinkSettings s;
  s.Country = "AUS";
  s.NumCol = 24;
  s.HasCostRecords = false;
  Table pl(96, 24), bs(161, 24), adj(47, 24), ce;
  QuarvelGenFunc lib;
  EXPECT_EQ(Merge_Linked_Periods(link, {pl, bs, adj, ce}, 5, s, lib, nullptr), 8);
  EXPECT_EQ(at(pl, 3, 24), 0);
  EXPECT_EQ(testing::error_of([&] { Merge_Linked_Periods(link, {pl, bs, adj, ce}, 22, s, lib, nullptr); }),
            kSubscript);
}

}  // namespace
}  // namespace qv
