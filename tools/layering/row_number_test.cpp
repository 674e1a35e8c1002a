#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "row_number_check.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

TEST(RowNumbers, NoProductionCodeOfTheProjectWritesABareStatementRow) {
  const std::vector<std::string> problems = Check_Row_Numbers(QV_SOURCE_DIR, row_number_exceptions());
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_THAT(problems, IsEmpty()) << all;
}

// A small tree with rows named by the catalogue.
class RowNumberFixture : public ::testing::Test {
 protected:
  RowNumberFixture() {
    root_ = fs::temp_directory_path() /
            ("qv_row_numbers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    write("statement_rows/aus_rows.h", "inline constexpr int16_t Net_Prof = 78;\n");
    write("entry/screen.cpp",
          "void f() { e.BSArr(aus::bs::TSE, p) = e.StatPLArr(aus::pl::Net_Prof, p); }\n"
          "// StatPLArr(78, p) in a comment is no code\n"
          "GridRow r{.aus_row = aus::bs::TCA};\n"
          "/* BSArr(157, p) in a block comment\n   is no code either */\n"
          "void g(const Table& bs) { const Table& pl = e.StatPLArr; x = get(bs, 3, p) + pl(aus::pl::Tax, 2); }\n"
          "void h() { for (int p = 1; p <= 3; ++p) e.BSArr(aus::bs::TA, p) = 0; }\n"
          "void k() { for (int r = 1; r <= 9; ++r) other(r, 1) = e.BSArr(aus::bs::TA, r); }\n");
    // The engine's cell reads by name, and the numbers beside them that are
    // no statement rows: the rows a step writes, its own tables, a layout
    // without the row (0), calls of other forms.
    write("engine/steps.cpp",
          "x = c.P(aus::pl::Tax) + c.S(c.row(aus::bs::TCA, us::bs::TCA)) + c.fall(c.row(aus::bs::TL, 0));\n"
          "c.put({{253, x}, {254, c.AT(363)}}); rows.add(c.row(11, 165), c.VP(45) + c.own(73) + c.E(38));\n"
          "y = removed(c, sw.ProvObs, aus::bs::ProvObs).vba + grossed(c, sw.X, c.row(aus::bs::TA, 0), ub::TA).vba;\n"
          "z = P(64) + m.S(1, 2) + m.A(3, 4) + c.N(c.row(0, 0)) + removed(c, 3) + grossed(c);\n");
    // Tests may write numbers.
    write("entry/screen_test.cpp", "EXPECT_EQ(StatPLArr(78, 1), 5);\n");
  }

  // A bad file of the given code holds exactly `numbers` bare rows: an
  // exception of one fewer fails, of as many passes.
  void expect_numbers(const char* code, int numbers) {
    write("entry/bad.cpp", code);
    const std::vector<std::string> problems = Check_Row_Numbers(root_, {});
    ASSERT_THAT(problems, Not(IsEmpty()));
    EXPECT_THAT(problems.front(), StartsWith("entry/bad.cpp:"));
    const RowNumberException exact[] = {{"entry/bad.cpp", numbers, "waits"}};
    EXPECT_THAT(Check_Row_Numbers(root_, exact), IsEmpty());
    const RowNumberException fewer[] = {{"entry/bad.cpp", numbers - 1, "waits"}};
    EXPECT_THAT(Check_Row_Numbers(root_, fewer), Not(IsEmpty()));
  }
  // A file of one case's code and the bare numbers it holds.
  struct NumbersCase {
    const char* code;
    const char* name;
    int numbers;
  };
  void expect_cases(std::span<const NumbersCase> cases) {
    for (const NumbersCase& c : cases) {
      SCOPED_TRACE(c.name);
      expect_numbers(c.code, c.numbers);
    }
  }
  ~RowNumberFixture() override { fs::remove_all(root_); }

  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }

  fs::path root_;
};

