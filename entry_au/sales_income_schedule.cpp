#include "sales_income_schedule.h"

#include <QLabel>
#include <QLineEdit>

#include "aus_rows.h"
#include "int16.h"
#include "recalc_driver.h"
#include "column_sums.h"
#include "pl_totals.h"
#include "statement_item.h"

namespace qv {

namespace ap = aus::pl;

namespace {

// StatPLArr rows in the grid's row order (capital income, ap::CapInc, is shown last of the other income).
constexpr int kSalesIncomeRows[] = {pl::Heading,   ap::Sales,      ap::OthInc,    ap::IntRecv,
                                    ap::ProfAsset, ap::FEGains,    ap::RevalIncr, ap::OthIncAdj,
                                    ap::CapInc,    ap::Tot_OthInc, ap::Tot_Sales};

std::vector<GridRow> sales_income_rows() {
  const auto computed = CellKind::Computed;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 90},
      {.name = "Sales", .caption = "Sales", .top = 585},
      {.name = "OthInc", .caption = "Other Income ", .top = 1215},
      {.name = "IntRecv", .caption = "Interest Received", .top = 1575},
      {.name = "ProfAsset", .caption = "Profit on sale of Assets", .top = 1980},
      {.name = "FEGains", .caption = "Foreign Exchange Gains", .top = 2340},
      {.name = "RevalIncr", .caption = "Reval. Increments", .top = 2700},
      {.name = "OthIncAdj", .caption = "Other Income Adj.", .top = 3060},
      {.name = "CapInc", .caption = "Capital Income ", .top = 3420},
      {.name = "TOInc", .caption = "Tot. Other Income", .kind = computed, .bold = true, .top = 3870},
      {.name = "TotSales", .caption = "Total Sales", .kind = computed, .bold = true, .top = 4320},
  };
}

}  // namespace

frmOthInc::frmOthInc(AppState& state, StatPLParent& parent)
    : YearColumnDialog(state, sales_income_rows(), CloseSequence::Plain, parent.widget()), parent_(parent) {
  setObjectName("frmOthInc");
  setWindowTitle("SALES & OTHER INCOME");
  auto* heading = new QLabel("OTHER INCOME", &grid());
  heading->setObjectName("lblOtherIncome");
  heading->move(twips_to_pixels(grid(), 45), twips_to_pixels(grid(), 930));
  AdjustmentSwitches& s = state.engine.Switches;
  add_switch_box("chkProfAsset", s.ProfAsset, kProfAsset);
  add_switch_box("chkFEGains", s.FEGains, kFEGains);
  add_switch_box("chkRevalIncr", s.RevalIncr, kRevalIncr);
  add_switch_box("chkOthInc", s.OthIncAdj, kOthIncAdj);
  add_switch_box("chkCapInc", s.CapInc, kCapInc);
  Load();
}

void frmOthInc::Display_OthInc_Details() {
  const Table& pl = state().engine.StatPLArr;
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(kYear, c, parent_.grid().text(StatPLParent::kYear, c));
    for (int r = kSales; r <= kTotSales; ++r) g.set_amount(r, c, cell_leading_number(pl(kSalesIncomeRows[r], p)));
  }
  g.Reset_Navigation_Bounds();
}

void frmOthInc::Calc_TotSales(int col) {
  YearColumnGrid& g = grid();
  std::vector<int32_t> other;
  for (int r = kOthInc; r <= kCapInc; ++r) other.push_back(g.amount(r, col));
  const ColumnTotals t = Lines_Then_Added(other, g.amount(kSales, col));
  g.set_amount(kTOInc, col, t.Net);
  g.set_amount(kTotSales, col, t.Total);
}

void frmOthInc::store_column(int col, int16_t period) {
  Table& pl = state().engine.StatPLArr;
  for (int r = kSales; r <= kTotSales; ++r)
    pl(kSalesIncomeRows[r], period) = Cell(static_cast<double>(grid().amount(r, col)));
}

void frmOthInc::push_column(int col) {
  parent_.grid().set_text(StatPLParent::kOthInc, col, grid().text(kTotSales, col));
}

void frmOthInc::Update_AutoCost(int col, int16_t period) {
  YearColumnGrid& g = parent_.grid();
  const int32_t automatic = Set_Automatic_Expenses(
      state(), period, cell_to_int32(state().engine.StatPLArr(aus::pl::Tot_Sales, period)), g.amount(StatPLParent::kOpProf, col));
  g.set_amount(StatPLParent::kCost, col, automatic);
}

void frmOthInc::Update_OpProfit(int col, int16_t period) {
  const int32_t op = Operating_Profit_Of(cell_to_int32(state().engine.StatPLArr(aus::pl::Tot_Sales, period)),
                                        state().engine.CostRec_Arr[period].Automatic);
  parent_.grid().set_amount(StatPLParent::kOpProf, col, op);
}

void frmOthInc::finish_close() {
  const bool unreconciled = is_true(ExpensesNotReconciled(state()));
  parent_.Set_Cost_Strip(unreconciled);
  for (int c = 0; c < grid().n(); ++c) {
    grid().run_guarded([&] {
      if (unreconciled) {
        Update_AutoCost(c, grid().period(c));
      } else {
        Update_OpProfit(c, grid().period(c));
      }
    });
  }
  if (QLineEdit* op = parent_.grid().cell(StatPLParent::kOpProf, 0)) op->setFocus();
}

}  // namespace qv
