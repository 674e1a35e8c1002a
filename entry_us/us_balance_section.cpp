#include "us_balance_section.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QShortcut>

#include "notifier.h"
#include "prepaid_pension_schedule.h"

namespace qv {

void Bind_Help_Key(QWidget& screen, const CompanyState& company, int topic) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &screen);
  f1->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(f1, &QShortcut::activated, &screen, [&company, topic] { show_help(company.HelpFileName, topic); });
}

UsBalanceSheetSection::UsBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                             BalanceSummaryParent& summary)
    : BalanceSheetSection(state, lines, std::move(rows), summary) {}

void UsBalanceSheetSection::Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box) {
  box.setChecked(Open_PrepaidPen_US(state(), CurScrn, box.isChecked(), this));
}

}  // namespace qv
