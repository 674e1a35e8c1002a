#pragma once
// The year-column entry grid that every year-column entry screen is built on
// (statements, schedules, adjustments, cost of capital, leases, in both
// layouts): k rows of cells by n = NumDispPeriods period columns (1 to 6),
// column c (from 0) showing period FirstDispPeriod + c, with the row captions
// to their left.
//
// A screen describes its rows in a table (GridRow) and adds its own rules
// through the hooks; the grid does the rest: it builds and places the
// columns, numbers the cells (position k * c + r, the tab order, followed by
// the screen's other controls), moves between cells with the arrow keys,
// checks, formats and reads the entry cells and runs the hidden default
// button (Enter) over every shown column.
//
// Amounts are whole currency units held as signed 32-bit integers: a cell's
// amount is its number rounded to a whole unit ("########0"); a cell whose
// text is not such a number reads 0. An entry that is not a number, or whose
// whole amount lies outside the 32-bit range, is refused: an arrow key
// keeps the focus in the cell; a cell left for another one (the mouse, Tab)
// keeps the entry marked, the status bar saying why, and the focus goes
// where the analyst put it (a close or a command is refused while a cell
// holds a refused entry).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "app_state.h"
#include "change_marks.h"
#include "number_format.h"
#include "passing_total.h"
#include "statement_cells.h"

class QColor;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// What stands in the caption column of a row.
enum class CaptionKind {
  Label,   // a label
  Button,  // a button that opens a schedule (the screen connects it)
  None,    // nothing: the caption comes from a list or another control
};

// What a row's cells are.
enum class CellKind {
  Heading,        // the period heading: white bold centred text on blue, read-only
  MonthsHeading,  // the period's months: white centred text on grey, read-only
  Entry,          // typed by the analyst: black on white, right-aligned
  Computed,       // worked out by the screen: cyan, read-only
};

// How an entry cell takes its keys.
enum class KeyForm {
  Standard,        // arrows check, recompute the column and move; any key marks DataChanged
  B,               // as Standard, but keys mark nothing (the recomputation does)
  C,               // as Standard without the recomputation (cells no total includes)
  NavigationOnly,  // every key moves the focus (or nothing)
  Own,             // the screen's own handling (GridHooks::own_key)
};

struct GridRow {
  std::string name;     // the cell name, e.g. "OpProf"
  std::string caption;  // "&&" shows one "&"
  CaptionKind caption_kind = CaptionKind::Label;
  CellKind kind = CellKind::Entry;
  KeyForm key_form = KeyForm::Standard;
  bool bold = false;
  // The statement-table row per layout (0: none).
  int aus_row = 0;
  int us_row = 0;
  std::string picture = std::string(kPicAmount);
  // The row's top in twips; -1 spaces the rows evenly.
  int top = -1;
  int height = 315;
  // A background other than the kind's (&H00BBGGRR), 0 for the kind's own.
  uint32_t back_colour = 0;
  bool centred = false;  // headings are always centred
  // This row's recomputation after an accepted arrow key, in place of the
  // screen's column recomputation; empty for that one.
  std::function<void(int col)> recompute{};
  // A blank cell confirmed with an arrow becomes "0" and the focus moves
  // without any recomputation.
  bool blank_skips_recompute = false;
  // The screen checks the cell itself when the cell is left
  // (GridHooks::own_leave); otherwise the grid's numeric check runs.
  bool own_leave = false;
  // A read-only cell (filled by a schedule) that keeps an entry cell's
  // handling: its keys as its key form says, its text selected on focus and
  // reformatted when left.
  bool entry_keys = false;
  // The cells' width in twips; 0 for the grid's own (1095).
  int width = 0;
  // Keys reaching this read-only cell mark DataChanged as an entry cell's do.
  bool keys_mark_changed = false;
};

struct GridHooks {
  // The screen's column recomputation (column index from 0).
  std::function<void(int col)> recompute_column{};
  // Own key handling of KeyForm::Own rows: key presses (arrows, digits, ...)
  // of the cell at (row, col). True when the key is used up.
  std::function<bool(int row, int col, QKeyEvent& event)> own_key{};
  // Own check when a GridRow::own_leave cell is left: false refuses, and the
  // focus goes back to the cell.
  std::function<bool(int row, int col)> own_leave{};
  // Enter in any cell (the hidden default button); empty: recompute every
  // shown column.
  std::function<void()> enter{};
};

// &H00BBGGRR colours as the screens name them.
inline constexpr uint32_t kColourBlue = 0x00FF0000;
inline constexpr uint32_t kColourDarkBlue = 0x00C00000;
inline constexpr uint32_t kColourCyan = 0x00FFFF00;
inline constexpr uint32_t kColourGreen = 0x0000FF00;
inline constexpr uint32_t kColourGrey = 0x00C0C0C0;
inline constexpr uint32_t kColourWhite = 0x00FFFFFF;

