/*
 * Connects a section's grid with the company's document and opens the schedules behind its
 * buttons. A ShownSection does the work on the figures, and this class translates between grid
 * rows and BSArr rows for it in both directions. A schedule button asks the summary first and
 * falls back on show_schedule, which checks by the section's parent interfaces what it may open.
 */
#include "balance_sheet_section.h"

#include <QLabel>
#include <QPushButton>

#include "aus_rows.h"
#include "balance_sheet_schedule.h"
#include "company_document.h"
#include "country_code.h"
#include "number_format.h"
#include "other_nca_schedule.h"
#include "paired_asset_schedule.h"
#include "provisions_schedule.h"
#include "qv_error.h"
#include "section_binding.h"
#include "statement_item.h"
#include "statement_section_model.h"
#include "stock_schedule.h"
#include "three_line_schedule.h"
#include "us_rows.h"

namespace qv {

int BalanceSheetSection::bs_row(int row) { return Balance_Sheet_Row(grid().row(row), state().company.CurrCountry); }

// Searches from row 1, as row 0 is no line, and the first match wins. The item must not be 0,
// which would match a row that has no BSArr row.
int BalanceSheetSection::grid_row_of(int16_t item) {
  for (int r = 1; r < grid().k(); ++r)
    if (bs_row(r) == item) return r;
  qv::raise(kSubscript);
}

int16_t FormName_Of(BalanceSchedule schedule) {
  switch (schedule) {
    case BalanceSchedule::Intangibles: return 1;
    case BalanceSchedule::DeferredExpenditure: return 2;
    case BalanceSchedule::Patents: return 3;
    case BalanceSchedule::Receivables: return 4;
    case BalanceSchedule::Investments: return 5;
    default: return 0;
  }
}

// The catalogue is chosen once, here, while bs_row reads the country at each call, so the country
// must stay the same as long as the section is open.
BalanceSheetSection::BalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                         BalanceSummaryParent& summary)
    : YearColumnDialog(state, std::move(rows), CloseSequence::Section, summary.widget()),
      section_(Statement::BalanceSheet, lines,
               is_aus_exact(state.company.CurrCountry) ? StatementItems(aus::bs::kItems)
                                                       : StatementItems(us::bs::kItems)),
      summary_(summary) {}

void BalanceSheetSection::Open_Schedule(BalanceSchedule schedule) {
  if (!summary_.open_schedule(*this, schedule)) show_schedule(schedule);
}

void BalanceSheetSection::show_schedule(BalanceSchedule schedule) { Open_Balance_Schedule(*this, schedule); }

void Open_Balance_Schedule(BalanceSheetSection& section, BalanceSchedule schedule) {
  AppState& state = section.state();
  switch (schedule) {
    case BalanceSchedule::Stock:
      // The schedule is a temporary: exec() returns once it is closed, and it is destroyed at the
      // end of the statement.
      if (dynamic_cast<CurrentAssetsParent*>(&section)) frmStock(state, &section).exec();
      break;
    case BalanceSchedule::Intangibles:
    case BalanceSchedule::DeferredExpenditure:
    case BalanceSchedule::Patents:
    case BalanceSchedule::Receivables:
    case BalanceSchedule::Investments:
      if (dynamic_cast<NonCurrentAssetsParent*>(&section)) {
        // Has to precede the constructor of frmIntang, which reads its kind from FormName;
        // Patents, for example, sets 3.
        state.company.FormName = FormName_Of(schedule);
        frmIntang(state, &section).exec();
      }
      break;
    case BalanceSchedule::OtherNonCurrentAssets:
      if (!is_aus_exact(state.company.CurrCountry)) {
        frmCOGS(state, 2, section.grid()).exec();
      } else if (dynamic_cast<NonCurrentAssetsParent*>(&section)) {
        frmOthNCA(state, &section).exec();
      }
      break;
    case BalanceSchedule::OtherFunds:
      // The same section is passed twice, as the interface that disables it and as the window the
      // schedule is shown over.
      if (auto* parent = dynamic_cast<CurrentLiabilitiesParent*>(&section))
        frmOthFund(state, *parent, &section).exec();
      break;
    case BalanceSchedule::Provisions:
      if (auto* parent = dynamic_cast<NonCurrentLiabilitiesParent*>(&section))
        frmProvision(state, *parent, &section).exec();
      break;
  }
}

void BalanceSheetSection::display() {
  YearColumnGrid& g = grid();
  section_.show(state(), g, [this](int r) { return bs_row(r); }, this);
  g.Reset_Navigation_Bounds();
}

void BalanceSheetSection::commit_typed(int col) { section_.commit(col); }

void BalanceSheetSection::store_column(int col, int16_t period) { section_.store(state(), col, period); }

void BalanceSheetSection::work_out_column(int col) {
  // A worked-out item without a grid row raises 9 from grid_row_of, and DataChanged is then not
  // set.
  section_.show_worked_out(grid(), col, [this](int16_t item) { return grid_row_of(item); });
  state().company.DataChanged = 1;
}

QPushButton* BalanceSheetSection::schedule_button(int row, const char* name, BalanceSchedule schedule) {
  QPushButton* b = grid().button(row);
  b->setObjectName(name);
  // Buttons in a QDialog are auto-default, so without this Enter could open a schedule instead of
  // pressing the dialog's default button.
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, [this, schedule] { Open_Schedule(schedule); });
  return b;
}

void BalanceSheetSection::indent_under_heading(const char* name, const char* caption, int top, int first,
                                               int last) {
  auto* heading = new QLabel(caption, &grid());
  heading->setObjectName(name);
  QFont f = heading->font();
  f.setUnderline(true);
  heading->setFont(f);
  heading->move(twips_to_pixels(grid(), 45), twips_to_pixels(grid(), top));
  // A row without a label is passed over, so the range may include such rows.
  for (int r = first; r <= last; ++r)
    if (QLabel* label = grid().label(r)) label->setIndent(twips_to_pixels(grid(), 240));
}

}  // namespace qv
