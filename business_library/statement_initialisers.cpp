// Starting values of the statement tables: the P&L, the balance sheet, the
// changes in equity, the additional adjustments and the cost of capital.
// Only figure rows are written; headings and separator lines stay as the
// table set-up left them.

#include <map>
#include <string>
#include <utility>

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

// Balance sheet, section by section: every item the catalogue places in the
// section, in row order; the headings, blank rows and separator lines
// between them are left alone.
void zero_bs_section(StatementCells& cells, StatementItems items, BsSection section, int16_t p) {
  for (const StatementItem& item : items)
    if (item.section == section) cells.push_back({Statement::BalanceSheet, item.row, p, zero16()});
}
void zero_bs_section(StatementCells& cells, BsSection section, int16_t p, const std::string& country) {
  zero_bs_section(cells, is_aus_any_case(country) ? StatementItems(aus::bs::kItems) : us::bs::kItems, section, p);
}

// Sets the equity rows to 0, then shows the retained profit of the same
// column: from the P&L (Australian) or the changes in equity (US), as those
// tables stand now.
void Initialise_BSArr_SE(StatementCells& cells, const Table& StatPLArr, const Table& ChangeEqtyArr, int16_t p,
                         const std::string& country) {
  zero_bs_section(cells, BsSection::ShareholdersEquity, p, country);
  if (is_aus_any_case(country)) {
    for (int16_t row : aus::bs::kRetainedProfitRows)
      cells.push_back({Statement::BalanceSheet, row, p, StatPLArr(aus::pl::Ret_Prof_EYr, p)});
  } else {
    for (int16_t row : us::bs::kRetainedEarningsRows)
      cells.push_back({Statement::BalanceSheet, row, p, ChangeEqtyArr(us::ce::RetEarnEYrAfterAdj, p)});
  }
}

}  // namespace

StatementCells Profit_Loss_Initial(const Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                   const std::string& CurrCountry) {
  const bool aus = is_aus_exact(CurrCountry);
  const RowBlock& rows = aus ? kStatPL_AUS : kStatPL_US;
  StatementCells cells;
  // The closing retained profit of each column as the cells so far leave it.
  std::map<int, Cell> closing;
  auto closing_of = [&](int j) {
    const auto it = closing.find(j);
    return it != closing.end() ? it->second : StatPLArr(aus::pl::Ret_Prof_EYr, j);
  };
  auto put = [&](int16_t row, int16_t j, Cell value) {
    if (row == aus::pl::Ret_Prof_EYr) closing[j] = value;
    cells.push_back({Statement::ProfitLoss, row, j, std::move(value)});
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
  return cells;
}

StatementCells Balance_Sheet_Initial(const Table& StatPLArr, const Table& ChangeEqtyArr,
                                     const std::string& CurrCountry, int16_t StartPos, int16_t NumCol) {
  const bool us = is_us_exact(CurrCountry);
  StatementCells cells;
  for (int16_t p = StartPos; p <= NumCol; ++p) {
    for (BsSection section : {BsSection::CurrentAssets, BsSection::NonCurrentAssets, BsSection::CurrentLiabilities,
                              BsSection::NonCurrentLiabilities})
      zero_bs_section(cells, section, p, CurrCountry);
    Initialise_BSArr_SE(cells, StatPLArr, ChangeEqtyArr, p, CurrCountry);
    if (us) zero_bs_section(cells, us::bs::kItems, BsSection::PostRetirement, p);
  }
  // The US equity rows above took the changes in equity as they were; only
  // then are those reset.
  if (us) {
    const StatementCells equity = Changes_In_Equity_Initial(ChangeEqtyArr, StartPos, NumCol);
    cells.insert(cells.end(), equity.begin(), equity.end());
  }
  return cells;
}

StatementCells Changes_In_Equity_Initial(const Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) {
  StatementCells cells;
  for_each_row(kChangeEqty, ChangeEqtyArr, [&](int row) {
    for (int16_t j = StartPos; j <= NumCol; ++j)
      cells.push_back({Statement::ChangesInEquity, static_cast<int16_t>(row), j, zero16()});
  });
  return cells;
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
  const RowBlock& rows = is_aus_exact(CurrCountry) ? kAdj_AUS : kAdj_US;
  for (int p = StartPos; p <= NumCol; ++p) zero_rows(AdjArr, rows, p);
}

void QuarvelGenFunc::Initialise_WACC_Arr(Table& WACC_Arr, int16_t StartPos, int16_t NumCol) {
  for (int p = StartPos; p <= NumCol; ++p) {
    for (const int16_t row : wacc::kFigureRows)
      WACC_Arr(row, p) = row == wacc::TaxIntDebt ? Cell(kWACC_TaxStart) : zero16();
  }
}

}  // namespace qv
