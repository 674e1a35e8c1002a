// The capitalised-expenditure lines of an imported file, and the defaults a
// template leaves to the import.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "asset_records.h"
#include "depreciation_schedules.h"
#include "detail_block_import.h"
#include "import_cells.h"
#include "import_steps.h"
#include "number_format.h"
#include "qv_error.h"
#include "template_lines.h"

namespace qv {

using exchange::Writer;

namespace {

// The three items: their code in the own file's line table, their record and
// the first of their Cap_Arr rows.
struct CapitalItem {
  std::string_view code;
  CapExp_Record EngineState::*record;
  int16_t grid_row;
};
constexpr std::array<CapitalItem, 3> kItems{{{"RESDEV", &EngineState::CapExp_RESDEV, 1},
                                              {"CAPEXP", &EngineState::CapExp_CAPEXP, 8},
                                              {"FUREXP", &EngineState::CapExp_FUREXP, 15}}};

// A per-period field of the record, and the Cap_Arr row (from the item's
// first) that keeps the line's cells as they stand (-1: none).
using CapitalSchedule = std::variant<PeriodArray<int32_t> CapExp_Record::*, PeriodArray<int16_t> CapExp_Record::*,
                              PeriodArray<double> CapExp_Record::*>;
struct CapitalScheduleField {
  std::string_view field;
  CapitalSchedule member;
  int16_t grid_offset;
};
constexpr std::array<CapitalScheduleField, 4> kCapitalSchedule{{{"WO_CapExp", &CapExp_Record::WO_CapExp, 0},
                                                                {"WO_Month", &CapExp_Record::WO_Month, 1},
                                                                {"VBA_Amort", &CapExp_Record::VBA_Amort, 3},
                                                                {"Years_To_Dep", &CapExp_Record::Years_To_Dep, -1}}};

const CapitalScheduleField& capital_schedule_field(std::string_view field) {
  return Schedule_Field(kCapitalSchedule, field, "a capitalised item");
}

// The lines of a template block after its headings: the amounts, the month
// figures, the diminishing-value rate, the years to depreciate.
enum class CapitalTemplateLine { Amounts = 1, Months = 2, Rate = 3, Years = 4 };
constexpr int16_t kCapitalTemplateBlockLines = 4;

// Periods 1 to NumYrs of the line into the schedule field, each value
// `value(field)`, and the grid row (when it has one) the cells as they stand.
template <typename Value>
void read_capital_schedule(AppState& state, CapExp_Record& record, const CapitalScheduleField& s,
                           const ImportFields& fields, int16_t grid_row, Value value) {
  Table& grid = state.engine.Cap_Arr;
  Import_Period_Line(record, s.member, fields, state.company.NumYrs, value, [&](int16_t i, const Cell& field, const Cell&) {
    if (s.grid_offset >= 0) grid(grid_row + s.grid_offset, i) = field;
  });
}

// A field of the settings line into the record; texts must fit the stored
// table's column.
void set_capital_setting(CapExp_Record& record, std::string_view table, std::string_view field, const Cell& value) {
  if (field == "Method") {
    record.Method = Import_Text(value, table, field);
  } else if (field == "Allocation") {
    record.Allocation = Import_Text(value, table, field);
  } else if (field == "Percent_Dep") {
    record.Percent_Dep = cell_to_single(value);
  } else if (field == "TOS") {
    record.TOS = Import_History_Top(value);
  } else if (field == "RollOver") {
    record.RollOver = to_vb(cell_to_int16(value) != 0);
  } else {
    raise(kSubscript, "a capitalised item has no setting " + std::string(field));
  }
}

}  // namespace

void ExchangeImportSteps::Import_Capital_Data(AppState& state, const ImportFields& fields, int16_t line) {
  EngineState& e = state.engine;
  const auto layout = exchange::exchange_layout(state.company.CurrCountry);
  if (FromOwnExport != 0) {
    const exchange::ExchangeLine* entry = exchange::find_line(layout, line);
    if (!entry || entry->writer != Writer::Capital || !entry->item) return;
    for (const CapitalItem& item : kItems) {
      if (item.code == entry->item) {
        Import_Capital_Line(state, e.*item.record, fields, line, Own_Block_Start(layout, Writer::Capital, item.code),
                            item.grid_row);
      }
    }
    return;
  }
  // A template line outside the three blocks (their headings) is passed over.
  const auto& blocks = exchange::template_shape(layout).capital_blocks;
  for (size_t k = 0; k < blocks.size(); ++k) {
    if (line >= blocks[k] && line < blocks[k] + kCapitalTemplateBlockLines) {
      Import_Capital_Line(state, e.*kItems[k].record, fields, line, blocks[k], kItems[k].grid_row);
    }
  }
}

void ExchangeImportSteps::Import_Capital_Line(AppState& state, CapExp_Record& record, const ImportFields& fields,
                                              int16_t line, int16_t first, int16_t grid_row) {
  if (FromOwnExport != 0) {
    const exchange::ExchangeLine& entry =
        *exchange::find_line(exchange::exchange_layout(state.company.CurrCountry), line);
    Import_Own_Block_Line(
        entry, fields, record, false,
        [&](std::string_view field, const Cell& value) { set_capital_setting(record, entry.table, field, value); },
        [&](std::string_view field, auto value) {
          read_capital_schedule(state, record, capital_schedule_field(field), fields, grid_row, value);
        });
    return;
  }
  switch (static_cast<CapitalTemplateLine>(line - first + 1)) {
    case CapitalTemplateLine::Amounts:
      // As an amount shows ("###,###,##0"), then the whole number it reads.
      read_capital_schedule(state, record, capital_schedule_field("WO_CapExp"), fields, grid_row,
                            [](const Cell& f) { return cell_to_double(Cell(format_cell(f, kPicAmount))); });
      return;
    case CapitalTemplateLine::Months:
      read_capital_schedule(state, record, capital_schedule_field("WO_Month"), fields, grid_row, imported_number);
      return;
    case CapitalTemplateLine::Rate: record.Percent_Dep = cell_to_single(fields(1)); return;
    case CapitalTemplateLine::Years:
      read_capital_schedule(state, record, capital_schedule_field("Years_To_Dep"), fields, grid_row, imported_number);
      return;
  }
}

bool ExchangeImportSteps::isAnyPeriodSet(const PeriodArray<int16_t>& series, int16_t NumYrs) {
  for (int16_t i = 1; i <= NumYrs; ++i) {
    if (series[i] != 0) return true;
  }
  return false;
}

void ExchangeImportSteps::Set_Capital_Import_Defaults(AppState& state, CapExp_Record& record) {
  Set_Template_Defaults(record, record.Percent_Dep > 0, isAnyPeriodSet(record.WO_Month, state.company.NumYrs));
  Calc_Capital_Amortisation(state, record);
}

}  // namespace qv
