#include "clear_label.h"

#include "qv_error.h"

namespace qv {

void Clear_Label(TextTable& labels, int16_t highest) {
  if (highest > labels.size()) raise(kSubscript);
  // assign(1, ' ') rather than = " ": GCC 12 at -O2 takes the inlined copy
  // of a literal for an overlapping one (a false -Wrestrict).
  for (int i = 1; i <= highest; ++i) labels(i).assign(1, ' ');
}

}  // namespace qv
