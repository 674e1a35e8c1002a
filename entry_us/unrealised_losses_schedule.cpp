/*
 * Builds a grid of losses by period, with tick boxes beside seven of its lines. The constructor
 * hands the rows to the base class, then adds the headings and boxes to the grid and calls Load()
 * last, once those controls exist. On closing, finish_close() clears the shared DataChanged mark.
 */
#include "unrealised_losses_schedule.h"

#include <QCheckBox>
#include <QLabel>

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

// Twips, left to right on a line: the caption, the box, the first column.
constexpr int kLossesCaptionWidth = 2940;
constexpr int kLossesBoxLeft = 3030;
constexpr int kLossesFirstColumnLeft = 3345;

std::vector<GridRow> unrealised_losses_rows() {
  // One top per grid row: the year, then the section's ten lines. The 720 steps before 765 and
  // 2565 leave room for a heading; the first sits at 405 + 30 = 435.
  constexpr int kTops[] = {45, 765, 1125, 1485, 1845, 2565, 2925, 3285, 3645, 4005, 4455};
  auto rows = Period_Schedule_Grid_Rows(us::pl::kUnrealisedLosses, false, "YEAR", kTops);
  return rows;
}

}  // namespace

frmUnreal_US::frmUnreal_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, unrealised_losses_rows(), CloseSequence::Guarded, us::pl::kUnrealisedLosses, over, {},
                        parent.window_edit()) {
  set_design("frmUnreal_US", "Unrealized & Realized Losses", kLossesCaptionWidth, kLossesFirstColumnLeft);
  YearColumnGrid& g = grid();

  const std::pair<const char*, int> headings[] = {{"Unrealized Losses :", 405}, {"Realized Losses :", 2205}};
  for (size_t i = 0; i < std::size(headings); ++i)
    headings_[i] =
        g.add_heading(QString("Label2_%1").arg(i), headings[i].first, headings[i].second + 30, HeadingFont::Underlined);

  AdjustmentSwitches& s = state.engine.Switches;
  // A pair's position is the index chkBox() takes and the number in the box's object name, so
  // reordering the pairs renumbers both.
  const std::pair<int, int16_t*> boxes[] = {
      {kUnrealSecTrad, &s.UnrealLoss_SecTrad}, {kUnrealPPE, &s.UnrealLoss_PPE},     {kUnrealInvest, &s.UnrealLoss_Inv},
      {kRealPPE, &s.LossAsset},                {kRealSecTrad, &s.RealLoss_SecTrad}, {kRealOthCA, &s.RealLoss_OthCA},
      {kRealInvest, &s.RealLoss_Inv}};
  for (size_t i = 0; i < std::size(boxes); ++i) {
    QCheckBox* box = add_switch_box("chkBox_" + std::to_string(i), *boxes[i].second, boxes[i].first);
    place_on_row(box, boxes[i].first, kLossesBoxLeft, 270);
    chkBox_[i] = box;
  }
  Load();
}

// An index outside 0 to 6 gives nullptr, whereas heading() throws.
QCheckBox* frmUnreal_US::chkBox(int index) const {
  return index >= 0 && index < 7 ? chkBox_[static_cast<size_t>(index)] : nullptr;
}

// Edited or not, the close leaves the screen unedited.
void frmUnreal_US::finish_close() { state().company.DataChanged = 0; }

}  // namespace qv
