#include "clear_label.h"

#include "qv_error.h"

namespace qv {

void Clear_Label(TextTable& labels, int16_t highest) {
  if (highest > labels.size()) raise(kSubscript);
  for (int i = 1; i <= highest; ++i) labels(i) = " ";
}

}  // namespace qv
