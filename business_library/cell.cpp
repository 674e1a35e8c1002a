#include "cell.h"

namespace qv {

bool Cell::is_number() const {
  switch (kind()) {
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Single:
    case Kind::Double:
    case Kind::Bool:
      return true;
    default:
      return false;
  }
}

double Cell::number() const {
  switch (kind()) {
    case Kind::Int16: return std::get<int16_t>(v_);
    case Kind::Int32: return std::get<int32_t>(v_);
    case Kind::Single: return std::get<float>(v_);
    case Kind::Double: return std::get<double>(v_);
    case Kind::Bool: return std::get<bool>(v_) ? -1.0 : 0.0;
    default: return 0.0;
  }
}

const std::string& Cell::text() const {
  static const std::string kNone;
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return kNone;
}

}  // namespace qv
