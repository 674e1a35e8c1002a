#pragma once
// What the schedules opened from the US expenses summary (frmExpense) need of
// it: its cells of the shown columns by column index (from 0), as text. The
// expense schedules hand their figures to the company's document, and the
// summary's group cells follow it; the non-operating expenses (frmCOGS)
// still write the text of their total into the summary's grid. The
// reconciliation's Continue rewrites the fixed expenses, the total and the
// difference through set_cell_text.

#include <QString>

namespace qv {

class ExpenseParent {
 public:
  // The summary's cells below the period heading, in its order.
  enum class Cell {
    COGS, SellGenAdmin, VC, FC, PenRetCost, DefComp, OC, NonOpCost, UnrealRealLoss, TC, AutoCost, DiffCost
  };

  virtual ~ExpenseParent() = default;

  virtual QString cell_text(Cell cell, int col) const = 0;
  virtual void set_cell_text(Cell cell, int col, const QString& text) = 0;
};

}  // namespace qv
