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
struct CapitalScheduleField {
  std::string_view field;
  PeriodMember<CapExp_Record> member;
  int16_t grid_offset;
};
constexpr std::array<CapitalScheduleField, 4> kCapitalSchedule{{{"WO_CapExp", &CapExp_Record::WO_CapExp, 0},
                                                                {"WO_Month", &CapExp_Record::WO_Month, 1},
                                                                {"VBA_Amort", &CapExp_Record::VBA_Amort, 3},
                                                                {"Years_To_Dep", &CapExp_Record::Years_To_Dep, -1}}};

const CapitalScheduleField& capital_schedule_field(std::string_view field) {
  return Schedule_Field(kCapitalSchedule, field, "a capitalised item");
}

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

// An amount of a template: read as it shows ("###,###,##0"), then the whole
// number it reads.
double shown_amount(const Cell& field) { return cell_to_double(Cell(format_cell(field, kPicAmount))); }

// The items' codes in the own file's line table, and the lines of a template
// block after its headings: the amounts, the month figures, the
// diminishing-value rate, the years to depreciate.
constexpr std::string_view kItemCodes[] = {kItems[0].code, kItems[1].code, kItems[2].code};
constexpr TemplateBlockLine<CapExp_Record> kCapitalTemplateLines[] = {{"WO_CapExp", shown_amount},
                                                                      {"WO_Month", imported_number},
                                                                      {.rate = &CapExp_Record::Percent_Dep},
                                                                      {"Years_To_Dep", imported_number}};
constexpr ItemBlocks<CapExp_Record> kCapitalBlocks{Writer::Capital, kItemCodes, false, kCapitalTemplateLines,
                                                   set_capital_setting};

}  // namespace

void ExchangeImportSteps::Import_Capital_Data(AppState& state, const ImportFields& fields, int16_t line) {
  const auto layout = exchange::exchange_layout(state.company.CurrCountry);
  auto record = [&](size_t k) -> CapExp_Record& { return state.engine.*kItems[k].record; };
  Import_Item_Block_Line(kCapitalBlocks, layout, FromOwnExport != 0, exchange::template_shape(layout).capital_blocks,
                         line, fields, record, [&](size_t k, std::string_view field, auto value) {
                           read_capital_schedule(state, record(k), capital_schedule_field(field), fields,
                                                 kItems[k].grid_row, value);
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
