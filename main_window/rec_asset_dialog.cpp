/*
 * Posts the balance-sheet differences and refreshes the totals on the open screen, or leaves the
 * figures alone, as the user chooses. The dialog lists the unbalanced periods; Continue closes it
 * only when the posting succeeds, while OK just records the answer. Both answers come back through
 * RecAssetCmd in the shared company state.
 */
#include "rec_asset_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_document.h"
#include "country_code.h"
#include "number_format.h"
#include "period_differences.h"
#include "reconciliation_postings.h"
#include "screen_host.h"
#include "us_rows.h"

namespace qv {

namespace {

// The BSArr items Continue shows on the open balance-sheet screen, per layout.
constexpr std::array<int16_t, 5> kAusRecAssetShownItems{aus::bs::TA, aus::bs::TNA, aus::bs::TCL, aus::bs::TL,
                                                         aus::bs::Diff};
// Both lists hold five items and so have the same type, which lets Rec_Asset_Continue bind either
// to one reference.
constexpr std::array<int16_t, 5> kUsRecAssetShownItems{us::bs::TCL, us::bs::TA, us::bs::TL, us::bs::TLSE,
                                                       us::bs::Diff};

}  // namespace

// The posting comes first because it can throw; DataChanged, the boxes and RecAssetCmd then keep
// their values, and the guard still gives the cursor back.
void Rec_Asset_Continue(AppState& state, ScreenHost* screens) {
  HourglassGuard hourglass;
  company_document(state).post_balance_differences();
  state.company.DataChanged = 1;

  if (screens) {
    // When the cast gives null only the display is skipped; the posting stands.
    if (auto* boxes = dynamic_cast<BalanceTotalsBoxes*>(screens->open_screen(ScreenCode::StatBS))) {
      const Table& bs = state.engine.BSArr;
      const auto& shown = is_aus_exact(state.company.CurrCountry) ? kAusRecAssetShownItems : kUsRecAssetShownItems;
      const int16_t first = state.company.FirstDispPeriod;
      for (int16_t i = 0; i < state.company.NumDispPeriods; ++i) {
        const int p = first + i;
        // Columns count from 0 on the page, periods from 1 in the table. With first = 3 and a
        // table of 6 periods, columns 0 to 3 show periods 3 to 6 and columns 4 and 5 are passed
        // over.
        if (p < 1 || p > bs.cols()) continue;
        for (int16_t item : shown)
          boxes->Show_Balance_Total(item, i, format_number(cell_to_int32(bs(item, p)), kPicAmount));
      }
    }
  }
  state.company.RecAssetCmd = 0;
}

RecAssetDialog::RecAssetDialog(AppState& state, ScreenHost* screens, QWidget* parent)
    : PeriodGridDialog(parent), state_(state), screens_(screens) {
  setObjectName("frmRecAsset");
  setWindowTitle("Quarvel - RECONCILE ASSETS & EQUITY");
  resize(520, 400);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setWordWrap(true);
  layout->addWidget(heading_);
  layout->addWidget(grid_, 1);
  layout->addWidget(new QLabel("Click Continue to automatically adjust Bank OverDraft  by the difference.", this));
  layout->addWidget(new QLabel("Click OK to reconcile manually.", this));
  auto* buttons = new QHBoxLayout();
  continue_ = new QPushButton("&Continue", this);
  ok_ = new QPushButton("&OK", this);
  continue_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(continue_);
  buttons->addWidget(ok_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(continue_, &QPushButton::clicked, this, [this] {
    // The dialog stays when the posting fails; the error is reported here,
    // the dialog's own boundary, and the analyst can choose again.
    if (Run_At_Command_Boundary([this] { Rec_Asset_Continue(state_, screens_); })) accept();
  });
  // Posts nothing. The answer 1 is set before accept() so that it is in place when exec() returns.
  connect(ok_, &QPushButton::clicked, this, [this] {
    state_.company.RecAssetCmd = 1;
    accept();
  });
  // Must come after the heading label is made, since fill() writes its text.
  fill();
}

void RecAssetDialog::fill() {
  const bool aus = is_aus_exact(state_.company.CurrCountry);
  heading_->setText(aus ? "Total Net Asset is NOT equal to the Total Equity. You need to re-adjust the values so that "
                          "these Totals are equal. The totals are different by :"
                        : "Total Asset is NOT equal to the Total Liability & S/H Equity. You need to re-adjust the "
                          "values so that these Totals are equal. The totals are different by :");
  // With no unbalanced period the grid is left as it was.
  Fill_Period_Grid(*grid_, Unbalanced_Periods(state_), true);
}

void Show_RecAsset(AppState& state, ScreenHost* screens, QWidget* parent) {
  // The dialog lives on the stack and exec() waits for the answer, so it must not be set to delete
  // itself on closing.
  RecAssetDialog dialog(state, screens, parent);
  dialog.exec();
}

}  // namespace qv
