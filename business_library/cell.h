#pragma once
// One cell of an in-memory table: empty, null, a number (16-bit, 32-bit,
// single, double or Boolean) or text. A number cell copies as cheaply as the
// number itself; a text cell holds its string on the heap, so every cell is
// as small as a number and its kind.

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

struct EmptyValue {
  bool operator==(const EmptyValue&) const = default;
};
struct NullValue {
  bool operator==(const NullValue&) const = default;
};

class Cell {
 public:
  enum class Kind : uint8_t { Empty, Null, Int16, Int32, Single, Double, Bool, Text };

  Cell() = default;
  Cell(int16_t v) : kind_(Kind::Int16) { n_.i16 = v; }
  Cell(int32_t v) : kind_(Kind::Int32) { n_.i32 = v; }
  Cell(float v) : kind_(Kind::Single) { n_.f = v; }
  Cell(double v) : kind_(Kind::Double) { n_.d = v; }
  Cell(bool v) : kind_(Kind::Bool) { n_.b = v; }
  Cell(std::string v) : kind_(Kind::Text) { n_.s = new_text(std::move(v)); }
  Cell(const char* v) : kind_(Kind::Text) { n_.s = new_text(std::string_view(v)); }
  Cell(NullValue) : kind_(Kind::Null) {}

  // Number cells copy the number alone; only a text cell owns a string.
  Cell(const Cell& o) : kind_(o.kind_), n_(o.n_) {
    if (kind_ == Kind::Text) n_.s = o.n_.s ? new_text(std::string_view(*o.n_.s)) : nullptr;
  }
  Cell(Cell&& o) noexcept : kind_(o.kind_), n_(o.n_) {
    if (kind_ == Kind::Text) o.n_.s = nullptr;  // the moved-from cell keeps an empty text
  }
  Cell& operator=(const Cell& o) {
    if (o.kind_ == Kind::Text) {
      if (this == &o) return *this;
      if (kind_ == Kind::Text && n_.s && o.n_.s) {
        *n_.s = *o.n_.s;
        return *this;
      }
      std::string* copy = o.n_.s ? new_text(std::string_view(*o.n_.s)) : nullptr;
      release();
      kind_ = Kind::Text;
      n_.s = copy;
      return *this;
    }
    release();
    kind_ = o.kind_;
    n_ = o.n_;
    return *this;
  }
  Cell& operator=(Cell&& o) noexcept {
    if (this == &o) return *this;
    release();
    kind_ = o.kind_;
    n_ = o.n_;
    if (kind_ == Kind::Text) o.n_.s = nullptr;
    return *this;
  }
  ~Cell() { release(); }

  static Cell null() { return Cell(NullValue{}); }
  static Cell empty() { return Cell(); }

  Kind kind() const { return kind_; }
  bool is_empty() const { return kind_ == Kind::Empty; }
  bool is_null() const { return kind_ == Kind::Null; }
  bool is_text() const { return kind_ == Kind::Text; }
  // A number of any width, Booleans included.
  bool is_number() const { return kind_ >= Kind::Int16 && kind_ <= Kind::Bool; }

  // The number held, for number kinds (a Boolean true is -1); 0 otherwise.
  double number() const {
    switch (kind_) {
      case Kind::Int16: return n_.i16;
      case Kind::Int32: return n_.i32;
      case Kind::Single: return n_.f;
      case Kind::Double: return n_.d;
      case Kind::Bool: return n_.b ? -1.0 : 0.0;
      default: return 0.0;
    }
  }
  // The text held, for text cells; "" otherwise.
  const std::string& text() const;

  // Same kind and same value (a NaN equals nothing, as for the numbers).
  bool operator==(const Cell& other) const;

 private:
  union Number {
    int16_t i16;
    int32_t i32;
    float f;
    double d;
    bool b;
    std::string* s;  // owned by a text cell; null for an empty text
  };
  // Text holders come from and go back to a small per-thread stock, so
  // rewriting text cells does not go to the heap each time.
  static std::string* new_text(std::string&& v);
  static std::string* new_text(std::string_view v);
  static void free_text(std::string* s) noexcept;
  void release() noexcept {
    if (kind_ == Kind::Text && n_.s) free_text(n_.s);
  }
  Kind kind_ = Kind::Empty;
  Number n_{.d = 0.0};
};

// Writes `value` into `cell` unless the cell already holds the same figure
// as a number of another width (a whole amount loaded as 32-bit and worked
// out again in double precision): a screen that stores an amount nobody
// changed leaves the cell as the tables held it.
void store_figure(Cell& cell, Cell value);

}  // namespace qv
