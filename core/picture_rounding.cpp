#include "picture_rounding.h"

#include "number_format.h"
#include "qv_error.h"

namespace qv {

double round_by_picture(double value, std::string_view picture) {
  const auto v = parse_numeric_text(format_number(value, picture));
  if (!v) raise(kTypeMismatch);  // a value no picture can show (not a number)
  return *v;
}

}  // namespace qv
