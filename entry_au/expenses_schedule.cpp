#include "expenses_schedule.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "cell.h"
#include "column_sums.h"
#include "company_document.h"
#include "document_change.h"
#include "document_edit.h"
#include "info_dialog.h"
#include "int16.h"
#include "interest_schedule.h"
#include "number_format.h"
#include "other_costs_schedule.h"
#include "pl_info_texts.h"
#include "profit_loss_rules.h"
#include "prompter.h"
#include "recalc_driver.h"
#include "reconciliation_postings.h"
#include "section_grid_rows.h"
#include "section_rules.h"
#include "three_line_schedule.h"

namespace qv {
namespace {

std::vector<GridRow> expenses_rows() {
  // The section's lines at their designed tops below the months; the lines
  // the schedules keep are not bold here, only the total is.
  constexpr int kTops[] = {90, 1005, 1365, 1770, 2175, 2580, 2985, 3555};
  auto rows = Schedule_Grid_Rows(aus::pl::kExpenses, true, "YEAR", kTops);
  rows.insert(rows.begin() + 1,
              GridRow{.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .top = 450});
  for (GridRow& row : rows)
    if (row.caption_kind == CaptionKind::Button) row.bold = false;
  rows[Y1Costs::kVC].height = 330;
  rows.push_back({.name = "AutoCosts", .caption = "less Automatic Costs ", .kind = CellKind::Computed, .bold = true,
                  .top = 3960});
  rows.push_back({.name = "DiffCost", .caption = "Difference", .kind = CellKind::Computed, .bold = true, .top = 4380});
  return rows;
}

// The expense lines: the moves of the records the schedule makes follow
// them, so its store writes those moves and a store of the P&L beside it
// leaves them held.
std::vector<int16_t> expense_items() {
  std::vector<int16_t> items;
  for (const SectionLine& line : aus::pl::kExpenses) items.push_back(line.item);
  return items;
}

}  // namespace

Y1Costs::Y1Costs(AppState& state, StatPLParent& parent, Y1CostsLinks links)
    : YearColumnDialog(state, expenses_rows(), CloseSequence::Plain, parent.widget()),
      links_(std::move(links)) {
  section_.share(parent.window_edit());
  setObjectName("Y1Costs");
  setWindowTitle("EXPENSES ");
  setModal(false);
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  for (int i = 0; i < 4; ++i) {
    cmdBttn(i)->setObjectName(QString("cmdBttn_%1").arg(i));
    cmdBttn(i)->setAutoDefault(false);
    connect(cmdBttn(i), &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
  }
  cmdInfo_ = new QToolButton(&grid());
  cmdInfo_->setObjectName("cmdInfo");
  cmdInfo_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  cmdInfo_->setGeometry(twips_to_pixels(grid(), 2025), twips_to_pixels(grid(), 4400), twips_to_pixels(grid(), 280),
                        twips_to_pixels(grid(), 280));
  connect(cmdInfo_, &QToolButton::clicked, this, [this] { cmdInfo_Click(); });
  grid().add_trailing_control(cmdInfo_);
  // A flag set by the reconciliation's "O&ther", never seen.
  chkOther_ = new QCheckBox(this);
  chkOther_->setObjectName("chkOther");
  chkOther_->hide();
  Load();
  DiffAtLoad_ = company_document(state).shown_expenses_differ();
  if (DiffAtLoad_) kept_apart_.emplace(company_document(state));
  chkOther_->setChecked(false);
}

void Y1Costs::Display_Cost_Details() {
  const CompanyDocument& document = company_document(state());
  YearColumnGrid& g = grid();
  // The lines as the document holds them; the total as stored; the records
  // as the screens show them.
  section_.show(state(), g, [&g](int r) { return g.row(r).aus_row; }, this);
  const Table& pl = state().engine.StatPLArr;
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(kMonth, c, QString::fromStdString(cell_text(pl(pl::Months, p))));
    const CostRec record = document.shown_cost_record(static_cast<int16_t>(p));
    g.set_amount(kAutoCosts, c, record.Automatic);
    g.set_amount(kDiffCost, c, record.Difference);
  }
  g.Reset_Navigation_Bounds();
  DisplayInfoIfDifference();
}

void Y1Costs::DisplayInfoIfDifference() {
  bool any = false;
  for (int c = 0; c < grid().n() && !any; ++c)
    any = company_document(state()).shown_cost_record(grid().period(c)).Difference != 0;
  cmdInfo_->setVisible(any);
}

void Y1Costs::Calc_Cost_Details(int col, int16_t period) {
  YearColumnGrid& g = grid();
  const int i = col - 1;
  // The section's total by its rule from the lines as the section's edit
  // holds them, the figures typed in the column counted.
  const std::vector<ItemAmount> worked =
      section_.show_worked_out(g, i, Expenses_Grid_Row);
  const auto total_line = std::find_if(worked.begin(), worked.end(),
                                       [](const ItemAmount& line) { return line.item == aus::pl::Tot_Costs; });
  if (total_line == worked.end()) return;
  const int32_t total = total_line->amount;
  CompanyDocument& document = company_document(state());
  // The record follows the total at once, held by the P&L screen's edit
  // (which the section types into) until the column is stored.
  DocumentEdit& edit = section_.edit();
  if (DiffAtLoad_) {
    const CostRec record = edit.move_cost_record(period, {.detailed = total}, expense_items());
    g.set_amount(kTC, i, total);
    g.set_amount(kAutoCosts, i, record.Automatic);
    g.set_amount(kDiffCost, i, record.Difference);
    DisplayInfoIfDifference();
    return;
  }
  const int32_t op = Named_Total(shown_caption(aus::pl::kStatement, aus::pl::Prof_BTax), [&] {
    return Operating_Profit_Of(document.whole_amount(Statement::ProfitLoss, aus::pl::Tot_Sales, period), total);
  });
  g.set_amount(kTC, i, total);
  edit.move_cost_record(period, {.detailed = total, .automatic = total}, expense_items());
  g.set_amount(kAutoCosts, i, total);
  g.set_text(kDiffCost, i, "0");
  // The P&L screen shows the operating profit the edit holds (none when it
  // is the document's) and works its column out from it.
  if (op == document.whole_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, period)) {
    if (edit.holds(Statement::ProfitLoss, aus::pl::Prof_BTax, period))
      edit.drop(Statement::ProfitLoss, aus::pl::Prof_BTax, period);
  } else {
    edit.set_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, period, op);
  }
}

