#pragma once
// Y1ExtItems: the extraordinary items of the shown periods (profit or loss
// before tax, its income tax and the net amount) and the choice whether the
// statutory P&L screen shows them before or after the operating profit after
// tax (Disp_Before). Opened modally from the screen's two net extraordinary
// items buttons; captions follow the analyst's extraordinary-items label.
//
// The lines are the section aus::pl::kExtraordinaryItems (aus_pl_sections.h)
// shown through a StatementSectionModel over the company's document, below
// the year and the months; the net shows as stored, and while the analyst
// types it shows what the section's rule makes of the typed figures. Close
// first sets Disp_Before from the choice, then hands the document only the
// figures typed into each column; the document works out the period's net,
// the P&L column that counts it (as the choice says) and the retained profit
// carried from it, which the P&L screen shows from the document. A choice
// that moved has the document work out every shown column again. The figures
// are typed into the P&L screen's own edit and the close commits only the
// section's lines of it; the screen then sets its caption of the operating
// profit after tax as the choice says. Nothing nobody typed is written, and
// no cell of the P&L screen is read or written from here.

#include "aus_pl_sections.h"
#include "section_binding.h"
#include "section_grid_rows.h"
#include "statpl_parent.h"
#include "year_column_dialog.h"

class QGroupBox;
class QRadioButton;

namespace qv {

class StatementSectionModel;

class Y1ExtItems : public YearColumnDialog {
  Q_OBJECT

 public:
  Y1ExtItems(AppState& state, StatPLParent& parent);

  // Grid rows: the year and the months headings, then the section's lines.
  static constexpr int kYear = 0;
  static constexpr int kMonth = 1;
  static constexpr int kProfExt = Section_Grid_Row(aus::pl::kExtraordinaryItems, aus::pl::Ext_Prof) + 1;
  static constexpr int kIncTax = Section_Grid_Row(aus::pl::kExtraordinaryItems, aus::pl::Ext_Tax) + 1;
  static constexpr int kProfAT = Section_Grid_Row(aus::pl::kExtraordinaryItems, aus::pl::NetExtItems_B) + 1;

  QRadioButton* optBefore() { return optBefore_; }
  QRadioButton* optAfter() { return optAfter_; }
  QGroupBox* Frame1() { return Frame1_; }

  void Display_Extraord_Details();
  // ProfAT := ProfExt - IncTax as typed (the section's rule); marks the
  // screen edited.
  void Calc_ProfAT(int col);

  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

 protected:
  void display() override;
  void recompute_column(int col) override { Calc_ProfAT(col); }
  void store_column(int col, int16_t period) override;
  void finish_close() override;

 private:
  void Display_Extraord_Labels();

  QGroupBox* Frame1_;
  QRadioButton* optBefore_;
  QRadioButton* optAfter_;
  ShownSection section_{Statement::ProfitLoss, aus::pl::kExtraordinaryItems, aus::pl::kItems};
  // Set at Close when the choice differs from the switch as it stood.
  bool choice_moved_ = false;
};

}  // namespace qv