TEST_F(RowNumberFixture, ATreeThatNamesItsRowsPasses) { EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty()); }

TEST_F(RowNumberFixture, EachFormOfABareRowNumberIsNamedWithItsFileAndLine) {
  write("entry/bad.cpp",
        "x = StatPLArr(78, j);\n"
        "GridRow r{.name = \"TCA\", .us_row = 31};\n"
        "constexpr int kPLNetProf = 78, kBSDiff = 157;\n"
        "constexpr int kBS_Rows[] = {150, 152};\n"
        "BS_Labels(2) = \"x\";\n");
  EXPECT_THAT(Check_Row_Numbers(root_, {}),
              ElementsAre("entry/bad.cpp:1: x = StatPLArr(78, j);", HasSubstr("entry/bad.cpp:2: "),
                          HasSubstr("entry/bad.cpp:3: "), HasSubstr("entry/bad.cpp:4: "),
                          HasSubstr("entry/bad.cpp:5: ")));
}

// The forms that pass a row on or loop over rows: each case a file of one
// line and the bare numbers it holds.
TEST_F(RowNumberFixture, RowsPassedOnAndLoopsOverRowsAreFound) {
  const NumbersCase kCases[] = {
      {"x = amount(state.engine.BSArr, 67, p);\n", "the table passed with its row", 1},
      {"x = interest_covered(StatPLArr, 7, {{&BSArr, 9}, {&BSArr, 10}});\n", "rows beside the table's address", 3},
      {"const Table& bs = e.BSArr;\nx = bs(78, p);\n", "the row of a name the file gives the table", 1},
      {"Table& pl = e.StatPLArr.write(key);\npl(78, p) = 1;\n", "the row of the table written with the key", 1},
      {"const Table& pl = e.StatPLArr;\nx = amount(pl, row(64, 151), p);\n", "a layout's row pair", 1},
      {"Table& pl = e.StatPLArr, &bs = e.BSArr;\nput(bs, 143, p, get(pl, 92, p));\n", "two names of one line", 2},
      {"for (int row = 143; row <= 149; ++row) members += e.BSArr(row, p);\n", "a loop with literal bounds", 2},
      {"const Table& bs = e.BSArr;\nfor (int r = 143; r <= 150; ++r) {\n  x += get(bs, r, p);\n}\n", "a loop's block",
       2},
      {"for (int row : {6, 11, 28}) x += amount(BSArr, row, p);\n", "a loop over a literal list", 2},
      {"for (int16_t row = 5; row <= 14; ++row)\n  add(e.StatPL_Labels(row));\n", "a loop's next line", 2},
      {"x = e.ChangeEqtyArr(24, p) + state.engine.AdjArr(46, p);\n", "the changes in equity and the adjustments", 2},
      {"const Table& ce = e.ChangeEqtyArr;\nx = ce(19, p) + amount(ce, 15, p);\n", "a name given the changes in equity",
       2},
      {"x = link.LinkedPLArr(64, p) + link.LinkedSHEqtyArr(15, p);\n", "the link's copies of the statements", 2},
      {"Table& pl = link.LinkedPLArr;\npl(92, p) = get_double(pl, 81, p);\n", "a name given a link's copy", 2},
  };
  expect_cases(kCases);
}

// The engine's cell accessors and the helpers that pass a row on to them,
// given literal rows.
TEST_F(RowNumberFixture, CellReadsWithLiteralRowsAreFound) {
  const NumbersCase kCases[] = {
      {"x = c.P(64);\n", "a P&L row", 1},
      {"x = c.S(138) + c.S_prev(5);\n", "balance-sheet rows of the period and the one before", 2},
      {"x = c.fall(31) - c.rise(26);\n", "a fall and a rise", 2},
      {"x = c.V(3) + c.A(20) + cells->N(42);\n", "adjustment rows, also through ->", 3},
      {"x = c.S(c.row(70, 65));\n", "a layout's row pair", 2},
      {"x = c.P(c.row(13, 0));\n", "a pair whose other layout has no row", 1},
      {"x = c.fall(\n    c.row(24, 28));\n", "a read over two lines", 2},
      {"Item i = removed(c, sw.ProvObs, 20);\n", "a row removed", 1},
      {"Item i = grossed(c, sw.Prov_DDebts, 5, 3);\n", "a net row and its provision", 2},
      {"Item i = grossed(c, sw.Prov_Amort, c.row(33, 36), 43);\n", "a pair and a row passed on", 3},
  };
  expect_cases(kCases);
}

