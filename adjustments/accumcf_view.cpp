/*
 * Fills a modal table from the engine's AccumCF_Arr: a heading row, then one row per entry with
 * its name, amount and adjustment. The constructor fixes the row count from the country, writes
 * the texts, and measures them afterwards, because both the minimum width and ResizeCells depend
 * on the finished cells. Once the window has its size, an event filter on the grid's viewport runs
 * ResizeCells again at each resize. The cells hold formatted copies, so a later change in the
 * engine shows only after Display_Details runs again.
 */
#include "accumcf_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "aus_rows.h"
#include "form_helpers.h"
#include "number_format.h"
#include "us_rows.h"
#include "year_column_grid.h"

namespace qv {
namespace {

// Item n sits at index n - 1. The slots of items 15 and 32 just hold the places of their
// neighbours, since AccumCF_Item_Name builds those two names before it reads the table.
const char* const kItemNames[] = {
    "Other Income Adjustments", "Foreign Exchange Gains", "Revaluation Increments", "Capital Income",
    "Foreign Exchange Loss", "Gross Abnormal NR Loss", "Tax Ben. on Abn.NR Loss", "Revaluation Decrements",
    "Capitalised Interest", "Decrease Fixed Exp.(CA)", "Decrease Fixed Exp.(NCA)", "Increase Income",
    "Asset Reval.(to profit)", "Asset Reval.(to reserve)", "", "Net Resrch & Dev.W/O", "Net Oth.Proj.&Capital W/O",
    "Net Further Exp.(CA) W/O", "Dep. of Asset1 Adj. by", "Dep. of Asset2 Adj. by", "Dep. of Asset3 Adj. by",
    "Dep. of Asset4 Adj. by", "Dep. of Asset5 Adj. by", "Profit Sale of Assets", "Loss Sale of Assets",
    "Incr.Oth.Dbtors-Transf. Pricing", "Increase Bank-Transf. Pricing", "Incr.Oth.Cred.-Transf. Pricing",
    "Decrease Bank-Transf. Pricing", "Depreciation Cost-Of-Sales", "Depreciation Expenses", "",
    "Unrealiz. Gains - to Sec. Trad.", "Realized Gains - to Sec. Trad.", "Realized Gains - to Oth. CA",
    "Realized Gains - to Investments", "Unrealiz. Loss - to Sec. Trad.", "Unrealiz. Loss - to PPE",
    "Unrealiz. Loss - to Oth. Invest.", "Realized Loss - to Sec. Trad.", "Realized Loss - to Oth. CA",
    "Realized Loss - to Investments", "Gains on sale of Discont. Opers.", "Loss on sale of Discont. Opers.",
    "Tax on Gains of Sale of Discont.Opers.", "Tax Ben. on Loss of Sale of Discont.Opers.",
    "Decrease ESOP - to Variable Exp.", "Decrease ESOP - to Fixed Exp."};

constexpr int kDesignWidth = 6000;   // twips
constexpr int kDesignHeight = 5200;  // twips

}  // namespace

// Items 15 and 32 are answered first because their text depends on the company: with the label
// "Abnormals" they become "Net Abnormals" and "Other Abnormals". Any country other than exactly
// "AUS" reads the US label row.
std::string AccumCF_Item_Name(const AppState& state, int item) {
  if (item == 15 || item == 32) {
    const bool aus = state.company.CurrCountry == "AUS";
    const std::string label = state.engine.StatPL_Labels(aus ? aus::pl::ExtItemsLabel : us::pl::Ext_Income);
    return (item == 15 ? "Net " : "Other ") + label;
  }
  // The clamp keeps an item below 1 from reading before the array: item 0 gives the same name as
  // item 1.
  return kItemNames[std::clamp(item, 1, kAccumCFEntries) - 1];
}

frmAccumCF::frmAccumCF(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  setObjectName("frmAccumCF");
  setWindowTitle("Accumulated Carried Forward Values");
  setModal(true);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("MSFlexGrid1");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  close_ = new QPushButton("&Close", this);
  close_->setObjectName("cmdClose");
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addWidget(close_, 0, Qt::AlignHCenter);
  grid_->setColumnCount(3);
  // One row more than the items, for the headings: 32 or 49. The count must be set before the
  // Display calls, because QTableWidget ignores an item set outside its rows and columns.
  grid_->setRowCount(shown_items() + 1);
  Display_Headings();
  Display_Details();
  // The view is at least as wide as its three columns need (within the
  // screen; beyond it the grid scrolls sideways).
  const int columns = needed_width(0) + 2 * std::max(needed_width(1), needed_width(2));  // amounts share a width
  const QMargins m = layout->contentsMargins();
  // Besides the columns this counts the vertical scroll bar, the grid's frame on both sides and
  // the layout's margins. The scroll bar has its share because twenty rows fill the height and
  // both layouts have more.
  int least = columns + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth() + m.left() + m.right();
  if (const QScreen* screen = this->screen()) least = std::min(least, screen->availableGeometry().width());
  setMinimumWidth(least);
  // The minimum width is already in force here, so Qt widens the design size if the texts need
  // more.
  resize(twips_to_pixels(*this, kDesignWidth), twips_to_pixels(*this, kDesignHeight));
  Set_Form_Size(state_.company, *this);
  // From here on the filter follows viewport resizes; the direct call after it sets the first row
  // heights and column widths.
  grid_->viewport()->installEventFilter(this);
  ResizeCells();
}

// The comparison is exact, so "aus" would get the 48 rows of the other layout.
int frmAccumCF::shown_items() const { return state_.company.CurrCountry == "AUS" ? 31 : 48; }

void frmAccumCF::Display_Headings() {
  const char* const headings[] = {"Items Name", "Accum.C/Fwd Amnt", "Adjustment"};
  for (int c = 0; c < 3; ++c) {
    auto* item = new QTableWidgetItem(headings[c]);
    item->setTextAlignment(Qt::AlignCenter);
    grid_->setItem(0, c, item);
  }
  // The names of entries 32 on are the US layout's: any other country that
  // is not "AUS" shows their amounts without names.
  const bool us = state_.company.CurrCountry == "US";
  // Grid row k holds entry k, with row 0 left to the headings. Display_Details counts the same
  // way, which keeps names beside their amounts.
  for (int k = 1; k <= shown_items(); ++k) {
    const std::string name = k <= 31 || us ? AccumCF_Item_Name(state_, k) : std::string();
    auto* item = new QTableWidgetItem(QString::fromStdString(name));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->setItem(k, 0, item);
  }
}

void frmAccumCF::Display_Details() {
  for (int k = 1; k <= shown_items(); ++k) {
    const AccumCF_Entry& e = state_.engine.AccumCF_Arr[k];
    // Column 1 takes values[0] and column 2 takes values[1], hence the c - 1 below.
    const double values[] = {e.Amount, e.Adjustment};
    for (int c = 1; c <= 2; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(format_number(values[c - 1], kPicAmount)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(k, c, item);
    }
  }
}

// Measures the heading along with the entries, so a long heading can set the width. A cell without
// an item is skipped, and a column without texts still gets its margin.
int frmAccumCF::needed_width(int column) const {
  const QFontMetrics metrics(grid_->font());
  int widest = 0;
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (const QTableWidgetItem* item = grid_->item(r, column))
      widest = std::max(widest, metrics.horizontalAdvance(item->text()));
  // The cell's margins and grid line on either side of the text.
  const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 4;
  return widest + margin;
}

void frmAccumCF::ResizeCells() {
  // Twenty items fill the grid, each row at least as tall as its text; the
  // names take half its width, the two amount columns share the rest less
  // the scroll bar; no column is narrower than its texts need.
  const int height = grid_->viewport()->height();
  const int width = grid_->viewport()->width();
  const int heading = grid_->rowHeight(0);
  const int text_height = QFontMetrics(grid_->font()).height() + 4;
  // Whole-number division: 430 pixels left below the heading give rows of 21. If the text needs
  // 24, the row is 24 and fewer than twenty items fit.
  const int row_height = std::max(text_height, (height - heading - twips_to_pixels(*this, 10)) / 20);
  for (int r = 1; r < grid_->rowCount(); ++r) grid_->setRowHeight(r, row_height);
  const int amount_need = std::max(needed_width(1), needed_width(2));
  // The names give way to the amounts first, but not below their own need. With width 600, names
  // needing 200 and amounts 180, the names get min(300, 240) = 240 and each amount 180. With width
  // 400 the names stay at 200 and the amounts at 180, so the grid scrolls sideways.
  const int names = std::max(needed_width(0), std::min(width / 2, width - 2 * amount_need));
  grid_->setColumnWidth(0, names);
  const int amount = std::max(amount_need, (width - names) / 2);
  grid_->setColumnWidth(1, amount);
  grid_->setColumnWidth(2, amount);
}

// The event is passed on after the cells are fitted, so the viewport still handles its own resize.
bool frmAccumCF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) ResizeCells();
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv
