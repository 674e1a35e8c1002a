/*
 * Lays out a year-column grid of balance sheet totals and keeps it in step with the company's
 * document. The constructor only builds the grid and wires the buttons; Form_Load then draws it,
 * and Display_Details creates the model and binding that later totals go through. Calc_BS_Totals
 * therefore needs a first display, while CommittHandler skips the columns when there has been
 * none. A button press opens a section and, if one was shown, has the totals worked out again.
 * Unloading commits only while DataChanged is 1.
 */
#include "balance_sheet_summary.h"

#include <QLineEdit>
#include <QPushButton>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_document.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalculation.h"
#include "screen_scroll_area.h"
#include "section_binding.h"
#include "statement_item.h"
#include "statement_section_model.h"
#include "us_rows.h"
#include "year_column_binding.h"

namespace qv {

BalanceSheetSummary::BalanceSheetSummary(AppState& state, Layout layout, StatBSLinks links, QWidget* parent)
    : QWidget(parent), state_(state), links_(std::move(links)), lines_(layout.lines), us_(layout.us) {
  setObjectName(layout.form_name);
  setWindowTitle("Statutory Balance Sheet");
  grid_ = new YearColumnGrid(state, std::move(layout.rows));
  grid_->set_first_column_left(layout.first_column_left);
  grid_->set_caption_width(layout.caption_width);
  // Enter does nothing here.
  grid_->set_hooks({.enter = [] {}});

  // The position in this list is the index that cmdBttn_Click receives. Buttons are found by row
  // name, so a layout may order its rows differently and still open the right section.
  const char* button_rows[] = {"TCA", "TNCA", "TCL", "TNCL", "TSE"};
  for (int i = 0; i < 5; ++i) {
    QPushButton* b = grid_->button(grid_->row_of(button_rows[i]));
    b->setObjectName(QString("CmdBttn_%1").arg(i));
    b->setAutoDefault(false);
    if (i == 4) {
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
    }
    CmdBttn_[static_cast<size_t>(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
  }
  for (int i : layout.buttons_in_tab_order) grid_->add_trailing_control(CmdBttn(i));

  Fill_With_Scroll_Area(*this, grid_);
}

void BalanceSheetSummary::Form_Load() {
  state_.company.CurrScreenType = ScreenCode::StatBS;
  grid_->Display_TextBoxes();
  Roll_Over_Step();
  Display_Details();
}

int BalanceSheetSummary::bs_item(int row) const { return us_ ? grid_->row(row).us_row : grid_->row(row).aus_row; }

std::vector<GridRow> BalanceSheetSummary::Summary_Grid_Rows(SectionLines lines, bool aus,
                                                           std::span<const LineLook> looks) {
  // Each look is matched to its line by position, so the counts must agree before any row is
  // styled.
  if (looks.size() != lines.size()) qv::raise(kSubscript);
  const auto nav = KeyForm::NavigationOnly;
  // Row 0 is the period heading and line l sits at l + 1, which is why the looks below are offset
  // by one.
  std::vector<GridRow> rows = Section_Grid_Rows(lines, aus);
  rows[0].key_form = nav;
  rows[0].top = 90;
  for (size_t l = 0; l < looks.size(); ++l) {
    GridRow& row = rows[l + 1];
    row.key_form = nav;
    row.top = looks[l].top;
    row.bold = looks[l].bold;
  }
  rows.insert(rows.begin() + 1, GridRow{.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading,
                                        .key_form = nav, .top = 450});
  return rows;
}

void BalanceSheetSummary::bind_model() {
  std::vector<int16_t> periods;
  for (int i = 0; i < grid_->n(); ++i) periods.push_back(grid_->period(i));
  // The model's columns stand for fixed periods, so paging to other periods needs a new model,
  // while the same periods keep the one in use.
  if (model_ && periods == model_periods_) return;
  // The binding goes first, as it was made over the model.
  delete binding_;
  delete model_;
  model_periods_ = periods;
  const StatementItems catalogue = us_ ? StatementItems(us::bs::kItems) : StatementItems(aus::bs::kItems);
  const BoundSection bound = Bind_Section_Grid(state_, *grid_, Statement::BalanceSheet, lines_, catalogue,
                                               [this](int r) { return bs_item(r); }, this);
  model_ = bound.model;
  binding_ = bound.binding;
  // Behind a section typed into, the totals show what its figures leave.
  model_->follow_typing();
  // When a command replaces the tables the window that shows this screen
  // displays it again, if it keeps it: the company may be another one by
  // then, of the other layout.
  disconnect(model_, &QAbstractItemModel::modelReset, binding_, &YearColumnBinding::fill);
}

void BalanceSheetSummary::Display_Details() {
  // Must come before fill: it creates the binding at the first display and replaces it when the
  // shown periods have changed.
  bind_model();
  binding_->fill();
  const EngineState& e = state_.engine;
  YearColumnGrid& g = *grid_;
  // The months are not a line of the summary section, so the binding does not cover them and they
  // are written here from the table.
  for (int i = 0; i < g.n(); ++i)
    g.set_text(kMonth, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Months, g.period(i)))));
  g.Reset_Navigation_Bounds();
}

