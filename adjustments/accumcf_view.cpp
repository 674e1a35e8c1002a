#include "accumcf_view.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "form_helpers.h"
#include "number_format.h"
#include "year_column_grid.h"

namespace qv {
namespace {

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

std::string AccumCF_Item_Name(const AppState& state, int item) {
  if (item == 15 || item == 32) {
    const bool aus = state.company.CurrCountry == "AUS";
    const std::string label = state.engine.StatPL_Labels(aus ? 68 : 186);
    return (item == 15 ? "Net " : "Other ") + label;
  }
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
  resize(twips_to_pixels(*this, kDesignWidth), twips_to_pixels(*this, kDesignHeight));
  Set_Form_Size(state_.company, *this);

  grid_->setColumnCount(3);
  grid_->setRowCount(shown_items() + 1);
  ResizeCells();
  Display_Headings();
  Display_Details();
}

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
    const double values[] = {e.Amount, e.Adjustment};
    for (int c = 1; c <= 2; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(format_number(values[c - 1], kPicAmount)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(k, c, item);
    }
  }
}

void frmAccumCF::ResizeCells() {
  // Twenty items fill the grid; the names take half its width, the two
  // amount columns share the rest less the scroll bar.
  const int height = grid_->viewport()->height();
  const int width = grid_->viewport()->width();
  const int heading = grid_->rowHeight(0);
  const int row_height = std::max(1, (height - heading - twips_to_pixels(*this, 10)) / 20);
  for (int r = 1; r < grid_->rowCount(); ++r) grid_->setRowHeight(r, row_height);
  const int names = width / 2;
  grid_->setColumnWidth(0, names);
  const int amount = std::max(1, (width - names - twips_to_pixels(*this, 50) - twips_to_pixels(*this, 255)) / 2);
  grid_->setColumnWidth(1, amount);
  grid_->setColumnWidth(2, amount);
}

void frmAccumCF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ResizeCells();
}

}  // namespace qv
