#include "us_equity_section.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCheckBox>
#include <QLabel>

#include "busy_cursor.h"
#include "company_document.h"
#include "number_format.h"
#include "section_rules.h"
#include "us_balance_sections.h"
#include "us_balance_section.h"
#include "us_rows.h"

namespace qv {
namespace {

// The designed tops of the section's lines, in line order (twips).
constexpr int kUsEquityLineTops[] = {720,  1040, 1350, 1665, 1980, 2295, 2610, 2925, 3240,
                                     3555, 3870, 4185, 4500, 4815, 5175, 5490, 5805};

std::vector<GridRow> us_equity_grid_rows() {
  static_assert(std::size(kUsEquityLineTops) == std::size(us::bs::kEquity));
  std::vector<GridRow> rows = Section_Grid_Rows(us::bs::kEquity, false);
  const auto nav = KeyForm::NavigationOnly;
  // As the screen is designed: no buttons (the statement of changes keeps
  // the lines), only the two totals bold, the subtotal without a caption,
  // and the counts' keys mark the screen edited without working anything
  // out.
  for (size_t r = 1; r < rows.size(); ++r) {
    const SectionLine& line = us::bs::kEquity[r - 1];
    GridRow& row = rows[r];
    row.top = kUsEquityLineTops[r - 1];
    if (line.kind == LineKind::Typed) {
      row.key_form = KeyForm::C;
      continue;
    }
    row.key_form = nav;
    row.caption_kind = line.item == us::bs::Total_SE ? CaptionKind::None : CaptionKind::Label;
    row.bold = line.item == us::bs::TSE || line.item == us::bs::TLSE;
  }
  rows[0].caption = "YEAR";
  rows[0].key_form = nav;
  rows[0].top = 45;
  rows.insert(rows.begin() + 1, GridRow{.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading,
                                        .key_form = nav, .top = 360});
  return rows;
}

}  // namespace

frmY1SE_US::frmY1SE_US(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, us::bs::kEquity, us_equity_grid_rows(), summary) {
  Design_Us_Section(*this, "frmY1SE_US", "Shareholders Equity", 50);
  // Enter does nothing here.
  grid().set_hooks({.recompute_column = [](int) {}, .enter = [] {}});
  for (int r : {grid_row_of(us::bs::TSE), grid_row_of(us::bs::TLSE)}) {
    QFont f = grid().label(r)->font();
    f.setBold(true);
    grid().label(r)->setFont(f);
  }
  // After the cells: Close, then the boxes.
  close_in_tab_order();
  AdjustmentSwitches& s = state.engine.Switches;
  chkARR_ = add_switch_box("chkARR", s.ARR, grid_row_of(us::bs::TotNetInvestGain));
  chkFCT_ = add_switch_box("chkFCT", s.For_Cur, grid_row_of(us::bs::For_Cur));
  chkPenLiab_ = add_switch_box("chkPenLiab", s.MinPenLiab, grid_row_of(us::bs::MinPensionLiab));
  Load();
}

void frmY1SE_US::Calc_Shown_Equity_Totals() {
  AppState& st = state();
  const CompanyState& c = st.company;
  CompanyDocument& document = company_document(st);
  const SectionRule* rule = Rule_Of(us::bs::kEquity, c.CurrCountry);
  if (!rule) return;
  // Every shown period is worked out first: a failure writes nothing, and
  // only a period whose totals differ from the table's is handed on.
  std::vector<int16_t> differing;
  for (int i = 0; i < c.NumDispPeriods; ++i) {
    const auto p = static_cast<int16_t>(c.FirstDispPeriod + i);
    const auto whole = [&document, p](int16_t item) { return document.whole_amount(item, p); };
    const std::vector<ItemAmount> worked = rule->work_out(whole);
    if (std::any_of(worked.begin(), worked.end(),
                    [&whole](const ItemAmount& line) { return line.amount != whole(line.item); }))
      differing.push_back(p);
  }
  for (int16_t p : differing) document.work_out(us::bs::kEquity, p);
  if (!differing.empty()) st.company.DataChanged = 1;
}

void frmY1SE_US::display() {
  // The totals as worked out at opening.
  BalanceSheetSection::display();
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c)
    g.set_text(months_row(), c, QString::fromStdString(cell_text(state().engine.StatPLArr(pl::Months, g.period(c)))));
}

void frmY1SE_US::store_column(int col, int16_t) {
  // The counts enter no total: only the typed ones are handed on.
  commit_typed(col);
}

bool frmY1SE_US::cmdClose_Click() {
  if (grid().refuse_if_bad_cell()) return false;
  {
    HourglassGuard hourglass;
    if (state().company.DataChanged == 1 || grid().has_typing()) {
      for (int c = 0; c < grid().n(); ++c) store_column(c, grid().period(c));
      Save_Switch_Boxes();
    }
  }
  Unload();
  return true;
}

}  // namespace qv
