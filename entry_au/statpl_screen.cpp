#include "statpl_screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "adjustment_commands.h"
#include "au_retained_profit_rules.h"
#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "busy_cursor.h"
#include "company_document.h"
#include "cost_record.h"
#include "document_edit.h"
#include "entry_checks.h"
#include "entry_refused.h"
#include "expenses_schedule.h"
#include "extraordinary_items_schedule.h"
#include "form_helpers.h"
#include "number_format.h"
#include "other_appropriation_schedule.h"
#include "period_heading_cells.h"
#include "period_pages.h"
#include "profit_loss_rules.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "recalculation.h"
#include "retained_profits.h"
#include "sales_income_schedule.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "text_case.h"
#include "year_column_binding.h"

namespace qv {
namespace {

constexpr int kRowsPerColumn = 15;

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
  // The tops of the section's lines, in their order.
  constexpr int kStatPLLineTops[] = {900, 1620, 1980, 2700, 3065, 3425, 3785, 4145, 4500, 4865, 5225};
  static_assert(std::size(kStatPLLineTops) == std::size(aus::pl::kStatement));
  std::vector<GridRow> rows{
      {.name = "Year", .caption = "YEAR", .key_form = KeyForm::Own, .top = 90, .centred = true, .own_leave = true},
      {.name = "Month", .caption = "No. Months", .key_form = KeyForm::Own, .top = 450, .centred = true,
       .own_leave = true},
  };
  for (size_t i = 0; i < std::size(aus::pl::kStatement); ++i) {
    const SectionLine& line = aus::pl::kStatement[i];
    GridRow row{.name = line.name, .caption = line.caption, .top = kStatPLLineTops[i]};
    if (line.kind != LineKind::Typed) row.kind = CellKind::Computed;
    if (line.kind == LineKind::Kept) row.caption_kind = CaptionKind::Button;
    if (line.kind == LineKind::Typed) row.recompute = ret_prof;
    rows.push_back(std::move(row));
  }
  rows.insert(rows.begin() + kCost, {.name = "Cost",
                                     .caption = "Less Ex&penses",
                                     .caption_kind = CaptionKind::Button,
                                     .kind = CellKind::Computed,
                                     .top = 1265});
  rows.insert(rows.begin() + kExtItemBT, {.name = "ExtItemBT",
                                          .caption = "&Net Extraord. Items ",
                                          .caption_kind = CaptionKind::Button,
                                          .kind = CellKind::Computed,
                                          .top = 2340});
  rows[kOpProf].recompute = auto_and_ret;
  rows[kOpProf].blank_skips_recompute = true;
  rows[kIncTax].blank_skips_recompute = true;
  // Rewritten by every recomputation of the column: nothing to type.
  rows[kRetProfEY].bold = true;
  return rows;
}

int StatPLFrm::item_of_row(int row) const {
  // Shown after the extraordinary items alone, the net extraordinary items
  // stand above the profit after tax, which counts them.
  const bool before = state_.engine.Switches.Disp_Before != 0;
  if (row == kExtItemBT) return before ? aus::pl::NetExtItems_B : 0;
  if (row == kOpProfAT) return before ? aus::pl::OpProfAT_A : aus::pl::OpProfAT_B;
  if (before && (row == kExtItem || row == kOpExtprofAT)) return 0;
  if (row < kOthInc || row == kCost) return 0;
  const int line = row - 2 - (row > kCost ? 1 : 0) - (row > kExtItemBT ? 1 : 0);
  return aus::pl::kStatement[static_cast<size_t>(line)].item;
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
                         .expenses_row = kCost,
                         .strip_top = 1260,
                         .strip_width = 2040,
                         .info_left = 2025,
                         .cost_info_top = 1310,
                         .op_info_top = 1635},
                        links.show_info, parent),
      state_(state),
      view_(view),
      links_(std::move(links)),
      edit_(new DocumentEdit(company_document(state), this)) {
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
  CompanyDocument& document = company_document(state_);
  document.put_cells(Operating_Profit_After_Tax_Cells(state_.engine.StatPLArr, c.NumYrs));
  // The schedules type into the screen's edit; the strip follows the records
  // as each commit of the P&L leaves them.
  connect(&document, &CompanyDocument::typing_changed, this, [this] { follow_edit(); });
  connect(&document, &CompanyDocument::changed, this,
          [this](const QList<int>&, const QList<int>&, Statement statement) {
            if (loaded_ && statement == Statement::ProfitLoss) Colour_Cost_Strip();
          });
  Display_Details();
  chkExtItem_->setEnabled(!is_true(Is_Adjustment_Locked(c)));
  const std::string label(trim_blanks(state_.engine.StatPL_Labels(aus::pl::ExtItemsLabel)));
  cmdBttn(2)->setText(QString::fromStdString("&Net " + label));
  cmdBttn(3)->setText(QString::fromStdString("Net " + label));
}

