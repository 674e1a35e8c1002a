#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quarvel_trans.h"
#include "qv_error.h"
#include "test_errors.h"
#include "transfer_fixture.h"
#include "transfer_labels.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::testing::error_of;
using qv::testing::TransferSources;

// ---- Expected values, written from the file's line table -------------------

enum class Src { StatPL, BS, Audit, VBAPL, VBABS };

// One row of an expected sum; the period is supplied later by evaluate.
struct Term {
  Src src;
  int row;
  int sign;
};
using Terms = std::vector<Term>;

// One-term sums, one function per source table, so that range can be handed the table as a
// function.
Terms P(int r) { return {{Src::StatPL, r, 1}}; }
Terms B(int r) { return {{Src::BS, r, 1}}; }
Terms A(int r) { return {{Src::Audit, r, 1}}; }
Terms V(int r) { return {{Src::VBAPL, r, 1}}; }
Terms S(int r) { return {{Src::VBABS, r, 1}}; }
// Rows first..last of one table.
Terms range(Terms (*t)(int), int first, int last) {
  Terms out;
  for (int r = first; r <= last; ++r) out.push_back(t(r)[0]);
  return out;
}
Terms operator+(Terms a, const Terms& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Flips the sign of each term taken from b, so a negative term there comes back positive.
Terms operator-(Terms a, const Terms& b) {
  for (Term t : b) a.push_back({t.src, t.row, -t.sign});
  return a;
}
Terms operator-(const Terms& a) { return Terms{} - a; }

// Every source cell distinct: a table's own millions, 1000 x row, period.
int32_t source_value(Src s, int row, int col) {
  // Row 65 of VBAPL in period 2 gives 4065002: table 4, row 65, period 2. The parts stay apart as
  // long as rows and periods are below 1000.
  return (static_cast<int>(s) + 1) * 1000000 + 1000 * row + col;
}

// Adds in 64 bits, so a partial sum cannot overflow; the final total has to fit 32 bits. No terms
// give 0.
int32_t evaluate(const Terms& terms, int col) {
  int64_t total = 0;
  for (const Term& t : terms) total += t.sign * static_cast<int64_t>(source_value(t.src, t.row, col));
  return static_cast<int32_t>(total);
}

struct AmountLine {
  int row;
  bool from_period_2;  // period 1 holds 0
  Terms aus;
  Terms us;
};

std::vector<AmountLine> amount_lines() {
  const Terms aus_cos5 = range(A, 28, 32), us_cos5 = range(A, 16, 20);
  const Terms aus_fcos5 = range(A, 58, 62), us_fcos5 = range(A, 67, 71);
  const Terms us_cos3 = A(13) + A(14) + A(15), us_fcos3 = A(61) + A(65) + A(66);
  const Terms us_dep_cos = V(65) + us_cos3 + us_cos5;
  const Terms aus_dep_exp = aus_fcos5 + P(48), us_dep_exp = us_fcos5 + us_fcos3 + V(94);
  return {
      {11, false, V(1), V(1)},
      {13, true, P(19), V(67) - P(20) - us_dep_cos},
      {16, true, P(20), P(20)},
      {17, true, A(36) - P(19) - P(20) - aus_cos5, us_dep_cos},
      {18, false, V(9), V(8)},
      // StatPLArr 62 is above 0 in these tables.
      {19, true, A(67) + A(84) - aus_dep_exp, V(96) + V(104) - us_dep_exp},
      {20, true, aus_dep_exp, us_dep_exp},
      {21, false, V(2), V(2)},
      {22, true, P(26), P(139)},
      {23, true, P(27) - P(31) + A(92), P(140) - P(144) + A(181)},
      {24, true, P(7), P(147)},
      {25, true, P(28) + A(91), P(141) + A(182)},
      {26, false, V(20), V(18)},
      {28, true, V(28) + P(38) + P(39), P(97) + P(98) + V(21) + V(113) + V(114)},
      {30, false, V(35), V(28)},
      {36, false, S(31), S(40)},
      {37, false, S(34), S(45)},
      {38, false, S(33), S(36)},
      {39, false, S(30) + S(32) + S(35) - S(47), S(42) + S(44) + S(46) - S(61)},
      {40, false, S(8), S(10)},
      {41, false, S(6), S(8)},
      {42, false, S(7), S(9)},
      {43, false, S(9), S(11)},
      {44, false, S(2), S(2)},
      {45, false, S(3) + S(10), S(3) + S(4) + S(5) + S(13)},
      {46, false, S(16), S(19)},
      {47, false, S(17) + S(18), S(20) + S(21)},
      {48, false, range(S, 19, 23), range(S, 22, 29)},
      {49, false, S(68), S(87)},
      {50, false, S(56) + S(57), S(70) + S(71) + S(72)},
      {51, false, S(60) + range(S, 63, 67), S(74) + S(90) + S(91) - S(100) - S(101) - S(102)},
      {52, false, S(59) + S(61) + S(62), S(73) + S(75) + S(89) + S(92) - S(97) - S(98) - S(99)},
      {53, false, S(72), S(107)},
      {54, false, S(84), S(113)},
      {55, false, -S(80), -(S(136) + S(137))},
      {56, false, S(79) + range(S, 85, 90), S(135) + range(S, 114, 119)},
      {57, false, S(77) + S(81) + range(S, 93, 100), S(140) + S(141) + range(S, 122, 129)},
      {58, false, S(107) + S(111), S(153) + S(158)},
      {59, false, S(108) + S(112), S(154) + S(159)},
      {60, false, -S(113), -(S(165) + S(169))},
      {61, false, S(106) + S(110) + S(114), S(173) - S(165) - S(169) - S(153) - S(154) - S(158) - S(159)},
      {68, false, S(120) + S(121), B(171) + B(172) + B(173)},
  };
}

// Lines whose first filled period differs by layout; no terms: 0 in every
// period.
struct LayoutLine {
  int row;
  Terms aus;
  bool aus_from_period_2;
  Terms us;  // every period
};

std::vector<LayoutLine> layout_lines() {
  return {{29, P(36), true, V(107)}, {31, P(87), true, {}}, {32, P(86), true, V(27)},
          {34, V(43), false, {}},    {35, V(39), false, {}}};
}

// ---- The company -----------------------------------------------------------

struct Filled {
  // The code selects the loader's layout and the flag the shape of the source tables, so the two
  // must agree.
  Filled(const std::string& code, bool aus) : country(code), src(aus) {
    fill(src.StatPLArr, Src::StatPL);
    fill(src.BSArr, Src::BS);
    fill(src.AuditArr, Src::Audit);
    fill(src.VBAPL_Arr, Src::VBAPL);
    fill(src.VBABS_Arr, Src::VBABS);
    // Row 7 in period 2 holds 7.5. Quarters have an exact single form, so narrowing them loses
    // nothing.
    for (int r = 1; r <= 15; ++r)
      for (int c = 1; c <= 44; ++c) src.WACC_Arr(r, c) = Cell(r + c / 4.0);
    // Replaces the numbers that fill put in the heading row, with two text headings and a numeric
    // one so that both kinds are read.
    src.StatPLArr(1, 1) = Cell("Jun - 2001");
    src.StatPLArr(1, 2) = Cell("Jun - 2002");
    src.StatPLArr(1, 3) = Cell(2003.0);
  }
  static void fill(Table& t, Src s) {
    for (int r = 1; r <= t.rows(); ++r)
      for (int c = 1; c <= t.cols(); ++c) t(r, c) = Cell(source_value(s, r, c));
  }
  void load(int16_t n = 3) {
    // Clearing comes first, since the checks on columns past the loaded periods expect zeros.
    trans.Clear_TransVal(values, 44);
    trans.Load_TransVal("Desc", n, 6, "abc.csv", country, values, src.StatPLArr, src.BSArr, src.AuditArr,
                        src.VBAPL_Arr, src.VBABS_Arr, src.WACC_Arr);
  }

  std::string country;
  TransferSources src;
  Table values = qv::testing::transfer_values();
  qv::QuarvelTrans trans{qv::testing::fixed_time};
};

struct CountryLayout {
  const char* code;
  bool aus;
};
// The two spellings of AUS show that capitals do not count; UK shows that a code other than AUS
// gets the US layout.
const CountryLayout kLayouts[] = {{"AUS", true}, {"aus", true}, {"US", false}, {"UK", false}};

TEST(TransferValues, EveryAmountLineFollowsItsSources) {
  for (const CountryLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.code);
    Filled f(layout.code, layout.aus);
    f.load();
    for (const AmountLine& line : amount_lines()) {
      SCOPED_TRACE(line.row);
      for (int j = 1; j <= 3; ++j) {
        const Cell want = line.from_period_2 && j == 1
                              ? Cell(int16_t{0})
                              : Cell(evaluate(layout.aus ? line.aus : line.us, j));
        EXPECT_EQ(f.values(line.row, j), want) << "period " << j;
      }
    }
    for (const LayoutLine& line : layout_lines()) {
      SCOPED_TRACE(line.row);
      for (int j = 1; j <= 3; ++j) {
        const Terms& terms = layout.aus ? line.aus : line.us;
        const bool zero = terms.empty() || (layout.aus && line.aus_from_period_2 && j == 1);
        EXPECT_EQ(f.values(line.row, j), zero ? Cell(int16_t{0}) : Cell(evaluate(terms, j))) << "period " << j;
      }
    }
  }
}

