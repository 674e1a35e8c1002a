/*
 * Runs the other expenses schedule: a grid of typed figures, nine switch boxes and five info
 * buttons. Storing a column sends its typed figures to the company's document, then copies the
 * write-offs, read back from the document, into the three capitalisation records. Closing and
 * opening the capitalisation dialog both store through Save_OthCost_Details, so the records are up
 * to date in either case. Box 0 changes the depreciation switches as soon as it is pressed, while
 * the other eight boxes are tied to one switch each and stored on close.
 */
#include "other_costs_schedule.h"

#include "column_sums.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "adjustment_commands.h"
#include "aus_rows.h"
#include "busy_cursor.h"
#include "capitalisation_dialog.h"
#include "company_document.h"
#include "depreciation_box.h"
#include "info_dialog.h"
#include "pl_info_texts.h"
#include "prompter.h"
#include "recalculation.h"
#include "section_rules.h"
#include "statement_item.h"

namespace qv {

namespace ap = aus::pl;

namespace {

// Indexed by info button. Only slot 4 is read: button 0 takes its text from
// Depreciation_Line_Info_Text, and buttons 1 to 3 open the capitalisation dialog instead.
constexpr const char* kInfoTexts[] = {
    "", "", "", "",
    "The values entered here are for VBA purposes only. The Tax benefit is already included in the Statutory Income "
    "Tax expense so it will not be included in Total Other Costs."};
// Indexed by info button, whose number is also the item type handed to the dialog; slot 0 only
// keeps the numbering from 1.
constexpr const char* kCapitalLists[] = {"", "W/off of Research and Dev.", "W/Off of Other Proj.and Cap.",
                                         "W/Off of Expenditure"};

std::vector<GridRow> other_costs_grid_rows() {
  std::vector<GridRow> rows = Schedule_Grid_Rows(aus::pl::kOtherCosts, true, "YEAR");
  // Outside the total: it moves like any entry cell but recomputes nothing.
  GridRow& tax_benefit = rows[static_cast<size_t>(frmOthCost::kTaxBen)];
  tax_benefit.key_form = KeyForm::C;
  tax_benefit.height = 330;
  return rows;
}

// The capitalisation record of write-off row r (kResDevWO..kWOExp).
CapExp_Record& record_of_row(EngineState& e, int r) {
  // Any row but the first two gets the further expenditure record, so callers must pass one of the
  // three write-off rows.
  switch (r) {
    case frmOthCost::kResDevWO: return e.CapExp_RESDEV;
    case frmOthCost::kOthProjWO: return e.CapExp_CAPEXP;
    default: return e.CapExp_FUREXP;
  }
}

}  // namespace

frmOthCost::frmOthCost(AppState& state, YearColumnGrid& parent, OthCostLinks links, DocumentEdit* window_edit)
    : AusPLSchedule(state, aus::pl::kOtherCosts, other_costs_grid_rows(), &parent), links_(std::move(links)) {
  if (window_edit) section_.share(*window_edit);
  setObjectName("frmOthCost");
  setWindowTitle("Other Expenses");
  grid().set_first_column_left(2475);
  grid().label(kTaxBen)->setWordWrap(true);

  AdjustmentSwitches& s = state.engine.Switches;
  auto* box0 = new DecidingCheckBox(&grid());
  box0->decide = [this] { chkBox0_Press(); };
  chkBox0_ = box0;
  chkBox0_->setObjectName("chkBox_0");
  // Box 0 also takes slot 0 of the array, so that loops over all nine boxes, such as the one for
  // the adjustment lock, reach it too.
  chkBox_[0] = chkBox0_;
  grid().add_trailing_control(chkBox0_);
  // The order fixes the box numbers: entry i becomes box i + 1, so kResDevWO at index 4 is box 5.
  // Display_OthCost_Status counts on boxes 5 to 7 being the three write-offs.
  const std::pair<int, int16_t*> boxes[] = {{kGrossAbnLoss, &s.Gr_Abn_NR_Loss}, {kLossAsset, &s.LossAsset},
                                             {kForExLoss, &s.FE_Losses_PL},      {kRevalDecr, &s.Rev_Decr_PL},
                                             {kResDevWO, &s.RD_WO},              {kOthProjWO, &s.Oth_Proj_WO},
                                             {kWOExp, &s.WOExp},                 {kTaxBen, &s.Tax_Abn_NR_Loss}};
  for (size_t i = 0; i < std::size(boxes); ++i)
    chkBox_[i + 1] = add_switch_box("chkBox_" + std::to_string(i + 1), *boxes[i].second, boxes[i].first);

  // One row for each info button, in button order; the placing loop below uses the same index.
  const int info_rows[] = {kNonCash2, kResDevWO, kOthProjWO, kWOExp, kTaxBen};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(&grid());
    b->setObjectName(QString("InfoBttn_%1").arg(i));
    if (i == 0 || i == 4) {
      b->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    } else {
      b->setText("...");
      b->setToolTip("Click to access Capitalisation window");
    }
    connect(b, &QToolButton::clicked, this, [this, i] { InfoBttn_Click(i); });
    InfoBttn_[static_cast<size_t>(i)] = b;
    grid().add_trailing_control(b);
  }
  Load();
  // Box 0 and the buttons stand beside their rows once the cells are placed.
  auto beside = [this](QWidget* w, int row, int offset) {
    QWidget* caption = grid().caption(row);
    w->move(caption->geometry().right() + offset, grid().cell(row, 0)->y());
    w->show();
  };
  // This row carries both box 0 and button 0: offsets of 2 and 22 pixels from the caption's edge
  // put the button to the right of the box.
  beside(chkBox0_, kNonCash2, 2);
  for (int i = 0; i < 5; ++i) {
    InfoBttn_[static_cast<size_t>(i)]->setFixedSize(twips_to_pixels(grid(), 285), twips_to_pixels(grid(), 285));
    beside(InfoBttn_[static_cast<size_t>(i)], info_rows[i], 22);
  }
  Display_OthCost_Status();
}