// The items of the engine's tables of lines read from a statement table,
// given as literal rows.
TEST_F(RowNumberFixture, LineItemsWithLiteralRowsAreFound) {
  const NumbersCase kCases[] = {
      {"constexpr TrailLine k[] = {{198, 527, From::BS, 71, 66}};\n", "a balance-sheet item of each layout", 2},
      {"constexpr TrailLine k[] = {{24, 11, From::StatPL, 23, 22, Neg}};\n", "a P&L item with its take", 2},
      {"constexpr TrailLine k[] = {{0, 237, From::BS, 0, 102, Val, &S::PostEmpBen_CL}};\n",
       "a layout without the item", 1},
      {"constexpr TrailLine k[] = {{34, 21, From::AdjText, aa::LifoRes, 25}};\n", "one item named, one not", 1},
      {"constexpr TrailLine k[] = {{64, 74, From::AdjNumber, 46, 50, Neg, &S::Int_Chrge}};\n",
       "an adjustment read as a number", 2},
      {"constexpr TrailLine k[] = {\n    {140, 291,\n     From::BS, 71, 66}};\n", "a line over two lines", 2},
      {"constexpr TrailLine k[] = {us_line(244, From::Equity, 39, Neg)};\n", "a US line of the changes in equity", 1},
      {"constexpr TrailLine k[] = {us_line(96, From::AdjNumber, 13)};\n", "a US line ending after its item", 1},
      {"constexpr auto BS = From::BS;\nconstexpr TrailLine k[] = {us_line(358, BS, 4), {145, 296, BS, 11, 11}};\n",
       "the name a file gives a source", 3},
      {"constexpr auto E = From::Equity;\nconstexpr auto PL = From::StatPL;\n"
       "constexpr TrailLine k[] = {us_line(327, E, 27), us_line(93, PL, 74)};\n",
       "names of two sources", 2},
      {"constexpr Line k[] = {{13, 166, From::NegStatPL, 8, 130, &S::ProfAsset}};\n",
       "a P&L adjustment's line", 2},
      {"constexpr Line k[] = {{40, 50, From::Fall, 31, ub::Prov_Amort, &S::X}, {0, 48, From::Rise, 0, 26, &S::Y}};\n",
       "a fall and a rise of the balance sheet", 2},
      {"enum class LineFrom : uint8_t { NegStatPL, Fall };\n"
       "constexpr Line k[] = {{40, 50, LineFrom::Fall, 31, 26, &S::X}, {13, 166, LineFrom::NegStatPL, 8, 0, &S::Y}};\n",
       "the sources of a file's own enum", 3},
  };
  expect_cases(kCases);
}

// The names a header gives the sources count in the files that include it
// from the same folder, and only there.
TEST_F(RowNumberFixture, NamesAHeaderGivesTheSourcesCountWhereItIsIncluded) {
  write("entry/line_names.h", "inline constexpr auto BS = From::BS;\ninline constexpr auto Sum = From::Lines;\n");
  write("entry/steps.cpp", "#include \"line_names.h\"\nconstexpr TrailLine k[] = {us_line(360, Sum, 358)};\n");
  write("entry/other.cpp", "constexpr TrailLine k[] = {us_line(358, BS, 4)};\n");
  write("other/steps.cpp", "#include \"line_names.h\"\nconstexpr TrailLine k[] = {us_line(358, BS, 4)};\n");
  EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty());
  expect_numbers("#include \"line_names.h\"\n"
                 "constexpr TrailLine k[] = {us_line(358, BS, 4), {145, 296, BS, 11, 11}, us_line(360, Sum, 358)};\n",
                 3);
}

