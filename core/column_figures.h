#pragma once
// A table model whose columns are periods may take the figures typed into
// one of its columns together: all of them are written, or, one refused,
// none. A year-column grid bound to such a model hands it a column's typed
// figures so.

#include <cstdint>
#include <utility>
#include <vector>

namespace qv {

class TakesColumnFigures {
 public:
  // The model row and whole amount of each figure.
  using Figures = std::vector<std::pair<int, int32_t>>;

  virtual ~TakesColumnFigures() = default;
  // Writes the figures of column `column`; a refused one (a total beyond
  // the 32-bit range raises 6) leaves every figure unwritten.
  virtual void set_column_figures(int column, const Figures& figures) = 0;
};

}  // namespace qv
