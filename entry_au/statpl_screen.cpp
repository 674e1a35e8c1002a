#include "statpl_screen.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "aus_rows.h"
#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "entry_checks.h"
#include "entry_refused.h"
#include "expenses_schedule.h"
#include "extraordinary_items_schedule.h"
#include "other_appropriation_schedule.h"
#include "sales_income_schedule.h"
#include "form_helpers.h"
#include "number_format.h"
#include "period_heading_cells.h"
#include "au_pl_totals.h"
#include "pl_totals.h"
#include "period_pages.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "retained_profits.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr int kRowsPerColumn = 15;
constexpr int kPageStep = 5;

std::string lower_case(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::vector<GridRow> StatPLFrm::rows(StatPLFrm* self) {
  auto ret_prof = [self](int col) { self->Calc_RetProf_Details(col); };
  auto auto_and_ret = [self](int col) {
    self->Calc_AutoCost_Details(col);
    self->Calc_RetProf_Details(col);
  };
  const auto computed = CellKind::Computed;
  const auto button = CaptionKind::Button;
  return {
      {.name = "Year", .caption = "YEAR", .key_form = KeyForm::Own, .top = 90, .centred = true, .own_leave = true},
      {.name = "Month", .caption = "No. Months", .key_form = KeyForm::Own, .top = 450, .centred = true,
       .own_leave = true},
      {.name = "OthInc", .caption = "&Sales && Oth.Income", .caption_kind = button, .kind = computed, .top = 900},
      {.name = "Cost", .caption = "Less Ex&penses", .caption_kind = button, .kind = computed, .top = 1265},
      {.name = "OpProf", .caption = "Operating Profit", .top = 1620, .recompute = auto_and_ret,
       .blank_skips_recompute = true},
      {.name = "IncTax", .caption = "Income Tax", .top = 1980, .recompute = ret_prof, .blank_skips_recompute = true},
      {.name = "ExtItemBT", .caption = "&Net Extraord. Items ", .caption_kind = button, .kind = computed,
       .top = 2340},
      {.name = "OpProfAT", .caption = "", .kind = computed, .top = 2700},
      {.name = "ExtItem", .caption = "Net Extraord. Items ", .caption_kind = button, .kind = computed, .top = 3065},
      {.name = "OpExtprofAT", .caption = "Op.&&Extraord.Profit AT", .kind = computed, .top = 3425},
      {.name = "EqtyInt", .caption = "Less Minority Interest", .top = 3785, .recompute = ret_prof},
      {.name = "NetProfAT", .caption = "Net Prof. AT && Minority Interest", .kind = computed, .top = 4145},
      {.name = "RetProfBY", .caption = "Retained Profit Begin. of Year", .top = 4500, .recompute = ret_prof},
      {.name = "TotAvailApp", .caption = "Other &Appropriation", .caption_kind = button, .kind = computed,
       .top = 4865},
      // Rewritten by every recomputation of the column: nothing to type.
      {.name = "RetProfEY", .caption = "Retained Profit at End of Year", .kind = computed, .bold = true,
       .top = 5225},
  };
}

StatPLFrm::StatPLFrm(AppState& state, MainWindowView& view, StatPLLinks links, QWidget* parent)
    : ProfitLossSummary(state, view,
                        {.form_name = "StatPLFrm",
                         .rows = rows(this),
                         .year_row = kYear,
                         .month_row = kMonth,
                         .first_column_left = 2385,
                         .caption_width = 1950,
                         .button_rows = {kOthInc, kCost, kExtItemBT, kExtItem, kTotAvailApp},
                         .sales_row = kOthInc,
                         .expenses_row = kCost,
                         .operating_profit_row = kOpProf,
                         .strip_top = 1260,
                         .strip_width = 2040,
                         .info_left = 2025,
                         .cost_info_top = 1310,
                         .op_info_top = 1635},
                        links.show_info, parent),
      state_(state),
      links_(std::move(links)) {
  grid().label(kOpProfAT)->setObjectName("lblOpProf");

  chkExtItem_ = new QCheckBox(&grid());
  chkExtItem_->setObjectName("chkExtItem");
  chkExtItem_->move(twips_to_pixels(grid(), 2160), twips_to_pixels(grid(), 2385));
  grid().add_trailing_control(chkExtItem_);
  connect(chkExtItem_, &QCheckBox::clicked, this, [this] { chkExtItem_Click(); });

  // Form_Load
  loaded_ = true;
  CompanyState& c = state_.company;
  c.CurrScreenType = ScreenCode::StatPL;
  grid().Display_TextBoxes();
  Set_Operating_Profit_After_Tax(state_);
  Display_Details();
  chkExtItem_->setEnabled(!is_true(Is_Adjustment_Locked(c)));
  const std::string label(trim_blanks(state_.engine.StatPL_Labels(aus::pl::ExtItemsLabel)));
  cmdBttn(2)->setText(QString::fromStdString("&Net " + label));
  cmdBttn(3)->setText(QString::fromStdString("Net " + label));
}

void StatPLFrm::Display_Details() {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  const Table& pl = e.StatPLArr;
  YearColumnGrid& g = grid();
  const bool before = e.Switches.Disp_Before != 0;
  const std::string ext = lower_case(e.StatPL_Labels(aus::pl::ExtItemsLabel));
  auto amount = [&](int row, int col, const Cell& value) { g.set_amount(row, col, cell_leading_number(value)); };
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(cell_text(pl(pl::Heading, p))));
    g.set_text(kMonth, i, QString::fromStdString(cell_text(pl(pl::Months, p))));
    amount(kOthInc, i, pl(aus::pl::Tot_Sales, p));
    g.set_amount(kCost, i, e.CostRec_Arr[p].Automatic);
    amount(kOpProf, i, pl(aus::pl::Prof_BTax, p));
    amount(kIncTax, i, pl(aus::pl::Tax, p));
    amount(kEqtyInt, i, pl(aus::pl::MinorityInt_PL, p));
    amount(kNetProfAT, i, pl(aus::pl::Net_Prof, p));
    amount(kRetProfBY, i, pl(aus::pl::Ret_Prof_BYr, p));
    amount(kTotAvailApp, i, pl(aus::pl::Av_Approp, p));
    amount(kRetProfEY, i, pl(aus::pl::Ret_Prof_EYr, p));
    if (before) {
      lblOpProf()->setText(QString::fromStdString("Op.& " + ext + " Prof.AT"));
      amount(kExtItemBT, i, pl(aus::pl::NetExtItems_B, p));
      g.set_text(kExtItem, i, "0");
      amount(kOpProfAT, i, pl(aus::pl::OpProfAT_A, p));
      g.set_text(kOpExtprofAT, i, "0");
    } else {
      lblOpProf()->setText(QString::fromStdString("Op.Prof.AT(bef." + ext + ")"));
      g.set_text(kExtItemBT, i, "0");
      amount(kExtItem, i, pl(aus::pl::NetExtItems_B, p));
      amount(kOpProfAT, i, pl(aus::pl::OpProfAT_B, p));
      amount(kOpExtprofAT, i, pl(aus::pl::OpProfAT_A, p));
    }
  }
  g.Reset_Navigation_Bounds();
  Colour_Cost_Strip();
  if (c.FirstDispPeriod == 1) {
    g.unlock(kRetProfBY, 0);
    g.lock(kMonth, 0);
  } else {
    g.lock(kRetProfBY, 0);
    g.unlock(kMonth, 0);
  }
  for (int i = 1; i < g.n(); ++i) g.lock(kRetProfBY, i);
  Display_StatPL_Status();
}

