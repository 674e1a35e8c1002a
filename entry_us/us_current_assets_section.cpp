#include "us_current_assets_section.h"

#include <QCheckBox>
#include <QPushButton>

#include "company_document.h"
#include "section_rules.h"
#include "statement_section_model.h"
#include "us_balance_sections.h"
#include "us_rows.h"
#include "us_section_geometry.h"
#include "year_column_binding.h"

namespace qv {
namespace {

std::vector<GridRow> us_current_assets_rows() {
  // The lines of us::bs::kCurrentAssets as the screen shows them: the
  // document stores them, so no row carries a store form.
  const auto computed = CellKind::Computed;
  auto item = [&](const char* name, const char* caption, int bs_row) {
    return GridRow{.name = name, .caption = caption, .us_row = bs_row};
  };
  auto shown = [&](const char* name, const char* caption, int bs_row) {
    return GridRow{.name = name, .caption = caption, .caption_kind = CaptionKind::Button, .kind = computed,
                   .bold = true, .us_row = bs_row};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading},
      item("Dtors", "Accounts Receivable", us::bs::AccntRecvble),
      item("DDebt", "less Allow.for Doubtful Acc.", us::bs::AllowDbtfulAccnt),
      {.name = "NetDDebt", .caption = "Net Accounts Receivable", .kind = computed, .bold = true,
       .us_row = us::bs::NetAccntRecvble},
      item("PrepaidExp", "Prepaid Expenses", us::bs::PrepaidExp),
      item("OthDtors", "Other Receivables", us::bs::OthRecvble),
      item("Loans_Eqty", "Loans-Equity", us::bs::Loans_Eqty_CA),
      item("Loans_Debt", "Loans-Debt", us::bs::Loans_Debt_CA),
      item("ShrtTrmDep", "Short Term Deposit", us::bs::ST_Dep_Dt),
      item("DefExp", "Deferred Expenditure", us::bs::DefExp_CA),
      item("Cash", "Cash", us::bs::Cash),
      item("SecTrading", "Securities for Trading", us::bs::SecurityTrade),
      // Kept by the pension schedule.
      shown("PrepaidPen", "PrepaidPension(Ret.Cost)", us::bs::PrepaidPension_CA),
      // Kept by the stock schedule: counted in the total.
      shown("Stock", "Net &Stock", us::bs::NetStock),
      item("OthDefDebit", "Other Deferred Debits", us::bs::OthDefDebit_CA),
      item("OthCA", "Other Current Assets", us::bs::Other_CA),
      item("UnearnInc", "Unearned Income", us::bs::UnearnInc_CA),
      item("DefIncTax", "Deferred Income Taxes", us::bs::DefIncTax_CA),
      {.name = "TCA", .caption = "TOT. CURR. ASSETS", .kind = computed, .bold = true, .us_row = us::bs::TCA},
  };
}

}  // namespace

frmY1CA_US::frmY1CA_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us_current_assets_rows(), summary, kTCA, SummaryCell::TCA, SummaryCell::TNCA, 77),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1CA_US");
  setWindowTitle("Current Assets");
  Bind_Help_Key(*this, state.company, 46);
  // Room for the long captions and the boxes beside them.
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  AdjustmentSwitches& s = state.engine.Switches;
  const std::pair<int16_t*, int> boxes[] = {{&s.Prov_DDebts, kDDebt},      {&s.DefExp, kDefExp},
                                            {&s.PrepaidPension, kPrepaidPen}, {&s.OthDefDebit_CA, kOthDefDebit},
                                            {&s.UnearnInc_CA, kUnearnInc},   {&s.DefIncTax_CA, kDefIncTax}};
  for (size_t i = 0; i < chkBox_.size(); ++i)
    chkBox_[i] = add_switch_box("chkBox_" + std::to_string(i), *boxes[i].first, boxes[i].second, i == 5);
  grid().add_trailing_control(schedule_button(kStock, "cmdStock", BalanceSchedule::Stock));
  QPushButton* pension = grid().button(kPrepaidPen);
  pension->setObjectName("cmdPrepaidPen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] { Open_Pension_Schedule(0, *chkBox(2), kPrepaidPen, kTCA); });
  grid().add_trailing_control(pension);
  Load();
}

void frmY1CA_US::display() {
  YearColumnGrid& g = grid();
  if (!model_) {
    std::vector<int16_t> periods;
    for (int c = 0; c < g.n(); ++c) periods.push_back(g.period(c));
    model_ = new StatementSectionModel(company_document(state()), us::bs::kCurrentAssets, us::bs::kItems,
                                       std::move(periods), this);
    std::vector<int> model_rows;
    for (int r = 0; r < g.k(); ++r)
      model_rows.push_back(g.row(r).kind == CellKind::Heading ? -1 : model_->row_of(static_cast<int16_t>(bs_row(r))));
    binding_ = new YearColumnBinding(g, *model_, std::move(model_rows));
  }
  // Totals and schedule results show as stored; nothing is worked out at load.
  binding_->fill();
  g.Reset_Navigation_Bounds();
}

void frmY1CA_US::Calc_TCA_Details(int i) {
  YearColumnGrid& g = grid();
  const std::vector<ItemAmount> worked =
      US_Current_Assets_Totals([this, &g, i](int16_t item) { return g.amount(grid_row_of(item), i); });
  for (const ItemAmount& line : worked) g.set_amount(grid_row_of(line.item), i, line.amount);
  state().company.DataChanged = 1;
}

void frmY1CA_US::store_column(int col, int16_t period) {
  binding_->commit(col);
  company_document(state()).work_out(us::bs::kCurrentAssets, period);
}

}  // namespace qv
