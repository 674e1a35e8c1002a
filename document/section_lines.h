#pragma once
// A statement section as data: its lines, each a catalogue item
// (statement_rows/) with what keeps its amount. A screen shows a section
// through StatementSectionModel; CompanyDocument works out the section's
// totals. Adding a line to a section is adding it here (and to the catalogue).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "statement_cells.h"  // Statement, the table that holds a section's lines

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

// A line's caption as its screen shows it: "&&" as one "&", an access key's
// "&" dropped, trailing blanks cut; `fallback` when the line has none.
inline std::string shown_caption(const char* caption, const char* fallback = "") {
  std::string shown;
  for (const char* c = caption ? caption : ""; *c; ++c) {
    if (*c == '&') {
      if (c[1] == '&') shown += '&', ++c;
      continue;
    }
    shown += *c;
  }
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown.empty() ? fallback : shown;
}

// What a section's rule works out, as its screen names it: the shown
// caption of its last worked-out line (the total).
inline std::string total_caption(SectionLines lines) {
  for (size_t k = lines.size(); k-- > 0;)
    if (lines[k].kind == LineKind::WorkedOut && !shown_caption(lines[k].caption).empty())
      return shown_caption(lines[k].caption);
  return "a total of the section";
}

// The shown caption of an item's line in a section ("" when none).
inline std::string shown_caption(SectionLines lines, int16_t item) {
  const int line = line_of(lines, item);
  return line < 0 ? std::string() : shown_caption(lines[static_cast<size_t>(line)].caption);
}

}  // namespace qv