// Numbers beside a line's source that are no statement rows: the rows the
// line writes, the items of the engine's own tables, a layout without the
// item, items named by the catalogue.
TEST_F(RowNumberFixture, LineNumbersThatAreNoStatementRowsPass) {
  const char* const kCases[] = {
      "constexpr TrailLine k[] = {{123, 274, From::BS, ab::Prov_Amort, ub::Prov_Amort, Val, &S::Prov_Amort}};\n",
      "constexpr TrailLine k[] = {us_line(241, From::BS, ub::PrepaidPension, Neg), us_line(2, From::StatPL, up::T)};\n",
      "constexpr TrailLine k[] = {{0, 0, From::StatPL, 0, 0}, us_line(12, From::BS, 0)};\n",
      "constexpr TrailLine k[] = {{128, 279, From::Working, 10, 10}, {25, 13, From::Given, 0, 1}};\n",
      "constexpr TrailLine k[] = {{0, 72, From::Trail, 0, 530}, us_line(402, From::Line, 400)};\n",
      "constexpr TrailLine k[] = {us_line(360, From::Lines, 358), {208, 537, From::Lines, 198, 527}};\n",
      "constexpr auto W = From::Working;\nconstexpr auto Sum = From::Lines;\n"
      "constexpr TrailLine k[] = {us_line(363, W, 27), {36, 23, Sum, 24, 11}};\n",
      "constexpr auto Row = From::Line;\nconstexpr TrailLine k[] = {us_line(441, Row, 419)};\n",
      // A source's name given to another kind, and statement sources outside
      // a line: a case label, a line built by a helper from named items.
      "constexpr auto BS = Take::Fall;\nconstexpr TrailLine k[] = {us_line(36, BS, 105)};\n",
      "switch (l.from) { case From::StatPL: return c.P(item); }\n",
      "constexpr Source s{From::StatPL, 5, false};\nreturn TrailLine{0, row, From::BS, 0, item};\n",
      "constexpr TrailLine k[] = {us_line(36, BS, ub::WarrantyProv, Take::Fall, &S::WarrantyProv)};\n",
      "enum class Take { Fall };\nconstexpr TrailLine k[] = {us_line(36, Take::Fall, 105)};\n",
  };
  for (const char* code : kCases) {
    SCOPED_TRACE(code);
    write("engine/lines.cpp", code);
    EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty());
  }
}

// Constants whose name says they hold a row, and lists of rows, given
// numbers: each case a file and the bare numbers it holds (a 0 is no row).
TEST_F(RowNumberFixture, RowConstantsAndListsOfRowsGivenNumbersAreFound) {
  const NumbersCase kCases[] = {
      {"constexpr int16_t kNetProfitRow = 78;\n", "a row constant", 1},
      {"constexpr int kRetEarnRow = 24, kNetInvestGainRow = 35;\n", "two row constants of one declaration", 2},
      {"constexpr int16_t kTaxRowAus = 65, kTaxRow_Us = 126;\n", "a layout's row constant", 2},
      {"constexpr int kRows[] = {1, 26, 27, 28, 30};\n", "a schedule's rows", 5},
      {"constexpr int kAusRows[] = {0, 0, 22, 23, aa::OPL_2to5};\n", "a list with no-row zeros and a name", 2},
      {"constexpr LeaseRows kLeaseRowsAus{29, 42, 46};\n", "a structure of rows", 3},
      {"constexpr std::array kKeptRowsUs = {15, 17,\n                                   18};\n",
       "a list over two lines", 3},
      {"constexpr std::pair<int16_t, int16_t> kBalanceSheetRows[] = {\n    {150, 1}, {151, uc::PrefStock}};\n",
       "pairs of rows of two tables", 3},
      {"constexpr BalanceRows kUsRows{90, 114, {114, 79}};\n", "a structure with a list of rows", 4},
      {"static constexpr std::array<int16_t, 3> kAusWriteOffRows{54, 55, 56};\n", "a static member", 3},
  };
  expect_cases(kCases);
}

