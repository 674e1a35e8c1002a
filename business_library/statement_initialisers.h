#pragma once
// Starting values of the statement tables (the P&L, the balance sheet, the
// changes in equity) for the period columns StartPos to NumCol, worked out
// and unwritten: the cells in the order they are to be written. Only figure
// rows are set; headings and separator lines stay as the table set-up left
// them. A block of rows that runs to the table's last row takes the row
// count of the table given.

#include <cstdint>
#include <string>
#include <vector>

#include "statement_cells.h"
#include "table.h"

namespace qv {

// Every figure row of the P&L 0 (16-bit), the months of period 1 twelve.
// Australian layout ("AUS"): the opening and closing retained profit of
// every column end equal to the closing retained profit of the column
// before StartPos (0 when StartPos is 1), as the table holds it.
StatementCells Profit_Loss_Initial(const Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                   const std::string& CurrCountry);

// Every item of the balance sheet's sections 0 (16-bit), then its retained
// profit the P&L's closing retained profit (Australian layout) or its
// retained earnings the changes in equity's closing balance after
// adjustments (US), as those tables hold them; in the US layout the changes
// in equity follow, reset (Changes_In_Equity_Initial).
StatementCells Balance_Sheet_Initial(const Table& StatPLArr, const Table& ChangeEqtyArr,
                                     const std::string& CurrCountry, int16_t StartPos, int16_t NumCol);

// Every figure row of the changes in equity 0 (16-bit).
StatementCells Changes_In_Equity_Initial(const Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol);

// The reset of the three statements as a whole, written straight into the
// tables (no list of cells): in the US layouts (any letter case) the changes
// in equity first, then the P&L and then the balance sheet, each as the
// functions above give it and written before the next is worked out.
void Reset_Statement_Tables(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr, const std::string& CurrCountry,
                            int16_t StartPos, int16_t NumCol);

// The rows of the tables an open's loads fill in every period column they
// reach (true at the row's index); rows beyond a list are not the load's.
struct StatementLoadRows {
  std::vector<bool> pl;
  std::vector<bool> bs;
  std::vector<bool> equity;  // the changes in equity's own rows
  std::vector<bool> mirror;  // the balance-sheet rows only the changes in equity fill
  std::vector<bool> adj;
  std::vector<bool> wacc;
};

// The reset of an open, periods 1 to NumCol: what Reset_Statement_Tables
// writes from period 1, except the rows `loading` marks, which the load
// fills; Reset_Rows_After_Load gives them their starting values in the
// columns the load leaves. With no row marked, or for a code other than
// "AUS" or "US" as the program writes it, the whole reset and no rows left
// to the load.
void Reset_Statement_Tables_For_Load(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr,
                                     const std::string& CurrCountry, const StatementLoadRows& loading, int16_t NumCol);

// The starting values of the marked rows of one statement in the period
// columns after the `filled` its load filled, up to NumCol, as the whole
// reset gives them.
void Reset_Rows_After_Load(Table& table, Statement statement, const std::string& CurrCountry,
                           const std::vector<bool>& rows, int16_t filled, int16_t NumCol);

// The same pair for the adjustments and the cost of capital: what
// Initialise_AdjArr (Initialise_WACC_Arr) writes from period 1 to NumCol but
// the rows `loading` marks, and those rows' starting values in the columns
// after the `filled` their load filled.
void Reset_Adjustments_For_Load(Table& AdjArr, const std::string& CurrCountry, const std::vector<bool>& loading,
                                int16_t NumCol);
void Reset_Adjustments_After_Load(Table& AdjArr, const std::string& CurrCountry, const std::vector<bool>& loading,
                                  int16_t filled, int16_t NumCol);
void Reset_Cost_Of_Capital_For_Load(Table& WACC_Arr, const std::vector<bool>& loading, int16_t NumCol);
void Reset_Cost_Of_Capital_After_Load(Table& WACC_Arr, const std::vector<bool>& loading, int16_t filled,
                                      int16_t NumCol);

}  // namespace qv
