#pragma once
// What the schedules and the expenses screen opened from the US statutory
// P&L screen (frmStatPL_US) need of it: its cells of the shown columns by
// column index (from 0), the recomputation of a column, the expenses strip,
// the caption of the extraordinary-income button and the focus.
//
// The sales, other income, net interest, discontinued operations and
// extraordinary income schedules type into the screen's own edit
// (window_edit) and commit their lines of it at their close; the screen
// follows the edit and the document (the sales schedule commits the
// operating income the edit holds, typed on the screen, with its sales, so
// that the cost-reconciliation record follows it). The expenses screen
// hands the document a period's agreed expenses, and the screen's expenses
// and operating income follow it. The screen hands the document only the
// figures typed into it. Nothing puts text into the screen's cells.

#include <string>

#include <QString>

namespace qv {

class DocumentEdit;

class StatPLUSParent {
 public:
  // The cells a schedule reads.
  enum class PLCell { Sale, Expense, OpInc, OthInc, NetInt, DiscontOpInc, NetExtInc, NetCumEff };

  virtual ~StatPLUSParent() = default;

  virtual QString cell_text(PLCell cell, int col) const = 0;

  // The screen's open edit, which the schedules opened from it type into;
  // none: each schedule keeps an edit of its own.
  virtual DocumentEdit* window_edit() { return nullptr; }

  // Calc_StatPL_Details: shown column col's worked-out cells shown by the
  // column's rule over its cells, figures typed there and not yet committed
  // included. False (after a beep) when a total would go beyond 32 bits or
  // a cell cannot be read.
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