// Row constants and lists named by the catalogue, and the numbers beside
// them that are no statement rows: counts, geometry, the cost of capital,
// tables of more than rows, indexes into a list.
TEST_F(RowNumberFixture, RowConstantsThatAreNoStatementRowsPass) {
  const char* const kCases[] = {
      "constexpr int16_t kNetProfitRow = aus::pl::Net_Prof;\n",
      "constexpr int kRows[] = {pl::Heading, ap::ODInt, ap::STInt};\nconstexpr int kAusRows[] = {0, 0, aa::OPL_1};\n",
      "constexpr int kTotalRow = 0;\nconstexpr LeaseRows kLeaseRowsUs{ua::Disc_Rate, 0, ua::Int_Chrge};\n",
      "inline constexpr int kRowsAus = 96;\nconstexpr int kMinRows = 39;\nstatic constexpr int kEquityRows = 40;\n",
      "constexpr int kRowPitch = 345;\nconstexpr std::array<int, 3> kRowTops{75, 720, 1065};\n",
      "inline constexpr LayoutRowCounts kAusRowCounts{96, 161, 47};\nconstexpr int16_t kCompanyRowCode = 30;\n",
      "constexpr int16_t kWACC_TaxStart = 36;\nconstexpr int kWACC_TaxRow = wacc::TaxIntDebt;\n"
      "inline constexpr int kWACCRows = 15;\n",
      "constexpr Row kAusRows[] = {none(1), text(3, \"Sales\", kLabels)};\n",
      "constexpr EquityLineRow kEquityLineRows[] = {{&EquityLines::ComShares, uc::CommonShares}};\n",
      "x = kRows[3] + f(kAusRows, 2) + (aus ? kAusRows : kUsRows)[4];\nif (kLastRow == 5) return;\n",
      "constexpr int kFirstRow = kHeadingRow + 1;\n",
  };
  for (const char* code : kCases) {
    SCOPED_TRACE(code);
    write("entry/rows.cpp", code);
    EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty());
  }
}

// The cost of capital, the value-based tables, the value report and a
// projected period are catalogued too: their rows given as numbers.
TEST_F(RowNumberFixture, RowsOfTheOtherCataloguedTablesAreFound) {
  const NumbersCase kCases[] = {
      {"x = e.WACC_Arr(14, p);\n", "the WACC", 1},
      {"e.WACC_Labels(8) = \"Tax % Int\";\n", "a caption of the cost of capital", 1},
      {"Table& w = e.WACC_Arr;\nw(1, j) = w(14, j);\n", "a name given the cost of capital", 2},
      {"x = amount(WACC_Arr, 7, j);\n", "the cost of capital passed with its row", 1},
      {"x = e.VBAPL_Arr(4, p) + e.ValueReportArr(12, p);\n", "the value-based P&L and the value report", 2},
      {"x = e.VBABS_Arr(aus ? 118 : 175, p);\n", "a row for each layout", 2},
      {"x = e.ValueReportArr(aus ? 71 : 0, p);\n", "a layout without the row", 1},
      {"e.Projection_Arr(12, j) = Cell(w);\nx = e.ProjectionSettings.SpecificProjArr(11, 1);\n",
       "a projected period's items, worked and stored", 2},
      {"constexpr int kWACC_TaxRow = 8;\nstatic constexpr int16_t kWaccRows[] = {1, 2, 3};\n",
       "cost-of-capital row constants", 4},
      {"constexpr int kNopatRow = 12;\nconstexpr int kAusWACCRow = 71;\n", "value-report row constants", 2},
  };
  expect_cases(kCases);
}

