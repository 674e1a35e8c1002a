// Additional adjustments and operating-lease period records: Adjustments <->
// AdjArr. Amounts move as whole numbers; rates, discount factors and the
// interest charge load as the text of their number picture and are stored as
// the number of that text.

#include "adjustments_record.h"

#include <vector>

#include "adjustments_maps.h"
#include "database.h"
#include "number_format.h"
#include "period_records.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

using adjustments::AdjField;
using adjustments::AdjMap;
using adjustments::Value;
using period_records::PeriodReader;
using period_records::PeriodWriter;

constexpr const char* kAdjustmentsTable = "Adjustments";

// Looks up each field's column once per load, so the rows that follow need no search by name.
// Entry i of the result belongs to entry i of the map.
std::vector<int> columns_of(const PeriodReader& reader, AdjMap map) {
  std::vector<int> cols;
  cols.reserve(map.size());
  for (const AdjField& f : map) cols.push_back(reader.column(f.field));
  return cols;
}

// Converts an edited cell to the form its column takes. Amounts become 32-bit integers, with
// halves going to the even number (2.5 gives 2, 3.5 gives 4). The other kinds are first rounded by
// their picture, so a rate of 7.456 is stored as 7.46. A cell that can't be converted raises an
// error instead of storing a default.
Cell store_value(const Cell& c, Value value) {
  switch (value) {
    case Value::Amount:
      return Cell(cell_to_int32(c));
    // Stays a double, because a single has no room for cents in charges above 16,777,216.
    case Value::Charge:
      return Cell(period_records::picture_value(c, adjustments::picture(value)));
    default:  // single-precision columns: rounded through float so a reload gives this value
      return Cell(static_cast<float>(period_records::picture_value(c, adjustments::picture(value))));
  }
}

// Fills one period column from the row the reader stands on. The map and cols must have the same
// length and order, and table rows outside the map keep their content.
void load_fields(const PeriodReader& reader, AdjMap map, const std::vector<int>& cols, Table& AdjArr, int16_t col) {
  for (size_t i = 0; i < map.size(); ++i) AdjArr(map[i].row, col) = adjustments::Loaded_Cell(reader, map[i], cols[i]);
}

// The two row steps of a load: the additional adjustments, then the leases.
struct RowSteps {
  AdjMap additional, leases;
  // Parallel to the two maps above; Load_Adjustments fills both lists before the first row is
  // read.
  std::vector<int> additional_cols, lease_cols;
};

void Load_Adj_Man_Details(const PeriodReader& reader, const RowSteps& steps, Table& AdjArr, int16_t col) {
  load_fields(reader, steps.additional, steps.additional_cols, AdjArr, col);
}

void Load_Adj_OpLease_Details(const PeriodReader& reader, const RowSteps& steps, Table& AdjArr, int16_t col) {
  load_fields(reader, steps.leases, steps.lease_cols, AdjArr, col);
}

// The value fields of period column p: the additional adjustments, then the
// leases, in map order.
void Save_Adj_Record(const Table& AdjArr, AdjMap additional, AdjMap leases, int16_t p, std::vector<Cell>& values) {
  // The values carry no names, so this order must match field_names exactly. A change to one loop
  // without the other would put values in the wrong fields.
  for (AdjMap map : {additional, leases})
    for (const AdjField& f : map) values.push_back(store_value(AdjArr(f.row, p), f.value));
}

// Names the writer's fields once, in the order in which Save_Adj_Record appends the values of each
// period.
std::vector<std::string> field_names(AdjMap additional, AdjMap leases) {
  std::vector<std::string> names;
  for (AdjMap map : {additional, leases})
    for (const AdjField& f : map) names.emplace_back(f.field);
  return names;
}

}  // namespace

// Resolves the columns first, then lets the reader call both row steps for each period column it
// fills, up to NumCol. With three stored rows and a NumCol of 2, columns 1 and 2 are filled.
int16_t Load_Adjustments(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& AdjArr,
                         const std::string& CurrCountry, int16_t NumCol) {
  Database db = Database::open(CurrDB);
  const auto layout = adjustments::map_layout(CurrCountry);
  PeriodReader reader(db, kAdjustmentsTable, {ComCode, SubCode});
  RowSteps steps{adjustments::additional_map(layout), adjustments::lease_map(layout), {}, {}};
  steps.additional_cols = columns_of(reader, steps.additional);
  steps.lease_cols = columns_of(reader, steps.leases);
  const auto fill = reader.fill_columns(NumCol, [&](int16_t col) {
    Load_Adj_Man_Details(reader, steps, AdjArr, col);
    Load_Adj_OpLease_Details(reader, steps, AdjArr, col);
  });
  // An owner without a row gets a message box, not an error: the call still returns, and AdjArr is
  // left untouched.
  if (!fill.any_row) period_records::show_no_record("Error. Adjustments Record not found");
  return fill.columns;
}

// Reads the same two maps as the load, so a field added to a map is marked here without further
// change.
std::vector<bool> Adjustments_Load_Rows(const std::string& CurrCountry) {
  const auto layout = adjustments::map_layout(CurrCountry);
  std::vector<bool> rows;
  for (AdjMap map : {adjustments::additional_map(layout), adjustments::lease_map(layout)})
    for (const AdjField& f : map) period_records::mark_row(rows, f.row);
  return rows;
}

// Same load for callers that don't need the number of filled columns, which is dropped here.
void QuarvelGenFunc::Load_Adj_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& AdjArr,
                                      const std::string& CurrCountry, int16_t NumCol) {
  Load_Adjustments(CurrDB, ComCode, SubCode, AdjArr, CurrCountry, NumCol);
}

void QuarvelGenFunc::Update_Adj_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                        const Table& AdjArr, const Table& StatPLArr, const std::string& CurrCountry, int16_t NumYrs) {
  Database db = Database::open(CurrDB);
  const auto layout = adjustments::map_layout(CurrCountry);
  const AdjMap additional = adjustments::additional_map(layout), leases = adjustments::lease_map(layout);
  PeriodWriter writer(db, kAdjustmentsTable, {ComCode, SubCode}, field_names(additional, leases));
  // Called for each period p to append its converted values. StatPLArr goes to the writer alone;
  // the adjustment values come only from AdjArr.
  writer.store(StatPLArr, NumYrs, [&](int16_t p, std::vector<Cell>& values) {
    Save_Adj_Record(AdjArr, additional, leases, p, values);
  });
}

}  // namespace qv
