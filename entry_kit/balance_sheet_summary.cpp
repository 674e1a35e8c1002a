#include "balance_sheet_summary.h"

#include <QLineEdit>
#include <QPushButton>

#include "busy_cursor.h"
#include "number_format.h"
#include "recalc_driver.h"
#include "screen_scroll_area.h"
#include "statement_item.h"

namespace qv {

BalanceSheetSummary::BalanceSheetSummary(AppState& state, Layout layout, StatBSLinks links, QWidget* parent)
    : QWidget(parent), state_(state), links_(std::move(links)), us_(layout.us) {
  setObjectName(layout.form_name);
  setWindowTitle("Statutory Balance Sheet");
  grid_ = new YearColumnGrid(state, std::move(layout.rows));
  grid_->set_first_column_left(layout.first_column_left);
  grid_->set_caption_width(layout.caption_width);
  // Enter does nothing here.
  grid_->set_hooks({.enter = [] {}});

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

void BalanceSheetSummary::Display_Details() {
  const EngineState& e = state_.engine;
  YearColumnGrid& g = *grid_;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, p))));
    g.set_text(kMonth, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Months, p))));
    for (int r = kFirstTotal; r <= kLastTotal; ++r) g.set_amount(r, i, cell_leading_number(e.BSArr(bs_item(r), p)));
  }
  g.Reset_Navigation_Bounds();
}

void BalanceSheetSummary::CommittHandler() {
  HourglassGuard hourglass;
  YearColumnGrid& g = *grid_;
  Table& bs = state_.engine.BSArr;
  const int derived[] = {g.row_of("TA"), g.row_of("TL"), g.row_of("NetAssets"), g.row_of("Diff")};
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    for (int r : derived) bs(bs_item(r), p) = Cell(static_cast<double>(g.amount(r, i)));
  }
  Run_At_Command_Boundary([this] {
    if (links_.recalculate) {
      links_.recalculate(state_);
    } else {
      Run_Recalculation_Chain(state_);
    }
  });
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
}

void BalanceSheetSummary::Form_QueryUnload() {
  HourglassGuard hourglass;
  if (state_.company.DataChanged == 1) CommittHandler();
  state_.company.FormUnloaded = kTrue;
}

void BalanceSheetSummary::cmdBttn_Click(int index) {
  if (Show_Section(index)) Calc_BS_Totals();
}

bool BalanceSheetSummary::Show_Section(int index) {
  if (links_.open_section) {
    links_.open_section(index);
    return true;
  }
  return Open_Own_Section(index);
}

void BalanceSheetSummary::Show_Balance_Total(int16_t item, int16_t column, const std::string& text) {
  for (int r = kFirstTotal; r <= kLastTotal; ++r) {
    if (bs_item(r) != item) continue;
    if (grid_->cell(r, column)) grid_->set_text(r, column, QString::fromStdString(text));
    return;
  }
}

void BalanceSheetSummary::set_cell_text(SummaryCell cell, int col, const QString& text) {
  grid_->set_text(grid_->row_of(cell_name(cell)), col, text);
}

void BalanceSheetSummary::set_cell_amount(SummaryCell cell, int col, double amount) {
  grid_->set_amount(grid_->row_of(cell_name(cell)), col, amount);
}

bool BalanceSheetSummary::open_schedule(BalanceSheetSection& section, BalanceSchedule schedule) {
  if (!links_.open_schedule) return false;
  links_.open_schedule(section, schedule);
  return true;
}

}  // namespace qv