// A local accessor that returns a table's row given by its first parameter
// passes a number on as that row.
TEST_F(RowNumberFixture, RowsThroughALocalAccessorAreFound) {
  const NumbersCase kCases[] = {
      {"const Table& bs = e.BSArr;\nauto at = [&bs](int row, int p) { return cell_to_int32(bs(row, p)); };\n"
       "x = at(84, p) + at(r.total, p);\n",
       "a lambda over a name given the balance sheet", 1},
      {"auto wacc = [&](int16_t row) -> Cell& { return e.WACC_Arr(row, p); };\nwacc(8) = Cell(36);\n",
       "a lambda of one parameter", 1},
      {"Cell& Calc::item(int i, int k) { return state_.engine.Projection_Arr(i, k); }\n"
       "void Calc::run() { w = item(12, k); item(11, k) = Cell(n); }\n",
       "a member function", 2},
      {"double amount_at(const int row, int p) const {\n  return cell_to_double(e.StatPLArr(row, p));\n}\n"
       "x = amount_at(64, p);\n",
       "a function over two lines", 1},
  };
  expect_cases(kCases);
}

// Named rows, and the numbers beside them that are no rows: an accessor
// whose first parameter is the period, functions that reach no catalogued
// table or reach it by a named row, a member of the same name.
TEST_F(RowNumberFixture, AccessorsAndCataloguedTablesWithoutBareRowsPass) {
  const char* const kCases[] = {
      "x = e.WACC_Arr(wacc::WACC, p) + e.Projection_Arr(projection::WACC, k);\n",
      "x = e.VBABS_Arr(aus ? vba::aus::bs::TotalDebt : vba::us::bs::TotalDebt, p);\n",
      "auto at = [&bs](int row, int p) { return cell_to_int32(bs(row, p)); };\nx = at(aus::bs::TA, p);\n",
      "auto col = [&](int p) { return e.WACC_Arr(wacc::WACC, p); };\nx = col(3);\n",
      "int twice(int n) { return n * 2; }\nx = twice(84);\n",
      "auto audit = [&](int row, int p) { return e.AuditArr(row, p); };\nx = audit(84, p);\n",
      "auto at = [&](int row, int p) { return e.BSArr(row, p); };\nx = list.at(84) + cells->at(3, 1);\n",
      "auto first = [&](int p, int row) { return e.BSArr(row, p); };\nx = first(2, aus::bs::TA);\n",
      "if (ok) { return e.StatPLArr(row, p); }\nx = f(3, p);\n",
  };
  for (const char* code : kCases) {
    SCOPED_TRACE(code);
    write("entry/rows.cpp", code);
    EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty());
  }
}

