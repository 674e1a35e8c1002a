/*
 * Builds a grid of line edits, one column per shown period, beside a column of captions, and turns
 * what is typed there into whole 32-bit amounts. An arrow key or a loss of focus reaches the grid
 * through its event filter, which reads the entry, announces it, works the column out through the
 * screen's hooks and then moves on or marks the cell as refused. Cells are numbered down each
 * column and then across, and navigation, tab order and the search for refused cells share that
 * numbering. Captions, shifts and the amount font are settled before cells are made, since cell
 * positions depend on them.
 */
#include "year_column_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "busy_cursor.h"
#include "company_document.h"
#include "form_helpers.h"
#include "prompter.h"
#include "qv_error.h"
#include "refusal.h"

namespace qv {
namespace {

constexpr int kCellWidth = 1095;     // twips, every cell
constexpr int kFirstTop = 90;        // twips, the heading row when rows are spaced evenly
constexpr int kRowPitch = 360;       // twips between evenly spaced rows
constexpr int kMostColumns = 6;
constexpr int kGap = 3;              // pixels kept clear between a caption and the next control
constexpr const char* kEditedProperty = "AnalystEdited";  // see is_edited
constexpr const char* kUnreadProperty = "EntryUnread";    // see has_unread_entry

}  // namespace

// The lowest byte is red and the third is blue, the reverse of the usual RGB order: 0x0000FF gives
// pure red and 0xFF0000 pure blue.
QColor bgr_colour(uint32_t bbggrr) {
  return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

// Turns a caption with access-key marks into plain text: "&Close" becomes "Close", "A && B"
// becomes "A & B", and a lone "&" at the end disappears.
QString label_caption(const std::string& caption) {
  QString out;
  const QString in = QString::fromStdString(caption);
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&') {
      if (i + 1 < in.size() && in[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

namespace {

// The number of a numeric text whose whole amount fits 32 bits.
std::optional<double> fitting_number(std::string_view text) {
  const std::optional<double> v = parse_numeric_text(text);
  // The size test runs before whole_32 so that huge or infinite values never reach the conversion.
  // It is deliberately wider than the range: 3000000000 passes it and is then turned away by
  // whole_32.
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 4.0e9 || !whole_32(*v)) return std::nullopt;
  return v;
}

// The whole amount of a numeric text when it fits 32 bits.
std::optional<int32_t> whole_amount(std::string_view text) {
  const std::optional<double> v = fitting_number(text);
  return v ? whole_32(*v) : std::nullopt;
}

}  // namespace

int twips_to_pixels(const QWidget& widget, int twips) {
  // There are 1440 twips to the inch, so at 96 dots per inch a cell of 1095 twips is 73 pixels
  // wide and a row pitch of 360 is 24.
  return static_cast<int>(std::lround(twips * widget.logicalDpiX() / 1440.0));
}

namespace {

// The pixels a line edit leaves for its text: its contents less the two
// pixels it keeps clear on either side (as QLineEdit draws).
int text_room(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  const QMargins m = box.textMargins();
  return contents.width() - m.left() - m.right() - 2 * 2;
}

// The pixels a line of text takes in a line edit: its advance, the caret and
// the glyphs' overhang on either side.
int text_need(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  // A bearing adds width only when negative, that is when a glyph reaches outside its advance; the
  // single pixel is for the caret.
  return std::max(0, -fm.minLeftBearing()) + fm.horizontalAdvance(text) + 1 + std::max(0, -fm.minRightBearing());
}

// The room a label keeps before its text: its indent (one under a heading),
// or with none set, what QLabel keeps by itself (half an "x" inside a frame).
int text_indent(const QLabel& label) {
  if (label.indent() >= 0) return label.indent();
  return label.frameWidth() > 0 ? QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

// A button's caption as drawn: "&&" as one "&", an access key's "&" dropped.
QString drawn_caption(const QString& text) { return label_caption(text.toStdString()); }

}  // namespace

bool shows_whole(const QLineEdit& box, const QString& text) { return text_need(box.font(), text) <= text_room(box); }

int width_to_show(const QLineEdit& box, const QString& text) {
  // The box's width less its text room is what frame and margins take, and the text's need is
  // added to that. A box 73 wide with room for 65 and a text needing 80 gives 88.
  return box.width() - text_room(box) + text_need(box.font(), text);
}

// Tries the font as given, then half a point smaller each time. From 8 points with a smallest of 6
// it tries 8, 7.5, 7, 6.5 and 6, and returns nothing if even 6 is too wide. The smallest size
// itself is tried before giving up.
std::optional<QFont> font_to_show(const QLineEdit& box, const QFont& font, const QString& text, double smallest) {
  const int room = text_room(box);
  QFont f = font;
  for (;;) {
    if (text_need(f, text) <= room) return f;
    const double points = f.pointSizeF();
    if (points <= smallest) return std::nullopt;
    f.setPointSizeF(std::max(smallest, points - 0.5));
  }
}

bool shows_whole(const QLabel& label) {
  const QFontMetrics fm(label.font());
  return text_indent(label) + fm.horizontalAdvance(label.text()) <= label.contentsRect().width() - 2 * label.margin();
}

bool shows_whole(const QPushButton& button) {
  const QStyle* style = button.style();
  const int chrome = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  return QFontMetrics(button.font()).horizontalAdvance(drawn_caption(button.text())) + chrome <= button.width();
}

// Empty text and text of spaces alone count as blank; a tab character does not.
bool is_blank_entry(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool is_acceptable_entry(std::string_view text) { return entry_amount(text).has_value(); }

// Nothing returned means the text is refused, whereas a blank entry is accepted as 0. Callers must
// keep the two apart.
std::optional<int32_t> entry_amount(std::string_view text) {
  if (is_blank_entry(text)) return 0;
  return whole_amount(text);
}

// Unlike entry_amount this cannot report a refusal: "12a" simply reads as 0. Code that stores
// amounts therefore has to look for refused cells first.
int32_t amount_of_text(std::string_view text) { return whole_amount(text).value_or(0); }

// Creates the captions alone; the cells wait for Display_TextBoxes, when the number of periods and
// the amount font are settled.
YearColumnGrid::YearColumnGrid(AppState& state, std::vector<GridRow> rows, QWidget* parent)
    : QWidget(parent), state_(state), rows_(std::move(rows)) {
  for (size_t r = 0; r < rows_.size(); ++r) {
    const GridRow& row = rows_[r];
    QWidget* caption = nullptr;
    if (row.caption_kind == CaptionKind::Button) {
      caption = new QPushButton(QString::fromStdString(row.caption), this);
    } else if (row.caption_kind == CaptionKind::Label) {
      auto* label = new QLabel(label_caption(row.caption), this);
      if (row.bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
      }
      caption = label;
    }
    if (caption) caption->setObjectName(QString::fromStdString("lbl" + row.name));
    // A row without a caption still gets a null entry, so that captions_ and rows_ keep the same
    // indexes. The entry must be there before place_caption looks it up.
    captions_.push_back(caption);
    place_caption(static_cast<int>(r));
  }
}

// The framed totals can belong to grids in other windows that live on after this one, so their
// marks are taken off here.
YearColumnGrid::~YearColumnGrid() { clear_passing_frames(); }

void YearColumnGrid::set_caption_width(int twips) {
  caption_width_ = twips;
  // Every caption goes back to its designed geometry, which undoes an earlier widening until the
  // grid is next shown.
  for (int r = 0; r < k(); ++r) place_caption(r);
}

// Lets captions grow rightwards up to the nearest control in their row, or up to the first cell.
// It counts on shift_for_captions having run, because it measures from the shifted positions.
void YearColumnGrid::widen_captions() {
  const int cells_left = twips_to_pixels(*this, first_left_) + shifted_px_;
  // The buttons stand as one column, as wide as the widest caption asks.
  int button_need = 0;
  for (QWidget* caption : captions_) {
    auto* button = qobject_cast<QPushButton*>(caption);
    if (button && !button->isHidden()) button_need = std::max(button_need, button->sizeHint().width());
  }
  for (int r = 0; r < k(); ++r) {
    QWidget* caption = captions_.at(static_cast<size_t>(r));
    auto* button = qobject_cast<QPushButton*>(caption);
    if (!button && !qobject_cast<QLabel*>(caption)) continue;
    const QRect band = caption->geometry();
    int right = cells_left - kGap;
    for (QObject* object : children()) {
      auto* other = qobject_cast<QWidget*>(object);
      // isVisibleTo asks whether the control would show once the grid does, so the answer also
      // holds before the window is on screen.
      if (!other || other == caption || !other->isVisibleTo(this)) continue;
      const QRect g = other->geometry();
      // Controls starting at or left of the caption, and those that do not overlap its height,
      // take no room from it.
      if (g.left() <= band.left() || g.top() >= band.bottom() || g.bottom() <= band.top()) continue;
      right = std::min(right, g.left() - kGap);
    }
    const int designed = twips_to_pixels(*this, caption_width_);
    // A label takes the whole room; a button as much of it as the captions
    // of the buttons and a button's own margins ask.
    const int room = right - band.left();
    const int width = button ? std::min(room, button_need) : room;
    // The designed width is the floor, even where a neighbouring control leaves less room than
    // that.
    caption->resize(std::max(designed, width), band.height());
  }
}

void YearColumnGrid::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The screen may have renamed a caption since the cells were made.
  if (!columns_.empty()) shift_for_captions();
  widen_captions();
}

// Collects the screen's own controls standing between the caption's left edge and the first cell,
// such as switch boxes. Cells and captions are left out, and the designed position decides, so a
// control already shifted is still found.
std::vector<QWidget*> YearColumnGrid::band_controls() const {
  const int caption_left = twips_to_pixels(*this, caption_left_);
  const int cells_left = twips_to_pixels(*this, first_left_);
  std::vector<QWidget*> band;
  for (QObject* object : children()) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || locate(w) || std::find(captions_.begin(), captions_.end(), w) != captions_.end()) continue;
    // The first position seen is kept as the designed one. Shifts are always reckoned from it, so
    // repeated calls do not push a control further and further.
    if (!w->property("DesignedLeft").isValid()) w->setProperty("DesignedLeft", w->x());
    const int x = w->property("DesignedLeft").toInt();
    if (x > caption_left && x < cells_left) band.push_back(w);
  }
  return band;
}

// Moves the cells and the controls beside the captions right by the largest shortfall of any
// label. If one label ends 10 pixels past its room and another 4, everything moves 10. The shift
// starts from 0 and is never negative, so nothing moves left of its design.
void YearColumnGrid::shift_for_captions() {
  const int cells_left = twips_to_pixels(*this, first_left_);
  const std::vector<QWidget*> band = band_controls();
  int shortfall = 0;
  for (QWidget* caption : captions_) {
    auto* label = qobject_cast<QLabel*>(caption);
    if (!label || label->isHidden()) continue;
    const QRect g = label->geometry();
    // The room up to the first cell, or up to a control of the row.
    int room = cells_left - kGap;
    for (QWidget* w : band) {
      const int x = w->property("DesignedLeft").toInt();
      if (x > g.left() && w->y() < g.bottom() && w->geometry().bottom() > g.top()) room = std::min(room, x - kGap);
    }
    const int right = g.left() + text_indent(*label) + QFontMetrics(label->font()).horizontalAdvance(label->text()) +
                      2 * label->margin();
    shortfall = std::max(shortfall, right - room);
  }
  shifted_px_ = shortfall;
  for (QWidget* w : band) w->move(w->property("DesignedLeft").toInt() + shifted_px_, w->y());
  if (!columns_.empty()) {
    place_cells();
    update_size();
  }
}

// Settles the amount font and the extra width of the cells once, before the first cell is made;
// later calls return at once. The aim is that kWidestAmount shows whole in bold while the largest
// number of columns still fits the screen, and the font shrinks by half points until both hold or
// the smallest size is reached.
void YearColumnGrid::fit_amount_cells() {
  if (amount_font_) return;
  shift_for_captions();
  QFont f = font();
  QLineEdit probe;
  int narrowest = std::numeric_limits<int>::max();
  int widest = 0;
  for (const GridRow& row : rows_) {
    const int w = twips_to_pixels(*this, row.width > 0 ? row.width : kCellWidth);
    widest = std::max(widest, w);
    // Heading rows do not limit the amount font, since their text is fitted separately in
    // fit_heading_font.
    if (row.kind != CellKind::Heading && row.kind != CellKind::MonthsHeading) narrowest = std::min(narrowest, w);
  }
  if (narrowest == std::numeric_limits<int>::max()) narrowest = widest;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const int screen_width = screen ? screen->availableGeometry().width() : std::numeric_limits<int>::max();
  const int first_width = !rows_.empty() && rows_[0].width > 0 ? rows_[0].width : kCellWidth;
  const double step = first_width + static_cast<double>(state_.company.New_TextBox_Gap) + gap_offset_;
  // The left edge of the sixth column, five steps from the first. Room is reckoned for all six
  // even when fewer periods are shown.
  const int last_left = twips_to_pixels(*this, static_cast<int>(std::lround(first_left_ + (kMostColumns - 1) * step)));
  for (;;) {
    QFont bold = f;
    bold.setBold(true);  // the widest amount in the bold of the totals
    probe.setFont(bold);
    probe.resize(narrowest, probe.height());
    widened_px_ = std::max(0, width_to_show(probe, kWidestAmount) - narrowest);
    // Five widened columns push the sixth to the right and the sixth is itself widened, hence
    // kMostColumns times the extra width. This must agree with cell_rect.
    const int right = last_left + shifted_px_ + kMostColumns * widened_px_ + widest;
    const double points = f.pointSizeF();
    // At the smallest size the loop ends even if the columns are still wider than the screen.
    if (right <= screen_width || points <= kSmallestAmountPoints) break;
    f.setPointSizeF(std::max(kSmallestAmountPoints, points - 0.5));
  }
  amount_font_ = f;
}

// Each column is moved by the widening of those before it: with 4 extra pixels per cell, column 2
// starts 8 pixels further right and is 4 wider. The column's entry in column_lefts_ must already
// exist.
QRect YearColumnGrid::cell_rect(int r, int col) const {
  const GridRow& row = rows_.at(static_cast<size_t>(r));
  const int left = twips_to_pixels(*this, column_lefts_.at(static_cast<size_t>(col))) + shifted_px_ + col * widened_px_;
  return QRect(left, twips_to_pixels(*this, row_top(r)),
               twips_to_pixels(*this, row.width > 0 ? row.width : kCellWidth) + widened_px_,
               twips_to_pixels(*this, row.height));
}

void YearColumnGrid::place_cells() {
  for (int c = 0; c < n(); ++c)
    for (int r = 0; r < k(); ++r) cell(r, c)->setGeometry(cell_rect(r, c));
}

void YearColumnGrid::place_caption(int r) {
  QWidget* c = captions_.at(static_cast<size_t>(r));
  if (!c) return;
  const GridRow& row = rows_.at(static_cast<size_t>(r));
  c->setGeometry(twips_to_pixels(*this, caption_left_), twips_to_pixels(*this, row_top(r)),
                 twips_to_pixels(*this, caption_width_), twips_to_pixels(*this, std::max(row.height, 315)));
}

int YearColumnGrid::row_top(int r) const {
  const GridRow& row = rows_.at(static_cast<size_t>(r));
  // A negative top asks for even spacing: row 2 then stands at 90 + 2 * 360 = 810 twips. The row's
  // index counts all rows, including those placed by hand.
  return row.top >= 0 ? row.top : kFirstTop + r * kRowPitch;
}

int16_t YearColumnGrid::period(int col) const {
  return static_cast<int16_t>(state_.company.FirstDispPeriod + col);
}

int YearColumnGrid::row_of(std::string_view name) const {
  for (size_t r = 0; r < rows_.size(); ++r)
    if (rows_[r].name == name) return static_cast<int>(r);
  // A screen that passes this -1 on gets a null cell, and text and set_text then raise kSubscript.
  return -1;
}

QLineEdit* YearColumnGrid::cell(int row, int col) const {
  if (row < 0 || row >= k() || col < 0 || col >= n()) return nullptr;
  return columns_[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

// Undoes the numbering down the columns: with 4 rows, position 6 is row 2 of column 1. The test
// for no rows keeps the division from failing.
QLineEdit* YearColumnGrid::cell_at(int pos) const {
  if (pos < 0 || k() == 0) return nullptr;
  return cell(pos % k(), pos / k());
}

// Compares pointers alone, so any object may be asked about; captions, the screen's controls and
// null come back as not a cell.
std::optional<std::pair<int, int>> YearColumnGrid::locate(const QObject* object) const {
  if (!object) return std::nullopt;
  for (size_t c = 0; c < columns_.size(); ++c)
    for (size_t r = 0; r < columns_[c].size(); ++r)
      if (columns_[c][r] == object) return std::make_pair(static_cast<int>(r), static_cast<int>(c));
  return std::nullopt;
}

QPushButton* YearColumnGrid::button(int row) const { return qobject_cast<QPushButton*>(caption(row)); }
QLabel* YearColumnGrid::label(int row) const { return qobject_cast<QLabel*>(caption(row)); }

QLabel* YearColumnGrid::add_heading(const QString& name, const QString& text, int top, HeadingFont font) {
  auto* heading = new QLabel(text, this);
  heading->setObjectName(name);
  QFont f = heading->font();
  if (font == HeadingFont::Bold) {
    f.setBold(true);
  } else {
    f.setUnderline(true);
  }
  heading->setFont(f);
  heading->move(twips_to_pixels(*this, 45), twips_to_pixels(*this, top));
  heading->adjustSize();
  return heading;
}

// Needs amount_font_ set and the column's left edge recorded, so fit_amount_cells and the push to
// column_lefts_ come before it.
QLineEdit* YearColumnGrid::make_cell(int r, int col) {
  const GridRow& row = rows_.at(static_cast<size_t>(r));
  auto* box = new QLineEdit(this);
  box->setObjectName(QString::fromStdString(row.name + "_" + std::to_string(col)));
  box->setGeometry(cell_rect(r, col));
  const bool heading = row.kind == CellKind::Heading || row.kind == CellKind::MonthsHeading;
  box->setAlignment((heading || row.centred) ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
  QFont f = heading ? box->font() : *amount_font_;
  f.setBold(row.bold || row.kind == CellKind::Heading);
  box->setFont(f);
  uint32_t back = kColourWhite;
  QColor fore = Qt::black;
  switch (row.kind) {
    case CellKind::Heading: back = kColourBlue; fore = Qt::white; break;
    case CellKind::MonthsHeading: back = kColourGrey; fore = Qt::white; break;
    case CellKind::Computed: back = kColourCyan; break;
    case CellKind::Entry: break;
  }
  // Zero stands for "no colour given", so a row cannot ask for a black background this way.
  if (row.back_colour != 0) back = row.back_colour;
  QPalette p = box->palette();
  p.setColor(QPalette::Base, bgr_colour(back));
  p.setColor(QPalette::Text, fore);
  box->setPalette(p);
  box->setReadOnly(row.kind != CellKind::Entry);
  box->setProperty("TabIndex", position(r, col));
  // Any text but a figure shown from the model (show_text) or the grid's
  // own reading of an entry is a text not yet read: typed, pasted, or
  // written by the screen.
  connect(box, &QLineEdit::textChanged, this, [this, box] {
    if (!own_write_) box->setProperty(kUnreadProperty, true);
  });
  // A paste or a cut changes the figure as a key does.
  connect(box, &QLineEdit::textEdited, this, [this, r, box] {
    typed_ = true;
    box->setProperty(kEditedProperty, true);
    const KeyForm form = rows_.at(static_cast<size_t>(r)).key_form;
    if (form == KeyForm::Standard || form == KeyForm::C) {
      // This must come before DataChanged is set, because note_typing takes its marks only while
      // the company still has no changes.
      note_typing();
      state_.company.DataChanged = 1;
    }
  });
  box->installEventFilter(this);
  box->show();
  return box;
}

// Can be called again when more periods are shown: missing columns are added, and those already
// there are kept even if fewer are asked for now. Afterwards the tab order, navigation bounds and
// minimum size are renewed, as all three depend on the number of columns.
void YearColumnGrid::Display_TextBoxes() {
  const int16_t shown = static_cast<int16_t>(
      std::clamp<int>(shown_columns_.value_or(state_.company.NumDispPeriods), 1, kMostColumns));
  fit_amount_cells();
  if (columns_.empty()) {
    columns_.emplace_back();
    column_lefts_.push_back(first_left_);
    for (int r = 0; r < k(); ++r) columns_[0].push_back(make_cell(r, 0));
  }
  int32_t left = first_left_;
  const int first_width = k() > 0 && rows_[0].width > 0 ? rows_[0].width : kCellWidth;
  const double step = first_width + static_cast<double>(state_.company.New_TextBox_Gap) + gap_offset_;
  for (int16_t c = 2; c <= shown; ++c) {
    // The left edge is rounded to whole twips at each step, and the next one is reckoned from the
    // rounded value.
    left = static_cast<int32_t>(std::lround(left + step));
    if (c > n()) Add_A_Column(c, left);
  }
  // Tab order: the cells by position, then the caption buttons the screen
  // did not place, then the screen's controls.
  std::vector<QWidget*> order;
  for (int pos = 0; pos < k() * n(); ++pos) order.push_back(cell_at(pos));
  for (QWidget* c : captions_)
    if (qobject_cast<QPushButton*>(c) && std::find(trailing_.begin(), trailing_.end(), c) == trailing_.end())
      order.push_back(c);
  for (QWidget* w : trailing_) order.push_back(w);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  Reset_Navigation_Bounds();
  update_size();
}

// Columns count from 1 here, while cell and make_cell count from 0. The first column is made by
// Display_TextBoxes, and asking for a column that is already there does nothing.
void YearColumnGrid::Add_A_Column(int16_t col, int32_t left) {
  if (col < 2 || col > kMostColumns) return;
  while (n() < col - 1) Add_A_Column(static_cast<int16_t>(n() + 1), left);
  if (n() >= col) return;
  fit_amount_cells();
  columns_.emplace_back();
  column_lefts_.push_back(left);
  for (int r = 0; r < k(); ++r) columns_.back().push_back(make_cell(r, col - 1));
}

// Takes effect at the next Display_TextBoxes. A caption button handed over here leaves the group
// of caption buttons and is tabbed to in the order given.
void YearColumnGrid::add_trailing_control(QWidget* control) { trailing_.push_back(control); }

void YearColumnGrid::update_size() {
  int right = 0;
  int bottom = 0;
  for (QObject* o : children()) {
    // isHidden is false for a control that merely waits for its window to be shown, so the size
    // also comes out right before the first show.
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) {
      right = std::max(right, w->geometry().right());
      bottom = std::max(bottom, w->geometry().bottom());
    }
  }
  setMinimumSize(right + twips_to_pixels(*this, 120), bottom + twips_to_pixels(*this, 120));
}

void YearColumnGrid::Reset_Navigation_Bounds() {
  // With 4 rows and 3 columns the last column starts at position 8 and the last cell is 11. The
  // lower limits keep the arithmetic sensible while there are no columns.
  LastColumnStart = static_cast<int16_t>(k() * std::max(0, n() - 1));
  LastCellIndex = static_cast<int16_t>(k() * std::max(1, static_cast<int>(n())) - 1);
}

// Left and right move by a whole column and stop at the edges; up and down move by one position,
// so Down on the last row goes to the top of the next column. Without a target the focus stays.
// The key code is set to 0 whenever the focus was in a cell.
void YearColumnGrid::GoToNextCntrl(int16_t& KeyCode) {
  const auto at = locate(QApplication::focusWidget());
  if (!at) return;
  const int t = position(at->first, at->second);
  int target = -1;
  switch (KeyCode) {
    case 37: if (t >= k()) target = t - k(); break;
    case 39: if (t < LastColumnStart) target = t + k(); break;
    case 38: if (t > 0) target = t - 1; break;
    case 40: if (t < LastCellIndex) target = t + 1; break;
    default: break;
  }
  KeyCode = 0;
  if (QLineEdit* box = cell_at(target)) box->setFocus(Qt::OtherFocusReason);
}

QString YearColumnGrid::text(int row, int col) const {
  QLineEdit* box = cell(row, col);
  if (!box) qv::raise(kSubscript);
  return box->text();
}

void YearColumnGrid::note_typing() {
  const CompanyState& c = state_.company;
  // Taken again whenever the company has no changes (after a save, say).
  if (c.DataChanged == 0 && c.FileChanged == 0) typing_marks_.emplace(state_);
}

void YearColumnGrid::typing_committed() {
  // Without noted typing there is nothing to settle.
  if (!typing_marks_) return;
  // Typing still held (a refused entry, figures the document has not
  // taken) keeps the marks, and the company as it stood before it.
  if (first_refused_cell() || company_document(state_).has_open_edit_besides(nullptr)) return;
  // The marks are dropped after use, so the next typing in an unchanged company takes fresh ones.
  typing_marks_->done();
  typing_marks_.reset();
}

bool YearColumnGrid::is_edited(int row, int col) const {
  const QLineEdit* box = cell(row, col);
  return box && box->property(kEditedProperty).toBool();
}

bool YearColumnGrid::has_unread_entry(int row, int col) const {
  const QLineEdit* box = cell(row, col);
  return box && box->property(kUnreadProperty).toBool();
}

// Hands out an unread entry once. Nothing comes back both when there is nothing new and when the
// text is refused, but a refused text stays unread and can be asked for again. No signal is sent,
// unlike entry_read.
std::optional<int32_t> YearColumnGrid::read_entry(int row, int col) {
  QLineEdit* box = cell(row, col);
  if (!box || !box->property(kUnreadProperty).toBool()) return std::nullopt;
  const std::optional<int32_t> amount = entry_amount(box->text().toStdString());
  if (amount) box->setProperty(kUnreadProperty, false);
  return amount;
}

void YearColumnGrid::put_back_entry(int row, int col, const QString& text) {
  set_text(row, col, text);
  // Set explicitly because QLineEdit sends no textChanged when the text is the same as before, and
  // the cell must count as unread in that case too.
  cell(row, col)->setProperty(kUnreadProperty, true);
}

void YearColumnGrid::entry_read(int row, int col, QLineEdit& box, int32_t amount) {
  if (!box.property(kUnreadProperty).toBool()) return;
  // Cleared before the signal, so a receiver sees the entry as read, and an arrow key followed by
  // the loss of focus announces it just once.
  box.setProperty(kUnreadProperty, false);
  emit entry_left(row, col, amount);
}

void YearColumnGrid::show_text(int row, int col, const QString& text) {
  // While own_write_ is on, the textChanged handler does not mark the text as unread; the rollback
  // restores the former value even if set_text raises.
  const QScopedValueRollback<bool> own(own_write_, true);
  set_text(row, col, text);
  cell(row, col)->setProperty(kUnreadProperty, false);
}

void YearColumnGrid::set_text(int row, int col, const QString& text) {
  QLineEdit* box = cell(row, col);
  if (!box) qv::raise(kSubscript);
  // Text written by code ends the cell's edited state. Unless the write comes through show_text, a
  // changed text still becomes unread through the handler in make_cell.
  box->setProperty(kEditedProperty, false);
  const CellKind kind = rows_.at(static_cast<size_t>(row)).kind;
  if (kind == CellKind::Heading || kind == CellKind::MonthsHeading) fit_heading_font(*box, text);
  box->setText(text);
}

void YearColumnGrid::fit_heading_font(QLineEdit& box, const QString& text) {
  // Starting from the grid's font, not the cell's present one, lets a shorter heading grow back
  // after a long one had shrunk it.
  QFont f = font();
  f.setBold(box.font().bold());
  // The grid's own font when the heading fits; else a smaller one, down to
  // six points, so a long heading ("Dec - 2019" in bold) shows whole.
  const std::optional<QFont> fits = font_to_show(box, f, text, kSmallestHeadingPoints);
  if (fits) {
    box.setFont(*fits);
  } else {
    f.setPointSizeF(kSmallestHeadingPoints);
    box.setFont(f);
  }
}

int32_t YearColumnGrid::amount(int row, int col) const { return amount_of_text(text(row, col).toStdString()); }

std::vector<int32_t> YearColumnGrid::amounts(std::initializer_list<int> rows, int col) const {
  std::vector<int32_t> v;
  v.reserve(rows.size());
  for (int row : rows) v.push_back(amount(row, col));
  return v;
}

void YearColumnGrid::set_amount(int row, int col, double value) {
  set_text(row, col, QString::fromStdString(format_number(value, rows_.at(static_cast<size_t>(row)).picture)));
}

void YearColumnGrid::lock(int row, int col) {
  if (QLineEdit* box = cell(row, col)) Lock_TextBox(*box);
}
void YearColumnGrid::unlock(int row, int col) {
  if (QLineEdit* box = cell(row, col)) Unlock_TextBox(*box);
}
// Headings and computed cells are read-only from the start and so count as locked; a missing cell
// does not.
bool YearColumnGrid::is_locked(int row, int col) const {
  QLineEdit* box = cell(row, col);
  return box && box->isReadOnly();
}

// Searches down each column and then across. Cells that are read-only, merely navigated or checked
// by the screen's own leave rule are passed over, so their texts never hold up a close.
std::optional<std::pair<int, int>> YearColumnGrid::first_refused_cell() const {
  for (int pos = 0; pos < k() * n(); ++pos) {
    const int r = pos % k();
    const int c = pos / k();
    const GridRow& row = rows_[static_cast<size_t>(r)];
    if (row.kind != CellKind::Entry || row.own_leave || row.key_form == KeyForm::NavigationOnly) continue;
    QLineEdit* box = cell(r, c);
    if (box->isReadOnly()) continue;
    if (!is_acceptable_entry(box->text().toStdString())) return std::make_pair(r, c);
  }
  return std::nullopt;
}

// True means a cell was refused and has the focus, and the caller should go no further.
bool YearColumnGrid::refuse_if_bad_cell() {
  const auto bad = first_refused_cell();
  if (!bad) return false;
  QLineEdit* box = cell(bad->first, bad->second);
  Refuse_Entry(box, kRefusedCellRule);
  box->setFocus(Qt::OtherFocusReason);
  return true;
}

// Picks the cell to carry a refusal: the focused one, else the last one edited, else the first
// open entry cell of the column. A negative column accepts the first two from anywhere and has no
// third choice. Read-only cells are never blamed.
QLineEdit* YearColumnGrid::cell_to_blame(int col) const {
  auto in_column = [&](QObject* object) -> QLineEdit* {
    const auto at = locate(object);
    if (!at || (col >= 0 && at->second != col)) return nullptr;
    QLineEdit* box = cell(at->first, at->second);
    return box->isReadOnly() ? nullptr : box;
  };
  if (QLineEdit* focused = in_column(QApplication::focusWidget())) return focused;
  if (QLineEdit* edited = in_column(last_edited_)) return edited;
  if (col < 0) return nullptr;
  for (int r = 0; r < k(); ++r) {
    QLineEdit* box = cell(r, col);
    if (rows_[static_cast<size_t>(r)].kind == CellKind::Entry && box && !box->isReadOnly()) return box;
  }
  return nullptr;
}

// Runs a calculation and turns a QvError into a marked cell and false; other exceptions pass
// through to the caller. A given entry is blamed directly, otherwise cell_to_blame chooses.
bool YearColumnGrid::run_guarded(const std::function<void()>& work, int col, QLineEdit* entry) {
  try {
    work();
    // The column refused before works out now: its total fits again.
    if (col < 0 || passing_col_ < 0 || col == passing_col_) clear_passing_frames();
    return true;
  } catch (const QvError& e) {
    emit working_out_refused(col);
    // Frames of an earlier refusal go before the new ones are drawn, so old totals do not stay
    // marked with a reason that no longer applies.
    clear_passing_frames();
    QLineEdit* blamed = entry ? entry : cell_to_blame(col);
    const std::string reason = Working_Out_Refusal(e);
    Refuse_Entry(blamed, reason);
    frame_passing_total(e, reason);
    // Remembered so that a later success in a different column does not remove this column's
    // frames.
    passing_col_ = col;
    // An entry the analyst has left for another cell keeps its mark; the
    // focus stays where the analyst put it.
    const bool left = entry && QApplication::focusWidget() != entry;
    if (blamed && !left && !blamed->hasFocus()) blamed->setFocus(Qt::OtherFocusReason);
    return false;
  }
}

// Keeps one row per statement line: registering the same line again moves it to the new row.
void YearColumnGrid::shows_line(Statement statement, int16_t item, int row) {
  for (ShownLine& shown : shown_lines_) {
    if (shown.statement == statement && shown.item == item) {
      shown.row = row;
      return;
    }
  }
  shown_lines_.push_back({statement, item, row});
}

QLineEdit* YearColumnGrid::cell_of(const StatementLineAt& line) const {
  for (int c = 0; c < n(); ++c) {
    if (period(c) != line.period) continue;
    for (const ShownLine& shown : shown_lines_)
      if (shown.statement == line.statement && shown.item == line.item) return cell(shown.row, c);
  }
  return nullptr;
}

// Frames the total that went out of range wherever it is on view, in this grid or in another
// visible window. Errors other than PassingTotal, or ones without a line, leave the grids as they
// are.
void YearColumnGrid::frame_passing_total(const std::exception& error, const std::string& reason) {
  const auto* passing = dynamic_cast<const PassingTotal*>(&error);
  const std::optional<StatementLineAt> line = passing ? passing->line() : std::nullopt;
  if (!line) return;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    for (YearColumnGrid* grid : top->findChildren<YearColumnGrid*>()) {
      if (!grid->isVisible()) continue;
      QLineEdit* total = grid->cell_of(*line);
      if (!total) continue;
      Mark_Refused(total, reason);
      // Held as a QPointer, which turns null if the other window deletes its cell before the frame
      // is cleared.
      passing_frames_.emplace_back(total);
    }
  }
}

void YearColumnGrid::clear_passing_frames() {
  // The list is emptied before any mark is cleared, so a call arriving in the meantime finds
  // nothing left to do. The clear() is needed because a moved-from vector has no promised
  // contents.
  const std::vector<QPointer<QLineEdit>> framed = std::move(passing_frames_);
  passing_frames_.clear();
  for (const QPointer<QLineEdit>& total : framed)
    if (total) Clear_Refusal(total);
}

bool YearColumnGrid::Recompute_Column(int col) { return recompute_column_of(col, nullptr); }

bool YearColumnGrid::recompute_column_of(int col, QLineEdit* entry) {
  // A screen without a hook has nothing to work out, which counts as success, so navigation goes
  // on.
  if (!hooks_.recompute_column) return true;
  return run_guarded([&] { hooks_.recompute_column(col); }, col, entry);
}

void YearColumnGrid::Recompute_All_Columns() {
  HourglassGuard hourglass;
  // A refused column does not stop the loop; the columns after it are still worked out.
  for (int c = 0; c < n(); ++c) Recompute_Column(c);
}

void YearColumnGrid::press_default() {
  if (hooks_.enter) {
    hooks_.enter();
  } else {
    Recompute_All_Columns();
  }
}

// Returning false lets the line edit handle the event as usual; true keeps it from the cell.
bool YearColumnGrid::eventFilter(QObject* watched, QEvent* event) {
  const auto at = locate(watched);
  if (!at) return QWidget::eventFilter(watched, event);
  auto* box = static_cast<QLineEdit*>(watched);
  const auto [r, c] = *at;
  const GridRow& row = rows_[static_cast<size_t>(r)];
  switch (event->type()) {
    case QEvent::KeyPress: return key_pressed(r, c, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      // Kept so that focus_left can tell whether the text was changed during the visit and needs
      // working out.
      entered_text_ = box->text();
      if (row.entry_keys || (row.kind == CellKind::Entry && !box->isReadOnly())) Select_TextBox_Text_Later(*box);
      break;
    case QEvent::FocusOut: {
      if (!Leaves_TextBox(*event)) break;
      if ((row.entry_keys || (row.kind == CellKind::Entry && !box->isReadOnly())) &&
          row.key_form != KeyForm::NavigationOnly)
        focus_left(r, c, box);
      break;
    }
    default: break;
  }
  return false;
}

bool YearColumnGrid::key_pressed(int r, int c, QKeyEvent& event) {
  const GridRow& row = rows_[static_cast<size_t>(r)];
  QLineEdit* box = cell(r, c);
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    // Since the key is consumed here, it does not travel on to the dialog's default button.
    press_default();
    return true;
  }
  // Qt moves the focus itself for Tab, and the entry is then read by focus_left.
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
  int16_t code = key_code_of(event);
  const bool entry_handling = row.entry_keys || (row.kind == CellKind::Entry && !box->isReadOnly());
  // Cells that take no entry use the arrows to move about, and other keys are swallowed.
  if (!entry_handling || row.key_form == KeyForm::NavigationOnly) {
    if (row.keys_mark_changed) state_.company.DataChanged = 1;
    GoToNextCntrl(code);
    return true;
  }
  if (row.key_form == KeyForm::Own) return hooks_.own_key ? hooks_.own_key(r, c, event) : false;

  const bool marks = row.key_form != KeyForm::B;
  bool used = false;
  last_edited_ = box;
  if (code >= 37 && code <= 40) {
    const std::string text = box->text().toStdString();
    // The entry's one reading: its whole amount, or none when refused.
    const std::optional<int32_t> amount = entry_amount(text);
    if (!amount) {
      Refuse_Entry(box, kAmountRule);  // the arrow moves the caret instead
    } else {
      const bool blank = is_blank_entry(text);
      if (blank) {
        // Without this the written "0" would count as a new unread text, and a blank cell nobody
        // had typed into would be announced as an entry.
        const QScopedValueRollback<bool> own(own_write_, true);
        box->setText("0");
      }
      entry_read(r, c, *box, *amount);
      bool ok = true;
      // Form C never works the column out from here, and a row's own recompute takes the place of
      // the grid's hook.
      if (row.key_form != KeyForm::C && !(blank && row.blank_skips_recompute)) {
        ok = row.recompute ? run_guarded([&] { row.recompute(c); }, c, box) : recompute_column_of(c, box);
      }
      if (ok) {
        // The mark and entered_text_ are settled before the focus moves, because moving it runs
        // focus_left at once, which would otherwise work the column out a second time.
        Clear_Refusal(box);
        entered_text_ = box->text();  // worked out: leaving it works nothing out again
        GoToNextCntrl(code);
      }
      // The key is used up even when the calculation was refused, so the caret does not move and
      // the focus stays on the marked cell.
      used = true;
    }
  }
  if (marks) {
    note_typing();
    state_.company.DataChanged = 1;
  }
  return used;
}

void YearColumnGrid::focus_left(int r, int c, QLineEdit* box) {
  // While a cell is being given its focus back, other cells losing theirs is a side effect and not
  // the analyst leaving them.
  if (refocusing_ && refocusing_ != box) return;  // a refused cell is taking its focus back
  if (refocusing_ == box) return;
  const GridRow& row = rows_[static_cast<size_t>(r)];
  if (row.own_leave) {
    // The screen's own rule decides alone here; its false brings the focus back, and the grid
    // neither reads nor formats the text.
    if (hooks_.own_leave && !hooks_.own_leave(r, c)) refocus_later(box);
    return;
  }
  // The text is copied before the box is rewritten, so the blank test further down still sees what
  // was typed and not the "0" put in its place.
  const std::string text = box->text().toStdString();
  // A refused entry left as it is is worked out again: its mark stays
  // while it is refused.
  const bool changed = box->text() != entered_text_ || Is_Marked_Refused(box);
  // The entry's one reading: the number shown with the row's picture and its
  // whole amount.
  int32_t amount = 0;
  if (is_blank_entry(text)) {
    const QScopedValueRollback<bool> own(own_write_, true);
    box->setText("0");
    Clear_Refusal(box);
  } else if (const std::optional<double> number = fitting_number(text)) {
    const QScopedValueRollback<bool> own(own_write_, true);
    // The cell is shown again in its row's picture, while the amount below comes from the number
    // typed, so the picture cannot alter it. The dereference holds because fitting_number has
    // already made sure whole_32 succeeds.
    box->setText(QString::fromStdString(format_number(*number, row.picture)));
    Clear_Refusal(box);
    amount = *whole_32(*number);
  } else {
    // The entry stays as typed and marked, the status bar saying why; the
    // focus goes where the analyst put it, and a close or a command is
    // refused while the cell holds the entry.
    Refuse_Entry(box, kAmountRule);
    return;
  }
  // Announced before the column is worked out, so a receiver can take the new amount first.
  entry_read(r, c, *box, amount);
  // A figure changed and left by the mouse or Tab works its column out as
  // an arrow key does.
  const bool recomputes = row.key_form == KeyForm::Standard || row.key_form == KeyForm::B;
  if (changed && recomputes && !(is_blank_entry(text) && row.blank_skips_recompute)) {
    if (row.recompute) {
      run_guarded([&] { row.recompute(c); }, c, box);
    } else {
      recompute_column_of(c, box);
    }
  }
}

// Setting the focus inside the handler would compete with the focus change still under way, so it
// waits for the event loop. refocusing_ stays set until then to silence focus_left, and with the
// box as context the timer does not fire if the box is gone.
void YearColumnGrid::refocus_later(QLineEdit* box) {
  refocusing_ = box;
  QTimer::singleShot(0, box, [this, box] {
    box->setFocus(Qt::OtherFocusReason);
    refocusing_ = nullptr;
  });
}

}  // namespace qv