// The colour of an &H00BBGGRR value.
QColor bgr_colour(uint32_t bbggrr);

// The number of pixels of a length in twips on this widget's screen.
int twips_to_pixels(const QWidget& widget, int twips);

// A caption as a label without a buddy shows it: "&&" as one "&", a single
// "&" (an access key) dropped.
QString label_caption(const std::string& caption);

// The widest text an amount cell can be given: the 32-bit amount farthest
// from zero, with its sign and separators.
inline constexpr const char* kWidestAmount = "-2,147,483,648";
// The smallest font the amount cells are shrunk to when six columns wide
// enough for the widest amount would not fit the screen.
inline constexpr double kSmallestAmountPoints = 7.0;
// The smallest font a period heading is shrunk to.
inline constexpr double kSmallestHeadingPoints = 6.0;

// True when the box shows the whole of `text` in its font without scrolling
// it (the line edit's frame and margins as it draws them).
bool shows_whole(const QLineEdit& box, const QString& text);
// True when the label or the button shows its whole caption.
bool shows_whole(const QLabel& label);
bool shows_whole(const QPushButton& button);
// The width a line edit of the box's font and style needs to show `text`
// whole.
int width_to_show(const QLineEdit& box, const QString& text);

// The font that shows `text` whole in the box: `font` when it does, else the
// largest smaller one, in half points, down to `smallest` points; none when
// not even that one does.
std::optional<QFont> font_to_show(const QLineEdit& box, const QFont& font, const QString& text,
                                  double smallest = kSmallestAmountPoints);

// True for the texts an entry cell accepts: blank, or a number whose whole
// amount fits a signed 32-bit integer.
bool is_acceptable_entry(std::string_view text);
// The whole amount of a text an entry cell accepts (blank reads 0); none for
// one it refuses.
std::optional<int32_t> entry_amount(std::string_view text);
// True for a blank text (empty after trimming blanks).
bool is_blank_entry(std::string_view text);
// The whole amount of a text: its number rounded to a whole unit (halves away
// from zero); blank text, text that is not a number and numbers beyond the
// 32-bit range read 0.
int32_t amount_of_text(std::string_view text);

// How a heading label above a group of lines stands out.
enum class HeadingFont { Bold, Underlined };

class YearColumnGrid : public QWidget {
  Q_OBJECT

 public:
  // Builds the caption column and column 1; Display_TextBoxes adds the rest.
  YearColumnGrid(AppState& state, std::vector<GridRow> rows, QWidget* parent = nullptr);
  // The frames of the totals its last refusal framed go with it.
  ~YearColumnGrid() override;

  void set_hooks(GridHooks hooks) { hooks_ = std::move(hooks); }
  // Where column 1 stands and how wide the captions are, in twips (before
  // Display_TextBoxes).
  void set_first_column_left(int twips) { first_left_ = twips; }
  void set_caption_width(int twips);
  // Twips added to the column gap (negative: the columns stand closer),
  // before Display_TextBoxes.
  void set_column_gap_offset(int twips) { gap_offset_ = twips; }
  // A screen that pages its own periods gives its column count (1 to 6);
  // otherwise the grid shows NumDispPeriods columns.
  void set_shown_columns(int16_t count) { shown_columns_ = count; }

  // Creates columns 2 to NumDispPeriods, one width of the first row's cell
  // plus New_TextBox_Gap (and the screen's offset) apart, then puts the cells
  // into the tab order, the controls given to add_trailing_control after them.
  void Display_TextBoxes();
  // Creates the cells of column col (2 to 6) at `left` twips, positions
  // k * (col - 1) + r.
  void Add_A_Column(int16_t col, int32_t left);
  // Controls that follow the cells in the tab order, in the order given
  // (caption buttons among them take their place there).
  void add_trailing_control(QWidget* control);

  int16_t k() const { return static_cast<int16_t>(rows_.size()); }
  int16_t n() const { return static_cast<int16_t>(columns_.size()); }
  // The period of column col (from 0).
  int16_t period(int col) const;
  const GridRow& row(int r) const { return rows_.at(static_cast<size_t>(r)); }
  // The row index of a cell name; -1 for none.
  int row_of(std::string_view name) const;

  QLineEdit* cell(int row, int col) const;
  QLineEdit* cell(std::string_view name, int col) const { return cell(row_of(name), col); }
  // The position (tab index) of a cell: k * col + row.
  int position(int row, int col) const { return k() * col + row; }
  // The cell at a position, nullptr when none.
  QLineEdit* cell_at(int position) const;
  // The row and column of one of the grid's cells.
  std::optional<std::pair<int, int>> locate(const QObject* object) const;

