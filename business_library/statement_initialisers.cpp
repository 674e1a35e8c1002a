// Starting values of the statement tables: the P&L, the balance sheet, the
// changes in equity, the additional adjustments and the cost of capital.
// Only figure rows are written; headings and separator lines stay as the
// table set-up left them.

#include "adjustment_rows.h"
#include "aus_rows.h"
#include "cost_of_capital_rows.h"
#include "country_code.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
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
void zero_bs_section(Table& BSArr, StatementItems items, BsSection section, int p) {
  for (const StatementItem& item : items)
    if (item.section == section) BSArr(item.row, p) = zero16();
}
void zero_bs_section(Table& BSArr, BsSection section, int p, const std::string& country) {
  zero_bs_section(BSArr, is_aus_any_case(country) ? StatementItems(aus::bs::kItems) : us::bs::kItems, section, p);
}

void Initialise_BSArr_CA(Table& BSArr, int p, const std::string& country) {
  zero_bs_section(BSArr, BsSection::CurrentAssets, p, country);
}
void Initialise_BSArr_NCA(Table& BSArr, int p, const std::string& country) {
  zero_bs_section(BSArr, BsSection::NonCurrentAssets, p, country);
}
void Initialise_BSArr_CL(Table& BSArr, int p, const std::string& country) {
  zero_bs_section(BSArr, BsSection::CurrentLiabilities, p, country);
}
void Initialise_BSArr_NCL(Table& BSArr, int p, const std::string& country) {
  zero_bs_section(BSArr, BsSection::NonCurrentLiabilities, p, country);
}

// Sets the equity rows to 0, then shows the retained profit of the same
// column: from the P&L (Australian) or the changes in equity (US), as those
// tables stand now.
void Initialise_BSArr_SE(Table& BSArr, const Table& StatPLArr, const Table& ChangeEqtyArr, int p,
                         const std::string& country) {
  zero_bs_section(BSArr, BsSection::ShareholdersEquity, p, country);
  if (is_aus_any_case(country)) {
    for (int row : aus::bs::kRetainedProfitRows) BSArr(row, p) = StatPLArr(aus::pl::Ret_Prof_EYr, p);
  } else {
    for (int row : us::bs::kRetainedEarningsRows) BSArr(row, p) = ChangeEqtyArr(us::ce::RetEarnEYrAfterAdj, p);
  }
}

void Initialise_BSArr_PostRetBen(Table& BSArr, int p) {
  zero_bs_section(BSArr, us::bs::kItems, BsSection::PostRetirement, p);
}

}  // namespace

void QuarvelGenFunc::Initialise_StatPLArr(Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                          const std::string& CurrCountry) {
  const bool aus = is_aus_exact(CurrCountry);
  const RowBlock& rows = aus ? kStatPL_AUS : kStatPL_US;
  // Row by row, as the carry of the Australian retained profit depends on
  // the order: the opening and closing retained profit of every reset column
  // end equal to the closing retained profit of the column before StartPos
  // (0 when StartPos is 1).
  for_each_row(rows, StatPLArr, [&](int i) {
    for (int j = StartPos; j <= NumCol; ++j) {
      StatPLArr(i, j) = (i == pl::Months && j == 1) ? Cell(kFirstPeriodMonths) : zero16();
      if (aus && j > 1) {
        StatPLArr(aus::pl::Ret_Prof_BYr, j) = StatPLArr(aus::pl::Ret_Prof_EYr, j - 1);
        StatPLArr(aus::pl::Ret_Prof_EYr, j) = StatPLArr(aus::pl::Ret_Prof_EYr, j - 1);
      }
    }
  });
}

void QuarvelGenFunc::Initialise_BSArr(Table& BSArr, Table& StatPLArr, Table& ChangeEqtyArr,
                                      const std::string& CurrCountry, int16_t StartPos, int16_t NumCol) {
  const bool us = is_us_exact(CurrCountry);
  for (int p = StartPos; p <= NumCol; ++p) {
    Initialise_BSArr_CA(BSArr, p, CurrCountry);
    Initialise_BSArr_NCA(BSArr, p, CurrCountry);
    Initialise_BSArr_CL(BSArr, p, CurrCountry);
    Initialise_BSArr_NCL(BSArr, p, CurrCountry);
    Initialise_BSArr_SE(BSArr, StatPLArr, ChangeEqtyArr, p, CurrCountry);
    if (us) Initialise_BSArr_PostRetBen(BSArr, p);
  }
  // The US equity rows above took the changes in equity as they were; only
  // now are those reset.
  if (us) Initialise_ChangeSHEqty_Arr(ChangeEqtyArr, StartPos, NumCol);
}

void QuarvelGenFunc::Initialise_ChangeSHEqty_Arr(Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) {
  for_each_row(kChangeEqty, ChangeEqtyArr, [&](int row) {
    for (int j = StartPos; j <= NumCol; ++j) ChangeEqtyArr(row, j) = zero16();
  });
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
