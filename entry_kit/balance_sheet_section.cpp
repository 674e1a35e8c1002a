#include "balance_sheet_section.h"

#include <QLabel>
#include <QPushButton>

#include "balance_sheet_schedule.h"
#include "country_code.h"
#include "number_format.h"
#include "other_nca_schedule.h"
#include "paired_asset_schedule.h"
#include "provisions_schedule.h"
#include "qv_error.h"
#include "statement_item.h"
#include "stock_schedule.h"
#include "three_line_schedule.h"

namespace qv {

int BalanceSheetSection::bs_row(int row) { return Balance_Sheet_Row(grid().row(row), state().company.CurrCountry); }

int BalanceSheetSection::grid_row_of(int16_t item) {
  for (int r = 1; r < grid().k(); ++r)
    if (bs_row(r) == item) return r;
  qv::raise(kSubscript);
}

std::vector<GridRow> Section_Grid_Rows(SectionLines lines, bool aus) {
  std::vector<GridRow> rows{{.name = "Year", .caption = "Year", .kind = CellKind::Heading}};
  for (const SectionLine& line : lines) {
    GridRow row{.name = line.name, .caption = line.caption};
    (aus ? row.aus_row : row.us_row) = line.item;
    if (line.kind != LineKind::Typed) {
      row.kind = CellKind::Computed;
      row.bold = true;
    }
    if (line.kind == LineKind::Kept) row.caption_kind = CaptionKind::Button;
    rows.push_back(std::move(row));
  }
  return rows;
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

BalanceSheetSection::BalanceSheetSection(AppState& state, std::vector<GridRow> rows, BalanceSummaryParent& summary,
                                         int total_row, BalanceSummaryParent::SummaryCell summary_cell)
    : YearColumnDialog(state, std::move(rows), CloseSequence::Section, summary.widget()),
      summary_(summary),
      total_row_(total_row),
      summary_cell_(summary_cell) {}

void BalanceSheetSection::Open_Schedule(BalanceSchedule schedule) {
  if (!summary_.open_schedule(*this, schedule)) show_schedule(schedule);
}

void BalanceSheetSection::show_schedule(BalanceSchedule schedule) { Open_Balance_Schedule(*this, schedule); }

void Open_Balance_Schedule(BalanceSheetSection& section, BalanceSchedule schedule) {
  AppState& state = section.state();
  switch (schedule) {
    case BalanceSchedule::Stock:
      if (auto* parent = dynamic_cast<CurrentAssetsParent*>(&section)) frmStock(state, *parent, &section).exec();
      break;
    case BalanceSchedule::Intangibles:
    case BalanceSchedule::DeferredExpenditure:
    case BalanceSchedule::Patents:
    case BalanceSchedule::Receivables:
    case BalanceSchedule::Investments:
      if (auto* parent = dynamic_cast<NonCurrentAssetsParent*>(&section)) {
        state.company.FormName = FormName_Of(schedule);
        frmIntang(state, *parent, &section).exec();
      }
      break;
    case BalanceSchedule::OtherNonCurrentAssets:
      if (!is_aus_exact(state.company.CurrCountry)) {
        frmCOGS(state, 2, section.grid()).exec();
      } else if (auto* parent = dynamic_cast<NonCurrentAssetsParent*>(&section)) {
        frmOthNCA(state, *parent, &section).exec();
      }
      break;
    case BalanceSchedule::OtherFunds:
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
  const EngineState& e = state().engine;
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(0, c, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, p))));
    // Totals and schedule results show as stored; nothing is worked out at load.
    for (int r = 1; r < g.k(); ++r)
      if (bs_row(r) > 0) g.set_amount(r, c, cell_leading_number(e.BSArr(bs_row(r), p)));
  }
  g.Reset_Navigation_Bounds();
}

void BalanceSheetSection::store_column(int col, int16_t period) {
  YearColumnGrid& g = grid();
  Table& bs = state().engine.BSArr;
  for (int r = 1; r < g.k(); ++r)
    if (g.row(r).store == StoreForm::Double) bs(bs_row(r), period) = Cell(static_cast<double>(g.amount(r, col)));
}

void BalanceSheetSection::push_column(int col) {
  summary_.set_cell_text(summary_cell_, col, grid().text(total_row_, col));
}

QPushButton* BalanceSheetSection::schedule_button(int row, const char* name, BalanceSchedule schedule) {
  QPushButton* b = grid().button(row);
  b->setObjectName(name);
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
  for (int r = first; r <= last; ++r)
    if (QLabel* label = grid().label(r)) label->setIndent(twips_to_pixels(grid(), 240));
}

}  // namespace qv
