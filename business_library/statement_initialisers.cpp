// Starting values of the statement tables: the P&L, the balance sheet, the
// changes in equity, the additional adjustments and the cost of capital.
// Only figure rows are written; headings and separator lines stay as the
// table set-up left them.

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "adjustment_rows.h"
#include "aus_rows.h"
#include "cost_of_capital_rows.h"
#include "country_code.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "statement_cells.h"
#include "statement_initialisers.h"
#include "table.h"
#include "row_block.h"
#include "us_rows.h"

namespace qv {
namespace {

// Every block is the catalogue's items between two rows: the headings, blank
// rows and separator lines between them are left alone.

// P&L: every item of the layout and the rows of a table larger than the
// layout's. The heading of the extraordinary items holds its caption.
constexpr RowBlock kStatPL_AUS = to_last_row(
    items_block({pl::kSharedItems, aus::pl::kItems}, pl::Heading, profit_loss::kRowsAus, {aus::pl::ExtItemsLabel}));
constexpr RowBlock kStatPL_US =
    to_last_row(items_block({pl::kSharedItems, us::pl::kItems}, pl::Heading, profit_loss::kRowsUs));


// The changes in equity: its three headings hold their captions.
constexpr RowBlock kChangeEqty = items_block({us::ce::kItems}, us::ce::CommonShares, us::ce::MinPensionLiab,
                                            {us::ce::AddPaidInCapLabel, us::ce::RetEarnLabel, us::ce::InvestGainLabel});

constexpr RowBlock kAdj_AUS = items_block({aus::adj::kItems}, aus::adj::DecrFixExp_NCA, aus::adj::Int_Chrge);
constexpr RowBlock kAdj_US = items_block({us::adj::kItems}, us::adj::DecrFixExp_NCA, us::adj::Int_Chrge);

// Cost of capital: the figure rows, and the tax on interest with its start value.
constexpr int16_t kWACC_TaxStart = 36;

// Months of the first period.
constexpr int16_t kFirstPeriodMonths = 12;

// Where the starting cells go: a list of cells to write later, or straight
// into the tables. A rule below reads the tables only where it says so, and
// never a cell it has itself given, so both come to the same tables.
class CellList {
 public:
  void put(Statement statement, int16_t row, int16_t p, Cell value) {
    cells_.push_back({statement, row, p, std::move(value)});
  }
  StatementCells take() { return std::move(cells_); }

 private:
  StatementCells cells_;
};

class TableWriter {
 public:
  TableWriter(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr)
      : pl_(StatPLArr), bs_(BSArr), equity_(ChangeEqtyArr) {}
  void put(Statement statement, int16_t row, int16_t p, Cell value) {
    Table& t = statement == Statement::ProfitLoss ? pl_ : statement == Statement::ChangesInEquity ? equity_ : bs_;
    t(row, p) = std::move(value);
  }

 private:
  Table& pl_;
  Table& bs_;
  Table& equity_;
};

// Balance sheet, section by section: every item the catalogue places in the
// section, in the catalogue's order; the headings, blank rows and separator
// lines between them are left alone. The rows of each section are sorted
// out of the catalogue once.
class SectionRows {
 public:
  explicit SectionRows(StatementItems items) {
    for (const StatementItem& item : items) rows_[static_cast<size_t>(item.section)].push_back(item.row);
  }
  const std::vector<int16_t>& of(BsSection section) const { return rows_[static_cast<size_t>(section)]; }