StatPLFrm::~StatPLFrm() { delete expenses_.data(); }

void StatPLFrm::Display_Details() {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  const Table& pl = e.StatPLArr;
  YearColumnGrid& g = grid();
  const bool before = e.Switches.Disp_Before != 0;
  const std::string ext = lower_case(e.StatPL_Labels(aus::pl::ExtItemsLabel));
  {
    // The cells are the page's once filled: nothing to follow before.
    const QScopedValueRollback<bool> filling(following_, true);
    bind_section();
    binding_->fill();
  }
  lblOpProf()->setText(QString::fromStdString(before ? "Op.& " + ext + " Prof.AT" : "Op.Prof.AT(bef." + ext + ")"));
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(cell_text(pl(pl::Heading, p))));
    g.set_text(kMonth, i, QString::fromStdString(cell_text(pl(pl::Months, p))));
    g.set_amount(kCost, i, edit_->cost_record(static_cast<int16_t>(p)).Automatic);
    for (int row : {kExtItemBT, kExtItem, kOpExtprofAT})
      if (item_of_row(row) == 0) g.set_text(row, i, "0");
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

void StatPLFrm::bind_section() {
  delete binding_;
  delete model_;
  const BoundSection bound = Bind_Section_Grid(state_, grid(), Statement::ProfitLoss, aus::pl::kStatement,
                                               aus::pl::kItems, [this](int row) { return item_of_row(row); }, this);
  model_ = bound.model;
  binding_ = bound.binding;
  binding_->hold_typed_in(*edit_);
}

ProfitLossSummary::OperatingFigures StatPLFrm::operating_figures(int i) {
  binding_->hand_column(i);
  const int16_t p = grid().period(i);
  return {edit_->whole_amount(Statement::ProfitLoss, aus::pl::Tot_Sales, p),
          edit_->whole_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, p), aus::pl::Prof_BTax};
}

void StatPLFrm::follow_edit() {
  if (following_ || !loaded_ || !binding_ || !model_) return;
  const QScopedValueRollback<bool> following(following_, true);
  YearColumnGrid& g = grid();
  const CompanyDocument& document = company_document(state_);
  // A cell is written only when it shows something else.
  const auto shown_as = [&g](int row, int32_t amount) {
    return QString::fromStdString(format_number(amount, g.row(row).picture));
  };
  for (int i = 0; i < g.n() && i < model_->columnCount(); ++i) {
    const int16_t p = g.period(i);
    const QString automatic = shown_as(kCost, edit_->cost_record(p).Automatic);
    if (g.text(kCost, i) != automatic) g.set_text(kCost, i, automatic);
    if (g.has_unread_entry(kOpProf, i)) continue;
    const int32_t operating_profit = edit_->holds(Statement::ProfitLoss, aus::pl::Prof_BTax, p)
                                         ? edit_->whole_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, p)
                                         : document.whole_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, p);
    const QString operating_text = shown_as(kOpProf, operating_profit);
    if (g.text(kOpProf, i) == operating_text) continue;
    g.show_text(kOpProf, i, operating_text);
    g.run_guarded([&] { Calc_RetProf_Details(i); }, i);
  }
}

void StatPLFrm::Display_StatPL_Status() { chkExtItem_->setChecked(state_.engine.Switches.ExtItems != 0); }

void StatPLFrm::Display_Year_Headings() { headings().Display_Year_Headings(); }

