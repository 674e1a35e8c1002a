#pragma once
// frmExtItems_US: the net extraordinary income of a US company per shown
// period, an income less its tax and an other income less its tax (StatPLArr
// us::pl::Ext_Income to us::pl::TotNetOthExtInc), with their nets and total,
// and the switch boxes of the two income lines (ExtInc, OthExtInc). Every
// caption is built from the analyst's own label L (StatPL_Labels of
// us::pl::Ext_Income without the blanks around it): the window "L" in
// capitals, the lines L, "Tax on L", "Net L", "Other L", "Tax on Oth. L",
// "Net Other L", "Total Net L". Opened from the P&L screen's net
// extraordinary income button and waited for. Every recomputation of a column
// (arrow, Enter, Close) marks the schedule edited.
//
// The lines are the section us::pl::kExtraordinaryItems (us_pl_sections.h):
// the grid shows them, below the year, through a StatementSectionModel over
// the company's document. While the analyst types, the column's nets and
// total show what the section's rule makes of the typed figures.
//
// Close, when DataChanged is 1: the figures typed into each column go to
// the document, which stores them and works out the period's nets, total
// and the P&L column they move (the P&L screen follows the document, then
// shows what it works out of the column from its cells); the two switches
// stored (1 or 0); DataChanged 0 and FileChanged 1. Nothing nobody typed is
// written. Otherwise nothing is stored.

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_section_schedule.h"

namespace qv {

class StatementSectionModel;

// The grid row that shows a line of the extraordinary income.
constexpr int Extraordinary_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kExtraordinaryItems, item); }

class frmExtItems_US : public USSectionSchedule {
  Q_OBJECT

 public:
  frmExtItems_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  static constexpr int kYear = 0;
  static constexpr int kExtInc = Extraordinary_Grid_Row(us::pl::Ext_Income);
  static constexpr int kExtIncTax = Extraordinary_Grid_Row(us::pl::Ext_IncTax);
  static constexpr int kNetExtInc = Extraordinary_Grid_Row(us::pl::NetExtItems_B);
  static constexpr int kOthExtInc = Extraordinary_Grid_Row(us::pl::OthExtInc);
  static constexpr int kOthExtIncTax = Extraordinary_Grid_Row(us::pl::TaxOthExtInc);
  static constexpr int kNetOthExtInc = Extraordinary_Grid_Row(us::pl::NetOthExtInc);
  static constexpr int kTotNetExtInc = Extraordinary_Grid_Row(us::pl::TotNetOthExtInc);

  // The window and line captions from the label.
  void Display_ExtIncome_Labels();
  // The nets and total of column col, the schedule marked edited; 6 beyond 32 bits.
  void Calc_ExtIncome_Details(int col);

 protected:
  void recompute_column(int col) override { Calc_ExtIncome_Details(col); }
};

}  // namespace qv
