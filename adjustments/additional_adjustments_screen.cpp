/*
 * Turns a table of lines, one table per layout, into grid rows, bold headings and switch boxes in
 * a single pass. The pass also fills adj_rows_, which runs parallel to the grid rows;
 * Display_Details and store_column both go through it, so a cell is stored in the AdjArr row it
 * was read from. Boxes keep a pointer to their switch in the engine, which must therefore outlive
 * the screen. Ticking a box changes no switch until Save_ManAdj_Status copies the boxes back.
 */
#include "additional_adjustments_screen.h"

#include <utility>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "number_format.h"
#include "prompter.h"
#include "refusal.h"
#include "statement_item.h"

namespace qv {
namespace {

using Sw = int16_t AdjustmentSwitches::*;

// One line of the screen from top to bottom: a heading without cells, or a
// cell row with its AdjArr row; either may carry a switch box.
struct Line {
  const char* heading;  // nullptr for a cell row
  const char* name;
  const char* caption;
  int adj_row;
  Sw sw;
  bool keeps_typed = false;  // US: a number stays as typed when the cell is left
};

// The two helpers keep a line either a heading or a cell: heading() leaves name and caption null
// and the row 0, and cell() leaves the heading null, which is what the constructor tests.
constexpr Line heading(const char* text, Sw sw = nullptr) { return {text, nullptr, nullptr, 0, sw}; }
constexpr Line cell(const char* name, const char* caption, int row, Sw sw = nullptr, bool keeps_typed = false) {
  return {nullptr, name, caption, row, sw, keeps_typed};
}

using S = AdjustmentSwitches;

// Year and Month must stay the first two cells, because the constructor picks their kind by
// position and the amounts are taken to start at grid row 2. The number is the AdjArr row, not the
// line's place. The order of the lines with a switch also fixes the index of each box, so
// TransPrice, on a heading, is box 5.
const Line kAusLines[] = {
    cell("Year", "Year", 0),
    cell("Month", "No. of Months", 0),
    heading("Increases to Non-Current Assets"),
    cell("DecrFixExp_NCA", "Decrease Fixed Expenses", 2, &S::DecrFixExp_NCA),
    cell("IncrInc", "Increase Income", 3, &S::MN_IncrInc),
    cell("IncrARR", "Incr.Asset Reval. (to Profit)", 4, &S::MN_IncrARR),
    cell("IncrARRRes", "Incr.Asset Reval.(to Resrv)", 5, &S::MN_IncrARRRes),
    heading("Increases To Current Assets"),
    cell("DecrFixExp_CA", "Decrease Fixed Expenses", 8, &S::DecrFixExp_CA),
    heading("OTHER VALUE ADJUSTMENTS FOR DIVISIONAL ANALYSIS (NO value impact on Consolidation)"),
    heading("TRANSFER PRICING", &S::TransPrice),
    heading("Increase in Sales"),
    cell("IncrOthDebt", "Increase to Other Debtors", 12),
    cell("IncrBank", "Increase to Bank", 13),
    heading("Increase Fixed Expenses"),
    cell("IncrOthCred", "Increase to Other Creditors", 16),
    cell("DecrBank", "Decrease to Bank", 17),
    heading("Change in Stock (Finished Goods)"),
    cell("LifoRes", "Enter Total Stock Increase", 20, &S::Lifo),
};

// The same rules hold here, with other AdjArr rows: DecrFixExp_NCA is row 1 here and row 2 in the
// Australian table. DecrBank lacks the keep-as-typed mark that the other three transfer pricing
// cells carry.
const Line kUsLines[] = {
    cell("Year", "Year", 0),
    cell("Month", "No. of Months", 0),
    cell("DecrFixExp_NCA", "Decrease Fixed Expend.(O.A.)", 1, &S::DecrFixExp_NCA),
    cell("IncrInc", "Increase Income && Oth.Assets", 2, &S::MN_IncrInc, true),
    cell("IncrARR", "Asset Reval. (to Profit && OA))", 3, &S::MN_IncrARR, true),
    cell("IncrARRRes", "Asset Reval. (to Resrv && OA)", 4, &S::MN_IncrARRRes, true),
    cell("DecrFixExp_CA", "Decrease Fixed Expend.(C.A.)", 6, &S::DecrFixExp_CA),
    heading("Compensation Expense (ESOP)"),
    cell("DecrESOP_VExp", "Decr.ESOP Comp.Exp(Var.Exp)", 9, &S::DecrESOPCompExp_Var),
    cell("DecrESOP_FExp", "Decr.ESOP Comp.Exp(Fix.Exp)", 10, &S::DecrESOPCompExp_Fix),
    heading("Defined Benefit && Post Retirement Benefit"),
    cell("DecrPlanAssetVal", "Decrease Plan Asset Value", 13, &S::DecrPlanAssetVal),
    heading("Transfer Pricing", &S::TransPrice),
    heading("Increase in Sales"),
    cell("IncrOthDebt", "Increase to Other Receivables", 17, nullptr, true),
    cell("IncrBank", "Increase to Bank", 18, nullptr, true),
    heading("Increase Fixed Expenses"),
    cell("IncrOthCred", "Incr. Other Accounts Payable", 21, nullptr, true),
    cell("DecrBank", "Decrease to Bank", 22),
    heading("Change from LIFO Inventory to FIFO Inventory"),
    cell("LifoRes", "Enter Total LIFO Reserve", 25, &S::Lifo, true),
};

constexpr int kFirstTop = 90;  // twips
constexpr int kPitch = 345;    // twips from line to line

}  // namespace

AdditionalAdjustmentsScreen::AdditionalAdjustmentsScreen(AppState& state, std::function<void(AppState&)> recalculate,
                                                         QWidget* parent)
    : AdjustmentGridScreen(state, std::move(recalculate), parent) {
  setObjectName(aus_ ? "frmManAdj" : "frmManAdj_US");
  setWindowTitle("ADDITIONAL VALUE-BASED ACCOUNT ADJUSTMENT");

  std::vector<GridRow> rows;
  // These wait until the grid exists, because labels and boxes are its children. The pointers lead
  // into the static line tables, so they stay valid.
  std::vector<std::pair<const Line*, int>> headings, boxed;
  int top = kFirstTop;
  auto lines = aus_ ? std::span<const Line>(kAusLines) : std::span<const Line>(kUsLines);
  std::vector<bool> keeps;
  for (const Line& line : lines) {
    if (line.heading) {
      headings.emplace_back(&line, top);
    } else {
      // The row carries its own top, which leaves a gap in the grid wherever a heading line stands
      // between two cells.
      GridRow row{.name = line.name, .caption = line.caption, .key_form = KeyForm::C, .top = top};
      if (rows.empty()) row.kind = CellKind::Heading;
      else if (rows.size() == 1) row.kind = CellKind::MonthsHeading;
      row.own_leave = !aus_ && line.keeps_typed;
      rows.push_back(row);
      // Added together with the row, so index r means the same cell in both lists.
      adj_rows_.push_back(line.adj_row);
    }
    // A heading can have a box as well, so this stands outside the branch above.
    if (line.sw) boxed.emplace_back(&line, top);
    // Headings take up a line too: TRANSFER PRICING is the eleventh Australian line and lands at
    // 90 + 10 * 345 = 3540 twips.
    top += kPitch;
  }
  grid_ = new YearColumnGrid(state_, std::move(rows));
  grid_->set_hooks({.own_leave = [this](int r, int c) { return own_leave(r, c); },
                    .enter = [] {}});  // Enter in a cell does nothing
  for (const auto& [line, at] : headings) {
    auto* label = new QLabel(label_caption(line->heading), grid_);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(twips_to_pixels(*grid_, 45), twips_to_pixels(*grid_, at), twips_to_pixels(*grid_, 9000),
                       twips_to_pixels(*grid_, 315));
  }
  // The boxes are made in line order, which gives them the indexes that chkBox uses.
  for (const auto& [line, at] : boxed) add_box(state_.engine.Switches.*(line->sw), at);

  // Comes last, when the grid, adj_rows_ and boxes_ are complete; Display_Details reads all three.
  load(ScreenCode::ManAdj);
}

void AdditionalAdjustmentsScreen::add_box(int16_t& value, int top) {
  auto* box = new QCheckBox(grid_);
  box->setObjectName(QString("chkBox_%1").arg(boxes_.size()));
  box->move(twips_to_pixels(*grid_, 2040), twips_to_pixels(*grid_, top));
  box->show();
  // Any change the analyst makes marks the screen edited; the switch follows
  // when the screen is stored.
  mark_edited_by(box);
  grid_->add_trailing_control(box);
  // Keeps the address of the switch, not its value, so later changes in the engine show at the
  // next Display_ManAdj_Status.
  boxes_.push_back({box, &value});
}

// The grid row's own_leave flag doubles as the mark for these cells; it is false for all
// Australian rows.
bool AdditionalAdjustmentsScreen::keeps_typed_number(int row) const { return grid_->row(row).own_leave; }

void AdditionalAdjustmentsScreen::Display_Details() {
  YearColumnGrid& g = *grid_;
  const EngineState& e = state_.engine;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    // The first two rows come from the statement table, not from AdjArr; their entry in adj_rows_
    // is 0 and is not used as a row.
    g.set_text(0, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, p))));
    g.set_text(1, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Months, p))));
    for (int r = 2; r < g.k(); ++r)
      g.set_text(r, i, QString::fromStdString(format_cell(e.AdjArr(adj_rows_[static_cast<size_t>(r)], p), kPicAmount)));
  }
  g.Reset_Navigation_Bounds();
  Display_ManAdj_Status();
}

