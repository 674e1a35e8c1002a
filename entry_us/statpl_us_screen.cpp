#include "statpl_us_screen.h"

#include <span>

#include <QLineEdit>
#include <QPushButton>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_document.h"
#include "document_edit.h"
#include "number_format.h"
#include "profit_loss_rules.h"
#include "recalculation.h"
#include "retained_earnings_roll.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "three_line_schedule.h"
#include "us_pl_schedules.h"
#include "us_rows.h"
#include "year_column_binding.h"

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

constexpr int row_top(int r) { return kStatPLTopMargin + kStatPLRowPitch * r; }

int statpl_row_of(StatPLUSParent::PLCell cell) {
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

// A line of the statement as its grid row: a typed line an entry cell, a
// line kept by a schedule a computed cell under the schedule's button, a
// worked-out line a bold computed cell.
static GridRow statpl_line_row(const SectionLine& line) {
  GridRow row{.name = line.name, .caption = line.caption, .us_row = line.item};
  if (line.kind == LineKind::Kept) {
    row.caption_kind = CaptionKind::Button;
    row.kind = CellKind::Computed;
  } else if (line.kind == LineKind::WorkedOut) {
    row.kind = CellKind::Computed;
    row.bold = true;
  }
  return row;
}

std::vector<GridRow> frmStatPL_US::rows(frmStatPL_US* self) {
  auto auto_cost_and_totals = [self](int col) {
    self->Calc_AutoCost_Details(col);
    self->Calc_Column_Totals(col);
  };
  std::vector<GridRow> rows = {
      {.name = "Year", .caption = "YEAR", .key_form = KeyForm::Own, .centred = true, .own_leave = true},
      // Column 1's months are locked, yet on later pages an arrow in them
      // checks them: the cell keeps its own key handling.
      {.name = "Month", .caption = "No. Months", .key_form = KeyForm::Own, .centred = true, .own_leave = true,
       .entry_keys = true},
  };
  for (const SectionLine& line : us::pl::kStatement) {
    rows.push_back(statpl_line_row(line));
    if (line.item == us::pl::Tot_Sales)
      rows.push_back({.name = "Expense", .caption = "Less Ex&penses", .caption_kind = CaptionKind::Button,
                      .kind = CellKind::Computed});
  }
  rows[kOpInc].recompute = auto_cost_and_totals;
  // The rows touch, one under the other.
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = row_top(static_cast<int>(r));
  return rows;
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
                         .expenses_row = kExpense,
                         .strip_top = row_top(kExpense) - 30,
                         .strip_width = kStatPLInfoLeft - 45,
                         .info_left = kStatPLInfoLeft,
                         .cost_info_top = row_top(kExpense) + 17,
                         .op_info_top = row_top(kOpInc) + 17},
                        links.show_info, parent),
      state_(state),
      links_(std::move(links)),
      edit_(new DocumentEdit(company_document(state), this)) {
  // Form_Load
  CompanyState& c = state_.company;
  c.CurrScreenType = ScreenCode::StatPL;
  grid().Display_TextBoxes();
  grid().lock(kMonth, 0);  // the first shown period's months are not typed
  // The expenses follow the document: when it announces a period's total
  // expenses, the period's automatic expenses show from its cost record.
  // The strip follows the records as shown, after each commit of the P&L
  // and each move the open edits hold (the expenses summary's among them).
  connect(&company_document(state_), &CompanyDocument::changed, this,
          [this](const QList<int>& items, const QList<int>& periods, Statement statement) {
            if (statement != Statement::ProfitLoss || !model_) return;
            if (items.contains(us::pl::Tot_Costs)) show_expenses(periods);
            Colour_Cost_Strip();
          });
  connect(&company_document(state_), &CompanyDocument::typing_changed, this, [this] {
    if (model_) Colour_Cost_Strip();
  });
  Display_Details();
  c.StatPL_US_Loaded = kTrue;
}

void frmStatPL_US::Display_Details() {
  YearColumnGrid& g = grid();
  // The shown periods may differ from the last display's (paging).
  delete binding_;
  delete model_;
  const BoundSection bound = Bind_Section_Grid(state_, g, Statement::ProfitLoss, us::pl::kStatement,
                                               us::pl::kItems, [&g](int r) { return g.row(r).us_row; }, this);
  model_ = bound.model;
  binding_ = bound.binding;
  binding_->hold_typed_in(*edit_);
  binding_->fill();
  const EngineState& e = state_.engine;
  const Table& pl = e.StatPLArr;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(qv::cell_text(pl(pl::Heading, p))));
    g.set_text(kMonth, i, QString::fromStdString(qv::cell_text(pl(pl::Months, p))));
    g.set_amount(kExpense, i, edit_->cost_record(static_cast<int16_t>(p)).Automatic);
    forget_expenses_set(i);
  }
  g.Reset_Navigation_Bounds();
  Colour_Cost_Strip();
  calc_all_columns();
}

bool frmStatPL_US::operating_typed(int col) const {
  return expenses_set(col) || grid().is_edited(kOpInc, col);
}

std::span<const int> frmStatPL_US::held_back(int col) const {
  // The operating income shows the column's rule unless the analyst set it
  // (or typed it and has not confirmed it yet).
  static constexpr int kOperatingIncomeRow[] = {kOpInc};
  return operating_typed(col) ? std::span<const int>{} : std::span<const int>(kOperatingIncomeRow);
}

void frmStatPL_US::hand_column(int col) { binding_->hand_column(col, held_back(col)); }

