#pragma once
// Reading a period heading ("Jun - 2004") as a calendar month, to tell which
// of two headings is the later one.

#include <optional>

#include "cell.h"

namespace qv {

// The heading's month counted from year 0 (year * 12 + month). Letter case,
// blanks around the dash and a full month name ("June") are allowed; a bare
// year ("2004") counts as month 0 of that year. Nothing when the heading
// cannot be read so (no year, or a first part that is no month).
std::optional<int> Heading_Month_Index(const Cell& heading);

// True when `candidate` is strictly later than `kept`. A heading that cannot
// be read is never later; a readable one is later than an unreadable one.
bool Is_Later_Heading(const Cell& candidate, const Cell& kept);

}  // namespace qv