void AdditionalAdjustmentsScreen::Display_ManAdj_Status() {
  for (const Box& b : boxes_) b.box->setChecked(*b.value != 0);
}

void AdditionalAdjustmentsScreen::Enable_Switch_Boxes(bool enabled) {
  for (const Box& b : boxes_) b.box->setEnabled(enabled);
}

void AdditionalAdjustmentsScreen::Save_ManAdj_Status() {
  // Stores 1 for a tick whatever the switch held before: a value of 2 shows as ticked and is
  // written back as 1.
  for (const Box& b : boxes_) *b.value = b.box->isChecked() ? 1 : 0;
}

bool AdditionalAdjustmentsScreen::refuse_if_bad_cell() {
  return refuse_first_cell(
      [this](int r, int c) { return keeps_typed_number(r) && !is_acceptable_entry(grid_->text(r, c).toStdString()); },
      kRefusedCellRule);
}

void AdditionalAdjustmentsScreen::store_column(int col) {
  Table& adj = state_.engine.AdjArr;
  const int p = grid_->period(col);
  for (int r = 2; r < grid_->k(); ++r) {
    // The amount is a whole number in both layouts, but the cell type differs: 1234 is stored as
    // the text "1234" for Australia and as the number 1234.0 otherwise. Rows 0 and 1 are left out
    // because the screen does not own the year and months.
    const int32_t amount = grid_->amount(r, col);
    adj(adj_rows_[static_cast<size_t>(r)], p) =
        aus_ ? Cell(format_number(amount, kPicWhole)) : Cell(static_cast<double>(amount));
  }
}

bool AdditionalAdjustmentsScreen::Save_ManAdj_Details() { return save_details(); }

bool AdditionalAdjustmentsScreen::CommittHandler() {
  // With no edit there is nothing to store, which counts as success. The Australian layout goes on
  // to the base class even then.
  if (!aus_ && state_.company.DataChanged != 1) return true;
  return AdjustmentGridScreen::CommittHandler();
}

void AdditionalAdjustmentsScreen::focus_first_year() {
  // In the Australian layout the focus stays where it is.
  if (!aus_) grid_->cell(0, 0)->setFocus(Qt::OtherFocusReason);
}

bool AdditionalAdjustmentsScreen::own_leave(int row, int col) {
  // Blank becomes "0"; a number stays exactly as typed; anything else is refused.
  if (leave_cell(row, col, is_acceptable_entry, kAmountRule)) return true;
  // The refused text stays in the cell but is selected, so the next key typed replaces it.
  if (QLineEdit* box = grid_->cell(row, col)) box->selectAll();
  return false;
}

}  // namespace qv
