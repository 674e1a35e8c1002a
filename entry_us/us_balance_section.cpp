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
                                             BalanceSummaryParent& summary, int total_row, SummaryCell summary_cell,
                                             SummaryCell other_summary_cell, int other_item)
    : BalanceSheetSection(state, lines, std::move(rows), summary, total_row, summary_cell),
      other_summary_cell_(other_summary_cell),
      other_item_(other_item) {}

void UsBalanceSheetSection::push_column(int col) {
  BalanceSheetSection::push_column(col);
  const Cell& other = state().engine.BSArr(other_item_, grid().period(col));
  summary().set_cell_amount(other_summary_cell_, col, cell_leading_number(other));
}

void UsBalanceSheetSection::Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box, int cell_row, int total_row) {
  box.setChecked(Open_PrepaidPen_US(state(), CurScrn, box.isChecked(), this));
  YearColumnGrid& g = grid();
  const Table& bs = state().engine.BSArr;
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_amount(cell_row, c, cell_leading_number(bs(bs_row(cell_row), p)));
    g.set_amount(total_row, c, cell_leading_number(bs(bs_row(total_row), p)));
  }
}

}  // namespace qv
