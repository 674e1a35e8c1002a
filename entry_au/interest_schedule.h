#pragma once
// frmInterest, "INTEREST": interest on overdraft, short-term and long-term
// debt, their total, the capitalised interest and the net interest paid of
// the shown periods, with the switch box of the capitalised-interest
// adjustment. Opened modally from the expenses schedule.
//
// The lines are the section aus::pl::kInterest (aus_pl_sections.h) shown
// through a StatementSectionModel over the company's document; the totals
// show as stored, and while the analyst types they show what the section's
// rule makes of the typed figures. Close hands the document only the
// figures typed into each column (its own lines of the P&L screen's edit,
// when the expenses opened it from there), and it works out the period's
// total and net interest; the switch is stored. Nothing nobody typed is written, and
// no cell of the expenses schedule is written from here: it shows the net
// interest as the table holds it once this closes.

#include "aus_pl_schedule.h"

namespace qv {

class DocumentEdit;

class frmInterest : public AusPLSchedule {
  Q_OBJECT

 public:
  // `parent`: the expenses schedule's grid, which this is shown over;
  // `window_edit`: the edit the expenses type into, which the figures typed
  // here go to as well (none: an edit of the schedule's own).
  frmInterest(AppState& state, YearColumnGrid& parent, DocumentEdit* window_edit = nullptr);

  // Grid rows: the year heading, then the section's lines.
  static constexpr int kYear = 0;
  static constexpr int kODInt = Section_Grid_Row(aus::pl::kInterest, aus::pl::ODInt);
  static constexpr int kSTInt = Section_Grid_Row(aus::pl::kInterest, aus::pl::STInt);
  static constexpr int kLTInt = Section_Grid_Row(aus::pl::kInterest, aus::pl::LTInt);
  static constexpr int kTotInt = Section_Grid_Row(aus::pl::kInterest, aus::pl::Tot_Int);
  static constexpr int kCapInt = Section_Grid_Row(aus::pl::kInterest, aus::pl::CapInt);
  static constexpr int kNetInt = Section_Grid_Row(aus::pl::kInterest, aus::pl::Net_Int);

  void Display_Interest_Details() { display(); }
  // Total of the three lines, and net of the capitalised interest, as typed
  // (the section's rule).
  void Calc_TotInt(int col) { recompute_column(col); }
};

}  // namespace qv