void StatPLFrm::Display_StatPL_Status() { chkExtItem_->setChecked(state_.engine.Switches.ExtItems != 0); }

void StatPLFrm::Display_Year_Headings() { headings().Display_Year_Headings(); }

void StatPLFrm::recompute_column(int i) {
  Calc_AutoCost_Details(i);
  Calc_RetProf_Details(i);
}

int32_t StatPLFrm::opening_retained(int i) const {
  return is_blank_entry(grid().text(kRetProfBY, i).toStdString()) ? 0 : grid().amount(kRetProfBY, i);
}

RetainedProfitMovement StatPLFrm::retained_movement(int i, int32_t net_profit) const {
  return {.NetProfit = net_profit,
          .Appropriation = Whole_Table_Amount(state_.engine.StatPLArr(aus::pl::Av_Approp, grid().period(i)))};
}

void StatPLFrm::Calc_RetProf_Details(int i) {
  YearColumnGrid& g = grid();
  const Table& pl = state_.engine.StatPLArr;
  // Everything is worked out before anything is written, so an amount beyond
  // 32 bits leaves the column as it was.
  const AUPLTotals t = AU_PL_Totals({.OpProf = g.amount(kOpProf, i),
                                     .IncTax = g.amount(kIncTax, i),
                                     .NetExtItems = Whole_Table_Amount(pl(aus::pl::NetExtItems_B, g.period(i))),
                                     .EqtyInt = g.amount(kEqtyInt, i)});
  std::vector<RetainedProfitMovement> movements;
  for (int k = i; k < g.n(); ++k)
    movements.push_back(retained_movement(k, k == i ? t.NetProfAT : g.amount(kNetProfAT, k)));
  Roll_Retained_Profit(opening_retained(i), movements);  // raises before the page changes
  if (state_.engine.Switches.Disp_Before != 0) {
    g.set_amount(kOpProfAT, i, t.OpExtProfAT);
  } else {
    g.set_amount(kOpProfAT, i, t.OpProfAT);
    g.set_amount(kOpExtprofAT, i, t.OpExtProfAT);
  }
  g.set_amount(kNetProfAT, i, t.NetProfAT);
  for (int k = i; k < g.n(); ++k) {
    int32_t retained = 0;
    Calc_On_Screen_RetProfEY(retained, k);
  }
  const CompanyState& c = state_.company;
  if (g.n() < c.NumYrs) Update_RetProf_Details(static_cast<int16_t>(c.FirstDispPeriod + g.n()));
  Update_BS_RetProf_Details();
}

