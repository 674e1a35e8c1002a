/*
 * Applies row tables to caption lists and statement tables. Each public writer validates the shape
 * and the rows it will use in a first pass and writes in a second, so a refused call leaves its
 * target unchanged. A full initialisation chains the shape check, the caption loader and the cell
 * writer.
 */
#include "layout_rows.h"

#include <functional>
#include <string>

#include "cell.h"
#include "qv_error.h"

namespace qv::layout {

void check_shape(const Layout& layout, const TextTable& labels) {
  if (labels.size() != layout.items) raise(kSubscript);
}

void check_shape(const Layout& layout, const Table& table) {
  if (table.rows() != layout.items || table.cols() < kPeriodCols) raise(kSubscript);
}

namespace {

// A Loader row is refused even when its name matches, because its caption comes from that
// procedure itself.
bool writes_caption(const Row& r, std::string_view loader) {
  return (r.caption_kind == CaptionKind::Text || r.caption_kind == CaptionKind::Prefixed) &&
         r.loader == loader;
}

Cell cell_of(const Row& r) {
  if (r.cell_kind == CellKind::Number) return Cell(r.cell_number);
  return Cell(std::string(r.cell_text));
}

void check_cells(const Layout& layout, const Table& table) {
  check_shape(layout, table);
  for (const Row& r : layout.rows) {
    // Only rows with a cell are range-checked here; caption rows are checked by write_captions.
    if (r.cell_kind != CellKind::None && (r.item < 1 || r.item > layout.items)) raise(kSubscript);
  }
}

void write_column(const Layout& layout, Table& table, int period) {
  for (const Row& r : layout.rows) {
    if (r.cell_kind == CellKind::None || !r.in_period(period)) continue;
    // A cell that holds the text already keeps it, with no new string made.
    Cell& cell = table(r.item, period);
    // is_text() is tested before text() is compared; number cells are simply stored again.
    if (r.cell_kind == CellKind::Number || !cell.is_text() || cell.text() != r.cell_text) cell = cell_of(r);
  }
}

}  // namespace

void write_captions(const Layout& layout, std::string_view loader, TextTable& labels,
                    const TextTable* source) {
  // Check every row first so that a failure leaves the list as it was.
  check_shape(layout, labels);
  for (const Row& r : layout.rows) {
    if (!writes_caption(r, loader)) continue;
    if (r.item < 1 || r.item > layout.items) raise(kSubscript);
    if (r.caption_kind == CaptionKind::Prefixed) {
      // The lookup's result is dropped: it runs only so that a source item out of range raises
      // before the first write.
      if (source == nullptr) raise(kInvalidCall);
      (void)source->at(r.source_item);
    }
  }
  for (const Row& r : layout.rows) {
    if (!writes_caption(r, loader)) continue;
    std::string caption(r.caption);
    // For example, prefix "Statutory " with source item 2 holding "Sale1" gives "Statutory Sale1".
    if (r.caption_kind == CaptionKind::Prefixed) caption += source->at(r.source_item);
    labels(r.item) = std::move(caption);
  }
}

void write_period_cells(const Layout& layout, Table& table, int period) {
  check_cells(layout, table);
  if (period < 1 || period > kPeriodCols) raise(kSubscript);
  write_column(layout, table, period);
}

void write_cells(const Layout& layout, Table& table) {
  check_cells(layout, table);
  for (int p = 1; p <= kPeriodCols; ++p) write_column(layout, table, p);
}

void initialise_details(const Layout& layout, const Table& checked, Table& cells,
                        const std::function<void()>& load_labels) {
  // Comes before load_labels so that a wrong shape changes no caption; write_cells then checks
  // `cells` itself, which may be a different table.
  check_shape(layout, checked);
  load_labels();
  write_cells(layout, cells);
}

}  // namespace qv::layout