// Rows passed on with a table or a name the file gives it as a layout's
// pair, a list or a range, and rows held by a name of the file (a variable,
// a list or a function given numbers) and then used as a row; beside them,
// names and numbers that are no rows (a count, a period, a table that is not
// catalogued, rows named by the catalogue): 0 bare rows, must pass.
TEST_F(RowNumberFixture, RowsPassedAsPairsListsRangesOrHeldByNamesAreFound) {
  const NumbersCase kCases[] = {
      {"const Table& v = VBABS_Arr;\nx = amount(v, aus ? 68 : 87, j);\n", "a layout's pair passed with a name", 2},
      {"const Table& v = VBABS_Arr;\nx = sum_rows(v, j, {56, 57}) + sum_rows(v, j, {30, 0, -47});\n",
       "lists of rows, a 0 and a row subtracted", 4},
      {"const Table& v = e.VBABS_Arr;\nx = sum_row_range(v, j, 19, 23);\n", "a range of rows after the column", 2},
      {"x = sum_rows(e.VBAPL_Arr, j, {96, 104}) + amount(VBAPL_Arr, aus ? 9 : 8, j);\n", "with the table's own name",
       4},
      {"const int sales = aus ? 15 : 16;\nx = e.StatPLArr(sales, p);\n", "a layout's pair held by a variable", 2},
      {"const int16_t diff = 157;\nx = amount(e.BSArr, diff, p);\n", "a row held by a variable passed on", 1},
      {"const int rows[] = {aus ? 36 : 41, aus ? 42 : 0};\nfor (int r = 0; r < 2; ++r) x += e.AdjArr(rows[r], p);\n",
       "a list of rows held by a local array", 3},
      {"int label_row(bool aus) { return aus ? 68 : 186; }\nx = e.StatPL_Labels(label_row(true));\n",
       "a function that returns a row", 2},
      {"auto at = [&](int row, int p) { return e.BSArr(row, p); };\nconst int total = aus ? 140 : 79;\n"
       "x = at(total, p);\n",
       "a held row passed to a local accessor", 2},
      {"GridRow r{.us_row = fixed ? 62 : 50};\n", "a screen row's row for each of two twins", 2},
      {"const int first = fixed ? 53 : 42;\nGridRow r{.us_row = first + 1};\n", "the first of a run of screen rows",
       2},
      {"const int count = aus ? 96 : 208;\nfor (int r = 1; r <= count; ++r) x += e.StatPLArr(r, p);\n", "a count", 0},
      {"const int period = 2;\nx = e.BSArr(aus::bs::TA, period) + amount(e.BSArr, aus::bs::TA, period);\n",
       "a period", 0},
      {"constexpr int16_t kRollOverPeriods = 24;\nShiftLeft_StatPL(e.StatPLArr, kRollOverPeriods, country);\n",
       "a constant count passed with the table", 0},
      {"const int16_t first = aus ? 1 : 29;\ne.GRP_Labels(position - first + 1) = name;\n"
       "x = sum_row_range(AuditArr, j, 28, 32) + sum_rows(AuditArr, j, {13, 14});\n",
       "a position, and a table that is not catalogued", 0},
      {"const Table& v = VBABS_Arr;\nx = sum_rows(v, j, {ab::IssuedCapital, -ab::TotalNCL}) +\n"
       "    sum_row_range(v, j, ab::BankLoansExCL, ab::OtherDebtExCL) + amount(v, aus ? ab::Cash : ub::Cash, j);\n",
       "rows named by the catalogue", 0},
  };
  for (const NumbersCase& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.numbers > 0) {
      expect_numbers(c.code, c.numbers);
    } else {
      write("entry/bad.cpp", c.code);
      EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty());
    }
  }
}

TEST_F(RowNumberFixture, NamesGivenNumbersAndComparedWithALinesRowAreFound) {
  const NumbersCase kFound[] = {
      {"constexpr int kRetEarn = 24, kNetInvestGain = 35;\n"
       "void f() { for (const Line& r : kLines) if (r.row != kRetEarn && r.row != kNetInvestGain) g(r); }\n",
       "changes-in-equity rows of one declaration skipped from a list", 2},
      {"const int16_t kTotal = 159;\nbool f(const SectionLine& line) { return kTotal == line.item; }\n",
       "a row compared with a line's item", 1},
      {"constexpr int kGain = 35;\nbool f(const MirroredRow& m) { return m.ce_row == kGain; }\n",
       "a row compared with a mirrored row", 1},
  };
  expect_cases(kFound);
  // A period and a count compared with no row, and a row the catalogue names.
  for (const char* code : {"constexpr int kFirst = 3, kPeriods = 24;\n"
                           "bool f(const Line& r, int p) { return p == kPeriods && r.count == kFirst; }\n",
                           "bool f(const Line& r) { return r.row == us::ce::RetEarnEYrAfterAdj; }\n"}) {
    write("entry/bad.cpp", code);
    EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty()) << code;
  }
}

