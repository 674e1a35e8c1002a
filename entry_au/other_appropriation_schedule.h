#pragma once
// frmOthAppr, "OTHER APPROPRIATION": the Australian P&L's total other
// appropriation (StatPLArr aus::pl::Av_Approp) broken into the transfer from
// reserves, ordinary and preference dividends and the transfer to reserves,
// one column per shown period. Opened modally from the statutory P&L screen.
//
// The lines are the section aus::pl::kOtherAppropriation (aus_pl_sections.h)
// shown through a StatementSectionModel over the company's document; the
// total shows as stored, and while the analyst types it shows what the
// section's rule makes of the typed figures. The figures are typed into the
// P&L screen's own edit; Close hands the document only the section's figures
// typed into each column, the screen's staying held; the document works out the period's
// total, the P&L column that counts it and the retained profit carried from
// it, which the P&L screen shows from the document. Nothing nobody typed is
// written, and no cell of the P&L screen is written from here.

#include "aus_pl_schedule.h"
#include "statpl_parent.h"

namespace qv {

class frmOthAppr : public AusPLSchedule {
  Q_OBJECT

 public:
  frmOthAppr(AppState& state, StatPLParent& parent);

  // Grid rows: the year heading, then the section's lines.
  static constexpr int kYear = 0;
  static constexpr int kTransFrRes = Section_Grid_Row(aus::pl::kOtherAppropriation, aus::pl::Trans_Fr_Res);
  static constexpr int kOrdDiv = Section_Grid_Row(aus::pl::kOtherAppropriation, aus::pl::OrdDiv);
  static constexpr int kPrefDiv = Section_Grid_Row(aus::pl::kOtherAppropriation, aus::pl::PrefDiv);
  static constexpr int kTransToRes = Section_Grid_Row(aus::pl::kOtherAppropriation, aus::pl::Trans_To_Res);
  static constexpr int kTotAvailApp = Section_Grid_Row(aus::pl::kOtherAppropriation, aus::pl::Av_Approp);

  void Display_OthApprop_Details() { display(); }
  // Total of a column as typed, by the section's rule: transfer from
  // reserves - (preference + ordinary dividends + transfer to reserves).
  void Calc_TotOthApprop(int col) { recompute_column(col); }
};

}  // namespace qv
