/*
 * Builds and drives the modal dialog in which a projection is typed period by period. Form_Load
 * fills the working array, calculates the first figures and builds the grid; the first show event
 * then lays out the columns, fills them and, for an automatic run, presses OK. The dialog is
 * itself the cell store of its calculator, so a recalculation reads and writes the grid through
 * text and set_text. Paging and saving first store the shares and WACC of the visible columns,
 * because the same cells are reused for other periods. The outcome leaves through the links and
 * not through the dialog result.
 */
#include "projection_screen.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "command_boundary.h"
#include "country_code.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "notifier.h"
#include "number_format.h"
#include "prompter.h"
#include "valuation_table.h"
#include "year_column_grid.h"
#include "refusal.h"

namespace qv {
namespace {

using namespace projection_rows;

// Design sizes in twips.
constexpr int kClientWidth = 9465;
// Together with kClientWidth this is the design size; the layout may enlarge the window to fit the
// columns.
constexpr int kClientHeight = 6240;
constexpr int kCaptionLeft = 75;
constexpr int kRowCaptionLeft = 1305;
constexpr int kFirstColumnLeft = 2300;
constexpr int kCellHeight = 315;
constexpr int kBottomTop = 5850;
// Indexed by the projection_rows constants, so the order must match theirs and the values must
// rise. std::array fills a missing entry with 0, which would put that row at the top edge without
// an error.
constexpr std::array<int, kCount> kRowTops{75, 720, 1065, 1470, 1815, 2220, 2925, 3255, 3660, 3990, 4425, 5100, 5430};
// Two arrows stand on either side of the heading box, which runs from 2300 to 2300 + 1095 = 3395;
// the third arrow starts at 3410.
constexpr std::array<int, 4> kArrowLefts{1685, 2000, 3410, 3725};
// Red is the lowest byte in this order, so 0x80 means red 128 with no green or blue.
constexpr uint32_t kDarkRed = 0x00000080;  // &H00BBGGRR

bool is_arrow(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
  }
}

}  // namespace

// The window hints ask for a title bar without a close button. calc_ is given the dialog as its
// cell store while grid_ does not exist yet, so no calculation may touch cells before build_grid
// has run.
frmProjection::frmProjection(AppState& state, ProjectionLinks links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      links_(std::move(links)),
      calc_(state, *this) {
  setObjectName("frmProjection");
  setWindowTitle("Specific Projection From Year-End");
  setModal(true);
}

frmProjection::~frmProjection() = default;

// ---- Opening ----

void frmProjection::Form_Load() {
  CompanyState& c = state_.company;
  // Starts the opening as unmodified, so that Cancel closes without a question until a key marks a
  // change.
  c.DataChanged = 0;
  calc_.DataType = DataType;
  calc_.StartYearInd = StartYearInd;
  // The order matters: the array is filled from the settings first, and the initial calculation
  // then works out the actuals from it.
  Load_Projection_Arr(state_);
  calc_.Calc_Initial_Projection();
  // Needs DataType for the number formats and creates the labels whose captions are set next.
  build_grid();
  const QString basis = DataType == 1 ? "Nopat" : "EcRoce%";
  lblVBAIncrNopat->setText(DataType == 1 ? "Nopat%" : "EcRoce%");
  lblStatIncrNopat->setText(DataType == 1 ? "Nopat%" : "EcRoce%");
  lblVBAActualNopat->setText(basis);
  lblStatActualNopat->setText(basis);
  const QString ecnv = QString::fromStdString(state_.engine.GraphSeries.EcnV_Label);
  lblVBASWC->setText("Value-Based " + ecnv);
  lblStatSWC->setText("Statutory " + ecnv);
  const int16_t n = state_.engine.ProjectionSettings.numprojyears;
  // Periods beyond kMostShown are reached by paging; with fewer periods the grid has fewer
  // columns.
  calc_.NumShownColumns = static_cast<int16_t>(std::min<int>(n, kMostShown));
  calc_.FirstShownProjPeriod = 1;
  // Kept as a property, which keyPressEvent reads when F1 is pressed.
  setProperty("HelpContextID", is_aus_exact(c.CurrCountry) ? 75 : 80);
  Set_Form_Size(c, *this);  // its design size
}

QLabel* frmProjection::add_label(const QString& caption, int left, int top, int width, bool bold) {
  // The grid is the parent, so the positions are in the grid's coordinates.
  auto* label = new QLabel(caption, grid_);
  if (bold) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
  }
  label->setGeometry(twips_to_pixels(*this, left), twips_to_pixels(*this, top), twips_to_pixels(*this, width),
                     twips_to_pixels(*this, kCellHeight));
  return label;
}