  // How many pixels every cell is wider than designed, and how far right of
  // its designed place every cell stands (the widest amount and the longest
  // caption), once the cells are made.
  int widened_pixels() const { return widened_px_; }
  int shifted_pixels() const { return shifted_px_; }

  QWidget* caption(int row) const { return captions_.at(static_cast<size_t>(row)); }
  // The top of a row in twips: its own, or the even spacing's.
  int row_top(int row) const;
  QPushButton* button(int row) const;
  QLabel* label(int row) const;
  // A heading label `name` showing `text` above a group of lines, 45 twips
  // from the grid's left edge and `top` twips down, sized to its text.
  QLabel* add_heading(const QString& name, const QString& text, int top, HeadingFont font);

  // Navigation bounds: the position of the last column's first cell, k(n-1),
  // and of the last cell, kn - 1. The display procedure sets them.
  int16_t LastColumnStart = 0;
  int16_t LastCellIndex = 0;
  void Reset_Navigation_Bounds();

  // Arrow-key movement from the cell that has the focus: Left/Right by k
  // (within the shown columns), Up/Down by one (within all cells). Any key
  // of a cell is used up (KeyCode := 0), even at a bound; with the focus on
  // no cell nothing happens and KeyCode stays.
  void GoToNextCntrl(int16_t& KeyCode);

  QString text(int row, int col) const;
  void set_text(int row, int col, const QString& text);
  // The whole amount of a cell (amount_of_text).
  int32_t amount(int row, int col) const;
  // The whole amounts of the given rows of a column, in that order.
  std::vector<int32_t> amounts(std::initializer_list<int> rows, int col) const;
  // Shows the amount with the row's picture.
  void set_amount(int row, int col, double value);
  // Cells switched at display time: read-only on cyan, or editable on white.
  void lock(int row, int col);
  void unlock(int row, int col);
  bool is_locked(int row, int col) const;

  // True once the analyst has changed the text of a cell (typed, pasted,
  // cut) since the grid was made: figures a close
  // must not drop even while DataChanged says nothing (the keys of some
  // rows mark nothing). A paste or a cut marks DataChanged as a key of the
  // row does.
  bool has_typing() const { return typed_; }
  // The screen that shows the grid has committed what was typed into it:
  // when the company had no changes as the analyst began typing and nothing
  // a save keeps differs from then (a figure typed and typed back), the
  // marks the typing set are taken back. Typing still held (a refused
  // entry, an open edit of the document) keeps them.
  void typing_committed();
  // True while the cell holds text the analyst changed since the program
  // last wrote it (set_text, set_amount).
  bool is_edited(int row, int col) const;
  // Shows a figure of the table model the grid is bound to
  // (YearColumnBinding): set_text, the cell holding no unread entry.
  void show_text(int row, int col, const QString& text);
  // True while the cell holds text not yet read: typed, pasted or written
  // by the screen (anything but show_text) since it was last read (left
  // with its text accepted, or read_entry).
  bool has_unread_entry(int row, int col) const;
  // The whole amount of the cell's unread entry, read once (a figure typed
  // and not yet left, at Enter or Close); none when the cell holds no unread
  // entry or its text is refused (it stays unread).
  std::optional<int32_t> read_entry(int row, int col);
  // Writes an entry back as not yet read, even when the cell shows that
  // text already (a figure a refused store put back: the next read hands
  // it on again).
  void put_back_entry(int row, int col, const QString& text);

  // The first editable entry cell (position order) whose text is refused.
  std::optional<std::pair<int, int>> first_refused_cell() const;
  // When a cell is refused: refuses it (refusal.h: beep, mark, the status
  // text saying why), gives it the focus and returns true.
  bool refuse_if_bad_cell();

  // Runs a recomputation; a total beyond the 32-bit range (error 6), or a
  // figure that cannot be read, leaves the cells as they were and is refused
  // (refusal.h): the entry that set it going (`entry`, else the cell to
  // blame for column `col`) is marked, the status text naming the total and
  // its period when the error names them, and the total that would pass is
  // framed too wherever a grid on show shows its line (shows_line). The
  // marked entry is given the focus, unless it is the entry given and the
  // analyst has left it for another cell (its mark stays). A run of that
  // refusal's column (or of any) that reaches its end takes the frames of
  // the totals it framed away. True when it ran to its end.
  bool run_guarded(const std::function<void()>& work, int col = -1, QLineEdit* entry = nullptr);
  // The cell a refused recomputation of column col (-1: any) is put on: the
  // entry cell with the focus, else the entry cell typed into last, else
  // the column's first entry cell; nullptr when none. (A read-only cell is
  // never blamed: its figure is worked out, not typed.)
  QLineEdit* cell_to_blame(int col) const;
  // The grid's row `row` shows the line `item` of the statement (each
  // section shown in the grid tells its lines so).
  void shows_line(Statement statement, int16_t item, int row);
  // The cell that shows the line of the statement in its period's column,
  // nullptr when the grid shows none.
  QLineEdit* cell_of(const StatementLineAt& line) const;
  // The column recomputation of column col.
  bool Recompute_Column(int col);
  // The hidden default button: every shown column recomputed under the
  // hourglass; the focus stays where it is.
  void Recompute_All_Columns();
  // Enter: the screen's own action or Recompute_All_Columns.
  void press_default();

