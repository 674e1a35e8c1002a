#pragma once
// The year of a period heading ("Jun - 2004", or a bare year), for the
// transfer-file writer.

#include <cstdint>

#include "cell.h"

namespace qv {

// A heading holding "-" gives its last 4 characters as a 16-bit integer (not
// a number: the conversion error 13); a numeric heading gives itself rounded;
// anything else gives 0.
int16_t Get_Heading_Year(const Cell& heading);

}  // namespace qv
