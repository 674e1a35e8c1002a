#pragma once
// A table model whose columns are periods may hold the figures typed into
// its cells in an open edit (document/document_edit.h) until they are
// committed: each figure is handed on, as its whole amount, when the cell
// that shows it is left, and committing a column writes its figures
// together, all or none. A year-column grid bound to such a model hands it
// its typed figures so.

#include <cstdint>
#include <functional>
#include <span>

namespace qv {

class HoldsTypedFigures {
 public:
  virtual ~HoldsTypedFigures() = default;
  // The whole amount typed into the cell at the model's row and column.
  virtual void hold_figure(int row, int column, int32_t amount) = 0;
  // The cell shows the model's figure again: it holds none.
  virtual void release_figure(int row, int column) = 0;
  // Writes the figures held in the column together with what `then` works
  // out besides; a refusal (a total beyond the 32-bit range raises 6) writes
  // none of it and keeps the figures held.
  virtual void commit_column(int column, const std::function<void()>& then) = 0;
  // The same for only the figures held in the column's `rows`; the others
  // stay held.
  virtual void commit_rows(int column, std::span<const int> rows, const std::function<void()>& then) = 0;
};

}  // namespace qv