 private:
  std::array<std::vector<int16_t>, static_cast<size_t>(BsSection::None) + 1> rows_;
};
// The Australian catalogue's, or the US one's.
const SectionRows& section_rows(bool aus) {
  static const SectionRows aus_rows(aus::bs::kItems);
  static const SectionRows us_rows(us::bs::kItems);
  return aus ? aus_rows : us_rows;
}

template <typename Out>
void zero_bs_section(Out& out, const SectionRows& rows, BsSection section, int16_t p) {
  for (const int16_t row : rows.of(section)) out.put(Statement::BalanceSheet, row, p, zero16());
}

// Sets the equity rows to 0, then shows the retained profit of the same
// column: from the P&L (Australian) or the changes in equity (US), as those
// tables stand now.
template <typename Out>
void Initialise_BSArr_SE(Out& out, const Table& StatPLArr, const Table& ChangeEqtyArr, int16_t p,
                         const std::string& country) {
  zero_bs_section(out, section_rows(is_aus_any_case(country)), BsSection::ShareholdersEquity, p);
  if (is_aus_any_case(country)) {
    for (int16_t row : aus::bs::kRetainedProfitRows)
      out.put(Statement::BalanceSheet, row, p, StatPLArr(aus::pl::Ret_Prof_EYr, p));
  } else {
    for (int16_t row : us::bs::kRetainedEarningsRows)
      out.put(Statement::BalanceSheet, row, p, ChangeEqtyArr(us::ce::RetEarnEYrAfterAdj, p));
  }
}

template <typename Out>
void profit_loss_initial(Out& out, const Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                         const std::string& CurrCountry) {
  const bool aus = is_aus_exact(CurrCountry);
  const RowBlock& rows = aus ? kStatPL_AUS : kStatPL_US;
  // The closing retained profit of each column as the cells so far leave it.
  std::map<int, Cell> closing;
  auto closing_of = [&](int j) {
    const auto it = closing.find(j);
    return it != closing.end() ? it->second : StatPLArr(aus::pl::Ret_Prof_EYr, j);
  };
  auto put = [&](int16_t row, int16_t j, Cell value) {
    if (row == aus::pl::Ret_Prof_EYr) closing[j] = value;
    out.put(Statement::ProfitLoss, row, j, std::move(value));
  };
  // Row by row, as the carry of the Australian retained profit depends on
  // the order: the opening and closing retained profit of every reset column
  // end equal to the closing retained profit of the column before StartPos
  // (0 when StartPos is 1).
  for_each_row(rows, StatPLArr, [&](int i) {
    for (int16_t j = StartPos; j <= NumCol; ++j) {
      put(static_cast<int16_t>(i), j, (i == pl::Months && j == 1) ? Cell(kFirstPeriodMonths) : zero16());
      if (aus && j > 1) {
        put(aus::pl::Ret_Prof_BYr, j, closing_of(j - 1));
        put(aus::pl::Ret_Prof_EYr, j, closing_of(j - 1));
      }
    }
  });
}

template <typename Out>
void changes_in_equity_initial(Out& out, const Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) {
  for_each_row(kChangeEqty, ChangeEqtyArr, [&](int row) {
    for (int16_t j = StartPos; j <= NumCol; ++j)
      out.put(Statement::ChangesInEquity, static_cast<int16_t>(row), j, zero16());
  });
}

// The balance sheet's cells read the P&L and the changes in equity as they
// stand before any of them is written; the US changes in equity are reset
// after them.
template <typename Out>
void balance_sheet_initial(Out& out, const Table& StatPLArr, const Table& ChangeEqtyArr, const std::string& CurrCountry,
                           int16_t StartPos, int16_t NumCol) {
  const bool us = is_us_exact(CurrCountry);
  const SectionRows& rows = section_rows(is_aus_any_case(CurrCountry));
  const SectionRows& post_retirement = section_rows(false);
  for (int16_t p = StartPos; p <= NumCol; ++p) {
    for (BsSection section : {BsSection::CurrentAssets, BsSection::NonCurrentAssets, BsSection::CurrentLiabilities,
                              BsSection::NonCurrentLiabilities})
      zero_bs_section(out, rows, section, p);
    Initialise_BSArr_SE(out, StatPLArr, ChangeEqtyArr, p, CurrCountry);
    if (us) zero_bs_section(out, post_retirement, BsSection::PostRetirement, p);
  }
  if (us) changes_in_equity_initial(out, ChangeEqtyArr, StartPos, NumCol);
}

}  // namespace

StatementCells Profit_Loss_Initial(const Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                   const std::string& CurrCountry) {
  CellList cells;
  profit_loss_initial(cells, StatPLArr, StartPos, NumCol, CurrCountry);
  return cells.take();
}

StatementCells Balance_Sheet_Initial(const Table& StatPLArr, const Table& ChangeEqtyArr, const std::string& CurrCountry,
                                     int16_t StartPos, int16_t NumCol) {
  CellList cells;
  balance_sheet_initial(cells, StatPLArr, ChangeEqtyArr, CurrCountry, StartPos, NumCol);
  return cells.take();
}

StatementCells Changes_In_Equity_Initial(const Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) {
  CellList cells;
  changes_in_equity_initial(cells, ChangeEqtyArr, StartPos, NumCol);
  return cells.take();
}

void Reset_Statement_Tables(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr, const std::string& CurrCountry,
                            int16_t StartPos, int16_t NumCol) {
  TableWriter out(StatPLArr, BSArr, ChangeEqtyArr);
  if (is_us_any_case(CurrCountry)) changes_in_equity_initial(out, ChangeEqtyArr, StartPos, NumCol);
  profit_loss_initial(out, StatPLArr, StartPos, NumCol, CurrCountry);
  balance_sheet_initial(out, StatPLArr, ChangeEqtyArr, CurrCountry, StartPos, NumCol);
}

namespace {

bool program_layout(const std::string& country) { return is_aus_exact(country) || is_us_exact(country); }

bool marked(const std::vector<bool>& rows, int row) { return static_cast<size_t>(row) < rows.size() && rows[row]; }

// The rows of the balance sheet a reset writes: its sections, the retained
// profit (earnings) and, in the US layout, the post-retirement block.
template <typename Fn>
void for_each_bs_row(bool aus, Fn fn) {
  const SectionRows& rows = section_rows(aus);
  for (BsSection section : {BsSection::CurrentAssets, BsSection::NonCurrentAssets, BsSection::CurrentLiabilities,
                            BsSection::NonCurrentLiabilities, BsSection::ShareholdersEquity})
    for (const int16_t row : rows.of(section)) fn(row);
  if (aus) {
    for (const int16_t row : aus::bs::kRetainedProfitRows) fn(row);
  } else {
    for (const int16_t row : us::bs::kRetainedEarningsRows) fn(row);
    for (const int16_t row : section_rows(false).of(BsSection::PostRetirement)) fn(row);
  }
}

// A statement row from period `first` to `last` as a reset from period 1
// leaves it. Every cell is the 16-bit 0 but the months of period 1: the
// Australian retained profit carried from the column before period 1 is the
// 0 of the reset, and so is what the balance sheet's retained profit
// (earnings) copies from the reset P&L (changes in equity).
void start_row(Table& table, Statement statement, int row, int16_t first, int16_t last) {
  if (first > last) return;
  table.fill_row(row, first, last, zero16());
  if (statement == Statement::ProfitLoss && row == pl::Months && first == 1) table(row, 1) = Cell(kFirstPeriodMonths);
}

// The period column after the `filled` a load filled.
int16_t after(int16_t filled) { return static_cast<int16_t>(std::max<int>(filled, 0) + 1); }

// The rows of a block, or of a list, in order.
template <typename Fn>
void visit(const RowBlock& block, const Table& table, Fn fn) {
  for_each_row(block, table, fn);
}
template <typename Fn>
void visit(std::span<const int16_t> rows, const Table&, Fn fn) {
  for (const int16_t row : rows) fn(row);
}

// The rows of `rows` with `loading` marking them as `loaded` says, given
// their starting value `start(row)` from period `first` to `last`.
template <typename Rows, typename Start>
void start_rows(Table& table, const Rows& rows, Start start, const std::vector<bool>& loading, bool loaded,
                int16_t first, int16_t last) {
  if (first > last) return;
  visit(rows, table, [&](int row) {
    if (marked(loading, row) == loaded) table.fill_row(row, first, last, start(row));
  });
}

// The rows Initialise_AdjArr writes for `country`.
const RowBlock& adjustment_rows(const std::string& country) { return is_aus_exact(country) ? kAdj_AUS : kAdj_US; }

constexpr std::span<const int16_t> kWaccRows{wacc::kFigureRows};

Cell zero_start(int) { return zero16(); }
Cell wacc_start(int row) { return row == wacc::TaxIntDebt ? Cell(kWACC_TaxStart) : zero16(); }

}  // namespace

void Reset_Statement_Tables_For_Load(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr,
                                     const std::string& CurrCountry, const StatementLoadRows& loading, int16_t NumCol) {
  if (!program_layout(CurrCountry) || (loading.pl.empty() && loading.bs.empty())) {
    Reset_Statement_Tables(StatPLArr, BSArr, ChangeEqtyArr, CurrCountry, 1, NumCol);
    return;
  }
  const bool aus = is_aus_exact(CurrCountry);
  if (!aus) start_rows(ChangeEqtyArr, kChangeEqty, zero_start, loading.equity, false, 1, NumCol);
  for_each_row(aus ? kStatPL_AUS : kStatPL_US, StatPLArr, [&](int row) {
    if (!marked(loading.pl, row)) start_row(StatPLArr, Statement::ProfitLoss, row, 1, NumCol);
  });
  for_each_bs_row(aus, [&](int row) {
    if (!marked(loading.bs, row) && !marked(loading.mirror, row))
      start_row(BSArr, Statement::BalanceSheet, row, 1, NumCol);
  });
}

void Reset_Rows_After_Load(Table& table, Statement statement, const std::string& CurrCountry,
                           const std::vector<bool>& rows, int16_t filled, int16_t NumCol) {
  if (!program_layout(CurrCountry) || filled >= NumCol) return;
  const bool aus = is_aus_exact(CurrCountry);
  const int16_t first = after(filled);
  auto reset = [&](int row) {
    if (marked(rows, row)) start_row(table, statement, row, first, NumCol);
  };
  if (statement == Statement::ProfitLoss) {
    for_each_row(aus ? kStatPL_AUS : kStatPL_US, table, reset);
  } else if (statement == Statement::BalanceSheet) {
    for_each_bs_row(aus, reset);
  } else if (!aus) {
    start_rows(table, kChangeEqty, zero_start, rows, true, first, NumCol);
  }
}

void Reset_Adjustments_For_Load(Table& AdjArr, const std::string& CurrCountry, const std::vector<bool>& loading,
                                int16_t NumCol) {
  start_rows(AdjArr, adjustment_rows(CurrCountry), zero_start, loading, false, 1, NumCol);
}

void Reset_Adjustments_After_Load(Table& AdjArr, const std::string& CurrCountry, const std::vector<bool>& loading,
                                  int16_t filled, int16_t NumCol) {
  start_rows(AdjArr, adjustment_rows(CurrCountry), zero_start, loading, true, after(filled), NumCol);
}

void Reset_Cost_Of_Capital_For_Load(Table& WACC_Arr, const std::vector<bool>& loading, int16_t NumCol) {
  start_rows(WACC_Arr, kWaccRows, wacc_start, loading, false, 1, NumCol);
}

void Reset_Cost_Of_Capital_After_Load(Table& WACC_Arr, const std::vector<bool>& loading, int16_t filled,
                                      int16_t NumCol) {
  start_rows(WACC_Arr, kWaccRows, wacc_start, loading, true, after(filled), NumCol);
}

void QuarvelGenFunc::Initialise_StatPLArr(Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                          const std::string& CurrCountry) {
  Table none;
  Put_Statement_Cells(StatPLArr, none, none, Profit_Loss_Initial(StatPLArr, StartPos, NumCol, CurrCountry));
}

void QuarvelGenFunc::Initialise_BSArr(Table& BSArr, Table& StatPLArr, Table& ChangeEqtyArr,
                                      const std::string& CurrCountry, int16_t StartPos, int16_t NumCol) {
  Put_Statement_Cells(StatPLArr, BSArr, ChangeEqtyArr,
                      Balance_Sheet_Initial(StatPLArr, ChangeEqtyArr, CurrCountry, StartPos, NumCol));
}

void QuarvelGenFunc::Initialise_ChangeSHEqty_Arr(Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) {
  Table none;
  Put_Statement_Cells(none, none, ChangeEqtyArr, Changes_In_Equity_Initial(ChangeEqtyArr, StartPos, NumCol));
}

void QuarvelGenFunc::Initialise_AdjArr(Table& AdjArr, const std::string& CurrCountry, int16_t StartPos,
                                       int16_t NumCol) {
  zero_rows(AdjArr, adjustment_rows(CurrCountry), StartPos, NumCol);
}

void QuarvelGenFunc::Initialise_WACC_Arr(Table& WACC_Arr, int16_t StartPos, int16_t NumCol) {
  for (int p = StartPos; p <= NumCol; ++p) {
    for (const int16_t row : wacc::kFigureRows) WACC_Arr(row, p) = wacc_start(row);
  }
}

}  // namespace qv
