// The Reconciliation tab of the link wizard.

#include "reconciliation_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "aus_rows.h"
#include "country_code.h"
#include "entry_checks.h"
#include "number_format.h"
#include "statement_item.h"
#include "us_rows.h"

namespace qv {

namespace ap = aus::pl;
namespace up = us::pl;
namespace ab = aus::bs;
namespace ub = us::bs;

namespace {

// Object name stems of the boxes, indexed by the panel's Row, so the order must follow that enum.
// The constructor adds the column: row 2, column 0 becomes RetInc_0.
constexpr const char* kBoxNames[] = {"Year", "Month", "RetInc", "TA", "TL", "TNA", "TE", "Diff"};
// Label3 elements of the rows, in row order.
constexpr int kLabelIndex[] = {28, 6, 22, 23, 24, 25, 26, 27};
// The captions until something is drawn. The first two stay for good; the six below them give way
// to the money labels at the first draw that has a period to show.
constexpr const char* kDesignLabels[] = {"Year No.",       "No. Months",      "Retained Income",
                                         "Total Assets",   "Total Liabilities", "Total Net Asset",
                                         "Total Equity",   "Differ. (should = 0)"};
// Indexed by ReconciledArrow, as are arrows_ and the index a click passes on.
constexpr const char* kArrowCaptions[] = {"<<", "<", ">", ">>"};

// Per layout: the source table and row of each money row (0 the P&L, 1 the
// balance sheet) and its label.
struct MoneyRow {
  int table;
  int row;
  const char* label;
};
// Entry m fills grid row kRetInc + m, so the order must be that of Row from kRetInc to kDiff.
constexpr MoneyRow kMoneyAus[] = {{0, ap::Ret_Prof_EYr, "Retained Income"},
                                  {1, ab::TA, "Total Assets"},
                                  {1, ab::TL, "Total Liabilities"},
                                  {1, ab::TNA, "Total Net Assets"},
                                  {1, ab::TSE, "Total Equity"},
                                  {1, ab::Diff, "Differ.(TA - TE should = 0)"}};
// This layout puts other totals in the same boxes: TNA_0 to TNA_5 show shareholders' equity, TE_0
// to TE_5 liabilities plus equity.
constexpr MoneyRow kMoneyUs[] = {{0, up::NetIncCommonSH, "Net Inc(Loss) to Common S/H"},
                                 {1, ub::TA, "Total Assets"},
                                 {1, ub::TL, "Total Liabilities"},
                                 {1, ub::TSE, "Total Shareholders Equity"},
                                 {1, ub::TLSE, "Total Liability & Equity"},
                                 {1, ub::Diff, "Differ.(TA - TLE should = 0)"}};

}  // namespace

// The long step is 5 for six columns, so neighbouring pages share one period. The last full page
// starts at N - 5: with 20 periods it holds 15 to 20.
int16_t Reconciled_First_Period(int16_t F, int16_t N, int arrow) {
  switch (arrow) {
    case kArrowFirst: return F > 6 ? static_cast<int16_t>(F - 5) : int16_t{1};
    case kArrowPrev: return F > 1 ? static_cast<int16_t>(F - 1) : F;
    case kArrowNext: return F < N - 5 ? static_cast<int16_t>(F + 1) : F;
    // With N = 20, clicks from 1 give 6, 11, then 15, since 11 is not below 10 but is at most 15.
    // With N under 6, N - 5 is below 1, so F = 1 comes back unchanged instead of dropping to 0 or
    // less.
    case kArrowLast:
      if (F < N - 10) return static_cast<int16_t>(F + 5);
      if (F <= N - 5) return static_cast<int16_t>(N - 5);
      return F;
    default: return F;
  }
}

ReconciliationPanel::ReconciliationPanel(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout;
  for (int r = 0; r < kRows; ++r) {
    labels_[r] = new QLabel(QString::fromUtf8(kDesignLabels[r]), this);
    labels_[r]->setObjectName(QString("Label3_%1").arg(kLabelIndex[r]));
    labels_[r]->setTextFormat(Qt::PlainText);
    grid->addWidget(labels_[r], r, 0);
    for (int c = 0; c < kReconciledColumns; ++c) {
      auto* box = new QLineEdit(this);
      box->setObjectName(QString("%1_%2").arg(kBoxNames[r]).arg(c));
      box->setReadOnly(true);
      box->setAlignment(Qt::AlignRight);
      grid->addWidget(box, r, c + 1);
      boxes_[r][c] = box;
    }
  }
  auto* paging = new QHBoxLayout;
  page_ = new QLineEdit(this);
  page_->setObjectName("txtPage");
  page_->setReadOnly(true);
  page_->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 4; ++i) {
    arrows_[i] = new QPushButton(kArrowCaptions[i], this);
    arrows_[i]->setObjectName(QString("bttnArrow_%1").arg(i));
    arrows_[i]->setEnabled(false);
    // i is captured by value: the loop variable is gone by the time of a click.
    connect(arrows_[i], &QPushButton::clicked, this, [this, i] { bttnArrow_Click(i); });
  }
  paging->addWidget(arrows_[0]);
  paging->addWidget(arrows_[1]);
  paging->addWidget(page_);
  paging->addWidget(arrows_[2]);
  paging->addWidget(arrows_[3]);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addLayout(paging);
}

