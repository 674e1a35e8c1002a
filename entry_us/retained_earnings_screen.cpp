#include "retained_earnings_screen.h"

#include <vector>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "column_sums.h"
#include "form_helpers.h"
#include "retained_earnings_roll.h"
#include "section_grid_rows.h"
#include "us_equity_sections.h"
#include "us_rows.h"

namespace qv {

namespace uc = us::ce;

namespace {

constexpr int kRetainedCaptionWidth = 3300;     // twips
constexpr int kRetainedFirstColumnLeft = 3660;  // twips, room for the boxes after the captions
constexpr int kRetainedIndent = 225;            // twips: "Other Changes" under the dividends

// The grid rows 1 to 8 show the section's lines in their order.
static_assert(std::size(uc::kRetainedEarnings) == frmRetEarn_US::kRetEarnEYrAfterAdj);

// The item a grid row shows (0 for the heading), and the grid row of an item.
int retained_item_of_row(int row) { return row == 0 ? 0 : uc::kRetainedEarnings[static_cast<size_t>(row - 1)].item; }
int retained_row_of_item(int16_t item) { return line_of(uc::kRetainedEarnings, item) + 1; }

// A cell's text as shown, to show again.
struct ShownCell {
  int row, col;
  QString text;
};

void show_again(YearColumnGrid& g, const std::vector<ShownCell>& cells) {
  for (const ShownCell& cell : cells)
    if (g.text(cell.row, cell.col) != cell.text) g.set_text(cell.row, cell.col, cell.text);
}

std::vector<GridRow> retained_earnings_rows() {
  constexpr int kTops[] = {90, 540, 900, 1260, 1620, 1980, 2430, 2790, 3330};
  auto rows = Schedule_Grid_Rows(us::ce::kRetainedEarnings, false, "YEAR", kTops);
  rows[0].back_colour = kColourDarkBlue;
  // The opening balance is typed only in the first column of a page from
  // period 1; the locked ones keep the entry keys (an arrow recomputes from
  // their column). The net income is the P&L's, shown without a button.
  rows[1].entry_keys = true;
  rows[2].caption_kind = CaptionKind::Label;
  return rows;
}

}  // namespace

frmRetEarn_US::frmRetEarn_US(AppState& state, QWidget* parent)
    : YearColumnDialog(state, retained_earnings_rows(), CloseSequence::Guarded, parent) {
  setObjectName("frmRetEarn_US");
  setWindowTitle("Retained Earnings");
  YearColumnGrid& g = grid();
  g.set_first_column_left(kRetainedFirstColumnLeft);
  g.set_caption_width(kRetainedCaptionWidth);
  QLabel* other = g.label(kOthChanges);
  other->move(other->x() + twips_to_pixels(g, kRetainedIndent), other->y());
  // The last caption runs over two lines beside its cell.
  QLabel* after = g.label(kRetEarnEYrAfterAdj);
  after->setWordWrap(true);
  after->setGeometry(after->x(), after->y() - twips_to_pixels(g, 225), after->width(), twips_to_pixels(g, 540));
  AdjustmentSwitches& s = state.engine.Switches;
  chkPoolInt_ = add_switch_box("chkBox_0", s.PoolInt, kPoolIntAdj);
  chkReorgAdj_ = add_switch_box("chkBox_1", s.ReorgAdj_EYr, kAdjReOrg);
  Load();
  // Leaving any opening cell rolls the periods forward.
  for (int c = 0; c < g.n(); ++c) g.cell(kBalBegYr, c)->installEventFilter(this);
}

bool frmRetEarn_US::eventFilter(QObject* watched, QEvent* event) {
  if (Leaves_TextBox(*event)) {
    const auto at = grid().locate(watched);
    if (at && at->first == kBalBegYr) grid().run_guarded([this] { CalcOffScreenRetEarn(); });
  }
  return YearColumnDialog::eventFilter(watched, event);
}

void frmRetEarn_US::Display_RetEarn_Details() {
  YearColumnGrid& g = grid();
  if (state().company.FirstDispPeriod == 1)
    g.unlock(kBalBegYr, 0);
  else
    g.lock(kBalBegYr, 0);
  for (int c = 1; c < g.n(); ++c) g.lock(kBalBegYr, c);
  section_.show(state(), g, retained_item_of_row, this);
  g.Reset_Navigation_Bounds();
}

void frmRetEarn_US::Calc_RetEarn_Details(int col) {
  // A roll under way: the cells show what they showed before it.
  if (rolling_) return;
  // Every shown column as committing the edit would leave it; a refusal
  // leaves every cell as it was.
  section_.show_preview(grid(), col, retained_row_of_item);
  Named_Total_Lines("the retained earnings of the periods after the page", [this] { CalcOffScreenRetEarn(); });
}

void frmRetEarn_US::CalcOffScreenRetEarn() {
  const CompanyState& c = state().company;
  // A roll under way announces what it wrote, and the columns with typed
  // figures show what they work out to again: they roll nothing more.
  if (rolling_ || (c.DataChanged != 1 && !is_true(c.RolledOver))) return;
  const QScopedValueRollback<bool> rolling(rolling_, true);
  // An opening typed on a page from period 1 goes to the document, which
  // rolls every period from it; otherwise they roll from the stored one.
  // The roll is the tables': every cell keeps what it shows but the opening
  // handed on, which shows as stored.
  YearColumnGrid& g = grid();
  const bool opening = c.FirstDispPeriod == 1;
  std::vector<ShownCell> shown;
  std::vector<int> others;
  for (int col = 0; col < g.n(); ++col)
    for (int r = 0; r < g.k(); ++r) {
      if (opening && col == 0 && r == kBalBegYr) continue;
      shown.push_back({r, col, g.text(r, col)});
      if (col == 0) others.push_back(r);
    }
  if (opening) section_.commit(0, others);
  qv::CalcOffScreenRetEarn(state());
  show_again(g, shown);
}

void frmRetEarn_US::Save_RetEarn_Details(int colNo, int16_t) { section_.commit(colNo - 1); }

void frmRetEarn_US::store_column(int col, int16_t) {
  // The last column's store commits the whole edit, every column together.
  if (col == grid().n() - 1) section_.commit_all(grid());
}

}  // namespace qv
