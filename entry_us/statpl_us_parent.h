#pragma once
// What the schedules and the expenses screen opened from the US statutory
// P&L screen (frmStatPL_US) need of it: its cells of the shown columns by
// column index (from 0), the recomputation of a column, the expenses strip,
// the caption of the extraordinary-income button and the focus.
//
// The sales, other income, net interest, discontinued operations and
// extraordinary income schedules hand the company's document their typed
// figures and the screen follows the document (the sales schedule reads the
// screen's operating income and expenses for the cost-reconciliation
// record). The expenses screen hands the document a period's agreed
// expenses, and the screen's expenses and operating income follow it. The
// screen hands the document only the figures typed into it. Text put into
// the screen's cells (set_cell_text) marks its column: the document then
// works that column out from the table.

#include <string>

#include <QString>

namespace qv {

class StatPLUSParent {
 public:
  // The cells a schedule reads or writes.
  enum class PLCell { Sale, Expense, OpInc, OthInc, NetInt, DiscontOpInc, NetExtInc, NetCumEff };

  virtual ~StatPLUSParent() = default;

  virtual QString cell_text(PLCell cell, int col) const = 0;
  virtual void set_cell_text(PLCell cell, int col, const QString& text) = 0;

  // Calc_StatPL_Details: when a schedule changed shown column col's cells,
  // the P&L column of its period worked out by the company's document from
  // the table as it stands (its retained earnings with it); then the
  // column's worked-out cells shown by its rule over its cells. False (after a beep) when a total would go beyond 32
  // bits or a figure of the tables cannot be read.
  virtual bool Calc_StatPL_Details(int col) = 0;

  // lblOpProfBckgrnd: green while detailed and automatic expenses differ in
  // some period, else grey.
  virtual void Set_Cost_Strip(bool green) = 0;

  // The caption of cmdBttn(5), the extraordinary-income button.
  virtual void Set_ExtItems_Caption(const std::string& caption) = 0;

  // The focus into the year cell of the first shown column, Year(0).
  virtual void focus_first_year() = 0;
};

// The cell's name on the screen ("Sale", "Expense", ...).
const char* pl_cell_name(StatPLUSParent::PLCell cell);

}  // namespace qv
