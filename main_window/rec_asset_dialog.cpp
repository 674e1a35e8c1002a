#include "rec_asset_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "command_boundary.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "period_differences.h"
#include "screen_host.h"
#include "us_rows.h"

namespace qv {

namespace ab = aus::bs;
namespace ub = us::bs;

namespace {

// The rows Continue changes and shows, per layout.
struct BalanceRows {
  int overdraft, current_liabilities, other_liabilities, total_liabilities, second_total, difference;
  std::array<int16_t, 5> shown;
};
constexpr BalanceRows kAusRows{
    ab::Ov_Draft, ab::TCL, ab::TNCL, ab::TL, ab::TNA, ab::Diff, {ab::TA, ab::TNA, ab::TCL, ab::TL, ab::Diff}};
constexpr BalanceRows kUsRows{
    ub::Ov_Draft, ub::TCL, ub::TOL, ub::TL, ub::TLSE, ub::Diff, {ub::TCL, ub::TA, ub::TL, ub::TLSE, ub::Diff}};

struct Posting {
  int16_t period;
  int32_t overdraft, current_liabilities, total_liabilities, second_total, difference;
};

}  // namespace

void Rec_Asset_Continue(AppState& state, ScreenHost* screens) {
  HourglassGuard hourglass;
  const bool aus = is_aus_exact(state.company.CurrCountry);
  const BalanceRows& r = aus ? kAusRows : kUsRows;
  Table& bs = state.engine.BSArr;
  auto at = [&bs](int row, int p) { return cell_to_int32(bs(row, p)); };

  std::vector<Posting> postings;
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    const int32_t d = at(r.difference, p);
    if (d == 0) continue;
    Posting x{p, add32(at(r.overdraft, p), d), add32(at(r.current_liabilities, p), d), 0, 0, 0};
    x.total_liabilities = add32(at(r.other_liabilities, p), x.current_liabilities);
    if (aus) {
      const int32_t total_assets = at(aus::bs::TA, p);
      x.second_total = sub32(total_assets, x.total_liabilities);
      x.difference = sub32(x.second_total, at(aus::bs::TSE, p));
    } else {
      const int32_t equity = at(us::bs::TSE, p);
      x.second_total = add32(equity, x.total_liabilities);
      x.difference = sub32(sub32(at(us::bs::TA, p), equity), x.total_liabilities);
    }
    postings.push_back(x);
  }
  for (const Posting& x : postings) {
    bs(r.overdraft, x.period) = Cell(x.overdraft);
    bs(r.current_liabilities, x.period) = Cell(x.current_liabilities);
    bs(r.total_liabilities, x.period) = Cell(x.total_liabilities);
    bs(r.second_total, x.period) = Cell(x.second_total);
    bs(r.difference, x.period) = Cell(x.difference);
  }
  state.company.DataChanged = 1;

  if (screens) {
    if (auto* boxes = dynamic_cast<BalanceTotalsBoxes*>(screens->open_screen(ScreenCode::StatBS))) {
      const int16_t first = state.company.FirstDispPeriod;
      for (int16_t i = 0; i < state.company.NumDispPeriods; ++i) {
        const int p = first + i;
        if (p < 1 || p > bs.cols()) continue;
        for (int16_t item : r.shown) boxes->Show_Balance_Total(item, i, format_number(at(item, p), kPicAmount));
      }
    }
  }
  state.company.RecAssetCmd = 0;
}

RecAssetDialog::RecAssetDialog(AppState& state, ScreenHost* screens, QWidget* parent)
    : ButtonOnlyDialog(parent), state_(state), screens_(screens) {
  setObjectName("frmRecAsset");
  setWindowTitle("Quarvel - RECONCILE ASSETS & EQUITY");
  resize(520, 400);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setWordWrap(true);
  layout->addWidget(heading_);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("MSFlexGrid1");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
  connect(ok_, &QPushButton::clicked, this, [this] {
    state_.company.RecAssetCmd = 1;
    accept();
  });
  fill();
}

void RecAssetDialog::fill() {
  const bool aus = is_aus_exact(state_.company.CurrCountry);
  heading_->setText(aus ? "Total Net Asset is NOT equal to the Total Equity. You need to re-adjust the values so that "
                          "these Totals are equal. The totals are different by :"
                        : "Total Asset is NOT equal to the Total Liability & S/H Equity. You need to re-adjust the "
                          "values so that these Totals are equal. The totals are different by :");
  Fill_Period_Grid(*grid_, Unbalanced_Periods(state_), true);
}

void RecAssetDialog::resizeEvent(QResizeEvent* event) {
  ButtonOnlyDialog::resizeEvent(event);
  Size_Period_Grid(*grid_);
}

void RecAssetDialog::showEvent(QShowEvent* event) {
  ButtonOnlyDialog::showEvent(event);
  Size_Period_Grid(*grid_);
}

void Show_RecAsset(AppState& state, ScreenHost* screens, QWidget* parent) {
  RecAssetDialog dialog(state, screens, parent);
  dialog.exec();
}

}  // namespace qv
