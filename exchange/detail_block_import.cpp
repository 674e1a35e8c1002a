/*
 * Reads a history's top and its lines from imported cells. Each column name is looked up as a
 * member pointer, and the type of that member decides how the cell is converted.
 */
#include "detail_block_import.h"

#include <string>
#include <type_traits>
#include <variant>

#include "capitalisation_tables.h"
#include "import_cells.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {

int16_t Import_History_Top(const Cell& field) {
  const int16_t tos = cell_to_int16(field);
  if (tos < 0 || tos > kHistoryEntries) {
    raise(kSubscript, "a history of " + std::to_string(tos) + " entries (it holds 0 to " +
                          std::to_string(kHistoryEntries) + ")");
  }
  return tos;
}

void Import_History_Entry(History_Entry& entry, bool asset, const exchange::ExchangeLine& line,
                          const ImportFields& fields) {
  if (fields.count() != static_cast<int>(line.fields.size())) return;
  for (size_t k = 0; k < line.fields.size(); ++k) {
    const auto member = History_Column_Member(asset, line.fields[k]);
    // Columns are looked up one by one, so an unknown name raises after the fields before it are
    // stored.
    if (!member) raise(kSubscript, "a history has no field " + std::string(line.fields[k]));
    // Cells count from 1, the line's columns from 0.
    const Cell& field = fields(static_cast<int>(k) + 1);
    std::visit(
        [&](auto m) {
          using T = std::remove_cvref_t<decltype(entry.*m)>;
          if constexpr (std::is_same_v<T, std::string>) {
            entry.*m = Import_Text(field, line.table, line.fields[k]);
          } else {
            entry.*m = Import_Narrow<T>(cell_to_double(field));
          }
        },
        *member);
  }
}

}  // namespace qv
