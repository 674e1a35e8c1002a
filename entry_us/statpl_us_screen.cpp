#include "statpl_us_screen.h"

#include <QLineEdit>
#include <QPushButton>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "number_format.h"
#include "recalc_driver.h"
#include "retained_earnings_roll.h"
#include "three_line_schedule.h"
#include "us_pl_schedules.h"
#include "us_pl_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kStatPLRowPitch = 315;  // twips: each cell is 315 high, the rows touch
constexpr int kStatPLTopMargin = 60;  // twips above the first row
// Twips: the row buttons' width, the information buttons beside them and the
// first year column, with room for the longest row caption.
constexpr int kStatPLCaptionWidth = 2430;
constexpr int kStatPLInfoLeft = 2520;
constexpr int kStatPLFirstColumnLeft = 3600;
constexpr int kCumulativeEffect = 3;  // frmCOGS's use for the net cumulative effect

// StatPLArr rows of the US layout.

constexpr int row_top(int r) { return kStatPLTopMargin + kStatPLRowPitch * r; }

frmStatPL_US::Row statpl_row_of(StatPLUSParent::PLCell cell) {
  using C = StatPLUSParent::PLCell;
  using R = frmStatPL_US;
  switch (cell) {
    case C::Sale: return R::kSale;
    case C::Expense: return R::kExpense;
    case C::OpInc: return R::kOpInc;
    case C::OthInc: return R::kOthInc;
    case C::NetInt: return R::kNetInt;
    case C::DiscontOpInc: return R::kDiscontOpInc;
    case C::NetExtInc: return R::kNetExtInc;
    case C::NetCumEff: break;
  }
  return R::kNetCumEff;
}

}  // namespace

const char* pl_cell_name(StatPLUSParent::PLCell cell) {
  using C = StatPLUSParent::PLCell;
  switch (cell) {
    case C::Sale: return "Sale";
    case C::Expense: return "Expense";
    case C::OpInc: return "OpInc";
    case C::OthInc: return "OthInc";
    case C::NetInt: return "NetInt";
    case C::DiscontOpInc: return "DiscontOpInc";
    case C::NetExtInc: return "NetExtInc";
    case C::NetCumEff: break;
  }
  return "NetCumEff";
}

std::vector<GridRow> frmStatPL_US::rows(frmStatPL_US* self) {
  const auto button = CaptionKind::Button;
  const auto locked = CellKind::Computed;
  auto auto_cost_and_totals = [self](int col) {
    self->Calc_AutoCost_Details(col);
    self->Calc_Column_Totals(col);
  };
  return {
      {.name = "Year", .caption = "YEAR", .key_form = KeyForm::Own, .top = row_top(0), .centred = true,
           .own_leave = true},
      // Column 1's months are locked, yet on later pages an arrow in them
      // checks them: the cell keeps its own key handling.
      {.name = "Month", .caption = "No. Months", .key_form = KeyForm::Own, .top = row_top(1), .centred = true,
           .own_leave = true, .entry_keys = true},
      {.name = "Sale", .caption = "&Sales", .caption_kind = button, .kind = locked, .top = row_top(2)},
      {.name = "Expense", .caption = "Less Ex&penses", .caption_kind = button, .kind = locked, .top = row_top(3)},
      {.name = "OpInc", .caption = "Operating Income", .top = row_top(4), .recompute = auto_cost_and_totals},
      {.name = "OthInc", .caption = "Other &Income", .caption_kind = button, .kind = locked, .top = row_top(5)},
      {.name = "NetInt", .caption = "Net Interest Exp.", .caption_kind = button, .kind = locked, .top = row_top(6)},
      {.name = "IncContBT", .caption = "Income Continuing Oper's BTax", .kind = locked, .bold = true, .top = row_top(7)},
      {.name = "IncTax", .caption = "Income Tax", .top = row_top(8)},
      {.name = "IncContAT", .caption = "Income Continuing Oper's", .kind = locked, .bold = true, .top = row_top(9)},
      {.name = "DiscontOpInc", .caption = "Discont.Oper's Inc.", .caption_kind = button, .kind = locked,
           .top = row_top(10)},
      {.name = "IncBefExtItem", .caption = "Inc.bef' Extr.Items&&Cum.Ch.Pol.", .kind = locked, .bold = true,
           .top = row_top(11)},
      {.name = "NetExtInc", .caption = "Net Extraord. Income", .caption_kind = button, .kind = locked,
           .top = row_top(12)},
      {.name = "NetCumEff", .caption = "NetCumEffPriorYrsAccCh.", .caption_kind = button, .kind = locked,
           .top = row_top(13)},
      {.name = "NetInc", .caption = "Net Income", .kind = locked, .bold = true, .top = row_top(14)},
      {.name = "PrefStockDiv", .caption = "Less Pref'd Stock Dividends", .top = row_top(15)},
      {.name = "MinInt", .caption = "Minority Interest", .top = row_top(16)},
      {.name = "NetIncComSh", .caption = "Net Inc.(loss) to Common S/H's", .kind = locked, .bold = true,
           .top = row_top(17)},
  };
}

