#pragma once
// What the US balance-sheet sections add to the sections of both layouts
// (balance_sheet_section.h, rows by GridRow::us_row).
//
// The pension hook, one for the four asset and liability sections: the
// defined-benefit schedule (frmPrepaidPen_US) opened for the section CurScrn
// (0 current assets, 1 other assets, 2 current liabilities, 3 other
// liabilities) with chkNetPrepay set from the section's PrepaidPension box;
// the schedule hands the box back. The schedule hands the company's document
// the amounts it posts into the sections of the side (current and other
// assets, current and other liabilities); the document works out their
// totals and the summary's, and the section's cells follow it.

#include <cstdint>
#include <vector>

#include "balance_sheet_section.h"
#include "year_column_dialog.h"

class QCheckBox;
class QPushButton;
class QString;
class QWidget;

namespace qv {

// F1 anywhere on `screen` opens help topic `topic` of the country's help file.
void Bind_Help_Key(QWidget& screen, const CompanyState& company, int topic);

// A US balance-sheet section as designed: its object name and title, F1 on
// help topic `help_topic`, and room for the long captions and the boxes
// beside them.
void Design_Us_Section(YearColumnDialog& section, const char* name, const QString& title, int help_topic);

class UsBalanceSheetSection : public BalanceSheetSection {
  Q_OBJECT

 public:
  UsBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows, BalanceSummaryParent& summary);

  // The pension hook (above): `box` the section's PrepaidPension box.
  void Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box);

 protected:
  // `button` (named `name`, among the grid's trailing controls) opens the
  // pension schedule for the section CurScrn with `box`.
  void add_pension_button(QPushButton& button, const char* name, int16_t CurScrn, QCheckBox& box);
};

}  // namespace qv