// The link is kept by pointer and read again at each redraw, so it must stay alive as long as the
// panel may redraw; the country is copied.
void ReconciliationPanel::show_linked(const LinkState& link, const std::string& country) {
  link_ = &link;
  country_ = country;
  RecFirstPeriod = 1;
  Display_Reconciled_Details();
  // This has to follow the redraw, which turns all four arrows on when the periods need paging.
  arrows_[kArrowFirst]->setEnabled(false);
  arrows_[kArrowPrev]->setEnabled(false);
}

void ReconciliationPanel::disable_arrows() {
  for (QPushButton* a : arrows_) a->setEnabled(false);
}

// RecFirstPeriod is taken as it stands: it must be 1 when all periods fit and at most n - 5 when
// they do not, or the columns would run past the last linked period.
void ReconciliationPanel::Display_Reconciled_Details() {
  if (!link_) return;
  const int n = link_->NumLinkedPeriods;
  const bool paged = n > kReconciledColumns;
  for (QPushButton* a : arrows_) a->setEnabled(paged);
  const int shown = paged ? kReconciledColumns : n;
  const MoneyRow* money = is_aus_any_case(country_) ? kMoneyAus : kMoneyUs;
  const Table& pl = link_->LinkedPLArr;
  const Table& bs = link_->LinkedBSArr;
  for (int c = 0; c < shown; ++c) {
    const int p = RecFirstPeriod + c;
    boxes_[kYear][c]->setText(QString::fromStdString(cell_text(pl(pl::Heading, p))));
    boxes_[kMonth][c]->setText(QString::fromStdString(cell_text(pl(pl::Months, p))));
    for (int m = 0; m < 6; ++m) {
      const Table& source = money[m].table == 0 ? pl : bs;
      boxes_[kRetInc + m][c]->setText(QString::fromStdString(format_cell(source(money[m].row, p), kPicAmount)));
      labels_[kRetInc + m]->setText(QString::fromUtf8(money[m].label));
    }
    // An earlier draw with fewer periods may have hidden this column.
    for (int r = 0; r < kRows; ++r) boxes_[r][c]->setVisible(true);
  }
  // With no periods shown is 0 and every column is emptied and hidden; max keeps the index from
  // starting below 0 if the count were negative.
  for (int c = std::max(shown, 0); c < kReconciledColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      boxes_[r][c]->clear();
      boxes_[r][c]->setVisible(false);
    }
  }
  if (shown > 0) {
    auto page_part = [&](int p) {
      return PageTextAsHeld ? cell_text(pl(pl::Heading, p)) : Get_Heading_Part(pl(pl::Heading, p), 2);
    };
    const std::string first = page_part(RecFirstPeriod);
    const std::string last = page_part(RecFirstPeriod + shown - 1);
    page_->setText(QString::fromStdString(first + " - " + last));
  } else {
    page_->clear();
  }
}

void ReconciliationPanel::bttnArrow_Click(int index) {
  // Without a link there is no period count to page by.
  if (!link_) return;
  RecFirstPeriod = Reconciled_First_Period(RecFirstPeriod, link_->NumLinkedPeriods, index);
  Display_Reconciled_Details();
}

}  // namespace qv