frmStatPL_US::frmStatPL_US(AppState& state, MainWindowView& view, StatPLUSLinks links, QWidget* parent)
    : ProfitLossSummary(state, view,
                        {.form_name = "frmStatPL_US",
                         .rows = rows(this),
                         .year_row = kYear,
                         .month_row = kMonth,
                         .first_column_left = kStatPLFirstColumnLeft,
                         .caption_width = kStatPLCaptionWidth,
                         .button_rows = {kSale, kExpense, kOthInc, kNetInt, kDiscontOpInc, kNetExtInc, kNetCumEff},
                         .sales_row = kSale,
                         .expenses_row = kExpense,
                         .operating_profit_row = kOpInc,
                         .strip_top = row_top(kExpense) - 30,
                         .strip_width = kStatPLInfoLeft - 45,
                         .info_left = kStatPLInfoLeft,
                         .cost_info_top = row_top(kExpense) + 17,
                         .op_info_top = row_top(kOpInc) + 17},
                        links.show_info, parent),
      state_(state),
      links_(std::move(links)) {
  // Form_Load
  CompanyState& c = state_.company;
  c.CurrScreenType = ScreenCode::StatPL;
  grid().Display_TextBoxes();
  grid().lock(kMonth, 0);  // the first shown period's months are not typed
  Display_Details();
  c.StatPL_US_Loaded = kTrue;
}

void frmStatPL_US::Display_Details() {
  const EngineState& e = state_.engine;
  const Table& pl = e.StatPLArr;
  YearColumnGrid& g = grid();
  auto amount = [&](int row, int col, int pl_row) { g.set_amount(row, col, cell_leading_number(pl(pl_row, g.period(col)))); };
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(qv::cell_text(pl(pl::Heading, p))));
    g.set_text(kMonth, i, QString::fromStdString(qv::cell_text(pl(pl::Months, p))));
    amount(kSale, i, us::pl::Tot_Sales);
    g.set_amount(kExpense, i, e.CostRec_Arr[p].Automatic);
    amount(kOpInc, i, us::pl::OperIncome);
    amount(kOthInc, i, us::pl::Tot_OthInc);
    amount(kNetInt, i, us::pl::NetIntPaid);
    amount(kIncContBT, i, us::pl::IncContOperBT);
    amount(kIncTax, i, us::pl::Tax);
    amount(kIncContAT, i, us::pl::IncContOperAT);
    amount(kDiscontOpInc, i, us::pl::NetOthIncDiscOper);
    amount(kIncBefExtItem, i, us::pl::IncBefExtrItem);
    amount(kNetExtInc, i, us::pl::TotNetOthExtInc);
    amount(kNetCumEff, i, us::pl::Net_CumEffect);
    amount(kNetInc, i, us::pl::NetIncome);
    amount(kPrefStockDiv, i, us::pl::PrefStockDiv);
    amount(kMinInt, i, us::pl::MinorityInt_PL);
    amount(kNetIncComSh, i, us::pl::NetIncCommonSH);
  }
  g.Reset_Navigation_Bounds();
  Colour_Cost_Strip();
  calc_all_columns();
}

void frmStatPL_US::Calc_Column_Totals(int i) {
  const YearColumnGrid& g = grid();
  USPLAmounts a;
  a.Sale = g.amount(kSale, i);
  a.Expense = g.amount(kExpense, i);
  a.OthInc = g.amount(kOthInc, i);
  a.NetInt = g.amount(kNetInt, i);
  a.IncTax = g.amount(kIncTax, i);
  a.DiscontOpInc = g.amount(kDiscontOpInc, i);
  a.NetExtInc = g.amount(kNetExtInc, i);
  a.NetCumEff = g.amount(kNetCumEff, i);
  a.PrefStockDiv = g.amount(kPrefStockDiv, i);
  a.MinInt = g.amount(kMinInt, i);
  const USPLTotals t = US_PL_Totals(a);
  // Calc_ChangeSHEqty_Details: the period's retained earnings follow (all
  // or nothing) before the cells change.
  Move_Retained_Earnings(state_, g.period(i), i == 0, t.NetIncComSh);
  grid().set_amount(kOpInc, i, t.OpInc);
  grid().set_amount(kIncContBT, i, t.IncContBT);
  grid().set_amount(kIncContAT, i, t.IncContAT);
  grid().set_amount(kIncBefExtItem, i, t.IncBefExtItem);
  grid().set_amount(kNetInc, i, t.NetInc);
  grid().set_amount(kNetIncComSh, i, t.NetIncComSh);
}

