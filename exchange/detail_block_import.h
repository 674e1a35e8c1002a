#pragma once
// What the importers of the capitalised items and of the assets share: the
// blocks of the program's own file, their history lines, the top of a
// history and what a template leaves to the import.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "asset_records.h"
#include "engine_state.h"
#include "exchange_lines.h"
#include "import_cells.h"
#include "import_fields.h"
#include "qv_error.h"
#include "vb_bool.h"

namespace qv {

// A cell read as Import_Number reads one (the one-argument form, to pass on
// as the value of a line).
inline double imported_number(const Cell& field) { return Import_Number(field); }

// A history line of the own file into the entry: exactly the line's number
// of fields, each into the member its column names (texts as they stand, 6
// when longer than the column holds; numbers strictly, whole numbers halves
// to even); a line of another count
// leaves the entry as it was. A field that does not convert raises, the
// fields before it kept.
void Import_History_Entry(History_Entry& entry, bool asset, const exchange::ExchangeLine& line,
                          const ImportFields& fields);

// A line of an item's or asset's block of the own file into the record, by
// its kind: a settings line calls `setting(field, value)` for its fields in
// the line's order, a line of one value per period `schedule(field, value)`
// with `value(cell)` the line's conversion of a cell, a history line goes
// into the history entry it names (`asset`: as an asset's).
template <typename Record, typename Setting, typename Schedule>
void Import_Own_Block_Line(const exchange::ExchangeLine& entry, const ImportFields& fields, Record& record, bool asset,
                           Setting setting, Schedule schedule) {
  switch (entry.kind) {
    case exchange::LineKind::Settings:
      for (size_t k = 0; k < entry.fields.size(); ++k) setting(entry.fields[k], fields(static_cast<int>(k) + 1));
      return;
    case exchange::LineKind::Period:
      schedule(entry.field, [&entry](const Cell& f) { return Import_Field(f, entry.conversion); });
      return;
    case exchange::LineKind::History: Import_History_Entry(record.History[entry.entry], asset, entry, fields); return;
    default: return;
  }
}

// The entry named `field` of a table of an item's per-period fields; raises
// 9, saying `owner` has no such field, when there is none.
template <typename Entry, size_t N>
const Entry& Schedule_Field(const std::array<Entry, N>& table, std::string_view field, std::string_view owner) {
  for (const Entry& s : table) {
    if (s.field == field) return s;
  }
  raise(kSubscript, std::string(owner) + " has no field " + std::string(field));
}

// What a template leaves to the import of an item or asset: its method
// ("DIM" with a diminishing-value rate, else "SL" with years to depreciate,
// else "NONE"), allocation "FC", history top 0, not rolled over, and its
// history emptied.
template <typename Record>
void Set_Template_Defaults(Record& record, bool has_rate, bool has_years) {
  record.Method = has_rate ? "DIM" : has_years ? "SL" : "NONE";
  record.Allocation = "FC";
  record.TOS = 0;
  record.RollOver = kFalse;
  Clear_History_Stack(record.History);
}

// Periods 1 to `periods` of a line into a per-period member of the record
// (a variant of member pointers): each field's `value(field)` put into the
// member's type (whole numbers halves to even, 6 beyond the type's range),
// then `after(period, field, the value stored)`. A line with fewer fields
// stops at the first one missing (9), the periods before kept.
template <typename Record, typename Member, typename Value, typename After>
void Import_Period_Line(Record& record, const Member& member, const ImportFields& fields, int16_t periods,
                        Value value, After after) {
  for (int16_t i = 1; i <= periods; ++i) {
    const Cell& field = fields(i);
    std::visit(
        [&](auto m) {
          auto& series = record.*m;
          series[i] = Import_Narrow<std::remove_cvref_t<decltype(series[i])>>(value(field));
          after(i, field, Cell(series[i]));
        },
        member);
  }
}

// A line of `writer`'s item blocks, handed to the item it belongs to. In the
// program's own file that is the item the line table names, among `codes`
// (`own(k, entry)`, k the item's place in `codes`); in a template the block
// of `block_lines` lines that begins at `starts[k]` (`in_template(k,
// place)`, place the line's place in the block from 1). A line of no item
// (a template's headings) is passed over.
template <typename Own, typename InTemplate>
void Import_Item_Block_Line(exchange::Layout layout, bool own_file, exchange::Writer writer,
                            std::span<const std::string_view> codes, std::span<const int16_t> starts,
                            int16_t block_lines, int16_t line, Own own, InTemplate in_template) {
  if (own_file) {
    const exchange::ExchangeLine* entry = exchange::find_line(layout, line);
    if (!entry || entry->writer != writer || !entry->item) return;
    for (size_t k = 0; k < codes.size(); ++k) {
      if (codes[k] == entry->item) own(k, *entry);
    }
    return;
  }
  for (size_t k = 0; k < starts.size(); ++k) {
    if (line >= starts[k] && line < starts[k] + block_lines) in_template(k, static_cast<int16_t>(line - starts[k] + 1));
  }
}

// A history top read from a field: a whole number from 0 to 44, else 9
// (13 or 6 when the field is no whole number).
int16_t Import_History_Top(const Cell& field);

// A field of an item's or asset's settings line that both carry into the
// record: the method and allocation (texts that must fit the stored table's
// column), the history top and the roll-over mark. False for another field.
template <typename Record>
bool Set_Block_Setting(Record& record, std::string_view table, std::string_view field, const Cell& value) {
  if (field == "Method") {
    record.Method = Import_Text(value, table, field);
  } else if (field == "Allocation") {
    record.Allocation = Import_Text(value, table, field);
  } else if (field == "TOS") {
    record.TOS = Import_History_Top(value);
  } else if (field == "RollOver") {
    record.RollOver = to_vb(cell_to_int16(value) != 0);
  } else {
    return false;
  }
  return true;
}

}  // namespace qv