// The changes in equity's rows by number in the other forms a file may
// hold them: enumerators given numbers, a mirrored line's rows, and a
// local accessor whose row is not its first parameter.
TEST_F(RowNumberFixture, ChangesInEquityRowsByNumberInEveryFormAreFound) {
  const NumbersCase kFound[] = {
      {"enum : int16_t { kRetEarn = 24, kNetInvestGain = 35 };\n"
       "void f() { for (const Line& r : kLines) if (r.row != kRetEarn && r.row != kNetInvestGain) g(r); }\n",
       "enumerators given rows and skipped from a list", 2},
      {"enum EquityLine { kCommon = 1, kPref };\nx = e.ChangeEqtyArr(kCommon, p);\n",
       "an enumerator given a row and used as one", 1},
      {"constexpr MirroredRow kMirror[] = {{.bs_row = 150, .ce_row = 24}};\n", "a mirrored line's two rows", 2},
      {"int32_t equity_line(const EngineState& t, int16_t item, int16_t p) {\n"
       "  return cell_to_int32(t.ChangeEqtyArr(item, p));\n}\n"
       "x = equity_line(tables, 24, p) + equity_line(tables, us::ce::NetIncome, p);\n",
       "a row passed to an accessor as its second parameter", 1},
      {"int32_t equity_line(const EngineState& t, int16_t item, int16_t p) {\n"
       "  return cell_to_int32(t.ChangeEqtyArr(item, p));\n}\n"
       "void f() { const int16_t gain = 35; x = equity_line(tables, gain, 2); }\n",
       "a held row passed to an accessor as its second parameter", 1},
  };
  expect_cases(kFound);
  // Grid positions counted by an enum, enumerators that are no rows, and
  // rows the catalogue names.
  for (const char* code :
       {"enum Row : int { kYear, kMonth, kRetEarn };\nvoid f() { g.set_text(kRetEarn, c, t); }\n",
        "enum class ImportConversion { Whole16 = 1, Whole32 = 2 };\nx = convert(ImportConversion::Whole16, 3);\n",
        "enum Shown { kFirstShown = 2 };\nx = e.ChangeEqtyArr(us::ce::RetEarnBegYr, kFirstShown);\n",
        "constexpr MirroredRow kMirror[] = {{.bs_row = us::bs::RetEarnEYrAfterAdj, .ce_row = us::ce::RetEarnEYrAfterAdj}};\n",
        "int32_t equity_line(const EngineState& t, int16_t item, int16_t p) {\n"
        "  return cell_to_int32(t.ChangeEqtyArr(item, p));\n}\n"
        "x = equity_line(tables, us::ce::NetIncome, 2);\n"}) {
    write("entry/bad.cpp", code);
    EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty()) << code;
  }
}

TEST_F(RowNumberFixture, AnExceptionAllowsItsCountAndNoMore) {
  write("entry/bad.cpp", "x = StatPLArr(78, j) + BSArr(157, j);\n");
  const RowNumberException exact[] = {{"entry/bad.cpp", 2, "waits"}};
  EXPECT_THAT(Check_Row_Numbers(root_, exact), IsEmpty());
  const RowNumberException fewer[] = {{"entry/bad.cpp", 1, "waits"}};
  EXPECT_THAT(Check_Row_Numbers(root_, fewer),
              ElementsAre("entry/bad.cpp holds 2 bare statement row numbers, 1 allowed:",
                          "entry/bad.cpp:1: x = StatPLArr(78, j) + BSArr(157, j);"));
  const RowNumberException more[] = {{"entry/bad.cpp", 3, "waits"}};
  EXPECT_THAT(Check_Row_Numbers(root_, more), ElementsAre(HasSubstr("fewer than the 3 its exception allows")));
}

}  // namespace
}  // namespace qv
