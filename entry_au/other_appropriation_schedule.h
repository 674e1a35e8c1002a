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

#include "aus_pl_sections.h"
#include "section_grid_rows.h"
#include "statpl_parent.h"
#include "year_column_dialog.h"
#include "section_binding.h"

namespace qv {

class StatementSectionModel;

class frmOthAppr : public YearColumnDialog {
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

  void Display_OthApprop_Details();
  // Total of a column as typed, by the section's rule: transfer from
  // reserves - (preference + ordinary dividends + transfer to reserves).
  void Calc_TotOthApprop(int col);

  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

 protected:
  void display() override { Display_OthApprop_Details(); }
  void recompute_column(int col) override { Calc_TotOthApprop(col); }
  void store_column(int col, int16_t period) override;

 private:
  ShownSection section_{Statement::ProfitLoss, aus::pl::kOtherAppropriation, aus::pl::kItems};
};

}  // namespace qv
