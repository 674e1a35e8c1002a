#pragma once
// The source record of a data type, filled from the wizard's screen.

#include <array>
#include <cstdint>
#include <string>

#include "link_state.h"

namespace qv {

// What the wizard's screen shows of a source: the source path
// (lblLinkedPath), the nominated table of each data type (lblTabName 0..3),
// the workbook's name (lblDBName) and the four condition texts built from
// the condition controls.
struct LinkSourceScreen {
  std::string LinkedPath;
  std::array<std::string, 4> TabName;
  std::string DBName;
  std::array<std::string, 4> Conditions;
};

// True for the file types of table sources: "*.dbf", "*.mdb" and "*.db"
// (any case).
bool isTableSource(const std::string& file_type);

// Fills the source record of data type 1..4 from the screen: for "*.mdb" the
// four conditions (other sources keep theirs), the trimmed path, the file
// type LinkSourceFileType, the trimmed table (a table source) or workbook
// name, the data type; the column names are kept. Sets LinksChanged.
void Record_Link_Source(LinkState& link, int16_t DataType, const LinkSourceScreen& screen);

}  // namespace qv
