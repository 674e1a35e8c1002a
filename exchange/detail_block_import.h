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

// A per-period field of an item's or asset's record, of the type it holds.
template <typename Record>
using PeriodMember =
    std::variant<PeriodArray<int32_t> Record::*, PeriodArray<int16_t> Record::*, PeriodArray<double> Record::*>;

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

// One line of a template's item or asset block, by its place in the block:
// a rate line puts its first field into the record's `rate`; any other line
// fills the per-period field `schedule`, each cell read by `value`.
template <typename Record>
struct TemplateBlockLine {
  std::string_view schedule{};
  double (*value)(const Cell&) = nullptr;
  float Record::*rate = nullptr;
};

// What the importer of one writer's item blocks knows of them: the items'
// codes in the own file's line table, whether their history entries are an
// asset's, the lines of a template's block in order, and how a field of the
// settings line goes into the record.
template <typename Record>
struct ItemBlocks {
  exchange::Writer writer;
  std::span<const std::string_view> codes;
  bool asset;
  std::span<const TemplateBlockLine<Record>> template_lines;
  void (*setting)(Record& record, std::string_view table, std::string_view field, const Cell& value);
};

// A line of the items' blocks into the record of the item it belongs to
// (`record_of(k)`, k the item's place). In the program's own file that is
// the item the line table names, and the line is read as
// Import_Own_Block_Line reads it; in a template it is the item whose block
// begins at `starts[k]`, and the line is read as the template line of its
// place says. Either reads a per-period field through `schedule(k, field,
// value)`. A line of no item (a template's headings) is passed over.
template <typename Record, typename RecordOf, typename Schedule>
void Import_Item_Block_Line(const ItemBlocks<Record>& blocks, exchange::Layout layout, bool own_file,
                            std::span<const int16_t> starts, int16_t line, const ImportFields& fields,
                            RecordOf record_of, Schedule schedule) {
  if (own_file) {
    const exchange::ExchangeLine* entry = exchange::find_line(layout, line);
    if (!entry || entry->writer != blocks.writer || !entry->item) return;
    for (size_t k = 0; k < blocks.codes.size(); ++k) {
      if (blocks.codes[k] != entry->item) continue;
      Record& record = record_of(k);
      Import_Own_Block_Line(
          *entry, fields, record, blocks.asset,
          [&](std::string_view field, const Cell& value) { blocks.setting(record, entry->table, field, value); },
          [&](std::string_view field, auto value) { schedule(k, field, value); });
    }
    return;
  }
  const auto block_lines = static_cast<int16_t>(blocks.template_lines.size());
  for (size_t k = 0; k < starts.size(); ++k) {
    if (line < starts[k] || line >= starts[k] + block_lines) continue;
    const TemplateBlockLine<Record>& read = blocks.template_lines[static_cast<size_t>(line - starts[k])];
    if (read.rate) {
      record_of(k).*read.rate = cell_to_single(fields(1));
    } else {
      schedule(k, read.schedule, read.value);
    }
  }
}

}  // namespace qv
