#pragma once
// The merge of the linked periods into a company's statement tables: the
// target columns by write mode, the clearing from the first target column on,
// the copy, the carry-forward of retained earnings and the cost records. It
// works on tables passed in, so the program and the link library share it.

#include <cstdint>
#include <string>

#include "link_state.h"
#include "quarvel_gen_func.h"

namespace qv {

// The four statement tables the merge writes into (laid out like StatPLArr,
// BSArr, AdjArr and ChangeEqtyArr of the layout).
struct LinkTargetTables {
  Table& PL;
  Table& BS;
  Table& Adj;
  Table& SHEqty;  // read and written only for a US company
};

struct LinkColumns {
  int16_t First;
  int16_t Last;  // also the period count after the merge
};

// Target columns for N periods, L linked periods and the write mode: append
// N+1..N+L, overwrite last N..N+L-1, any other mode 1..L.
LinkColumns Linked_Columns(int16_t N, int16_t L, int16_t mode);

// Copies rows 1 to R-1 (R the source's rows) of linked periods 1 to
// min(Count, LastCol) into target columns FirstCol on, cells unchanged.
void Copy_Linked_Periods(const Table& Source, Table& Target, int16_t FirstCol, int16_t LastCol, int16_t Count);

// Carries retained earnings through columns FirstCol..LastCol, each from the
// closing balance of the column before; nothing when FirstCol is 1 or less.
// "AUS" (any case): P&L rows 79, 81, 92 and balance-sheet rows 150, 152, 155,
// 157; other countries: equity rows 14, 19, 24 and balance-sheet rows 156,
// 159, 165, 167, 169. Cells are read and written as 32-bit integers.
void Carry_Forward_Linked_Retained_Income(Table& PL, Table& BS, Table& SHEqty, const std::string& country,
                                          int16_t FirstCol, int16_t LastCol);

// Writes the link state's L = NumLinkedPeriods periods into the tables by
// LinkWriteMode for a company of N periods: clears columns First to NumCol
// through the library's initialisers, copies, carries forward and, when the
// settings keep them and CostRec_Arr is given, moves linked record j to
// column First + j - 1 and zeroes the records after the last column.
// Returns the period count afterwards.
int16_t Merge_Linked_Periods(const LinkState& link, LinkTargetTables tables, int16_t N, const LinkSettings& settings,
                             IQuarvelGenFunc& lib, PeriodArray<CostRec>* CostRec_Arr);

}  // namespace qv
