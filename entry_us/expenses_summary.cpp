#include "expenses_summary.h"

#include <iterator>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "command_boundary.h"
#include "company_document.h"
#include "document_edit.h"
#include "expense_schedules.h"
#include "form_helpers.h"
#include "info_dialog.h"
#include "number_format.h"
#include "pl_info_texts.h"
#include "profit_loss_rules.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "reconcile_dialog.h"
#include "section_lines.h"
#include "section_rules.h"
#include "value_based_pl.h"

namespace qv {
namespace {

// Twips: the row buttons, the info button beside the first difference, the
// first year column.
constexpr int kSummaryCaptionWidth = 2940;
constexpr int kSummaryInfoLeft = 3030;
constexpr int kSummaryFirstColumnLeft = 3360;
constexpr int kTotalsTop = 4335, kTotalsPitch = 375;

static_assert(frmExpense::kTC == frmExpense::kCOGS + static_cast<int>(std::size(us::pl::kExpenses)) - 1);

std::vector<GridRow> expenses_summary_rows() {
  // The section's lines below the year and the months: the groups 375 twips
  // apart, their total apart. Each group's button opens its schedule and is
  // not bold here; the total is.
  constexpr int kTops[] = {90, 855, 1230, 1605, 1980, 2355, 2730, 3105, 3480, 3855, kTotalsTop};
  auto rows = Period_Schedule_Grid_Rows(us::pl::kExpenses, false, "YEAR", kTops, 450);
  for (GridRow& row : rows)
    if (row.caption_kind == CaptionKind::Button) row.bold = false;
  rows.push_back({.name = "AutoCost",
                  .caption = "less Automatic Costs ",
                  .kind = CellKind::Computed,
                  .bold = true,
                  .top = kTotalsTop + kTotalsPitch});
  rows.push_back(
      {.name = "DiffCost", .caption = "Difference", .kind = CellKind::Computed, .top = kTotalsTop + 2 * kTotalsPitch});
  return rows;
}

int summary_row_of(ExpenseParent::Cell cell) { return frmExpense::kCOGS + static_cast<int>(cell); }

// frmReconcile's way into this screen and the P&L screen. Other only
// answers: the waiting close applies it and closes the screen once.
class ExpenseSummaryLink : public ExpensesScreenLink {
 public:
  explicit ExpenseSummaryLink(frmExpense& expenses) : expenses_(expenses) {}

  void Set_CmdSel(int16_t value) override { expenses_.CmdSel = value; }
  void Show_Expense_Boxes(int16_t column, const std::string& FC, const std::string& TC,
                          const std::string& DiffCost) override {
    if (column < 0 || column >= expenses_.grid().n()) return;
    expenses_.set_cell_text(ExpenseParent::Cell::FC, column, QString::fromStdString(FC));
    expenses_.set_cell_text(ExpenseParent::Cell::TC, column, QString::fromStdString(TC));
    expenses_.set_cell_text(ExpenseParent::Cell::DiffCost, column, QString::fromStdString(DiffCost));
  }
  void Tick_Other() override { expenses_.chkOther()->setChecked(true); }
  void Unload_Expenses_Screen() override {}
  void Set_OpProfit_Background(int red, int green, int blue) override {
    expenses_.statpl().Set_Cost_Strip(!(red == green && green == blue));
  }
  void Show_StatPL() override {}
  void Set_Expenses_Enabled(bool enabled) override { expenses_.setEnabled(enabled); }

