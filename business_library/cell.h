#pragma once
// One cell of an in-memory table: empty, null, a number (16-bit, 32-bit,
// single, double or Boolean) or text. A number cell copies as cheaply as the
// number itself.

#include <cstdint>
#include <string>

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
  Cell(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
  Cell(const char* v) : kind_(Kind::Text), text_(v) {}
  Cell(NullValue) : kind_(Kind::Null) {}

  // Number cells copy the number alone; text is copied only when either side
  // holds some (a cell that is not text keeps its text empty).
  Cell(const Cell& o) : kind_(o.kind_), n_(o.n_) {
    if (o.kind_ == Kind::Text) text_ = o.text_;
  }
  Cell(Cell&& o) noexcept : kind_(o.kind_), n_(o.n_), text_(std::move(o.text_)) {}
  Cell& operator=(const Cell& o) {
    if (kind_ == Kind::Text || o.kind_ == Kind::Text) text_ = o.text_;
    kind_ = o.kind_;
    n_ = o.n_;
    return *this;
  }
  Cell& operator=(Cell&& o) noexcept {
    if (kind_ == Kind::Text || o.kind_ == Kind::Text) text_ = std::move(o.text_);
    kind_ = o.kind_;
    n_ = o.n_;
    return *this;
  }
  ~Cell() = default;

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
  };
  Kind kind_ = Kind::Empty;
  Number n_{.d = 0.0};
  std::string text_;  // empty unless the cell is text
};

}  // namespace qv
