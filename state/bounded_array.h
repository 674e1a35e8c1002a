#pragma once
// Fixed-size arrays with declared lower and upper bounds, checked on every
// access like the in-memory tables: a subscript outside the bounds raises the
// subscript error (9) instead of touching memory outside the array.

#include <array>
#include <cstddef>

#include "qv_error.h"

namespace qv {

// Elements Lo..Hi (both inclusive), every element value-initialised.
template <typename T, int Lo, int Hi>
class BoundedArray {
  static_assert(Lo <= Hi, "empty bounds");

 public:
  static constexpr int lower() { return Lo; }
  static constexpr int upper() { return Hi; }
  static constexpr int size() { return Hi - Lo + 1; }

  T& operator[](int i) { return items_[index(i)]; }
  const T& operator[](int i) const { return items_[index(i)]; }
  T& at(int i) { return items_[index(i)]; }
  const T& at(int i) const { return items_[index(i)]; }

  // Sets every element, from the lower to the upper bound.
  void fill(const T& value) { items_.fill(value); }

  // Iteration runs from the lower to the upper bound.
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const BoundedArray&) const = default;

 private:
  static std::size_t index(int i) {
    if (i < Lo || i > Hi) raise(kSubscript);
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_{};
};

// A two-dimensional array of doubles, (row, column) from 1, checked like
// BoundedArray.
template <int Rows, int Cols>
class BoundedMatrix {
 public:
  static constexpr int rows() { return Rows; }
  static constexpr int cols() { return Cols; }

  double& operator()(int row, int col) { return cells_[index(row, col)]; }
  double operator()(int row, int col) const { return cells_[index(row, col)]; }

  // Sets every cell to 0.
  void clear() { cells_.fill(0.0); }

  bool operator==(const BoundedMatrix&) const = default;

 private:
  static std::size_t index(int row, int col) {
    if (row < 1 || row > Rows || col < 1 || col > Cols) raise(kSubscript);
    return static_cast<std::size_t>(row - 1) * Cols + static_cast<std::size_t>(col - 1);
  }
  std::array<double, static_cast<std::size_t>(Rows) * Cols> cells_{};
};

}  // namespace qv
