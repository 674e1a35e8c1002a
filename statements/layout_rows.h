#pragma once
// Statement layouts as data, and the one writer that turns them into
// captions and cells.
//
// Row-table format
// ----------------
// A Layout is the row table of one statement table and its caption list in
// one country layout: `items` is the item count of the table it is for (the
// row count the table is dimensioned with), `rows` one Row per item the layout
// says something about, in ascending item order (items it does not list keep
// what they have). A Row holds:
//   item          the item number, 1..items.
//   caption_kind  CaptionKind::Text     the literal `caption`;
//                 CaptionKind::Prefixed `caption` (a fixed prefix) followed by
//                                       the current text of item `source_item`
//                                       of a source caption list;
//                 CaptionKind::Loader   filled by `loader`, a procedure of
//                                       another part of the program; the writer
//                                       leaves it alone (the row documents it);
//                 CaptionKind::None     no caption; the item keeps what it has.
//   loader        for Text and Prefixed rows the name of the procedure that
//                 writes the caption: a layout's loaders each write their own
//                 rows by passing their name to write_captions.
//   cell_kind     CellKind::Text (`cell_text`: a rule "________" / "========",
//                 or " "), CellKind::Number (`cell_number`, stored as a 16-bit
//                 number) or CellKind::None.
//   periods       the period columns the cell goes into: Periods::All (1..44),
//                 Periods::First (1 only) or Periods::FromSecond (2..44).
// Write rows with the helpers below so a table reads like the layout's own
// list, e.g.
//   text(3, "Sales", kLoadLabels), none(37), by(4, "Load_StatPL_OthInc_Labels"),
//   rule(12, kSingleRule), rule(165, kSingleRule, Periods::First),
//   text(4, " ", kLoadLabels).with_cell(" "), by(2, kNopat).with_number(0),
//   prefixed(1, "Statutory ", 5, kLoadATLabels).
//
// Writers
// -------
// write_captions(layout, loader, labels [, source]) writes the Text and
// Prefixed captions whose `loader` is the given name; write_cells(layout,
// table) writes every row's cell into the period columns 1..44 its `periods`
// selects; write_period_cells(layout, table, p) writes period column p only.
// Each writer checks first that the list or table has exactly `items` items
// (and a table at least 44 period columns) and raises the subscript error (9)
// without writing anything when it has not, so a layout is never written into
// tables of the other country's shape; a Prefixed row without a source list
// raises 5. Texts are stored byte for byte (UTF-8).

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "country_code.h"
#include "engine_state.h"
#include "table.h"

namespace qv::layout {

inline constexpr std::string_view kSingleRule = "________";
inline constexpr std::string_view kDoubleRule = "========";

enum class CaptionKind : uint8_t { None, Text, Prefixed, Loader };
enum class CellKind : uint8_t { None, Text, Number };
enum class Periods : uint8_t { All, First, FromSecond };

struct Row {
  int16_t item = 0;
  CaptionKind caption_kind = CaptionKind::None;
  std::string_view caption;
  std::string_view loader;
  int16_t source_item = 0;
  CellKind cell_kind = CellKind::None;
  std::string_view cell_text;
  int16_t cell_number = 0;
  Periods periods = Periods::All;

  // The same row with a text cell in the given periods.
  constexpr Row with_cell(std::string_view text, Periods p = Periods::All) const {
    Row r = *this;
    r.cell_kind = CellKind::Text;
    r.cell_text = text;
    r.periods = p;
    return r;
  }
  // The same row with a 16-bit number cell in the given periods.
  constexpr Row with_number(int16_t n, Periods p = Periods::All) const {
    Row r = *this;
    r.cell_kind = CellKind::Number;
    r.cell_number = n;
    r.periods = p;
    return r;
  }
  constexpr bool in_period(int p) const {
    switch (periods) {
      case Periods::First: return p == 1;
      case Periods::FromSecond: return p >= 2 && p <= kPeriodCols;
      case Periods::All: break;
    }
    return p >= 1 && p <= kPeriodCols;
  }
};

constexpr Row text(int16_t item, std::string_view caption, std::string_view loader) {
  Row r;
  r.item = item;
  r.caption_kind = CaptionKind::Text;
  r.caption = caption;
  r.loader = loader;
  return r;
}
constexpr Row prefixed(int16_t item, std::string_view prefix, int16_t source_item,
                       std::string_view loader) {
  Row r = text(item, prefix, loader);
  r.caption_kind = CaptionKind::Prefixed;
  r.source_item = source_item;
  return r;
}
constexpr Row by(int16_t item, std::string_view other_loader) {
  Row r;
  r.item = item;
  r.caption_kind = CaptionKind::Loader;
  r.loader = other_loader;
  return r;
}
constexpr Row none(int16_t item) {
  Row r;
  r.item = item;
  return r;
}
constexpr Row rule(int16_t item, std::string_view rule_text, Periods p = Periods::All) {
  return none(item).with_cell(rule_text, p);
}

struct Layout {
  int16_t items = 0;
  std::span<const Row> rows;
};

// Raise 9 unless the list / table has the layout's item count (and a table at
// least 44 period columns).
void check_shape(const Layout& layout, const TextTable& labels);
void check_shape(const Layout& layout, const Table& table);

void write_captions(const Layout& layout, std::string_view loader, TextTable& labels,
                    const TextTable* source = nullptr);
void write_cells(const Layout& layout, Table& table);
void write_period_cells(const Layout& layout, Table& table, int period);

// A statement's details from its layout: `checked` refused (raise 9, nothing
// changed) unless it has the layout's shape, then the labels loaded by
// `load_labels`, then the layout's cells written into `cells`.
void initialise_details(const Layout& layout, const Table& checked, Table& cells,
                        const std::function<void()>& load_labels);
inline void initialise_details(const Layout& layout, Table& cells, const std::function<void()>& load_labels) {
  initialise_details(layout, cells, cells, load_labels);
}

// The layout builders choose the Australian layout for the code "AUS" exactly
// (letter case counts) and the US layout for every other code.
inline bool is_aus_layout(std::string_view country) { return is_aus_exact(country); }

}  // namespace qv::layout
