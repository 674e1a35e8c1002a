#pragma once
// frmInterest_US, "Net Interest Expense": overdraft, short-term and long-term
// interest, capitalised interest and interest received per shown period, with
// total interest paid, net interest paid and net interest after interest
// received (StatPLArr us::pl::ODInt to us::pl::NetIntPaid), and the company's
// capitalised-interest switch CapInt in the box chkCapInt. No months row.
// Shown beside the P&L screen (its "Net Interest Exp.") with the main window
// disabled until it closes.
//
// The lines are the section us::pl::kNetInterest (us_pl_sections.h): the
// grid shows them, below the year, through a StatementSectionModel over the
// company's document. While the analyst types, the column's totals show what
// the section's rule makes of the typed figures.
//
// Close, when DataChanged is 1: the figures typed into each column go to
// the document, which stores them and works out the period's totals and the
// P&L column they move (the P&L screen follows the document); CapInt stored
// (1 or 0); DataChanged 0 and FileChanged 1. Nothing nobody typed is
// written. Otherwise nothing is stored.

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_section_schedule.h"

namespace qv {

class StatementSectionModel;

class frmInterest_US : public USSectionSchedule {
  Q_OBJECT

 public:
  frmInterest_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  static constexpr int kYear = 0;
  static constexpr int kODInt = Section_Grid_Row(us::pl::kNetInterest, us::pl::ODInt);
  static constexpr int kSTInt = Section_Grid_Row(us::pl::kNetInterest, us::pl::STInt);
  static constexpr int kLTInt = Section_Grid_Row(us::pl::kNetInterest, us::pl::LTInt);
  static constexpr int kTotInt = Section_Grid_Row(us::pl::kNetInterest, us::pl::Tot_Int);
  static constexpr int kCapInt = Section_Grid_Row(us::pl::kNetInterest, us::pl::CapInt);
  static constexpr int kNetInt = Section_Grid_Row(us::pl::kNetInterest, us::pl::Net_Int);
  static constexpr int kIntRecv = Section_Grid_Row(us::pl::kNetInterest, us::pl::IntRecv);
  static constexpr int kNetIntRecv = Section_Grid_Row(us::pl::kNetInterest, us::pl::NetIntPaid);

  QCheckBox* chkCapInt() const { return chkBox(0); }

  // The three totals of column col; 6 beyond 32 bits.
  void Calc_TotInt(int col);

 protected:
  void recompute_column(int col) override { Calc_TotInt(col); }
};

}  // namespace qv
