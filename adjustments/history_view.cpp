/*
 * Shows one depreciation history in a modal dialog: straight-line entries fill a grid, and the
 * figures of entry 1 fill the labels below it. The constructor builds the widgets, Initialisation
 * shapes them for the mode, and fill() sizes the columns, picks the record from the engine state
 * and writes cells, boxes and title. A resize runs fill() again, so the shown figures are read
 * afresh from the state. Mode 4 doubles the grid to twelve columns and uses all five value boxes;
 * the other modes use six columns and three boxes.
 */
#include "history_view.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "form_helpers.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {
namespace {

// Sizes below are written in twips and divided by this, so the grid's 9240 becomes 616 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kHistoryDesignWidth = 632;   // 9480 twips
constexpr int kHistoryDesignHeight = 290;  // 4350 twips

const char* const kItemNames[] = {"Research & Development", "Other Project & Capital", "Further Expenditure"};

const char* const kCapitalHeadings[] = {"Start Year",      "Num. Years(SL)", "Original Value",
                                        "Accum. Amort.",   "Openning W.D.V.", "Years Left"};
const char* const kAssetHeadings[] = {"Stat.Start Yr",    "Stat.Num.Yrs(SL)", "Stat.Orig. Val.",  "Stat.Accum.Amort",
                                      "Stat.Open. WDV",   "Stat.Years Left",  "VBA Start Yr",     "VBA Num.Yrs(SL)",
                                      "VBA Orig. Val.",   "VBA Accum.Amort.", "VBA Open. WDV",    "VBA Years Left"};

std::string whole(int32_t v) { return format_number(v, "###,###,##0"); }
// Keeps one decimal for the value boxes: 2345.25 is shown as 2,345.3.
std::string pool(double v) { return format_number(v, "#,##0.0"); }

// The history entries to show: the straight-line ones from TOS down to 2;
// entries past the 44 a history holds are never read.
std::vector<const History_Entry*> straight_line_entries(const HistoryArray& history, int16_t TOS) {
  std::vector<const History_Entry*> rows;
  // A TOS of 60 starts at the last entry the array holds; zero or less gives an empty list. Index
  // 1 is visited too, and the Method test drops it when it holds the pool.
  for (int k = std::min<int>(TOS, kHistoryEntries); k >= 1; --k) {
    // Pointers into the caller's history are kept, so the result must not outlive that array.
    if (history[k].Method == "SL") rows.push_back(&history[k]);
  }
  return rows;
}

}  // namespace

frmHist::frmHist(AppState& state, int16_t CurrDatType, int16_t CurrAsset, const QString& asset_name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      type_(CurrDatType),
      asset_(CurrAsset),
      asset_name_(asset_name) {
  // The mode and asset number later index arrays without another check, so a bad pair is refused
  // before any widget exists. The asset number is tested in mode 4 alone; modes 1 to 3 ignore it.
  if (type_ < 1 || type_ > 4 || (type_ == 4 && (asset_ < 1 || asset_ > kNumAssets))) qv::raise(kSubscript);
  setObjectName("frmHist");
  setWindowTitle("HISTORY");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto heading = [this](const char* text) {
    auto* l = new QLabel(text, this);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    return l;
  };
  layout->addWidget(heading("Straight Line (Prime Cost):"));
  grid_ = new QTableWidget(this);
  grid_->setObjectName("MSFlexGrid1");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setMinimumSize(9240 / kTwipsPerPixel, 2190 / kTwipsPerPixel);
  layout->addWidget(grid_, 1);
  layout->addWidget(heading("Diminishing Values:"));
  auto* labels = new QGridLayout();
  static const char* const kTips[] = {"Accumulated Cost", "Accumulated Written-Off amount",
                                      "Opening Written-Down Value", "Accumulated Written-Off (Value)",
                                      "Opening Written-Down (Value)"};
  static const char* const kValueNames[] = {"lblOriginalVal", "lblWriteOff", "lblWrittenDown", "lblVBAWO",
                                            "lblVBAWD"};
  // Five caption and value pairs are built in every mode, captions in grid row 0 and values in row
  // 1, so the accessors return a label even where Initialisation hides it.
  for (int i = 0; i < 5; ++i) {
    captions_[static_cast<size_t>(i)] = new QLabel(this);
    auto* value = new QLabel(this);
    value->setObjectName(kValueNames[i]);
    value->setFrameStyle(QFrame::Box | QFrame::Plain);
    value->setAlignment(Qt::AlignCenter);
    // 1275 twips give 85 pixels of width; 240 give 16, plus 2, for a height of 18.
    value->setFixedSize(1275 / kTwipsPerPixel, 240 / kTwipsPerPixel + 2);
    value->setToolTip(kTips[i]);
    captions_[static_cast<size_t>(i)]->setToolTip(kTips[i]);
    values_[static_cast<size_t>(i)] = value;
    labels->addWidget(captions_[static_cast<size_t>(i)], 0, i);
    labels->addWidget(value, 1, i);
  }
  layout->addLayout(labels);
  close_ = new QPushButton("&Close", this);
  close_->setObjectName("cmdClose");
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close_, 0, Qt::AlignHCenter);

  resize(kHistoryDesignWidth, kHistoryDesignHeight);
  Set_Form_Size(state_.company, *this);
  // Must run before fill(): the width and heading loops go by the column count set here. The
  // direct fill() then gives the dialog its contents before it is ever shown.
  Initialisation();
  fill();
}

