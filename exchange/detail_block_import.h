#pragma once
// What the importers of the capitalised items and of the assets share: the
// blocks of the program's own file, their history lines and the top of a
// history.

#include <cstdint>
#include <string_view>

#include "engine_state.h"
#include "exchange_lines.h"
#include "import_fields.h"

namespace qv {

// The first line (the settings line) of an item's or asset's block of the
// own file; 0 when the writer has no block of that item.
int16_t Own_Block_Start(exchange::Layout layout, exchange::Writer writer, std::string_view item);

// A history top read from a field: a whole number from 0 to 44, else 9
// (13 or 6 when the field is no whole number).
int16_t Import_History_Top(const Cell& field);

// A history line of the own file into the entry: exactly the line's number
// of fields, each into the member its column names (texts as they stand,
// numbers strictly, whole numbers halves to even); a line of another count
// leaves the entry as it was. A field that does not convert raises, the
// fields before it kept.
void Import_History_Entry(History_Entry& entry, bool asset, const exchange::ExchangeLine& line,
                          const ImportFields& fields);

}  // namespace qv
