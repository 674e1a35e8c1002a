/*
 * Builds the other-expenses schedule and stores its columns, copying the three write-offs from the
 * company document into the capitalised-expenditure records. The constructor lays out rows, switch
 * boxes and "..." buttons, then loads the figures and sets which boxes can be used. A "..." press
 * stores the shown columns before the capitalisation dialog opens, and that dialog can call back
 * to free a write-off's box.
 */
#include "us_other_expenses_schedule.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "capitalisation_dialog.h"
#include "company_document.h"
#include "recalculation.h"
#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

// Twips, left to right on a line: the caption, "...", the box, the first column.
constexpr int kOtherExpCaptionWidth = 2400;
constexpr int kOtherExpInfoLeft = 2475;
constexpr int kOtherExpBoxLeft = 2805;
constexpr int kOtherExpFirstColumnLeft = 3120;

constexpr const char* kCapitalLists[] = {"W/off of Research and Dev.", "W/Off of Other Proj.and Cap.",
                                         "W/Off of Expenditure"};

// The rows of the section as designed: the year heading, the months, then
// the lines and their total.
std::vector<GridRow> us_other_expenses_rows() {
  // One top for the year heading and one for each section line. The months row is not counted
  // here, as it is inserted afterwards with its own top.
  constexpr int kOtherExpTops[] = {45, 1080, 1455, 1845, 2205, 2565, 2925, 3285, 3690};
  std::vector<GridRow> rows = Schedule_Grid_Rows(us::pl::kOtherExpenses, false, "YEAR", kOtherExpTops);
  rows[0].us_row = pl::Heading;
  // Inserted once the tops are assigned, so every line keeps its own top while its row index moves
  // down by one. Other_Expenses_Grid_Row adds the same 1, so the two must change together.
  rows.insert(rows.begin() + 1, GridRow{.name = "Month", .caption = "No. of Months", .kind = CellKind::MonthsHeading,
                                        .us_row = pl::Months, .top = 405});
  return rows;
}

// The capitalised-expenditure record of write-off item 1 to 3.
CapExp_Record& record_of_item(EngineState& e, int item) {
  // Item 3 is the default case, so any other number would also reach CapExp_FUREXP; callers must
  // keep to 1 to 3.
  switch (item) {
    case 1: return e.CapExp_RESDEV;
    case 2: return e.CapExp_CAPEXP;
    default: return e.CapExp_FUREXP;
  }
}

}  // namespace

frmOthCost_US::frmOthCost_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links)
    : USExpenseSchedule(state, us_other_expenses_rows(), CloseSequence::Guarded, us::pl::kOtherExpenses, over,
                        std::move(links), parent.window_edit()) {
  set_design("frmOthCost_US", "OTHER EXPENSES", kOtherExpCaptionWidth, kOtherExpFirstColumnLeft);
  YearColumnGrid& g = grid();

  heading_ = g.add_heading("Label2", "From Continuing Operations:", 750, HeadingFont::Underlined);

  AdjustmentSwitches& s = state.engine.Switches;
  // In row order from kForExLoss: box i goes on row kForExLoss + i, so these five lines must stay
  // consecutive in the section and in this order.
  int16_t* switches[] = {&s.FE_Losses_PL, &s.Rev_Decr_PL, &s.RD_WO, &s.Oth_Proj_WO, &s.WOExp};
  for (int i = 0; i < 5; ++i) {
    const int row = kForExLoss + i;
    QCheckBox* box = add_switch_box("chkBox_" + std::to_string(i), *switches[i], row);
    place_on_row(box, row, kOtherExpBoxLeft, 270);
    chkBox_[static_cast<size_t>(i)] = box;
  }
  // k is also the number of the switch box on the same row: k = 2 gives row kResDevWO and array
  // slot 0, k = 4 gives kWOExp and slot 2.
  for (int k = 2; k <= 4; ++k) {
    auto* b = new QToolButton(&g);
    b->setObjectName(QString("InfoBttn_%1").arg(k));
    b->setText("...");
    b->setToolTip("Click to access Capitalisation window");
    place_on_row(b, kResDevWO + k - 2, kOtherExpInfoLeft, 300);
    connect(b, &QToolButton::clicked, this, [this, k] { InfoBttn_Click(k); });
    InfoBttn_[static_cast<size_t>(k - 2)] = b;
    g.add_trailing_control(b);
  }
  Load();
  Display_OthCost_Status();
}

QCheckBox* frmOthCost_US::chkBox(int index) const {
  return index >= 0 && index < 5 ? chkBox_[static_cast<size_t>(index)] : nullptr;
}

QToolButton* frmOthCost_US::InfoBttn(int index) const {
  return index >= 2 && index <= 4 ? InfoBttn_[static_cast<size_t>(index - 2)] : nullptr;
}

void frmOthCost_US::Display_OthCost_Status() {
  Display_Switch_Boxes();
  const bool locked = is_true(Is_Adjustment_Locked(state().company));
  EngineState& e = state().engine;
  // Only boxes 2 to 4 have a record: box 2 asks item 1, box 4 item 3. The first two depend on the
  // lock alone.
  for (int i = 0; i < 5; ++i) {
    // A rolled-over item keeps its write-off switch as it is.
    const bool rolled_over = i >= 2 && record_of_item(e, i - 1).RollOver != 0;
    chkBox_[static_cast<size_t>(i)]->setEnabled(!locked && !rolled_over);
  }
}

void frmOthCost_US::Save_OthCost_Details(int col, int16_t period) {
  // The lines go to the document first, since the loop below reads the write-offs back from it.
  // Columns count from 1 here but from 0 in Save_Lines.
  Save_Lines(col - 1, period);
  // The write-offs as the document now holds them.
  EngineState& e = state().engine;
  const CompanyDocument& document = company_document(state());
  constexpr int16_t kWriteOffs[] = {us::pl::RD_WO, us::pl::Oth_Proj_WO, us::pl::WOFurExp};
  for (int item = 1; item <= 3; ++item)
    record_of_item(e, item).WO_CapExp[period] =
        document.whole_amount(Statement::ProfitLoss, kWriteOffs[item - 1], period);
}

void frmOthCost_US::enable_schedule_box(int16_t box) {
  // The roll-over mark is not tested, so the dialog can free a box that Display_OthCost_Status had
  // disabled; the lock still wins.
  if (box < 2 || box > 4 || is_true(Is_Adjustment_Locked(state().company))) return;
  chkBox_[static_cast<size_t>(box)]->setEnabled(true);
}

void frmOthCost_US::InfoBttn_Click(int index) {
  if (index < 2 || index > 4) return;
  // The capitalisation dialog works on the write-offs shown here.
  if (grid().refuse_if_bad_cell()) return;
  {
    HourglassGuard hourglass;
    for (int c = 0; c < grid().n(); ++c) Save_OthCost_Details(c + 1, grid().period(c));
  }
  // Button 2 is item 1 and takes the first caption, button 4 is item 3 and takes the last.
  const auto item = static_cast<int16_t>(index - 1);
  auto enable = [this](int16_t box) { enable_schedule_box(box); };
  if (links().open_capital) {
    links().open_capital(item, kCapitalLists[item - 1], enable);
  } else {
    CapitalDialogHooks hooks;
    hooks.enable_schedule_box = enable;
    hooks.recalculate = Recalculate_Company;
    Show_Capital_Dialog(state(), item, std::move(hooks), this);
  }
}

}  // namespace qv
