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
constexpr std::string_view kItemCodes[] = {kItems[0].code, kItems[1].code, kItems[2].code};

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
  if (Set_Block_Setting(record, table, field, value)) return;
  if (field == "Percent_Dep") {
    record.Percent_Dep = cell_to_single(value);
  } else {
    raise(kSubscript, "a capitalised item has no setting " + std::string(field));
  }
}

// A line of a template's block into the item's record.
void read_capital_template_line(AppState& state, CapExp_Record& record, CapitalTemplateLine line,
                                const ImportFields& fields, int16_t grid_row) {
  switch (line) {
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

}  // namespace

void ExchangeImportSteps::Import_Capital_Data(AppState& state, const ImportFields& fields, int16_t line) {
  const auto layout = exchange::exchange_layout(state.company.CurrCountry);
  auto record = [&](size_t k) -> CapExp_Record& { return state.engine.*kItems[k].record; };
  Import_Item_Block_Line(
      layout, FromOwnExport != 0, Writer::Capital, kItemCodes, exchange::template_shape(layout).capital_blocks,
      kCapitalTemplateBlockLines, line,
      [&](size_t k, const exchange::ExchangeLine& entry) {
        Import_Own_Block_Line(
            entry, fields, record(k), false,
            [&](std::string_view field, const Cell& value) {
              set_capital_setting(record(k), entry.table, field, value);
            },
            [&](std::string_view field, auto value) {
              read_capital_schedule(state, record(k), capital_schedule_field(field), fields, kItems[k].grid_row, value);
            });
      },
      [&](size_t k, int16_t place) {
        read_capital_template_line(state, record(k), static_cast<CapitalTemplateLine>(place), fields,
                                   kItems[k].grid_row);
      });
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
