/*
 * Gives US balance-sheet sections their shared design, F1 help and pension button. A click on that
 * button runs Open_Pension_Schedule(), which passes the box's tick to the schedule and puts the
 * returned state back.
 */
#include "us_balance_section.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "notifier.h"
#include "prepaid_pension_schedule.h"
#include "us_section_geometry.h"

namespace qv {

void Bind_Help_Key(QWidget& screen, const CompanyState& company, int topic) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &screen);
  // Lets F1 work while a child, such as a grid cell, has the focus.
  f1->setContext(Qt::WidgetWithChildrenShortcut);
  // The company is held by reference, so HelpFileName is read at each key press and the company
  // must outlive the screen.
  QObject::connect(f1, &QShortcut::activated, &screen, [&company, topic] { show_help(company.HelpFileName, topic); });
}

void Design_Us_Section(YearColumnDialog& section, const char* name, const QString& title, int help_topic) {
  section.set_design(name, title, kSectionCaptionWidth, kSectionFirstColumnLeft);
  Bind_Help_Key(section, section.state().company, help_topic);
}

UsBalanceSheetSection::UsBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                             BalanceSummaryParent& summary)
    : BalanceSheetSection(state, lines, std::move(rows), summary) {}

void UsBalanceSheetSection::Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box) {
  box.setChecked(Open_PrepaidPen_US(state(), CurScrn, box.isChecked(), this));
}

void UsBalanceSheetSection::add_pension_button(QPushButton& button, const char* name, int16_t CurScrn, QCheckBox& box) {
  button.setObjectName(name);
  // Otherwise Enter in a dialog's cell could press this button.
  button.setAutoDefault(false);
  // The box is captured by reference and must still exist whenever the button is clicked.
  connect(&button, &QPushButton::clicked, this, [this, CurScrn, &box] { Open_Pension_Schedule(CurScrn, box); });
  grid().add_trailing_control(&button);
}

}  // namespace qv
