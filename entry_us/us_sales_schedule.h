#pragma once
// frmSales_US, "Sales": the ten sales lines of a US company under the
// analyst's own names (StatPL_Labels 5 to 14, without the blanks around
// them) and their total, per shown period. Opened from the P&L screen's
// "&Sales" and waited for; the screen's own Sale cells are locked, so sales
// are entered here.
//
// The lines are the section us::pl::kSales (us_pl_sections.h): the grid
// shows them, below the year and the months, through a StatementSectionModel
// over the company's document. While the analyst types, the column's total
// shows what the section's rule makes of the typed figures.
//
// Close stores nothing unless DataChanged is 1 (also when the P&L screen set
// it). Then, column by column, the figures typed go to the document, which
// stores them and works out the total and the P&L column (from its totals
// worked out first, as the P&L screen shows them), the period's
// cost-reconciliation record following the new total by the document's
// rule (profit_loss_rules.h): while some period's expenses differ the
// operating income stays and the automatic expenses take up the change,
// otherwise the expenses stay. The sales are typed into the P&L screen's
// edit, which holds an operating income typed on the screen and not yet
// committed: that goes to the document with the sales, so the record
// follows it, and the screen's other figures stay held. Nothing nobody
// typed is written. The change flags are left alone: the P&L screen shows its
// expenses when the schedule returns and stores its own figures when it
// commits.

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_section_schedule.h"

namespace qv {

class StatementSectionModel;

// The grid row that shows a line of the sales: below the year and the months.
constexpr int Sales_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kSales, item) + 1; }

class frmSales_US : public USSectionSchedule {
  Q_OBJECT

 public:
  frmSales_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kSale1 = Sales_Grid_Row(us::pl::Sales1);
  static constexpr int kSale10 = Sales_Grid_Row(us::pl::Sales10);
  static constexpr int kTotSale = Sales_Grid_Row(us::pl::Tot_Sales);

  // The ten line captions from the company's sales labels.
  void Display_Sale_Labels();
  // TotSale of column col := the ten lines added; 6 beyond 32 bits.
  void Calc_Sales_Details(int col);

  bool cmdClose_Click() override;

 protected:
  void recompute_column(int col) override { Calc_Sales_Details(col); }
  void store_column(int col, int16_t period) override;
};

}  // namespace qv