void Y1Costs::Save_Cost_Details(int col, int16_t period) {
  const int i = col - 1;
  CompanyDocument& document = company_document(state());
  // The lines, the operating profit that follows them and the record are
  // stored together or not at all.
  DocumentChange change(document);
  const int32_t total_before = document.whole_amount(Statement::ProfitLoss, aus::pl::Tot_Costs, period);
  // The typed figures to the document, which works out the total expenses.
  section_.store(state(), i, period);
  const int32_t total = document.whole_amount(Statement::ProfitLoss, aus::pl::Tot_Costs, period);
  if (!DiffAtLoad_ && total != total_before) {
    // Follow mode: the operating profit the statutory screen shows of the
    // new total goes to the document, which works out the column from it.
    const int32_t op = Named_Total(shown_caption(aus::pl::kStatement, aus::pl::Prof_BTax), [&] {
      return Operating_Profit_Of(document.whole_amount(Statement::ProfitLoss, aus::pl::Tot_Sales, period), total);
    });
    if (op != document.whole_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, period))
      document.set_amount(Statement::ProfitLoss, aus::pl::Prof_BTax, period, op);
  }
  // The record as the column shows it: the total stored, the automatic
  // expenses as shown (the total itself while they follow it). The edit's
  // figures typed on the P&L screen stay held.
  DocumentEdit& edit = section_.edit();
  const std::vector<int16_t> items = expense_items();
  edit.move_cost_record(period, {.detailed = total, .automatic = DiffAtLoad_ ? std::nullopt : std::optional(total)},
                        items);
  edit.commit_lines(Statement::ProfitLoss, period, items);
  change.commit();
}

