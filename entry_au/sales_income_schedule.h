#pragma once
// frmOthInc, "SALES & OTHER INCOME": sales and seven other-income lines per
// shown period with their totals, and the switch boxes of five of the lines.
// Opened modally from the statutory P&L screen.
//
// The lines are the section aus::pl::kSalesIncome (aus_pl_sections.h) shown
// through a StatementSectionModel over the company's document; the totals
// show as stored, and while the analyst types they show what the section's
// rule makes of the typed figures. Close hands the document only the figures
// typed into each column; the document works out the period's totals, moves
// the change of the total sales into the automatic expenses (while some
// period's expenses disagree) or else into the operating profit, and works
// out the P&L column and the retained profit carried from it, which the P&L
// screen shows from the document. The figures are typed into the P&L
// screen's own edit and the close commits only the section's lines of it;
// the screen's figures typed there stay held. The switches are stored; the
// screen colours its expenses strip as the reconciliation stands. Nothing
// nobody typed is written, and no cell of the P&L screen is read or written
// from here.

#include "aus_pl_schedule.h"
#include "statpl_parent.h"

namespace qv {

class frmOthInc : public AusPLSchedule {
  Q_OBJECT

 public:
  frmOthInc(AppState& state, StatPLParent& parent);

  // Grid rows: the year heading, then the section's lines.
  static constexpr int kYear = 0;
  static constexpr int kSales = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::Sales);
  static constexpr int kOthInc = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::OthInc);
  static constexpr int kIntRecv = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::IntRecv);
  static constexpr int kProfAsset = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::ProfAsset);
  static constexpr int kFEGains = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::FEGains);
  static constexpr int kRevalIncr = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::RevalIncr);
  static constexpr int kOthIncAdj = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::OthIncAdj);
  static constexpr int kCapInc = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::CapInc);
  static constexpr int kTOInc = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::Tot_OthInc);
  static constexpr int kTotSales = Section_Grid_Row(aus::pl::kSalesIncome, aus::pl::Tot_Sales);

  void Display_OthInc_Details() { display(); }
  // Totals of a column as typed, by the section's rule: the seven
  // other-income lines, then with the sales.
  void Calc_TotSales(int col) { recompute_column(col); }
};

}  // namespace qv