void StatPLFrm::recompute_column(int i) {
  Calc_AutoCost_Details(i);
  Calc_RetProf_Details(i);
}

void StatPLFrm::Calc_RetProf_Details(int i) {
  YearColumnGrid& g = grid();
  // What committing the figures typed would leave, worked out before
  // anything is shown: an amount beyond 32 bits leaves the columns as they
  // were.
  binding_->hand_column(i);
  edit_->preview(grid().period(i));
  const bool before = state_.engine.Switches.Disp_Before != 0;
  auto show = [&](int row, int k, int16_t item) {
    g.set_amount(row, k, edit_->whole_amount(Statement::ProfitLoss, item, g.period(k)));
  };
  show(kOpProfAT, i, before ? aus::pl::OpProfAT_A : aus::pl::OpProfAT_B);
  if (!before) show(kOpExtprofAT, i, aus::pl::OpProfAT_A);
  show(kNetProfAT, i, aus::pl::Net_Prof);
  // The retained profit carried through the later columns.
  for (int k = i; k < g.n(); ++k) {
    show(kRetProfEY, k, aus::pl::Ret_Prof_EYr);
    if (k < g.n() - 1) show(kRetProfBY, k + 1, aus::pl::Ret_Prof_BYr);
  }
}

void StatPLFrm::Save_StatPL_Array() {
  YearColumnGrid& g = grid();
  EngineState& e = state_.engine;
  // Each column's typed figures go to the document, which works out the
  // column and carries the retained profit; a column it refuses beeps.
  // Only the screen's own lines: what the expenses schedule beside it holds
  // in the edit stays held until it closes.
  for (int i = 0; i < g.n(); ++i) g.run_guarded([&] { binding_->commit_shown(i, {}); });
  // While the net extraordinary items stand before the operating profit
  // after tax, the line without them shows nothing: its caption empty and a
  // single blank in each shown period. Otherwise it keeps its caption, the
  // default one when it has none (a caption renamed with the extraordinary
  // items stays as renamed).
  std::string& label = e.StatPL_Labels(aus::pl::OpProfAT_B);
  if (e.Switches.Disp_Before != 0) {
    label.clear();
    for (int i = 0; i < g.n(); ++i) company_document(state_).set_blank(Statement::ProfitLoss, aus::pl::OpProfAT_B, g.period(i));
  } else if (trim_blanks(label).empty()) {
    label = item_at(aus::pl::kItems, aus::pl::OpProfAT_B).caption;
  }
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
  Run_At_Command_Boundary([this] { Recalculate_Company(state_); });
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
    // A refused column leaves the cost records as they were: the screen
    // stays with what was typed, and nothing of the attempt remains. A
    // refusal is found before anything is stored (the commit starts with
    // the same check over the cells), so the edit drops the moves of the
    // records the attempt made.
    const size_t moves_before = edit_->cost_moves_held();
    bool worked_out = true;
    for (int i = 0; i < grid().n() && worked_out; ++i)
      worked_out = grid().run_guarded([&] { Calc_AutoCost_Details(i); }, i);
    for (int i = 0; i < grid().n() && worked_out; ++i)
      worked_out = grid().run_guarded([&] { Calc_RetProf_Details(i); });
    if (!worked_out) {
      edit_->drop_cost_moves_after(moves_before);
      Colour_Cost_Strip();
      return false;
    }
    if (!CommittHandler()) {
      Colour_Cost_Strip();
      return false;
    }
  }
  // Whether or not anything was committed, the balance sheet's retained
  // profit and equity follow the P&L's (after an import, a link run or an
  // older file they may disagree).
  company_document(state_).put_cells(Retained_Profit_Aligned(state_));
  state_.company.FormUnloaded = kTrue;
  loaded_ = false;
  return true;
}

void StatPLFrm::commit(AppState&) { Refuse_Unless(CommittHandler()); }

void StatPLFrm::unload(AppState&) { Refuse_Unless(Form_QueryUnload()); }

void StatPLFrm::show_switches(AppState&, int16_t ticked) { chkExtItem_->setChecked(ticked == 1); }