void StatPLFrm::Calc_On_Screen_RetProfEY(int32_t& retained, int i) {
  YearColumnGrid& g = grid();
  Table& pl = state_.engine.StatPLArr;
  const bool blank = is_blank_entry(g.text(kRetProfBY, i).toStdString());
  const int32_t opening = opening_retained(i);
  retained = Retained_Profit_At_End(opening, retained_movement(i, g.amount(kNetProfAT, i)));
  g.set_amount(kRetProfEY, i, retained);
  if (i < g.n() - 1) g.set_amount(kRetProfBY, i + 1, retained);
  if (!blank) pl(aus::pl::Ret_Prof_BYr, g.period(i)) = Cell(opening);
  pl(aus::pl::Ret_Prof_EYr, g.period(i)) = Cell(retained);
}

void StatPLFrm::Update_RetProf_Details(int16_t StartYear) { qv::Update_RetProf_Details(state_, StartYear); }

void StatPLFrm::Update_BS_RetProf_Details() { qv::Update_BS_RetProf_Details(state_); }

void StatPLFrm::Save_StatPL_Array() {
  YearColumnGrid& g = grid();
  EngineState& e = state_.engine;
  Table& pl = e.StatPLArr;
  const bool before = e.Switches.Disp_Before != 0;
  auto whole = [&](int row, int col) { return Cell(static_cast<double>(g.amount(row, col))); };
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    pl(pl::Heading, p) = Cell(g.text(kYear, i).toStdString());
    pl(pl::Months, p) = Cell(g.text(kMonth, i).toStdString());
    pl(aus::pl::Prof_BTax, p) = whole(kOpProf, i);
    pl(aus::pl::Tax, p) = whole(kIncTax, i);
    if (before) {
      pl(aus::pl::OpProfAT_B, p) = Cell(std::string(" "));
      pl(aus::pl::OpProfAT_A, p) = whole(kOpProfAT, i);
    } else {
      pl(aus::pl::OpProfAT_B, p) = whole(kOpProfAT, i);
      pl(aus::pl::OpProfAT_A, p) = whole(kOpExtprofAT, i);
    }
    const int32_t t = g.amount(kNetProfAT, i);
    const int32_t v = g.amount(kRetProfBY, i);
    pl(aus::pl::MinorityInt_PL, p) = whole(kEqtyInt, i);
    pl(aus::pl::Net_Prof, p) = Cell(t);
    pl(aus::pl::Ret_Prof_BYr, p) = Cell(v);
    pl(aus::pl::NetAndOpening, p) = Cell(Retained_Profit_At_End(v, {.NetProfit = t}));
    pl(aus::pl::Ret_Prof_EYr, p) = whole(kRetProfEY, i);
  }
  e.StatPL_Labels(aus::pl::OpProfAT_B) =
      before ? std::string() : std::string(item_at(aus::pl::kItems, aus::pl::OpProfAT_B).caption);
  Save_Status();
  Set_Last_Period_Details(state_);
}

