#pragma once
// Statement rows are named in one place: the catalogue of statement rows
// (statement_rows/), whose constants the code uses (aus::pl::Net_Prof,
// us::bs::TLSE, pl::Heading, wacc::WACC, vba::aus::bs::TotalDebt,
// value_report::Nopat, projection::WACC). This check finds row numbers of
// the catalogued tables written out bare in production code elsewhere
// (production code as the layering check counts it; the catalogue itself,
// the benchmarks and the tools are passed over):
//   * a number as the row of a catalogued table (StatPLArr, BSArr,
//     ChangeEqtyArr, AdjArr, and the link's copies LinkedPLArr, LinkedBSArr,
//     LinkedAdjArr, LinkedSHEqtyArr; the cost of capital WACC_Arr; the
//     value-based VBAPL_Arr, VBABS_Arr and ValueReportArr; a projected
//     period's Projection_Arr and SpecificProjArr) or its captions, or of a
//     name the file gives one: StatPLArr(78, j), BS_Labels(2),
//     ChangeEqtyArr(24, p), WACC_Arr(14, p), bs(157, p) where
//     const Table& bs = e.BSArr, pl(row(64, 151), p), and a row for each
//     layout, VBABS_Arr(aus ? 118 : 175, p) (each nonzero number);
//   * a number as the row passed to a local accessor, a lambda or function
//     of the file that returns at once a table's row given by its first
//     parameter: at(84, p) where
//     auto at = [&bs](int row, int p) { return cell_to_int32(bs(row, p)); },
//     item(12, k) where
//     Cell& Calc::item(int i, int k) { return e.Projection_Arr(i, k); };
//   * the table passed on with a row: amount(BSArr, 67, p), {&BSArr, 9},
//     get(bs, 78, p); with a row for each layout right after it,
//     amount(v, aus ? 68 : 87, j) where const Table& v = VBABS_Arr; with a
//     list of rows, sum_rows(v, j, {56, 57, -47}) (each nonzero number); or
//     with a range of rows after its column, sum_row_range(v, j, 19, 23);
//   * a number, a row for each layout or a list of them held by a name of
//     the file, a variable or a function that returns it, and the name then
//     used as a row (the first argument of a table or of a local accessor,
//     or the argument right after a table passed on, or a screen row's
//     statement row, .us_row = first + 1):
//     const int sales = aus ? 15 : 16; ... e.StatPLArr(sales, p),
//     const int rows[] = {aus ? 36 : 41, ...}; ... e.AdjArr(rows[r], p),
//     int label_row(bool aus) { return aus ? 68 : 186; } ...
//     StatPL_Labels(label_row(aus)); a name given a number, also after a
//     comma of its declaration, and compared with the row or item of a line
//     (constexpr int kRetEarn = 24, kNetInvestGain = 35; ...
//     r.row != kRetEarn, line.item == kTotal, mirror.ce_row == kGain: a
//     changes-in-equity row as much as any other). Each nonzero number counts
//     once, where the name is given it. A name used otherwise (a count, a period) is no
//     row, nor is a constant passed right after a table (often a count:
//     ShiftLeft_StatPL(e.StatPLArr, kRollOverPeriods, ...));
//   * a loop over rows with literal bounds or a literal list whose variable
//     is the row of such a table: for (int r = 143; r <= 149; ++r) bs(r, p),
//     for (int row : {6, 11}) BSArr(row, p) (its two bounds count as two);
//   * a number as a screen row's statement row: .aus_row = 27, .us_row = 31,
//     .us_row = fixed ? 62 : 50;
//   * a kPL... or kBS... constant given a number: constexpr int kPLTax = 65;
//   * a constant whose name says it holds a row given a number
//     (kNetProfitRow = 78, kTaxRowAus = 65), and a list of rows given numbers,
//     each nonzero number of it: kRows[] = {1, 26, 27}, kAusRows[] = {0, 22},
//     kLeaseRowsAus{29, 42, 46}, kBalanceSheetRows[] = {{150, 1}, ...}. Not
//     looked at: a plural name given one number (a count: kRowsAus = 96),
//     names that only start with Row (kRowPitch, kAusRowCounts), and lists
//     of more than numbers and names (a table of captions or calls);
//   * a number as the row an engine step reads through its cells (a member
//     call with one argument): c.P(64), c.S(138), c.S_prev(5), c.fall(31),
//     c.rise(26), c.V(3), c.A(20), c.N(42), or through a layout's row pair,
//     c.S(c.row(70, 65)) (a 0 there is no row: that layout has none);
//   * a number as a row passed on by removed(c, sw.X, 103) or
//     grossed(c, sw.X, 5, 3) (the arguments after the cells and the switch);
//   * a number as the item of an engine table's line whose source is a
//     statement table (From::StatPL, BS, Equity, AdjText, AdjNumber,
//     NegStatPL, Fall, Rise; or a name the file, or a header it includes
//     from its own folder, gives one with constexpr auto BS = From::BS;; or
//     the same source of a file's own enum named ...From, LineFrom::Fall):
//     {123, 274, From::BS, 31, 35, ...} (the two items after the source) and
//     us_line(241, BS, 190, ...) (a 0 item is no row: that layout has none).
//     The items of the other sources (Working, Trail, Given, Line, Lines)
//     number the engine's own entries and rows.
// The rows a step writes into its own table (c.put({{253, x}}), c.AT(363),
// rows.add(13, ...), the first two numbers of a line) are no statement rows
// and are not looked at.
// Comments are passed over.
// A file may keep a known number of them while it waits for its turn (the
// exceptions below, each with its reason); it may not gain more, and an
// exception it no longer needs in full is named too, so the list only shrinks.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qv {

struct RowNumberException {
  const char* file;    // path under the root
  int allowed;         // bare row numbers the file still holds
  const char* reason;  // why it keeps them for now
};

// The project's own list of files that still hold bare row numbers.
std::span<const RowNumberException> row_number_exceptions();

// Each bare row number of the tree under `root` beyond what `exceptions`
// allow ("file:line: text"), and each exception that allows more than its
// file holds; empty when neither.
std::vector<std::string> Check_Row_Numbers(const std::filesystem::path& root,
                                           std::span<const RowNumberException> exceptions);

}  // namespace qv