void frmProjection::build_grid() {
  // The actual NOPAT rows hold an amount on the NOPAT basis but a percentage on the EcRoce basis.
  const std::string actual_picture = DataType == 1 ? std::string(kPicAmount) : std::string(kPicRate);
  auto entry = [&](const char* name, int p, std::string picture) {
    GridRow row{.name = name, .caption = "", .caption_kind = CaptionKind::None, .kind = CellKind::Entry};
    row.picture = std::move(picture);
    row.top = kRowTops[static_cast<size_t>(p)];
    return row;
  };
  // The column argument is ignored: a calculation goes through the periods of one side, since a
  // change in one period moves the base of those after it.
  auto forward = [this](int p) { return [this, p](int) { recompute_forward(p); }; };
  // The opposite direction: a typed actual works out the % increases.
  auto reverse = [this](int p) { return [this, p](int) { recompute_reverse(p); }; };
  std::vector<GridRow> rows;
  GridRow year{.name = "txtYear", .caption = "", .caption_kind = CaptionKind::None, .kind = CellKind::Heading};
  year.top = kRowTops[kYear];
  rows.push_back(year);
  for (const auto& [name, p] : {std::pair{"txtVBAIncrNopat", kVBAIncrNopat}, {"txtVBAIncrCapital", kVBAIncrCapital},
                                {"txtStatIncrNopat", kStatIncrNopat}, {"txtStatIncrCapital", kStatIncrCapital}}) {
    // The statutory rows come after the value-based ones in projection_rows, so one comparison
    // tells the sides apart.
    const bool statutory = p >= kStatIncrNopat;
    GridRow row = entry(name, p, std::string(kPicGroupedRate));
    row.recompute = forward(p);
    row.own_leave = !statutory;  // a value-based % stays as typed
    rows.push_back(row);
  }
  for (const auto& [name, p] : {std::pair{"txtVBAActualNopat", kVBAActualNopat},
                                {"txtVBAActualCapital", kVBAActualCapital}, {"txtStatActualNopat", kStatActualNopat},
                                {"txtStatActualCapital", kStatActualCapital}}) {
    // Both capital rows stay amounts whatever the basis is.
    const bool nopat = p == kVBAActualNopat || p == kStatActualNopat;
    GridRow row = entry(name, p, nopat ? actual_picture : std::string(kPicAmount));
    row.recompute = reverse(p);
    rows.push_back(row);
  }
  for (const auto& [name, p] : {std::pair{"txtVBASWC", kVBASWC}, {"txtStatSWC", kStatSWC}}) {
    GridRow row{.name = name, .caption = "", .caption_kind = CaptionKind::None, .kind = CellKind::Computed};
    row.top = kRowTops[static_cast<size_t>(p)];
    row.keys_mark_changed = true;
    rows.push_back(row);
  }
  GridRow wacc = entry("txtWacc", kWacc, std::string(kPicRate));
  // Sends this row's keys to own_key, because a new WACC has to recalculate both sides and not
  // just one row.
  wacc.key_form = KeyForm::Own;
  wacc.own_leave = true;
  rows.push_back(wacc);
  GridRow shares = entry("txtNumShares", kNumShares, std::string(kPicAmount));
  shares.key_form = KeyForm::C;
  shares.own_leave = true;  // a count below 1 is refused
  rows.push_back(shares);
  // The list above is grouped by kind of row, while text, set_text and cell address rows by the
  // projection_rows constants. Sorting by height brings the two into line, which works as long as
  // kRowTops rises with the constants.
  std::sort(rows.begin(), rows.end(), [](const GridRow& a, const GridRow& b) { return a.top < b.top; });

  // The labels and buttons below are children of the grid, so it has to exist first.
  grid_ = new YearColumnGrid(state_, std::move(rows), this);
  grid_->setObjectName("grdProjection");
  grid_->set_first_column_left(kFirstColumnLeft);
  GridHooks hooks;
  // Both hooks hand the decision back to this class, for the rows marked above as having their own
  // keys or leaving rule.
  hooks.own_key = [this](int r, int c, QKeyEvent& e) { return own_key(r, c, e); };
  hooks.own_leave = [this](int r, int c) { return own_leave(r, c); };
  hooks.enter = [] {};  // Enter has no role here
  grid_->set_hooks(std::move(hooks));

  // Captions: block titles dark red, bold and underlined.
  auto title = [this](const char* text, int top) {
    QLabel* label = add_label(label_caption(text), kCaptionLeft, top, 5000, true);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, bgr_colour(kDarkRed));
    label->setPalette(p);
    return label;
  };
  add_label("Year", kCaptionLeft, kRowTops[kYear], 1200, true);
  // add_block reaches the surplus row as first + 4, so this stops the build if a row is inserted
  // into either block.
  static_assert(kVBASWC == kVBAIncrNopat + 4 && kStatSWC == kStatIncrNopat + 4);
  // A projection's block from its first row: the % increases, the actuals
  // (their NOPAT captions follow the basis) and the SWC.
  auto add_block = [&](const char* heading, const char* name, int first, QLabel*& incr_nopat, QLabel*& actual_nopat,
                       QLabel*& swc, const char* swc_caption) {
    // The title stands 330 twips above the block, a little more than a row's height of 315, so it
    // clears the first row.
    title(heading, kRowTops[first] - 330)->setObjectName(name);
    add_label("% Increases", kCaptionLeft, kRowTops[first], 1200, true);
    // Left empty here; Form_Load writes the caption for the chosen basis.
    incr_nopat = add_label("", kRowCaptionLeft, kRowTops[first], 950);
    add_label("Capital", kRowCaptionLeft, kRowTops[first + 1], 950);
    add_label("Actual", kCaptionLeft, kRowTops[first + 2], 1200, true);
    actual_nopat = add_label("", kRowCaptionLeft, kRowTops[first + 2], 950);
    add_label("Capital", kRowCaptionLeft, kRowTops[first + 3], 950);
    swc = add_label(swc_caption, kCaptionLeft, kRowTops[first + 4], 2150, true);
  };
  add_block("Value-Based Data Projection", "lblVBATitle", kVBAIncrNopat, lblVBAIncrNopat, lblVBAActualNopat, lblVBASWC,
            "Value-Based SWC");
  add_block("Statutory Data Projection", "lblStatTitle", kStatIncrNopat, lblStatIncrNopat, lblStatActualNopat,
            lblStatSWC, "Statutory SWC");
  title("Other Data (Value-Based && Statutory)", kRowTops[kWacc] - 330)->setObjectName("lblOtherTitle");
  add_label("WACC%", kCaptionLeft, kRowTops[kWacc], 1200);
  add_label("No. of shares", kCaptionLeft, kRowTops[kNumShares], 1200);

  // The bottom line: page arrows around the page heading, OK and Cancel.
  const std::array<QStyle::StandardPixmap, 4> icons{QStyle::SP_MediaSeekBackward, QStyle::SP_ArrowLeft,
                                                    QStyle::SP_ArrowRight, QStyle::SP_MediaSeekForward};
  const std::array<const char*, 4> tips{"Back five periods", "Back one period", "Forward one period",
                                        "Forward five periods"};
  for (size_t i = 0; i < 4; ++i) {
    auto* b = new QPushButton(grid_);
    b->setObjectName(QString("bttnArrow_%1").arg(i));
    b->setIcon(style()->standardIcon(icons[i]));
    b->setToolTip(tips[i]);
    // In a QDialog, Enter presses an auto-default button; switching that off keeps Enter in a cell
    // from paging.
    b->setAutoDefault(false);
    b->setGeometry(twips_to_pixels(*this, kArrowLefts[i]), twips_to_pixels(*this, kBottomTop),
                   twips_to_pixels(*this, 315), twips_to_pixels(*this, 315));
    // The position in these arrays is also the index Move_Projection_Page switches on: 0 back
    // five, 1 back one, 2 forward one, 3 forward five.
    const int index = static_cast<int>(i);
    connect(b, &QPushButton::clicked, this, [this, index] { run([this, index] { bttnArrow_Click(index); }); });
    bttnArrow[i] = b;
  }
  txtCurrYears = new QLineEdit(grid_);
  txtCurrYears->setObjectName("txtCurrYears");
  txtCurrYears->setReadOnly(true);
  txtCurrYears->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtCurrYears->setToolTip("Number of years to project into the future (1 - 20 max)");
  txtCurrYears->setGeometry(twips_to_pixels(*this, kFirstColumnLeft), twips_to_pixels(*this, kBottomTop),
                            twips_to_pixels(*this, 1095), twips_to_pixels(*this, 315));
  auto button = [this](const char* caption, const char* name, int left) {
    auto* b = new QPushButton(caption, grid_);
    b->setObjectName(name);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setAutoDefault(false);
    b->setGeometry(twips_to_pixels(*this, left), twips_to_pixels(*this, kBottomTop), twips_to_pixels(*this, 1440),
                   twips_to_pixels(*this, 315));
    return b;
  };
  cmdOK = button("&OK", "cmdOK", 4650);
  cmdCancel = button("&Cancel", "cmdCancel", 6225);
  // Clicks pass through run(), so an error in the handler is met at the command boundary and does
  // not travel into Qt's event loop.
  connect(cmdOK, &QPushButton::clicked, this, [this] { run([this] { cmdOK_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { run([this] { cmdCancel_Click(); }); });
  for (QWidget* w : std::initializer_list<QWidget*>{cmdOK, bttnArrow[0], bttnArrow[1], bttnArrow[2], bttnArrow[3],
                                                    txtCurrYears, cmdCancel})
    grid_->add_trailing_control(w);
  grid_->setGeometry(0, 0, twips_to_pixels(*this, kClientWidth), twips_to_pixels(*this, kClientHeight));
}

// ---- Layout ----

void frmProjection::SSResizer1_ResizeComplete() {
  // Columns must exist before texts are put into them. Index 4 matches no arrow, so that call
  // moves nothing and just writes the page heading.
  Display_TextBoxes();
  Display_Projection_Details();
  Move_Projection_Page(4);
  // Sizing happens once per dialog. showEvent looks at the same flag, so showing the window again
  // does not lay it out again.
  if (!laid_out_) {
    laid_out_ = true;
    grid_->resize(grid_->minimumSize().expandedTo(grid_->size()));
    // The columns widen with the widest amount and the longest caption: the
    // screen grows with them, so every shown column is whole (the grid keeps
    // six columns within the screen by shrinking its font).
    QSize need = grid_->minimumSize();
    // The minimum size is cut to the usable screen area, since a larger minimum would push the
    // bottom buttons out of reach.
    if (const QScreen* screen = this->screen()) need = need.boundedTo(screen->availableGeometry().size());
    setMinimumSize(need);
    Set_Form_Size(state_.company, *this);
  }
  Valuation_Run_Flags& f = state_.engine.RunFlags;
  // A sensitivity or target run confirms itself as soon as the cells are filled, because OK reads
  // the shares and WACC from them. The flag is lowered after that, so it is still up while OK does
  // its work.
  if (Projection_Run_Active(f)) {
    cmdOK_Click();
    f.SensitivityRun = kFalse;
  }
}

void frmProjection::Display_TextBoxes() {
  // Columns once per opening: a later layout only places and refills them.
  grid_->set_shown_columns(calc_.NumShownColumns);
  grid_->Display_TextBoxes();
}

void frmProjection::GoToNextCntrl(int16_t& KeyCode) { grid_->GoToNextCntrl(KeyCode); }

void frmProjection::Display_Projection_Details() {
  const Table& v = state_.engine.ValuationArr;
  for (int c = 0; c < calc_.NumShownColumns; ++c) {
    // Column c shows period FirstShownProjPeriod + c. With StartYearInd 5 and period 3 first,
    // column 0 takes its label from table column 8.
    const int k = calc_.FirstShownProjPeriod + c;
    grid_->set_text(kYear, c, QString::fromStdString(cell_text(v(valuation::kLabel, StartYearInd + k))));
  }
  // The calculator writes back into this grid through set_text.
  calc_.Display_Projection_Cells();
  grid_->Reset_Navigation_Bounds();
}

// ---- Paging ----

void frmProjection::Move_Projection_Page(int index) {
  // The first shown period F runs from 1 to n - 5, so that six columns stay filled: with 12
  // periods the last page starts at 7. With fewer than six, n - 5 is 0 or less, both forward
  // branches fail and F stays at 1.
  const int n = state_.engine.ProjectionSettings.numprojyears;
  // A reference, so the assignments below move the calculator's page directly.
  int16_t& F = calc_.FirstShownProjPeriod;
  // The arrows are switched in pairs: 0 and 1 go back, 2 and 3 go forward.
  auto enable = [this](int first, bool on) {
    bttnArrow[static_cast<size_t>(first)]->setEnabled(on);
    bttnArrow[static_cast<size_t>(first + 1)]->setEnabled(on);
  };
  switch (index) {
    case 0:
      // From 7 a step of five lands on 2; from 6 or lower it stops at 1 and the backward pair is
      // switched off.
      if (F > 6) {
        F = static_cast<int16_t>(F - 5);
        enable(0, true);
      } else {
        F = 1;
        enable(0, false);
      }
      enable(2, true);
      break;
    case 1:
      if (F > 1) {
        --F;
        enable(0, F != 1);
      }
      enable(2, true);
      break;
    case 2:
      if (F < n - 5) {
        ++F;
        enable(2, F != n - 5);
      }
      enable(0, true);
      break;
    case 3:
      // With n = 12, F = 1 jumps to 6, while F = 6 would overshoot and is set to n - 5 = 7, which
      // ends forward paging.
      if (F < n - 10) {
        F = static_cast<int16_t>(F + 5);
        enable(2, true);
      } else if (F <= n - 5) {
        F = static_cast<int16_t>(n - 5);
        enable(2, false);
      }
      enable(0, true);
      break;
    // Another index just refreshes the heading below, as the first layout needs.
    default: break;
  }
  const Table& v = state_.engine.ValuationArr;
  const std::string first = Get_Heading_Part(v(valuation::kLabel, StartYearInd + F), 2);
  // The last shown column is F plus the column count less one: with StartYearInd 5, F 1 and six
  // columns, the heading joins the labels of columns 6 and 11.
  const std::string last = Get_Heading_Part(v(valuation::kLabel, StartYearInd + F + calc_.NumShownColumns - 1), 2);
  const QString heading = QString::fromStdString(first + " - " + last);
  // A smaller font where the heading would not fit its box.
  QFont f = font();
  // Eight pixels are held back from the width of the box.
  const int room = txtCurrYears->width() - 8;
  // Starts from the dialog's font on each call, so a shorter heading gets its full size back. The
  // size drops by half a point until the text fits or 6 points are reached.
  for (double size = f.pointSizeF(); size > 6.0 && QFontMetrics(f).horizontalAdvance(heading) > room; size -= 0.5)
    f.setPointSizeF(size - 0.5);
  txtCurrYears->setFont(f);
  txtCurrYears->setText(heading);
}

void frmProjection::bttnArrow_Click(int index) {
  // Must come before the move: the cells are about to show other periods, so unsaved shares and
  // WACC would be lost. A refused cell keeps the page where it is.
  if (!Store_Other_Data()) return;
  Move_Projection_Page(index);
  Display_Projection_Details();
}

bool frmProjection::Store_Other_Data() {
  // Marks the cell, puts the focus in it and returns false, so the callers can pass the refusal
  // straight on.
  auto refuse = [this](const std::pair<int, int>& at, const char* rule) {
    QLineEdit* box = grid_->cell(at.first, at.second);
    Refuse_Entry(box, rule);
    if (box) box->setFocus(Qt::OtherFocusReason);
    return false;
  };
  // Checks that the texts can be stored before it looks at the share counts; nothing is stored
  // until both tests pass.
  if (const auto bad = calc_.Refused_Other_Data()) return refuse(*bad, kRefusedNumberRule);
  if (const auto none = calc_.Refused_Share_Count()) return refuse(*none, kRefusedSharesRule);
  calc_.Store_Other_Data();
  return true;
}

// The visible cells go into the working array first and the array then into the settings; the
// other way round, the last edits on the page would be missed.
bool frmProjection::Save_Projection_Arr() {
  if (!Store_Other_Data()) return false;
  Copy_Projection_Arr(state_);
  return true;
}

// ---- Cells ----

std::string frmProjection::text(int row, int col) const { return grid_->text(row, col).toStdString(); }

// With text() this is what the calculator sees of the dialog, in plain strings and the same row
// and column numbers.
void frmProjection::set_text(int row, int col, const std::string& text) {
  grid_->set_text(row, col, QString::fromStdString(text));
}

void frmProjection::recompute_forward(int row) {
  // The type number joins basis and side: 1 and 2 are NOPAT, 3 and 4 EcRoce, with the even ones
  // statutory. A statutory row on the EcRoce basis gives 3 + 1 = 4.
  const bool statutory = row >= kStatIncrNopat;
  const auto type = static_cast<int16_t>((DataType == 1 ? 1 : 3) + (statutory ? 1 : 0));
  if (DataType == 1)
    calc_.Calculate_Nopat_Actual_Data(type);
  else
    calc_.Calculate_EcRoce_Actual_Data(type);
}

void frmProjection::recompute_reverse(int row) {
  // Uses the same type numbers as recompute_forward; just the direction differs.
  const bool statutory = row >= kStatIncrNopat;
  const auto type = static_cast<int16_t>((DataType == 1 ? 1 : 3) + (statutory ? 1 : 0));
  if (DataType == 1)
    calc_.Calculate_Nopat_Increase_Data(type);
  else
    calc_.Calculate_EcRoce_Increase_Data(type);
}

bool frmProjection::own_key(int row, int col, QKeyEvent& event) {
  // Only the WACC row is the screen's own.
  state_.company.DataChanged = 1;
  // Other keys go back to the grid with false. An arrow in the WACC row is held here, because the
  // value must be checked and used before the focus moves.
  if (row != kWacc || !is_arrow(event)) return false;
  QLineEdit* box = grid_->cell(row, col);
  const std::string typed = box->text().toStdString();
  if (!is_blank_entry(typed) && !is_numeric_text(typed)) {
    Refuse_Entry(box, kNumberRule);
    return false;
  }
  if (is_blank_entry(typed)) box->setText("0.00");
  // The range check shows its own message; returning true consumes the arrow, so the focus stays
  // on the refused value.
  if (!isValidWACC(box->text().toStdString())) return true;
  // The WACC is charged on both sides, so both are recalculated; the focus moves on just when this
  // ran through.
  const bool done = grid_->run_guarded([this] {
    recompute_forward(kVBAIncrNopat);
    recompute_forward(kStatIncrNopat);
  });
  if (done) {
    // GoToNextCntrl takes the code by reference, so it needs a variable of its own.
    int16_t code = static_cast<int16_t>(key_code_of(event));
    GoToNextCntrl(code);
  }
  return true;
}

// Returns true when the cell may be left. It covers the shares, the WACC and the value-based %
// rows, which set own_leave in build_grid.
bool frmProjection::own_leave(int row, int col) {
  QLineEdit* box = grid_->cell(row, col);
  const std::string typed = box->text().toStdString();
  if (row == kNumShares) {
    const std::optional<double> v = parse_numeric_text(typed);
    if (!v || !Valid_Share_Count(*v)) {
      Refuse_Entry(box, kSharesRule);
      return false;
    }
    // Rewritten in the amount format, so 2500 reads 2,500 afterwards.
    box->setText(QString::fromStdString(format_number(*v, kPicAmount)));
    Clear_Refusal(box);
    return true;
  }
  if (row == kWacc) {
    const std::optional<double> v = parse_numeric_text(typed);
    if (!v) {
      Refuse_Entry(box, kNumberRule);
      return false;
    }
    // Zero lies within the range isValidWACC accepts, so it needs this separate refusal on
    // leaving.
    if (*v == 0) {
      message_box("Please enter Cost of Capital values other than 0.", MsgButtons::Ok, MsgIcon::Information,
                  "Quarvex");
      return false;
    }
    return true;
  }
  // A value-based % cell.
  if (is_blank_entry(typed)) {
    box->setText("0");
    return true;
  }
  if (!is_numeric_text(typed)) {
    Refuse_Entry(box, kNumberRule);
    return false;
  }
  return true;
}

// ---- OK and Cancel ----

void frmProjection::close_screen() { done(QDialog::Accepted); }

void frmProjection::cmdOK_Click() {
  // Storing and closing are handed over as functions, so the OK procedure needs no knowledge of
  // the dialog's widgets.
  Press_Projection_OK(state_, links_, [this] { return Store_Other_Data(); }, [this] { close_screen(); });
}

void frmProjection::cmdCancel_Click() {
  // Without changes the screen closes at once and reports 0, which the caller treats like any
  // result other than 1 by restoring the old settings.
  if (state_.company.DataChanged != 1) {
    close_screen();
    links_.set_UserAction(0);
    return;
  }
  const MsgAnswer answer = message_box("Projected data has been modified. Do you wish to save the changes.",
                                       MsgButtons::YesNoCancel, MsgIcon::Question, "Save Changes");
  if (answer == MsgAnswer::Yes) {
    // A refused cell leaves the screen open with the focus on it, and no outcome is reported.
    if (!Save_Projection_Arr()) return;
    close_screen();
    links_.set_UserAction(1);
  } else if (answer == MsgAnswer::No) {
    close_screen();
    links_.set_UserAction(2);
  }
}

// ---- Window ----

void frmProjection::reject() {}

void frmProjection::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The layout waits for the first show, since it measures fonts and the screen the window is on.
  if (!laid_out_) Run_At_Command_Boundary([this] { SSResizer1_ResizeComplete(); });
}

// A close request from the window system is ignored, and so is reject(); the dialog ends through
// close_screen, so an outcome accompanies the end.
void frmProjection::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmProjection::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    show_help(state_.company.HelpFileName, property("HelpContextID").toInt());
    return;
  }
  // Swallowed because QDialog would otherwise take Escape as a rejection and Enter as a press of
  // the default button.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

// The common way in for the button handlers, matching the guard showEvent puts around the first
// layout.
void frmProjection::run(const std::function<void()>& work) { Run_At_Command_Boundary(work); }

}  // namespace qv