 private:
  frmExpense& expenses_;
};

}  // namespace

frmExpense::frmExpense(AppState& state, StatPLUSParent& statpl, QWidget* over, ExpensesSummaryLinks links)
    : YearColumnDialog(state, expenses_summary_rows(), CloseSequence::Plain, over),
      statpl_(statpl),
      links_(std::move(links)),
      main_window_(over ? over->window() : nullptr),
      edit_(new DocumentEdit(company_document(state), this)) {
  setObjectName("frmExpense");
  setWindowTitle("EXPENSES ");
  setModal(false);
  // A close box, no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  YearColumnGrid& g = grid();
  g.set_caption_width(kSummaryCaptionWidth);
  g.set_first_column_left(kSummaryFirstColumnLeft);
  // The cells are not typed: keys only move, Enter does nothing.
  g.set_hooks({.enter = [] {}});
  for (int i = 0; i < 9; ++i) {
    QPushButton* b = cmdButton(i);
    b->setObjectName(QString("cmdButton_%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
  }
  cmdInfo_ = new QToolButton(&g);
  cmdInfo_->setObjectName("cmdInfo");
  cmdInfo_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  cmdInfo_->setGeometry(twips_to_pixels(g, kSummaryInfoLeft), twips_to_pixels(g, kTotalsTop + 2 * kTotalsPitch + 17),
                        twips_to_pixels(g, 280), twips_to_pixels(g, 280));
  connect(cmdInfo_, &QToolButton::clicked, this, [this] { cmdInfo_Click(); });
  g.add_trailing_control(cmdInfo_);
  // Set by the reconciliation's "O&ther", never seen.
  chkOther_ = new QCheckBox(this);
  chkOther_->setObjectName("chkOther");
  chkOther_->hide();

  // A refusal that names a line of the summary frames its cell.
  for (const SectionLine& line : us::pl::kExpenses)
    g.shows_line(Statement::ProfitLoss, line.item, Expense_Group_Row(line.item));

  // Form_Load
  if (main_window_) {
    main_window_->setEnabled(false);
    main_disabled_ = true;
  }
  setEnabled(true);  // a window of its own stays usable
  Load();
  // The groups' totals follow the document: a schedule's close has it work
  // them out.
  connect(&company_document(state), &CompanyDocument::changed, this,
          [this](const QList<int>& items, const QList<int>& periods, Statement statement) {
            if (statement == Statement::ProfitLoss) show_group_totals(items, periods);
          });
  // While a schedule is typed into, the columns show what its figures leave.
  connect(&company_document(state), &CompanyDocument::typing_changed, this, [this] { show_typed_totals(); });
  UnreconciledOnLoad_ = company_document(state).shown_expenses_differ();
  if (UnreconciledOnLoad_) kept_apart_.emplace(company_document(state));
  chkOther_->setChecked(false);
  if (QLineEdit* year = g.cell(kYear, 0)) year->setFocus(Qt::OtherFocusReason);
}

frmExpense::~frmExpense() { enable_main_window(); }

void frmExpense::enable_main_window() {
  if (main_disabled_ && main_window_) main_window_->setEnabled(true);
  main_disabled_ = false;
}

QPushButton* frmExpense::cmdButton(int index) { return grid().button(kCOGS + index); }

QString frmExpense::cell_text(Cell cell, int col) const {
  return grid().text(summary_row_of(cell), col);
}

void frmExpense::set_cell_text(Cell cell, int col, const QString& text) {
  grid().set_text(summary_row_of(cell), col, text);
}

void frmExpense::show_group_totals(const QList<int>& items, const QList<int>& periods) {
  YearColumnGrid& g = grid();
  const CompanyDocument& document = company_document(state());
  for (int c = 0; c < g.n(); ++c) {
    const int16_t p = g.period(c);
    if (!periods.contains(p)) continue;
    for (const SectionLine& group : us::pl::kExpenses)
      if (group.kind == LineKind::Kept && items.contains(group.item))
        g.set_amount(Expense_Group_Row(group.item), c, document.whole_amount(Statement::ProfitLoss, group.item, p));
  }
}

int32_t frmExpense::detailed_expenses(int16_t period) {
  // The groups as the document holds them: each schedule commits its total
  // there, whatever its cell shows.
  const CompanyDocument& document = company_document(state());
  return detailed_expenses([&](int16_t item) { return document.whole_amount(Statement::ProfitLoss, item, period); });
}

int32_t frmExpense::detailed_expenses(const AmountOfItem& group) {
  const SectionRule* rule = Rule_Of(Statement::ProfitLoss, us::pl::kExpenses, state().company.CurrCountry);
  return rule ? rule->work_out(group).at(0).amount : 0;
}

void frmExpense::show_typed_totals() {
  CompanyDocument& document = company_document(state());
  const CompanyDocument::TriedFigures* typed = document.open_edits_preview();
  // While the figures typed are refused the cells stay as they were.
  if (document.has_open_edit_besides(nullptr) && !typed) return;
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) {
    const int16_t p = g.period(c);
    auto group = [&](int16_t item) {
      return typed ? whole_32(cell_leading_number(typed->pl(item, p))).value_or(0)
                   : document.whole_amount(Statement::ProfitLoss, item, p);
    };
    try {
      const int32_t total = detailed_expenses(group);
      // The record as the recomputation would leave it, nothing written.
      const CostRec shown = Cost_Record_After(document.shown_cost_record(p),
                                              Recompute_Period_Expenses(state(), p, total, UnreconciledOnLoad_).record);
      for (const SectionLine& line : us::pl::kExpenses)
        if (line.kind == LineKind::Kept) g.set_amount(Expense_Group_Row(line.item), c, group(line.item));
      g.set_amount(kTC, c, total);
      g.set_amount(kAutoCost, c, shown.Automatic);
      g.set_amount(kDiffCost, c, shown.Difference);
    } catch (const QvError&) {
      // A total beyond the range: the column stays as it was.
    }
  }
}

void frmExpense::Display_Cost_Details() {
  YearColumnGrid& g = grid();
  const Table& pl = state().engine.StatPLArr;
  CompanyDocument& document = company_document(state());
  for (int c = 0; c < g.n(); ++c) {
    const int16_t p = g.period(c);
    g.set_text(kYear, c, QString::fromStdString(qv::cell_text(pl(pl::Heading, p))));
    g.set_text(kMonth, c, QString::fromStdString(qv::cell_text(pl(pl::Months, p))));
    // The groups as the document holds them, as a year column shows them.
    for (const SectionLine& group : us::pl::kExpenses)
      if (group.kind == LineKind::Kept)
        g.set_amount(Expense_Group_Row(group.item), c, document.whole_amount(Statement::ProfitLoss, group.item, p));
    g.run_guarded([&] {
      const int32_t total = detailed_expenses(p);
      // The difference shown goes into the record as the summary's edit
      // holds it until the summary closes; its detailed expenses stay.
      const CostRec record = edit_->move_cost_record(p, {.shown_detailed = total});
      g.set_amount(kTC, c, total);
      g.set_amount(kAutoCost, c, record.Automatic);
      g.set_text(kDiffCost, c, QString::number(record.Difference));
    });
  }
  g.Reset_Navigation_Bounds();
  DisplayInfoIfDifference();
}

void frmExpense::calc_column(int c) {
  YearColumnGrid& g = grid();
  const int16_t p = g.period(c);
  const int32_t total = detailed_expenses(p);
  const CompanyDocument& document = company_document(state());
  const int32_t automatic_before = edit_->cost_record(p).Automatic;
  const ExpensesRecomputed r = Recompute_Period_Expenses(state(), p, total, UnreconciledOnLoad_);
  // A schedule closed: the record, and in agreed mode the period's expenses,
  // go to the document together, all or none. The detailed total is then
  // the period's expenses: the document works out the P&L column
  // (operating income := sales - expenses), which the P&L screen follows.
  const size_t moves_before = edit_->cost_moves_held();
  const CostRec record = edit_->move_cost_record(p, r.record);
  const bool expenses_move =
      !UnreconciledOnLoad_ &&
      (automatic_before != total || document.whole_amount(Statement::ProfitLoss, us::pl::OperIncome, p) != *r.OpInc);
  if (expenses_move) edit_->set_amount(Statement::ProfitLoss, us::pl::Tot_Costs, p, total);
  try {
    edit_->commit(p);
  } catch (...) {
    edit_->drop(Statement::ProfitLoss, us::pl::Tot_Costs, p);
    edit_->drop_cost_moves_after(moves_before);
    throw;
  }
  g.set_amount(kTC, c, total);
  if (UnreconciledOnLoad_) {
    g.set_amount(kDiffCost, c, record.Difference);
    DisplayInfoIfDifference();
    return;
  }
  g.set_amount(kAutoCost, c, total);
  g.set_text(kDiffCost, c, "0");
}

void frmExpense::Calc_Cost_Details() {
  for (int c = 0; c < grid().n(); ++c) grid().run_guarded([&] { calc_column(c); }, c);
}

void frmExpense::DisplayInfoIfDifference() {
  bool any = false;
  for (int c = 0; c < grid().n() && !any; ++c) any = edit_->cost_record(grid().period(c)).Difference != 0;
  cmdInfo_->setVisible(any);
}

void frmExpense::cmdButton_Click(int index) {
  if (links_.open_schedule)
    links_.open_schedule(index);
  else
    Open_Expense_Schedule(state(), *this, *this, index);
  Calc_Cost_Details();
}

void frmExpense::cmdInfo_Click() {
  const std::string text = Expenses_Info_Text();
  if (links_.show_info)
    links_.show_info(text);
  else
    Show_Info(text, this);
}

int16_t frmExpense::ask_reconcile() {
  ExpenseSummaryLink link(*this);
  const int16_t answer = links_.reconcile ? links_.reconcile(link) : Show_Reconcile(state(), link, main_window_);
  return answer == 0 || answer == 2 ? answer : int16_t{1};
}

bool frmExpense::cmdClose_Click() {
  if (unloading_) return true;
  // The differences the summary showed go to the records.
  if (!grid().run_guarded([&] { edit_->commit(); })) return false;
  if (!company_document(state()).shown_expenses_differ()) {
    cmdInfo_->hide();
    statpl_.Set_Cost_Strip(false);
  } else if (!chkOther_->isChecked()) {
    switch (ask_reconcile()) {
      case 1: return false;  // the analyst reconciles here
      case 2: statpl_.Set_Cost_Strip(true); break;
      default:
        cmdInfo_->hide();
        statpl_.Set_Cost_Strip(false);
        break;
    }
  }
  kept_apart_.reset();
  enable_main_window();
  if (links_.recalculate) {
    links_.recalculate();
  } else {
    Run_At_Command_Boundary([this] {
      const int16_t n = state().company.NumYrs;
      Calculate_Adjustments(state(), n);
      Calculate_VBA_PL(state(), n);
    });
  }
  for (int c = 0; c < grid().n(); ++c) statpl_.Calc_StatPL_Details(c);
  statpl_.focus_first_year();
  unloading_ = true;
  Unload();
  return true;
}

void frmExpense::closeEvent(QCloseEvent* event) {
  if (unloading_) {
    YearColumnDialog::closeEvent(event);
    return;
  }
  // The close box takes the Close button's path; the close itself unloads.
  event->ignore();
  cmdClose_Click();
}

void Show_Expenses_Summary(AppState& state, StatPLUSParent& statpl, QWidget* over) {
  Deleted_On_Close(new frmExpense(state, statpl, over))->show();
}

}  // namespace qv