TEST(TransferValues, ConstantsRatesAndHeader) {
  for (const CountryLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.code);
    Filled f(layout.code, layout.aus);
    f.load();
    const Table& v = f.values;
    for (int j = 1; j <= 3; ++j) {
      for (int row : {12, 14, 15, 33}) EXPECT_EQ(v(row, j), Cell(int16_t{1}));
      EXPECT_EQ(v(27, j), Cell(int16_t{0}));
      EXPECT_EQ(v(4, j), Cell(source_value(Src::StatPL, 2, j)));
      for (int row : {69, 70}) EXPECT_EQ(v(row, j), Cell(int16_t{0}));
      const struct {
        int line, source;
        bool percent;
      } rates[] = {{62, 1, true}, {63, 2, true}, {64, 3, false}, {65, 7, true}, {66, 8, true}, {67, 12, true}};
      for (const auto& r : rates) {
        // Follows the loader's steps, single first and then the division, so the comparison can be
        // exact: row 1 in period 2 is 1.5 and gives 0.015.
        const float source = static_cast<float>(r.source + j / 4.0);
        EXPECT_EQ(v(r.line, j), j == 1 ? Cell(int16_t{0}) : Cell(r.percent ? source / 100.0f : source));
      }
    }
    EXPECT_EQ(v(1, 1), Cell(int16_t{3}));
    EXPECT_EQ(v(1, 2), Cell("5-Mar-2024"));
    EXPECT_EQ(v(1, 3), Cell("09:05:07"));
    EXPECT_EQ(v(1, 4), Cell(""));
    EXPECT_EQ(v(1, 5), Cell(""));
    EXPECT_EQ(v(2, 1), Cell(int16_t{3}));
    EXPECT_EQ(v(2, 2), Cell("abc"));
    EXPECT_EQ(v(2, 3), Cell("Desc"));
    EXPECT_EQ(v(3, 1), Cell(int16_t{0}));
    EXPECT_EQ(v(3, 2), Cell(int16_t{2002}));
    EXPECT_EQ(v(3, 3), Cell(int16_t{2003}));
    // 2001 comes from the first heading, 6 is the month that load passes, and 2 is three periods
    // less one.
    const int16_t header[] = {2001, 6, 30, 12, 31, 2};  // rows 5 to 10
    for (int row = 5; row <= 10; ++row) {
      EXPECT_EQ(v(row, 1), Cell(header[row - 5]));
      for (int j = 2; j <= 44; ++j) ASSERT_EQ(v(row, j), Cell(int16_t{0}));
    }
    for (int row = 3; row <= 70; ++row) ASSERT_EQ(v(row, 4), Cell(int16_t{0})) << row;  // beyond the count
  }
}

