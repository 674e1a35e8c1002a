#include "cell.h"

namespace qv {

const std::string& Cell::text() const {
  static const std::string kNone;
  return kind_ == Kind::Text && n_.s ? *n_.s : kNone;
}

bool Cell::operator==(const Cell& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Empty:
    case Kind::Null: return true;
    case Kind::Int16: return n_.i16 == other.n_.i16;
    case Kind::Int32: return n_.i32 == other.n_.i32;
    case Kind::Single: return n_.f == other.n_.f;
    case Kind::Double: return n_.d == other.n_.d;
    case Kind::Bool: return n_.b == other.n_.b;
    case Kind::Text: return text() == other.text();
  }
  return false;
}

}  // namespace qv