bool frmStatPL_US::Calc_StatPL_Details(int col) {
  return grid().run_guarded([&] { Calc_Column_Totals(col); }, col);
}

bool frmStatPL_US::calc_all_columns() {
  for (int i = 0; i < grid().n(); ++i)
    if (!Calc_StatPL_Details(i)) return false;
  return true;
}

void frmStatPL_US::Save_StatPL_Array() {
  const YearColumnGrid& g = grid();
  Table& pl = state_.engine.StatPLArr;
  struct Stored {
    int pl_row, row;
  };
  static constexpr Stored kAmounts[] = {{us::pl::OperIncome, kOpInc},           {us::pl::IncContOperBT, kIncContBT},
                                        {us::pl::Tax, kIncTax},         {us::pl::IncContOperAT, kIncContAT},
                                        {us::pl::IncBefExtrItem, kIncBefExtItem}, {us::pl::NetIncome, kNetInc},
                                        {us::pl::PrefStockDiv, kPrefStockDiv}, {us::pl::MinorityInt_PL, kMinInt},
                                        {us::pl::NetIncCommonSH, kNetIncComSh}};
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    pl(pl::Heading, p) = Cell(g.text(kYear, i).toStdString());
    pl(pl::Months, p) = Cell(g.text(kMonth, i).toStdString());
    for (const Stored& s : kAmounts) pl(s.pl_row, p) = Cell(static_cast<double>(g.amount(s.row, i)));
  }
}

bool frmStatPL_US::CommittHandler() {
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  if (!calc_all_columns()) return false;
  Save_StatPL_Array();
  Set_Last_Period_Details(state_);
  if (links_.recalculate)
    links_.recalculate();
  else
    Run_At_Command_Boundary([this] { Run_Recalculation_Chain(state_); });
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
  return true;
}

bool frmStatPL_US::Form_QueryUnload() {
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  if (!calc_all_columns()) return false;
  Save_StatPL_Array();
  Set_Last_Period_Details(state_);
  // Retained earnings are rolled before the chain, so the engine's tables
  // see the rolled balances.
  Roll_Retained_Earnings_Forward(state_);
  if (links_.recalculate)
    links_.recalculate();
  else
    Run_At_Command_Boundary([this] { Run_Recalculation_Chain(state_); });
  CompanyState& c = state_.company;
  c.DataChanged = 0;
  c.FileChanged = 1;
  c.FormUnloaded = kTrue;
  c.StatPL_US_Loaded = kFalse;
  return true;
}

void frmStatPL_US::cmdBttn_Click(int index) {
  if (links_.open_schedule) {
    links_.open_schedule(index);
  } else if (index == 6) {
    frmCOGS(state_, kCumulativeEffect, grid()).exec();
  } else {
    Open_US_PL_Schedule(state_, *this, index, this);
  }
  if (index == 0) {
    // Sales and expenses follow the sales schedule, changed or not.
    const EngineState& e = state_.engine;
    for (int i = 0; i < grid().n(); ++i) {
      const int p = grid().period(i);
      grid().set_amount(kSale, i, cell_leading_number(e.StatPLArr(us::pl::Tot_Sales, p)));
      grid().set_amount(kExpense, i, e.CostRec_Arr[p].Automatic);
      Calc_StatPL_Details(i);
    }
    Colour_Cost_Strip();
  } else if (index == 6) {
    calc_all_columns();
  }
}

QString frmStatPL_US::cell_text(PLCell cell, int col) const { return grid().text(statpl_row_of(cell), col); }

void frmStatPL_US::set_cell_text(PLCell cell, int col, const QString& text) { grid().set_text(statpl_row_of(cell), col, text); }

void frmStatPL_US::Set_ExtItems_Caption(const std::string& caption) {
  cmdBttn(5)->setText(QString::fromStdString(caption));
}

void frmStatPL_US::Update_StatPL_Buttons(AppState&, const std::string& caption) { Set_ExtItems_Caption(caption); }

void frmStatPL_US::focus_first_year() {
  if (QLineEdit* box = grid().cell(kYear, 0)) box->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