ProfitLossSummary::OperatingFigures frmStatPL_US::operating_figures(int i) {
  // The operating income as shown becomes the analyst's.
  binding_->hand_column(i);
  const int16_t p = grid().period(i);
  return {edit_->whole_amount(Statement::ProfitLoss, us::pl::Tot_Sales, p),
          edit_->whole_amount(Statement::ProfitLoss, us::pl::OperIncome, p), us::pl::OperIncome};
}

void frmStatPL_US::Calc_Column_Totals(int i) {
  YearColumnGrid& g = grid();
  // The column's rule (the document's) over the figures as the screen's
  // edit holds them. An operating income the analyst typed stays as typed:
  // the column works out from it, the expenses shown as the sales less it
  // (the commit sets the automatic expenses so); otherwise the expenses are
  // the period's record's.
  const bool typed = g.is_edited(kOpInc, i);
  hand_column(i);
  static constexpr int16_t kOperatingIncome[] = {us::pl::OperIncome};
  const std::span<const int16_t> moved = typed ? std::span<const int16_t>(kOperatingIncome) : std::span<const int16_t>{};
  const PLColumnWorked worked = edit_->work_out_column(g.period(i), moved);
  if (typed && worked.record) g.set_amount(kExpense, i, worked.record->automatic.value_or(0));
  for (const ItemAmount& line : worked.lines)
    if (!typed || line.item != us::pl::OperIncome) g.set_amount(StatPL_US_Grid_Row(line.item), i, line.amount);
}

bool frmStatPL_US::Calc_StatPL_Details(int col) {
  return grid().run_guarded([&] { Calc_Column_Totals(col); }, col);
}

bool frmStatPL_US::calc_all_columns() {
  for (int i = 0; i < grid().n(); ++i)
    if (!grid().run_guarded([&] { Calc_Column_Totals(i); }, i)) return false;
  return true;
}

void frmStatPL_US::store_column(int col) {
  const YearColumnGrid& g = grid();
  const bool typed = operating_typed(col);
  binding_->commit(col, held_back(col));
  // The automatic expenses the screen set move the column even where the
  // figure shown was the table's.
  if (typed) company_document(state_).work_out_column(g.period(col));
  forget_expenses_set(col);
}

bool frmStatPL_US::Save_StatPL_Array() {
  for (int i = 0; i < grid().n(); ++i)
    if (!grid().run_guarded([&] { store_column(i); }, i)) return false;
  return true;
}

bool frmStatPL_US::CommittHandler() {
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  if (!calc_all_columns() || !Save_StatPL_Array()) return false;
  Set_Last_Period_Details(state_);
  if (links_.recalculate)
    links_.recalculate();
  else
    Run_At_Command_Boundary([this] { Recalculate_Company(state_); });
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
  return true;
}

bool frmStatPL_US::Form_QueryUnload() {
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  if (!calc_all_columns() || !Save_StatPL_Array()) return false;
  Set_Last_Period_Details(state_);
  // Retained earnings are rolled before the chain, so the engine's tables
  // see the rolled balances.
  Roll_Retained_Earnings_Forward(state_);
  if (links_.recalculate)
    links_.recalculate();
  else
    Run_At_Command_Boundary([this] { Recalculate_Company(state_); });
  CompanyState& c = state_.company;
  c.DataChanged = 0;
  c.FileChanged = 1;
  c.FormUnloaded = kTrue;
  c.StatPL_US_Loaded = kFalse;
  // Unloaded, the screen follows the document no more: the next company
  // opened may be of the other layout.
  delete binding_;
  binding_ = nullptr;
  delete model_;
  model_ = nullptr;
  return true;
}

void frmStatPL_US::cmdBttn_Click(int index) {
  if (links_.open_schedule) {
    links_.open_schedule(index);
  } else if (index == 6) {
    frmCOGS(state_, kCumulativeEffect, grid(), edit_).exec();
  } else {
    Open_US_PL_Schedule(state_, *this, index, this);
  }
  if (index == 0) {
    // The sales follow the document; the automatic expenses the sales
    // schedule moved are no line of the table: they show from the period's
    // record, changed or not, and each column what the screen works out of
    // its cells. An operating income the analyst set stays, and the
    // expenses of its column follow it over the sales as they now stand.
    for (int i = 0; i < grid().n(); ++i)
      if (operating_typed(i)) grid().run_guarded([&] { Calc_AutoCost_Details(i); }, i);
    for (int i = 0; i < grid().n(); ++i) {
      grid().set_amount(kExpense, i, edit_->cost_record(grid().period(i)).Automatic);
      Calc_StatPL_Details(i);
    }
    Colour_Cost_Strip();
  } else if (index == 6) {
    // The cumulative effect followed the document: each column shows what
    // the screen works out of its cells, figures typed and not committed
    // included.
    for (int i = 0; i < grid().n(); ++i) Calc_StatPL_Details(i);
  }
}

void frmStatPL_US::show_expenses(const QList<int>& periods) {
  YearColumnGrid& g = grid();
  for (int i = 0; i < g.n(); ++i)
    if (periods.contains(g.period(i))) g.set_amount(kExpense, i, edit_->cost_record(g.period(i)).Automatic);
}

QString frmStatPL_US::cell_text(PLCell cell, int col) const { return grid().text(statpl_row_of(cell), col); }

void frmStatPL_US::Set_ExtItems_Caption(const std::string& caption) {
  cmdBttn(5)->setText(QString::fromStdString(caption));
}

void frmStatPL_US::Update_StatPL_Buttons(AppState&, const std::string& caption) { Set_ExtItems_Caption(caption); }

void frmStatPL_US::focus_first_year() {
  if (QLineEdit* box = grid().cell(kYear, 0)) box->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
