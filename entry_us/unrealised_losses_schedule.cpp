#include "unrealised_losses_schedule.h"

#include <QCheckBox>
#include <QLabel>

#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

// Twips, left to right on a line: the caption, the box, the first column.
constexpr int kLossesCaptionWidth = 2940;
constexpr int kLossesBoxLeft = 3030;
constexpr int kLossesFirstColumnLeft = 3345;

std::vector<GridRow> unrealised_losses_rows() {
  const auto amount = StoreForm::Double;
  auto total = [amount](const char* name, const char* caption, int us_row, int top) {
    return GridRow{.name = name, .caption = caption, .kind = CellKind::Computed, .bold = true, .us_row = us_row,
                   .store = amount, .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 45},
      {.name = "UnrealSecTrad", .caption = "Unreal.Losses-Sec.for Trad(CA)", .us_row = us::pl::UnrealLoss_SecTrad,
       .store = amount,
       .top = 765},
      {.name = "UnrealPPE", .caption = "Unreal.Losses - to PPE (OA)", .us_row = us::pl::UnrealLoss_PPE, .store = amount,
       .top = 1125},
      {.name = "UnrealInvest", .caption = "Unreal.Losses - to Invest.(OA)", .us_row = us::pl::UnrealLoss_Invest,
       .store = amount,
       .top = 1485},
      total("TotUnrealLoss", "Total Unrealized Losses", us::pl::TotUnrealLoss, 1845),
      {.name = "RealPPE", .caption = "Real.Losses - to PPE (OA)", .us_row = us::pl::RealLoss_PPE, .store = amount,
       .top = 2565},
      {.name = "RealSecTrad", .caption = "Real.Losses - Sec.for Trad.(CA)", .us_row = us::pl::RealLoss_SecTrad,
       .store = amount,
       .top = 2925},
      {.name = "RealOthCA", .caption = "Real.Losses - to Other C.Assets", .us_row = us::pl::RealLoss_OthCA,
       .store = amount,
       .top = 3285},
      {.name = "RealInvest", .caption = "Real.Losses - to Invest.(OA)", .us_row = us::pl::RealLoss_Invest,
       .store = amount, .top = 3645},
      total("TotRealLoss", "Total Realized Losses", us::pl::TotRealLoss, 4005),
      total("TotUnrealRealLoss", "Tot.Unrealiz.&& Realiz.Losses", us::pl::TotUnrealRealLoss, 4455),
  };
}

}  // namespace

frmUnreal_US::frmUnreal_US(AppState& state, ExpenseParent& /*parent*/, QWidget* over)
    : USExpenseSchedule(state, unrealised_losses_rows(), CloseSequence::Guarded, us::pl::kUnrealisedLosses, over) {
  setObjectName("frmUnreal_US");
  setWindowTitle("Unrealized & Realized Losses");
  YearColumnGrid& g = grid();
  g.set_caption_width(kLossesCaptionWidth);
  g.set_first_column_left(kLossesFirstColumnLeft);

  const std::pair<const char*, int> headings[] = {{"Unrealized Losses :", 405}, {"Realized Losses :", 2205}};
  for (size_t i = 0; i < std::size(headings); ++i) {
    auto* label = new QLabel(headings[i].first, &g);
    label->setObjectName(QString("Label2_%1").arg(i));
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->move(twips_to_pixels(g, 45), twips_to_pixels(g, headings[i].second + 30));
    label->adjustSize();
    headings_[i] = label;
  }

  AdjustmentSwitches& s = state.engine.Switches;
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

QCheckBox* frmUnreal_US::chkBox(int index) const {
  return index >= 0 && index < 7 ? chkBox_[static_cast<size_t>(index)] : nullptr;
}

// Edited or not, the close leaves the screen unedited.
void frmUnreal_US::finish_close() { state().company.DataChanged = 0; }

}  // namespace qv
