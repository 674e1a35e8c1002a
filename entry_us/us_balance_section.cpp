#include "us_balance_section.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QShortcut>

#include "company_document.h"
#include "notifier.h"
#include "prepaid_pension_schedule.h"

namespace qv {

void Bind_Help_Key(QWidget& screen, const CompanyState& company, int topic) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &screen);
  f1->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(f1, &QShortcut::activated, &screen, [&company, topic] { show_help(company.HelpFileName, topic); });
}

UsBalanceSheetSection::UsBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                             BalanceSummaryParent& summary, SectionLines other_side)
    : BalanceSheetSection(state, lines, std::move(rows), summary), other_side_(other_side) {}

void UsBalanceSheetSection::Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box, int cell_row, int total_row) {
  box.setChecked(Open_PrepaidPen_US(state(), CurScrn, box.isChecked(), this));
  YearColumnGrid& g = grid();
  const Table& bs = state().engine.BSArr;
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_amount(cell_row, c, cell_leading_number(bs(bs_row(cell_row), p)));
    g.set_amount(total_row, c, cell_leading_number(bs(bs_row(total_row), p)));
    g.run_guarded([this, p] { company_document(state()).work_out(other_side_, static_cast<int16_t>(p)); }, c);
  }
}

}  // namespace qv