 signals:
  // A working out of column `col` (-1: any) was refused by run_guarded,
  // before the cell to blame is marked: what handed typed figures on puts
  // them back into their cells (the store was undone).
  void working_out_refused(int col);
  // The entry cell at (row, col) the analyst typed into was left (an arrow
  // key, Tab or the mouse) with its text accepted, before its column is
  // worked out: `amount` is its whole amount, as the check read it. What
  // holds typed figures takes it.
  void entry_left(int row, int col, int32_t amount);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* make_cell(int row, int col);
  // Works out, once before the first cell is made, the font of the amount
  // cells and how many pixels every cell is widened by so that the widest
  // amount shows whole; shrinks the font (not below kSmallestAmountPoints)
  // while six such columns would not fit the screen.
  void fit_amount_cells();
  // Moves the cells, and the screen's controls between the captions and the
  // first column, right as far as the longest caption label needs.
  void shift_for_captions();
  // The screen's own controls between the captions and the first column;
  // each keeps its designed left in the property "DesignedLeft".
  std::vector<QWidget*> band_controls() const;
  // Puts every cell at its designed place, moved and widened as worked out.
  void place_cells();
  QRect cell_rect(int row, int col) const;
  void place_caption(int row);
  // Lets each caption label use the room up to the first cell, or up to the
  // next control the screen placed on its row, so a long caption is not cut;
  // the caption buttons are widened within that room, all alike, as far as
  // the longest caption needs, so each keeps the button's margins about it.
  void widen_captions();
  void update_size();
  bool key_pressed(int row, int col, QKeyEvent& event);
  void focus_left(int row, int col, QLineEdit* box);
  // The unread entry of the cell, accepted as `amount`, is read: entry_left.
  void entry_read(int row, int col, QLineEdit& box, int32_t amount);
  void refocus_later(QLineEdit* box);
  // A heading cell's font: the grid's, made smaller when `text` would not
  // fit the cell.
  void fit_heading_font(QLineEdit& box, const QString& text);

  AppState& state_;
  std::vector<GridRow> rows_;
  GridHooks hooks_;
  std::vector<QWidget*> captions_;
  std::vector<std::vector<QLineEdit*>> columns_;  // columns_[col][row]
  std::vector<int32_t> column_lefts_;              // designed lefts in twips, per column
  std::optional<QFont> amount_font_;               // set by fit_amount_cells
  int widened_px_ = 0;                             // added to every cell's width
  int shifted_px_ = 0;                             // every cell moved right by
  std::vector<QWidget*> trailing_;
  int first_left_ = 2385;
  int caption_left_ = 45;
  int caption_width_ = 1950;
  int gap_offset_ = 0;
  std::optional<int16_t> shown_columns_;
  // Recompute_Column set going by the entry `entry` (nullptr: none).
  bool recompute_column_of(int col, QLineEdit* entry);
  // Frames the cells that show the total that would pass, wherever a grid
  // on show shows it, remembering them.
  void frame_passing_total(const std::exception& error, const std::string& reason);
  // Takes the frames frame_passing_total put away.
  void clear_passing_frames();

  struct ShownLine {
    Statement statement;
    int16_t item;
    int row;
  };
  std::vector<ShownLine> shown_lines_;
  std::vector<QPointer<QLineEdit>> passing_frames_;  // the totals the last refusal framed
  int passing_col_ = -1;                             // the column of that refusal (-1: any)
  QLineEdit* refocusing_ = nullptr;  // a refused cell whose focus is on its way back
  // A key or a paste about to mark the company changed: the company as it
  // stands, when it has no changes yet.
  void note_typing();
  std::optional<ChangeMarksFollowTheFigures> typing_marks_;  // taken by note_typing
  QLineEdit* last_edited_ = nullptr;  // the entry cell typed into last
  bool typed_ = false;                // see has_typing
  QString entered_text_;              // the text of the cell that took the focus last, as it was then
  bool own_write_ = false;            // the text written is no unread entry (see has_unread_entry)
};

}  // namespace qv
