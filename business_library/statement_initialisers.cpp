// Starting values of the statement tables: the P&L, the balance sheet, the
// changes in equity, the additional adjustments and the cost of capital.
// Only figure rows are written; headings and separator lines stay as the
// table set-up left them.

#include "aus_rows.h"
#include "country_code.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "row_block.h"
#include "us_rows.h"

namespace qv {
namespace {

// P&L: every row of the table except the listed ones.
constexpr RowBlock kStatPL_AUS{1, RowBlock::kToLastRow,
                               {4,  12, 14, 16, 17, 18, 22, 24, 25, 29, 32, 34, 35, 37, 40, 42, 44, 46, 47, 57,
                                59, 61, 63, 66, 68, 71, 73, 75, 77, 80, 82, 83, 85, 89, 91, 93, 94, 95, 96}};
constexpr RowBlock kStatPL_US{
    1, RowBlock::kToLastRow,
    {3,   4,   15,  17,  18,  19,  32,  34,  35,  38,  40,  41,  49,  51,  52,  61,  63,  64,  70,
     73,  75,  76,  79,  81,  82,  83,  91,  93,  94,  96,  99,  101, 102, 103, 107, 109, 110, 115,
     117, 119, 121, 123, 124, 125, 135, 137, 138, 142, 145, 148, 150, 153, 155, 156, 157, 161, 165,
     167, 168, 172, 176, 178, 180, 182, 184, 185, 189, 193, 195, 196, 200, 202, 206, 208}};

// Rows of the Australian P&L that open and close with the retained profit:
// aus::pl::Ret_Prof_BYr and aus::pl::Ret_Prof_EYr.

// Balance sheet, one block per section.
constexpr RowBlock kBS_CA_AUS{2, 27, {4, 6, 13, 18, 21, 23, 26}};
constexpr RowBlock kBS_CA_US{2, 31, {5, 15, 20, 23, 25, 30}};
constexpr RowBlock kBS_NCA_AUS{30, 84, {32, 34, 35, 38, 40, 41, 44, 46, 47, 50, 52, 53,
                                        56, 58, 59, 61, 66, 68, 69, 72, 74, 75, 81, 83}};
constexpr RowBlock kBS_NCA_US{34, 79, {37, 41, 45, 49, 53, 55, 56, 60, 62, 64, 68, 76, 78}};
constexpr RowBlock kBS_CL_AUS{87, 112, {98, 99, 105, 107, 108, 111}};
constexpr RowBlock kBS_CL_US{83, 114, {97, 108, 110, 113}};
constexpr RowBlock kBS_NCL_AUS{115, 140, {124, 130, 132, 135, 137, 139}};
constexpr RowBlock kBS_NCL_US{117, 147, {129, 137, 139, 144, 146}};
constexpr RowBlock kBS_SE_AUS{143, 160, {151, 154, 156, 158}};
constexpr RowBlock kBS_SE_US{150, 173, {158, 160, 164, 166, 168, 170}};
constexpr RowBlock kBS_PostRet_US{176, 195, {180, 182, 187, 189, 191, 193}};

// Equity rows that show the retained profit, and where it comes from.
// from aus::pl::Ret_Prof_EYr
constexpr int kBS_AUS_RetainedRows[] = {aus::bs::Ret_Prof_EYr_BS, aus::bs::Eq_Ch_Ent, aus::bs::TSE};
// from us::ce::RetEarnEYrAfterAdj
constexpr int kBS_US_RetainedRows[] = {us::bs::RetEarnEYrAfterAdj, us::bs::TSE, us::bs::TLSE};

constexpr RowBlock kChangeEqty{1, 39, {4, 5, 9, 12, 13, 18, 20, 23, 25, 26, 30, 34, 36}};

constexpr RowBlock kAdj_AUS{2, 46, {6, 7, 9, 10, 11, 14, 15, 18, 19, 21, 26, 28, 30, 35, 40, 41, 43}};
constexpr RowBlock kAdj_US{1, 50, {5, 7, 8, 11, 12, 14, 15, 16, 19, 20, 23, 24, 26, 31, 33, 35, 40, 45, 47}};

// Cost of capital: the figure rows, and the tax on interest with its start value.
constexpr int kWACC_TaxRow = 8;
constexpr int16_t kWACC_TaxStart = 36;
constexpr int kWACC_ZeroRowsBeforeTax[] = {1, 2, 3, 5, 7};
constexpr int kWACC_ZeroRowsAfterTax[] = {10, 12, 14};

// Months of the first period.
constexpr int16_t kFirstPeriodMonths = 12;

void Initialise_BSArr_CA(Table& BSArr, int p, const std::string& country) {
  zero_rows(BSArr, is_aus_any_case(country) ? kBS_CA_AUS : kBS_CA_US, p);
}
void Initialise_BSArr_NCA(Table& BSArr, int p, const std::string& country) {
  zero_rows(BSArr, is_aus_any_case(country) ? kBS_NCA_AUS : kBS_NCA_US, p);
}
void Initialise_BSArr_CL(Table& BSArr, int p, const std::string& country) {
  zero_rows(BSArr, is_aus_any_case(country) ? kBS_CL_AUS : kBS_CL_US, p);
}
void Initialise_BSArr_NCL(Table& BSArr, int p, const std::string& country) {
  zero_rows(BSArr, is_aus_any_case(country) ? kBS_NCL_AUS : kBS_NCL_US, p);
}

// Sets the equity rows to 0, then shows the retained profit of the same
// column: from the P&L (Australian) or the changes in equity (US), as those
// tables stand now.
void Initialise_BSArr_SE(Table& BSArr, const Table& StatPLArr, const Table& ChangeEqtyArr, int p,
                         const std::string& country) {
  if (is_aus_any_case(country)) {
    zero_rows(BSArr, kBS_SE_AUS, p);
    for (int row : kBS_AUS_RetainedRows) BSArr(row, p) = StatPLArr(aus::pl::Ret_Prof_EYr, p);
  } else {
    zero_rows(BSArr, kBS_SE_US, p);
    for (int row : kBS_US_RetainedRows) BSArr(row, p) = ChangeEqtyArr(us::ce::RetEarnEYrAfterAdj, p);
  }
}

void Initialise_BSArr_PostRetBen(Table& BSArr, int p) { zero_rows(BSArr, kBS_PostRet_US, p); }

}  // namespace

void QuarvelGenFunc::Initialise_StatPLArr(Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                          const std::string& CurrCountry) {
  const bool aus = is_aus_exact(CurrCountry);
  const RowBlock& rows = aus ? kStatPL_AUS : kStatPL_US;
  // Row by row, as the carry of the Australian retained profit depends on
  // the order: rows 79 and 92 of every reset column end equal to row 92 of
  // the column before StartPos (0 when StartPos is 1).
  for_each_row(rows, StatPLArr, [&](int i) {
    for (int j = StartPos; j <= NumCol; ++j) {
      StatPLArr(i, j) = (i == 2 && j == 1) ? Cell(kFirstPeriodMonths) : zero16();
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
    for (int row : kWACC_ZeroRowsBeforeTax) WACC_Arr(row, p) = zero16();
    WACC_Arr(kWACC_TaxRow, p) = Cell(kWACC_TaxStart);
    for (int row : kWACC_ZeroRowsAfterTax) WACC_Arr(row, p) = zero16();
  }
}

}  // namespace qv