void StatPLFrm::Save_Status() { state_.engine.Switches.ExtItems = chkExtItem_->isChecked() ? 1 : 0; }

bool StatPLFrm::CommittHandler() {
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  for (int i = 0; i < grid().n(); ++i)
    if (!grid().run_guarded([&] { Calc_RetProf_Details(i); })) return false;
  Save_StatPL_Array();
  Run_At_Command_Boundary([this] { Run_Recalculation_Chain(state_); });
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
  return true;
}

Y1Costs* StatPLFrm::expenses() const { return expenses_.data(); }

bool StatPLFrm::Close_Expenses() {
  if (!expenses_) return true;
  if (!expenses_->cmdClose_Click()) return false;
  expenses_ = nullptr;
  return true;
}

bool StatPLFrm::Form_QueryUnload() {
  // The expenses schedule closes first, with its own close.
  if (!Close_Expenses()) return false;
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  if (state_.company.DataChanged == 1) {
    for (int i = 0; i < grid().n(); ++i)
      if (!grid().run_guarded([&] { Calc_AutoCost_Details(i); })) return false;
    if (!CommittHandler()) return false;
  }
  Update_BS_RetProf_Details();
  state_.company.FormUnloaded = kTrue;
  loaded_ = false;
  return true;
}

void StatPLFrm::commit(AppState&) {
  if (!CommittHandler()) throw EntryRefused();
}

void StatPLFrm::unload(AppState&) {
  if (!Form_QueryUnload()) throw EntryRefused();
}

void StatPLFrm::show_switches(AppState&, int16_t ticked) { chkExtItem_->setChecked(ticked == 1); }

void StatPLFrm::Update_StatPL_Buttons(AppState&, const std::string& caption) {
  cmdBttn(2)->setText(QString::fromStdString(caption));
  cmdBttn(3)->setText(QString::fromStdString(caption));
}

void StatPLFrm::Set_Switch_Box_Enabled(bool enabled) { chkExtItem_->setEnabled(enabled); }

void StatPLFrm::cmdBttn_Click(int index) {
  if (links_.open_schedule) {
    links_.open_schedule(index);
  } else if (index == 0) {
    frmOthInc(state_, *this).exec();
  } else if (index == 1) {
    if (!Close_Expenses()) return;
    Y1CostsLinks expenses_links;
    if (links_.reconcile_expenses) {
      expenses_links.reconcile = [this] { return links_.reconcile_expenses(*expenses_); };
      expenses_links.reconcile_posts = true;
    }
    expenses_ = new Y1Costs(state_, *this, std::move(expenses_links));
    expenses_->setAttribute(Qt::WA_DeleteOnClose);
    expenses_->show();
  } else if (index == 2 || index == 3) {
    Y1ExtItems(state_, *this).exec();
  } else if (index == 4) {
    frmOthAppr(state_, *this).exec();
  }
  for (int i = 0; i < grid().n(); ++i) grid().run_guarded([&] { Calc_RetProf_Details(i); });
}

void StatPLFrm::chkExtItem_Click() {
  state_.company.DataChanged = 1;
  int16_t& s = state_.engine.Switches.ExtItems;
  s = s == 0 ? 1 : 0;
}

void StatPLFrm::Update_Months_Details() { headings().Update_Month_Details(); }

void StatPLFrm::local_page_back() {
  CompanyState& c = state_.company;
  Save_StatPL_Array();
  c.FirstDispPeriod = c.FirstDispPeriod > 6 ? static_cast<int16_t>(c.FirstDispPeriod - kPageStep) : int16_t{1};
  Display_Details();
}

void StatPLFrm::Show_First_Periods() {
  const int16_t years = state_.company.NumYrs;
  const int presses = years <= 11 ? 1 : years <= 16 ? 2 : years <= 21 ? 3 : 4;
  for (int i = 0; i < presses; ++i) {
    if (links_.page_back) {
      links_.page_back();
    } else {
      local_page_back();
    }
  }
}

void StatPLFrm::showEvent(QShowEvent* event) {
  ProfitLossSummary::showEvent(event);
  // Once per load, after the first layout.
  if (!first_periods_shown_) {
    first_periods_shown_ = true;
    QTimer::singleShot(0, this, [this] { Show_First_Periods(); });
  }
}

}  // namespace qv