void StatPLFrm::Update_StatPL_Buttons(AppState&, const std::string& caption) {
  cmdBttn(2)->setText(QString::fromStdString(caption));
  cmdBttn(3)->setText(QString::fromStdString(caption));
}

void StatPLFrm::Set_Switch_Box_Enabled(bool enabled) { chkExtItem_->setEnabled(enabled); }

void StatPLFrm::cmdBttn_Click(int index) {
  const bool shown_before = state_.engine.Switches.Disp_Before != 0;
  if (links_.open_schedule) {
    links_.open_schedule(index);
  } else if (index == 0) {
    if (frmOthInc(state_, *this).exec() == QDialog::Accepted) {
      // Closed: the strip as the reconciliation stands, the operating profit
      // next to type.
      Colour_Cost_Strip();
      if (QLineEdit* op = grid().cell(kOpProf, 0)) op->setFocus();
    }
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
    if (Y1ExtItems(state_, *this).exec() == QDialog::Accepted)
      lblOpProf()->setText(state_.engine.Switches.Disp_Before != 0 ? "Op.Prof.&Ext.Item AT" : "Op.Profit AT");
  } else if (index == 4) {
    frmOthAppr(state_, *this).exec();
  }
  // The schedule stored its lines: the document works out the columns and
  // carries the retained profit, the schedules' lines show as the table
  // holds them, and the other cells show the rules over them.
  YearColumnGrid& g = grid();
  if ((state_.engine.Switches.Disp_Before != 0) != shown_before) {
    // The extraordinary items' display choice moved: the rows it decides
    // show the lines it now says, or 0.
    bind_section();
    for (const int row : {kExtItemBT, kOpProfAT, kExtItem, kOpExtprofAT}) {
      const int item = item_of_row(row);
      for (int i = 0; i < g.n() && i < model_->columnCount(); ++i)
        g.set_text(row, i,
                   item > 0 ? model_->index(model_->row_of(static_cast<int16_t>(item)), i).data().toString()
                            : QString("0"));
    }
  }
  for (int i = 0; i < g.n(); ++i) {
    g.run_guarded(
        [&] { company_document(state_).work_out(Statement::ProfitLoss, aus::pl::kStatement, g.period(i)); });
  }
  for (int row = 0; row < g.k(); ++row) {
    const int item = item_of_row(row);
    const int line = item > 0 ? line_of(aus::pl::kStatement, static_cast<int16_t>(item)) : -1;
    if (line < 0 || aus::pl::kStatement[static_cast<size_t>(line)].kind != LineKind::Kept) continue;
    for (int i = 0; i < g.n() && i < model_->columnCount(); ++i)
      g.set_text(row, i, model_->index(model_->row_of(static_cast<int16_t>(item)), i).data().toString());
  }
  // While some period's expenses disagree, the sales moved the automatic
  // expenses: they follow the sales and the operating profit as shown, one
  // typed here and not yet committed too. A typed operating profit stays as
  // typed in any case, and the expenses of its column follow it.
  if (index == 0) {
    const bool disagree = company_document(state_).shown_expenses_differ();
    for (int i = 0; i < g.n(); ++i) {
      if (!disagree && !binding_->is_typed(kOpProf, i)) continue;
      g.run_guarded([&] {
        const OperatingFigures figures = operating_figures(i);
        const CostRecordChange change = Operating_Profit_Change(figures.sales, figures.operating_profit);
        const int16_t follows[] = {figures.operating_item};
        g.set_amount(kCost, i, edit_->move_cost_record(g.period(i), change, follows).Automatic);
      });
    }
  }
  for (int i = 0; i < g.n(); ++i) g.run_guarded([&] { Calc_RetProf_Details(i); });
}

void StatPLFrm::chkExtItem_Click() {
  state_.company.DataChanged = 1;
  int16_t& s = state_.engine.Switches.ExtItems;
  s = s == 0 ? 1 : 0;
}

void StatPLFrm::Update_Months_Details() { headings().Update_Month_Details(); }

void StatPLFrm::local_page_back() {
  Save_StatPL_Array();
  // The main window's move back by five periods: its page text and arrows
  // follow the page.
  Change_Period_Page(state_, view_, 0);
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
