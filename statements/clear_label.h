#pragma once
// Blanking of a caption list before its captions are loaded.

#include <cstdint>

#include "table.h"

namespace qv {

// Sets items 1 to `highest` of the list to a single blank " ", the caption of
// an item without one. A highest item of 0 or less clears nothing; one beyond
// the list raises 9 and clears nothing.
void Clear_Label(TextTable& labels, int16_t highest);

}  // namespace qv