TEST(TransferValues, FixedExpensesWithoutStatutoryExpenses) {
  Filled f("AUS", true);
  f.src.StatPLArr(62, 2) = Cell(int32_t{0});
  f.load();
  EXPECT_EQ(f.values(19, 2), Cell(evaluate(V(13) - range(A, 58, 62) - P(48), 2)));
}

TEST(TransferValues, AmountsRoundHalfToEvenAndRatesDivide) {
  Filled f("US", false);
  // Rounding halves upwards would turn 2.5 into 3, so the expected 2 tells the two rules apart.
  // The next cells cover a number held as text with blanks around it and an empty cell, which
  // counts as 0.
  f.src.VBAPL_Arr(1, 2) = Cell(2.5);
  f.src.VBAPL_Arr(1, 3) = Cell(3.5);
  f.src.VBAPL_Arr(2, 2) = Cell(" 42 ");
  f.src.VBAPL_Arr(2, 3) = Cell();
  for (int row : {1, 2, 3, 7, 8, 12}) f.src.WACC_Arr(row, 2) = Cell(6.5);
  f.load();
  EXPECT_EQ(f.values(11, 2), Cell(int32_t{2}));
  EXPECT_EQ(f.values(11, 3), Cell(int32_t{4}));
  EXPECT_EQ(f.values(21, 2), Cell(int32_t{42}));
  EXPECT_EQ(f.values(21, 3), Cell(int32_t{0}));
  for (int row : {62, 63, 65, 66, 67}) EXPECT_EQ(f.values(row, 2), Cell(0.065f)) << row;
  EXPECT_EQ(f.values(64, 2), Cell(6.5f));
}

