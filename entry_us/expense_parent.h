#pragma once
// The US expenses summary (frmExpense) as the schedules opened from it see
// it: its cells of the shown columns by column index (from 0), as text, a
// display only. The expense schedules hand their figures to the company's
// document, whose group totals the summary's cells show and its detailed
// total adds up (the non-operating expenses, frmCOGS, also show the
// document's total in their cell). The reconciliation's Continue shows the
// fixed expenses, the total and the difference it posted through
// set_cell_text.

#include <QString>

namespace qv {

class DocumentEdit;

class ExpenseParent {
 public:
  // The summary's cells below the period heading, in its order.
  enum class Cell {
    COGS, SellGenAdmin, VC, FC, PenRetCost, DefComp, OC, NonOpCost, UnrealRealLoss, TC, AutoCost, DiffCost
  };

  virtual ~ExpenseParent() = default;

  virtual QString cell_text(Cell cell, int col) const = 0;
  virtual void set_cell_text(Cell cell, int col, const QString& text) = 0;
  // The edit of the statement window the summary stands over, which the
  // schedules type into and commit their lines of; none: each schedule keeps
  // an edit of its own.
  virtual DocumentEdit* window_edit() { return nullptr; }
};

}  // namespace qv
