#pragma once
// One cell of an in-memory table: empty, null, a number (16-bit, 32-bit,
// single, double or Boolean) or text.

#include <cstdint>
#include <string>
#include <variant>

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
  Cell(int16_t v) : v_(v) {}
  Cell(int32_t v) : v_(v) {}
  Cell(float v) : v_(v) {}
  Cell(double v) : v_(v) {}
  Cell(bool v) : v_(v) {}
  Cell(std::string v) : v_(std::move(v)) {}
  Cell(const char* v) : v_(std::string(v)) {}
  Cell(NullValue v) : v_(v) {}

  static Cell null() { return Cell(NullValue{}); }
  static Cell empty() { return Cell(); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_empty() const { return kind() == Kind::Empty; }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_text() const { return kind() == Kind::Text; }
  // A number of any width, Booleans included.
  bool is_number() const;

  // The number held, for number kinds (a Boolean true is -1); 0 otherwise.
  double number() const;
  // The text held, for text cells; "" otherwise.
  const std::string& text() const;

  bool operator==(const Cell& other) const = default;

 private:
  std::variant<EmptyValue, NullValue, int16_t, int32_t, float, double, bool, std::string> v_;
};

}  // namespace qv