void frmHist::Initialisation() {
  const bool asset = type_ == 4;
  grid_->setColumnCount(asset ? 12 : 6);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid_->setVerticalScrollBarPolicy(asset ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  static const char* const kCaptions[2][5] = {
      {"Accum. Cost", "Accum. W/Off", "Opening WD Value", "VBA Accum W/O", "VBA Opening WD"},
      {"Accum. Cost", "Stat Accum W/O", "Stat Opening WD", "VBA Accum W/O", "VBA Opening WD"}};
  for (int i = 0; i < 5; ++i) captions_[static_cast<size_t>(i)]->setText(kCaptions[asset ? 1 : 0][i]);
  // The last two pairs hold value-based figures, which exist for assets only.
  for (int i = 3; i < 5; ++i) {
    captions_[static_cast<size_t>(i)]->setVisible(asset);
    values_[static_cast<size_t>(i)]->setVisible(asset);
  }
}

void frmHist::ResizeCells() {
  int twips = 0;
  if (type_ == 4) {
    // An increase of 0 gives 1234 twips, or 82 pixels a column; an increase of 12 doubles that to
    // 2468 twips, or 164 pixels.
    twips = static_cast<int>(std::lround(1234 + 1234 * state_.company.Percent_Increase_W / 12));
  } else {
    // Shares the grid's present width among six columns: 616 pixels are 9240 twips, less 305
    // leaves 8935, a sixth is 1489, or 99 pixels. This is why a resize has to recompute it.
    twips = static_cast<int>(std::lround((grid_->width() * kTwipsPerPixel - 50 - 255) / 6.0));
  }
  // Holds a column at one pixel or more when the grid is too narrow for the sum above.
  for (int c = 0; c < grid_->columnCount(); ++c) grid_->setColumnWidth(c, std::max(1, twips / kTwipsPerPixel));
}

void frmHist::Display_Hist_Col_Headings() {
  // The same mode test sets the column count, which keeps the loop within the chosen array of 12
  // or 6 texts.
  const char* const* headings = type_ == 4 ? kAssetHeadings : kCapitalHeadings;
  for (int c = 0; c < grid_->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(QString::fromLatin1(headings[c]));
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    item->setBackground(QColor(0xC0, 0xC0, 0xC0));
    // Row 0 must already exist, so callers set the row count first. The grid owns the item and
    // deletes the one it replaces, which lets fill() run repeatedly.
    grid_->setItem(0, c, item);
  }
}

namespace {

// Writes texts from column 0 onwards; the row must exist and the grid must have at least as many
// columns as there are texts.
void set_cells(QTableWidget* grid, int row, const std::vector<std::string>& texts, Qt::Alignment align) {
  for (size_t c = 0; c < texts.size(); ++c) {
    auto* item = new QTableWidgetItem(QString::fromStdString(texts[c]));
    item->setTextAlignment(align | Qt::AlignVCenter);
    grid->setItem(row, static_cast<int>(c), item);
  }
}

}  // namespace

void frmHist::Display_History(const HistoryArray& history, int16_t TOS, bool vba) {
  // The statutory columns, then (`vba`) the value-based ones; the pool's
  // figures in as many value boxes.
  const size_t shown_values = vba ? values_.size() : 3;
  // No entries at all: headings, a row of zeros and a blank row, with zeros in the boxes. Entry 1
  // is not read here.
  if (TOS <= 0) {
    grid_->setRowCount(3);
    Display_Hist_Col_Headings();
    set_cells(grid_, 1, std::vector<std::string>(vba ? 12 : 6, "0"), vba ? Qt::AlignLeft : Qt::AlignRight);
    for (size_t i = 0; i < shown_values; ++i) values_[i]->setText("0");
    return;
  }
  const auto entries = straight_line_entries(history, TOS);
  // One row for the headings and one left blank at the end: three straight-line entries make five
  // rows, and a history with only a pool makes two.
  grid_->setRowCount(2 + static_cast<int>(entries.size()));
  Display_Hist_Col_Headings();
  int row = 1;
  for (const History_Entry* h : entries) {
    // The order of these cells has to follow the heading arrays, since the two are matched by
    // position alone.
    std::vector<std::string> cells{number_text(h->Start_Yr),         number_text(h->Years_To_Dep),
                                   whole(h->Original_Val),           number_text(h->Amount_Amort),
                                   number_text(h->Open_WrittenDown), number_text(h->Years_Left)};
    // Original_Val appears in both halves because an entry has a single original value for the two
    // bases.
    if (vba)
      cells.insert(cells.end(), {number_text(h->VBA_Start_Yr), number_text(h->VBA_Years_To_Dep), whole(h->Original_Val),
                                 number_text(h->VBA_Amount_Amort), number_text(h->VBA_Open_WrittenDown),
                                 number_text(h->VBA_Years_Left)});
    set_cells(grid_, row++, cells, Qt::AlignRight);
  }
  // Entry 1 is taken as the pool without looking at its Method.
  const History_Entry& p = history[1];
  // The order matches values_: the first three serve every mode, the last two are reached only
  // when `vba` is set.
  const double pooled[] = {static_cast<double>(p.Original_Val), p.Amount_Amort, p.Open_WrittenDown, p.VBA_Amount_Amort,
                           p.VBA_Open_WrittenDown};
  for (size_t i = 0; i < shown_values; ++i) values_[i]->setText(QString::fromStdString(pool(pooled[i])));
}

void frmHist::Display_Capital_Hist_Details() {
  const EngineState& e = state_.engine;
  // Any mode other than 1 or 2 falls to the third record; fill() sends mode 4 elsewhere.
  const CapExp_Record& record = type_ == 1 ? e.CapExp_RESDEV : type_ == 2 ? e.CapExp_CAPEXP : e.CapExp_FUREXP;
  Display_History(record.History, record.TOS, false);
}

void frmHist::Display_WOAsset_Hist_Details(int16_t asset) {
  // The constructor has checked the range of the asset number.
  const Asset_Record& record = state_.engine.Asset_Recs[asset];
  Display_History(record.History, record.TOS, true);
}

void frmHist::fill() {
  ResizeCells();
  if (type_ == 4) {
    Display_WOAsset_Hist_Details(asset_);
    setWindowTitle("HISTORY OF : " + asset_name_);
  } else {
    Display_Capital_Hist_Details();
    setWindowTitle(QString("HISTORY OF : ") + kItemNames[type_ - 1]);
  }
}

void frmHist::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Column widths in modes 1 to 3 depend on the grid's width, so the contents are laid out again
  // after each resize.
  fill();
}

}  // namespace qv