void Y1Costs::cmdBttn_Click(int index) {
  if (links_.open_schedule) {
    links_.open_schedule(index);
  } else if (index == 0 || index == 3) {
    frmCOGS(state(), index == 0 ? int16_t{0} : int16_t{1}, grid(), &section_.edit()).exec();
  } else if (index == 1) {
    frmOthCost(state(), grid(), {}, &section_.edit()).exec();
  } else if (index == 2) {
    frmInterest(state(), grid(), &section_.edit()).exec();
  }
  if (index < 0 || index >= 4) return;
  // The schedule's total shows as the document holds it (the model's
  // change); the columns are worked out again from the cells.
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) g.run_guarded([&] { Calc_Cost_Details(c + 1, g.period(c)); });
}

void Y1Costs::cmdInfo_Click() {
  const std::string text = Expenses_Info_Text();
  if (links_.show_info) {
    links_.show_info(text);
  } else {
    Show_Info(text, this);
  }
}

ReconcileAnswer Y1Costs::ask_reconcile() {
  if (links_.reconcile) return links_.reconcile();
  std::string text =
      "The Detailed Expenses do not agree to the Automatic Expenses(Sales & Other Income - Operating Profit) for :";
  const Table& pl = state().engine.StatPLArr;
  for (int16_t p = 1; p <= state().company.NumYrs; ++p) {
    const int32_t d = Shown_Cost_Record(state(), p).Difference;
    if (d != 0) text += "\n" + cell_text(pl(pl::Heading, p)) + "   " + format_number(d, kPicAmount);
  }
  text += "\n\nYes: adjust Fixed Expenses by the difference.\nNo: reconcile Expenses by hand.\n"
          "Cancel: go back to the Statutory P&L Screen.";
  switch (message_box(text, MsgButtons::YesNoCancel, MsgIcon::Exclamation, "Quarvex")) {
    case MsgAnswer::Yes: return ReconcileAnswer::Continue;
    case MsgAnswer::No: return ReconcileAnswer::OK;
    default: return ReconcileAnswer::Other;
  }
}

bool Y1Costs::cmdClose_Click() {
  CompanyState& c = state().company;
  if (is_true(c.Importing)) {
    c.Importing = kFalse;
    kept_apart_.reset();
    Unload();
    return true;
  }
  if (grid().refuse_if_bad_cell()) return false;
  {
    HourglassGuard hourglass;
    // A column whose totals are refused stays as typed and the schedule
    // stays open; the columns before it are stored.
    for (int col = 1; col <= grid().n(); ++col) {
      const int16_t p = grid().period(col - 1);
      const bool stored = grid().run_guarded(
          [&] {
            Calc_Cost_Details(col, p);
            Save_Cost_Details(col, p);
          },
          col - 1);
      if (!stored) return false;
    }
  }
  // The P&L screen's strip follows the records as the stores leave them.
  if (!company_document(state()).shown_expenses_differ()) {
    cmdInfo_->hide();
  } else if (!chkOther_->isChecked()) {
    const ReconcileAnswer answer = ask_reconcile();
    c.CmdSel = static_cast<int16_t>(answer);
    switch (answer) {
      case ReconcileAnswer::Continue: {
        if (!links_.reconcile_posts) grid().run_guarded([&] { company_document(state()).post_expense_differences(); });
        // The document announces what was posted; the P&L screen's strip
        // follows it.
        cmdInfo_->hide();
        c.DataChanged = 1;
        break;
      }
      case ReconcileAnswer::OK: return false;  // the analyst reconciles here
      case ReconcileAnswer::Other:
        chkOther_->setChecked(true);
        break;
    }
  }
  kept_apart_.reset();
  Unload();
  return true;
}

}  // namespace qv
