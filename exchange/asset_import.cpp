// The asset lines of an imported file, and the defaults a template leaves
// to the import.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "asset_records.h"
#include "capitalisation_tables.h"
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

// How a line's cells reach the asset's rows of Cap_WO_Arr (from its first).
enum class Grid { None, AsTheyStand, TheNumber };

struct AssetScheduleField {
  std::string_view field;
  PeriodMember<Asset_Record> member;
  Grid grid;
  int16_t grid_offset;
};
constexpr std::array<AssetScheduleField, 5> kAssetScheduleFields{
    {{"Cap_WO", &Asset_Record::Cap_WO, Grid::AsTheyStand, 0},
     {"Cap_DepWB", &Asset_Record::Cap_DepWB, Grid::TheNumber, 1},
     {"VBA_Dep", &Asset_Record::VBA_Dep, Grid::TheNumber, 2},
     {"Stat_Years_To_Dep", &Asset_Record::Stat_Years_To_Dep, Grid::None, 0},
     {"VBA_Years_To_Dep", &Asset_Record::VBA_Years_To_Dep, Grid::None, 0}}};

const AssetScheduleField& asset_schedule_field(std::string_view field) {
  return Schedule_Field(kAssetScheduleFields, field, "an asset");
}

int16_t grid_row_of(int16_t n) { return static_cast<int16_t>(4 * n - 3); }

// Periods 1 to NumYrs of the line into the schedule field, each value
// `value(field)`, and the grid row (when it has one) the cells as they stand
// or the numbers stored.
template <typename Value>
void read_asset_schedule(AppState& state, Asset_Record& asset, const AssetScheduleField& s, const ImportFields& fields,
                         int16_t grid_row, Value value) {
  Table& grid = state.engine.Cap_WO_Arr;
  Import_Period_Line(asset, s.member, fields, state.company.NumYrs, value,
                     [&](int16_t i, const Cell& field, const Cell& stored) {
                       if (s.grid == Grid::AsTheyStand) grid(grid_row + s.grid_offset, i) = field;
                       if (s.grid == Grid::TheNumber) grid(grid_row + s.grid_offset, i) = stored;
                     });
}

// A field of the settings line into the asset; texts must fit the stored
// table's column.
void set_asset_setting(Asset_Record& asset, std::string_view table, std::string_view field, const Cell& value) {
  if (Set_Block_Setting(asset, table, field, value)) return;
  if (field == "ItemName") {
    asset.ItemName = Import_Text(value, table, field);
  } else if (field == "Stat_Percent_Dep") {
    asset.Stat_Percent_Dep = cell_to_single(value);
  } else if (field == "VBA_Percent_Dep") {
    asset.VBA_Percent_Dep = cell_to_single(value);
  } else {
    raise(kSubscript, "an asset has no setting " + std::string(field));
  }
}

double written_off(const Cell& field) { return cell_to_double(field); }

// The assets' codes in the own file's line table, and the five lines of a
// template's asset block: write-offs, statutory years, statutory rate,
// value-based years, value-based rate.
constexpr std::string_view kAssetCodes[] = {"1", "2", "3", "4", "5"};
constexpr TemplateBlockLine<Asset_Record> kAssetTemplateLines[] = {{"Cap_WO", written_off},
                                                                   {"Stat_Years_To_Dep", imported_number},
                                                                   {.rate = &Asset_Record::Stat_Percent_Dep},
                                                                   {"VBA_Years_To_Dep", imported_number},
                                                                   {.rate = &Asset_Record::VBA_Percent_Dep}};
constexpr ItemBlocks<Asset_Record> kAssetBlocks{Writer::CapWO, kAssetCodes, true, kAssetTemplateLines,
                                                set_asset_setting};

}  // namespace

void ExchangeImportSteps::Import_CapWO_Data(AppState& state, const ImportFields& fields, int16_t line) {
  const auto layout = exchange::exchange_layout(state.company.CurrCountry);
  auto asset = [&](size_t k) -> Asset_Record& { return state.engine.Asset_Recs[static_cast<int16_t>(k + 1)]; };
  Import_Item_Block_Line(kAssetBlocks, layout, FromOwnExport != 0, exchange::template_shape(layout).asset_blocks, line,
                         fields, asset, [&](size_t k, std::string_view field, auto value) {
                           read_asset_schedule(state, asset(k), asset_schedule_field(field), fields,
                                               grid_row_of(static_cast<int16_t>(k + 1)), value);
                         });
}

void ExchangeImportSteps::Set_Asset_Import_Defaults(AppState& state) {
  const int16_t periods = state.company.NumYrs;
  for (int16_t n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = state.engine.Asset_Recs[n];
    Set_Template_Defaults(a, a.Stat_Percent_Dep > 0, isAnyPeriodSet(a.Stat_Years_To_Dep, periods));
    a.ItemName = "ASSET " + std::to_string(n);
    Calc_Asset_Depreciation(state, a);
    // The asset grid shows the write-offs and the schedules just worked out,
    // as loading the company would.
    for (int16_t p = 1; p <= periods; ++p) Copy_Asset_To_CapWO_Report(state, n, p);
  }
}

}  // namespace qv