TEST(TransferValues, CompanyLineTakesTheNameWithoutCsvAndOneFieldTexts) {
  // The last case expects a blank for each comma, carriage return and line feed, while quotes
  // stay. Load_Trans_Header only removes the ending, so this clean-up is checked through
  // Load_TransVal.
  const struct {
    const char* name;
    const char* desc;
    const char* name_out;
    const char* desc_out;
  } cases[] = {
      {"ABC.CSV", "Acme", "ABC", "Acme"},
      {"abc.csv", "Acme", "abc", "Acme"},
      {"abc.Csv", "Acme", "abc", "Acme"},
      {"abcd.txt", "Acme", "abcd.txt", "Acme"},
      {".csv", "Acme", "", "Acme"},
      {"a,b.CSV", "Acme, \"Ltd\"\r\nline", "a b", "Acme  \"Ltd\"  line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TransferSources src(false);
    src.set_periods(1, 2000);
    Table values = qv::testing::transfer_values();
    qv::QuarvelTrans trans(qv::testing::fixed_time);
    trans.Load_TransVal(c.desc, 1, 6, c.name, "US", values, src.StatPLArr, src.BSArr, src.AuditArr, src.VBAPL_Arr,
                        src.VBABS_Arr, src.WACC_Arr);
    EXPECT_EQ(values(2, 2), Cell(c.name_out));
    EXPECT_EQ(values(2, 3), Cell(c.desc_out));
  }
}

TEST(TransferValues, LabelsOfEveryLine) {
  Table labels = qv::testing::transfer_labels();
  qv::QuarvelTrans trans;
  trans.Load_TransLabel(labels);
  for (int row = 1; row <= 70; ++row) {
    EXPECT_EQ(labels(row, 1), Cell(qv::kTransferLabels[row - 1].short_label));
    EXPECT_EQ(labels(row, 2), Cell(qv::kTransferLabels[row - 1].long_label));
  }
  // The loop above compares with the label array itself and would not notice a changed text there.
  // These fixed samples do, with at least one from each of the three label loaders.
  const struct {
    int row;
    const char* short_label;
    const char* long_label;
  } samples[] = {{1, "Ostrapel", "Ostrapel"},          {11, "Revd", "Operating revd"},
                 {13, "V COSd", "Variable cost salesd"}, {29, "Other 2", "Other Losses/(gains)"},
                 {48, "Other CL", "Oth current liabilities"}, {64, "Risk index", "Risk index (beta)"},
                 {70, "Emplyees", "Employees"}};
  for (const auto& s : samples) {
    EXPECT_EQ(labels(s.row, 1), Cell(s.short_label));
    EXPECT_EQ(labels(s.row, 2), Cell(s.long_label));
  }
}

TEST(TransferValues, ErrorsReachTheCallerAndKeepEarlierCells) {
  {
    Filled f("US", false);
    f.src.StatPLArr(1, 3) = Cell("Jun - 20x4");
    EXPECT_EQ(error_of([&] { f.load(); }), qv::kTypeMismatch);
    EXPECT_EQ(f.values(2, 2), Cell("abc"));
    EXPECT_EQ(f.values(3, 2), Cell(int16_t{2002}));
    // The count of 3 stays stored: the writer checks it against the table.
    Table narrow = qv::testing::transfer_values(2);
    Table labels = qv::testing::transfer_labels();
    // The folder in the path should not exist, yet the subscript error is expected: the table's
    // width has to be checked before the file is opened.
    EXPECT_EQ(error_of([&] { f.trans.Transfer_Data(Cell("/nonexistent/x.csv"), labels, narrow); }), qv::kSubscript);
  }
  {
    Filled f("AUS", true);
    f.src.VBABS_Arr(3, 2) = Cell(int32_t{2147483647});
    EXPECT_EQ(error_of([&] { f.load(); }), qv::kOverflow);
    EXPECT_EQ(f.values(44, 2), Cell(source_value(Src::VBABS, 2, 2)));  // line 44 comes before 45
  }
  {
    Filled f("US", false);
    f.src = TransferSources(false);
    f.src.BSArr = Table(161, 44);  // the Australian shape
    f.src.set_periods(3, 2001);
    EXPECT_EQ(error_of([&] { f.load(); }), qv::kSubscript);
  }
}

}  // namespace