void BalanceSheetSummary::Calc_BS_Totals() {
  CompanyDocument& document = model_->document();
  YearColumnGrid& g = *grid_;
  for (int i = 0; i < g.n() && i < model_->columnCount(); ++i) {
    // Each column has its own guard, so a failure in one period does not stop the others. The
    // document works the column out before any cell is written, so a raise there leaves the old
    // texts standing.
    g.run_guarded([&] {
      document.work_out(lines_, g.period(i));
      // Every total as the document holds it, also a section's total written
      // without it (by a schedule a section opened).
      for (size_t l = 0; l < lines_.size(); ++l) {
        const QModelIndex cell = model_->index(static_cast<int>(l), i);
        g.set_text(g.row_of(lines_[l].name), i, cell.data().toString());
      }
    });
  }
}

void BalanceSheetSummary::CommittHandler() {
  HourglassGuard hourglass;
  // Without a display there is no model and no column to commit, but the recalculation and the
  // flags below still follow.
  if (model_) {
    CompanyDocument& document = model_->document();
    YearColumnGrid& g = *grid_;
    for (int i = 0; i < g.n() && i < model_->columnCount(); ++i) {
      g.run_guarded(
          [&] {
            // The column's cells are handed over before the totals are worked out, so the totals
            // count them.
            binding_->commit(i);
            document.work_out(lines_, g.period(i));
          },
          i);
    }
  }
  Run_At_Command_Boundary([this] {
    if (links_.recalculate) {
      links_.recalculate(state_);
    } else {
      Recalculate_Company(state_);
    }
  });
  // Reached only when the recalculation returns normally; an exception leaving it would keep
  // DataChanged set.
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
}

void BalanceSheetSummary::Form_QueryUnload() {
  HourglassGuard hourglass;
  if (state_.company.DataChanged == 1) CommittHandler();
  state_.company.FormUnloaded = kTrue;
}

void BalanceSheetSummary::cmdBttn_Click(int index) {
  // The totals are read after the section has closed; when nothing was shown they are left alone.
  if (Show_Section(index)) Calc_BS_Totals();
}

bool BalanceSheetSummary::Show_Section(int index) {
  // A linked opener returns nothing, so calling it counts as shown and the layout's own dialog is
  // not tried.
  if (links_.open_section) {
    links_.open_section(index);
    return true;
  }
  return Open_Own_Section(index);
}

// Changes only the text on the screen. The search ends at the first total row carrying the item,
// even if the column has no cell, and an item that matches no total row is ignored.
void BalanceSheetSummary::Show_Balance_Total(int16_t item, int16_t column, const std::string& text) {
  for (int r = kFirstTotal; r <= kLastTotal; ++r) {
    if (bs_item(r) != item) continue;
    if (grid_->cell(r, column)) grid_->set_text(r, column, QString::fromStdString(text));
    return;
  }
}

bool BalanceSheetSummary::open_schedule(BalanceSheetSection& section, BalanceSchedule schedule) {
  if (!links_.open_schedule) return false;
  links_.open_schedule(section, schedule);
  return true;
}

}  // namespace qv
