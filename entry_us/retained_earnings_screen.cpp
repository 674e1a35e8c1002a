#include "retained_earnings_screen.h"

#include <vector>

#include <QCheckBox>
#include <QLabel>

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
  set_design("frmRetEarn_US", "Retained Earnings", kRetainedCaptionWidth, kRetainedFirstColumnLeft);
  YearColumnGrid& g = grid();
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
  // Every shown column as committing the edit would leave it, the periods
  // its figures roll into among them; nothing is written, and a refusal
  // leaves every cell as it was.
  section_.show_preview(grid(), col, retained_row_of_item);
}

void frmRetEarn_US::roll_with_commit() {
  const CompanyState& c = state().company;
  if (c.DataChanged != 1 && !is_true(c.RolledOver)) return;
  Named_Total_Lines("the retained earnings of the periods after the page",
                    [this] { Roll_Retained_Earnings_Forward(state()); });
}

void frmRetEarn_US::Save_RetEarn_Details(int colNo, int16_t) { section_.commit(colNo - 1); }

void frmRetEarn_US::store_column(int col, int16_t) {
  // The last column's store commits the whole edit, every column together,
  // and the roll of every period from it, all or none.
  if (col == grid().n() - 1) section_.commit_all(grid(), [this] { roll_with_commit(); });
}

}  // namespace qv
