#pragma once
// Cells of the three statements a rule worked out, unwritten: the statement,
// its item (row) of a period and the cell to write there, with the width its
// table keeps it in. A rule gives them; the one that owns the change writes
// them (the company's document, or a command that replaces the tables as a
// whole), in the order given.

#include <cstdint>
#include <vector>

#include "cell.h"
#include "table.h"

namespace qv {

// The statement whose table holds a line: the balance sheet (BSArr), the
// profit and loss (StatPLArr) or the US changes in equity (ChangeEqtyArr).
enum class Statement : uint8_t { BalanceSheet, ProfitLoss, ChangesInEquity };

struct StatementCell {
  Statement statement;
  int16_t item;
  int16_t period;
  Cell value;

  bool operator==(const StatementCell&) const = default;
};
using StatementCells = std::vector<StatementCell>;

// Writes each cell into its statement's table, in order. A cell beyond its
// table raises the subscript error; the cells before it stay written.
inline void Put_Statement_Cells(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr, const StatementCells& cells) {
  for (const StatementCell& c : cells) {
    Table& t = c.statement == Statement::ProfitLoss        ? StatPLArr
               : c.statement == Statement::ChangesInEquity ? ChangeEqtyArr
                                                           : BSArr;
    t(c.item, c.period) = c.value;
  }
}

}  // namespace qv
