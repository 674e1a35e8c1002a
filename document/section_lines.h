#pragma once
// A statement section as data: its lines, each a catalogue item
// (statement_rows/) with what keeps its amount. A screen shows a section
// through StatementSectionModel; CompanyDocument works out the section's
// totals. Adding a line to a section is adding it here (and to the catalogue).

#include <cstddef>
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
  // How the section's screen shows the line: the name of its cells ("Dtors")
  // and its caption there ("&&" shows one "&"; a Kept line's caption is the
  // button that opens its schedule, "&" marks its access key).
  const char* name;
  const char* caption;
};

using SectionLines = std::span<const SectionLine>;

// The position of an item's line in a section, -1 when the section has none.
constexpr int line_of(SectionLines lines, int16_t item) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].item == item) return static_cast<int>(i);
  return -1;
}

}  // namespace qv

namespace qv {

// The statement whose table holds a section's lines: the balance sheet
// (BSArr) or the profit and loss (StatPLArr).
enum class Statement : uint8_t { BalanceSheet, ProfitLoss };

}  // namespace qv