QCheckBox* frmOthCost::chkBox(int index) const { return chkBox_.at(static_cast<size_t>(index)); }

void frmOthCost::Display_OthCost_Status() {
  const EngineState& e = state().engine;
  Display_Switch_Boxes();
  chkBox0_->setChecked(e.Switches.DepExp_OC != 0);
  // The lock disables the boxes alone; the info buttons stay usable, so the explanations and the
  // capitalisation dialog can still be opened.
  if (is_true(Is_Adjustment_Locked(state().company))) {
    for (QCheckBox* b : chkBox_) b->setEnabled(false);
    return;
  }
  // A rolled-over asset refuses the trio; a capitalised item keeps its
  // write-off switch until the capitalisation dialog sets its method to none.
  chkBox0_->setEnabled(e.Asset_Recs[1].RollOver == 0);
  const CapExp_Record* records[] = {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP};
  // Box 5 + i belongs to records[i]: with the method "SL" in CapExp_CAPEXP, box 6 is disabled and
  // boxes 5 and 7 keep to their own records.
  for (int i = 0; i < 3; ++i)
    chkBox_[static_cast<size_t>(5 + i)]->setEnabled(records[i]->Method == "NONE" && records[i]->RollOver == 0);
}

void frmOthCost::Save_OthCost_Details(int col, int16_t period) {
  // Columns count from 1 here but from 0 in the section and the grid; store_column adds the 1 that
  // this takes off.
  const int i = col - 1;
  section_.store(state(), i, period);
  // The capitalisation records take the write-offs as the document now
  // holds them.
  EngineState& e = state().engine;
  const CompanyDocument& document = company_document(state());
  // The loop needs the three write-off rows to be adjacent in the section. After 250 is typed for
  // other projects, CapExp_CAPEXP holds 250 for the period.
  for (int r = kResDevWO; r <= kWOExp; ++r)
    record_of_row(e, r).WO_CapExp[period] =
        document.whole_amount(Statement::ProfitLoss, static_cast<int16_t>(grid().row(r).aus_row), period);
}

void frmOthCost::Save_OthCost_Status() {
  Save_Switch_Boxes();
  // Box 0 was not made by add_switch_box, so its switch is stored separately.
  finish_close();
}

// The close has stored the other eight boxes; box 0 is the trio's own.
void frmOthCost::finish_close() { state().engine.Switches.DepExp_OC = chkBox0_->isChecked() ? 1 : 0; }

void frmOthCost::chkBox0_Press() {
  switch (Press_Depreciation_Box(state(), state().engine.Switches.DepExp_OC != 0)) {
    case DepreciationPress::SwitchedOff: chkBox0_->setChecked(false); break;
    // Switching on can turn on other switches shown here, so all the boxes are set again;
    // otherwise the close would store their old ticks.
    case DepreciationPress::SwitchedOn: Display_OthCost_Status(); break;
    case DepreciationPress::Kept: break;
  }
}

void frmOthCost::InfoBttn_Click(int index) {
  if (index == 0 || index == 4) {
    const std::string text = index == 0 ? Depreciation_Line_Info_Text() : kInfoTexts[index];
    if (links_.show_info) {
      links_.show_info(text);
    } else {
      Show_Info(text, this);
    }
    return;
  }
  if (index < 1 || index > 3) return;
  // The capitalisation record gets the shown write-offs first.
  if (grid().refuse_if_bad_cell()) return;
  {
    // The inner block ends the guard's life, and with it the busy cursor, before the dialog opens.
    HourglassGuard hourglass;
    // Every shown period is stored, not just the current column, because the dialog works on the
    // whole record.
    for (int c = 0; c < grid().n(); ++c) Save_OthCost_Details(c + 1, grid().period(c));
  }
  const std::string list = kCapitalLists[index];
  if (links_.open_capital) {
    links_.open_capital(static_cast<int16_t>(index), list);
  } else {
    CapitalDialogHooks hooks;
    // The box number must lie between 0 and 8, since chkBox looks it up with at(), which throws
    // outside that range.
    hooks.enable_schedule_box = [this](int16_t box) {
      if (QCheckBox* b = chkBox(box)) b->setEnabled(true);
    };
    hooks.recalculate = Recalculate_Company;
    Show_Capital_Dialog(state(), static_cast<int16_t>(index), std::move(hooks), this);
  }
}

}  // namespace qv
