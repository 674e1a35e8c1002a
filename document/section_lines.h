#pragma once
// A statement section as data: its lines, each a catalogue item
// (statement_rows/) with what keeps its amount. A screen shows a section
// through StatementSectionModel; CompanyDocument works out the section's
// totals. Adding a line to a section is adding it here (and to the catalogue).

#include <cstdint>
#include <span>

namespace qv {

// What keeps a line's amount.
enum class LineKind : uint8_t {
  Typed,      // typed by the analyst
  WorkedOut,  // worked out by the section's rule (a net amount, the total)
  Kept,       // kept by a schedule the section opens; counted, never typed here
};

struct SectionLine {
  int16_t item;  // the catalogue item (its row of the statement table)
  LineKind kind;
};

using SectionLines = std::span<const SectionLine>;

}  // namespace qv
