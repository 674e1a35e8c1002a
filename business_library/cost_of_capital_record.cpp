// Cost-of-capital period records: CostOfEqty <-> WACC_Arr. Every rate passes
// through a number picture on the way in and out and is taken as the number
// type its field calls for; Month is stored as a 32-bit integer here.

#include "cost_of_capital_record.h"

#include <vector>

#include "cost_of_capital_map.h"
#include "database.h"
#include "number_format.h"
#include "period_records.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

using cost_of_capital::Column;
using cost_of_capital::NumberType;
using cost_of_capital::RateField;
using period_records::PeriodReader;
using period_records::PeriodWriter;

constexpr const char* kCostOfCapitalTable = "CostOfEqty";

Cell as_type(double v, NumberType type) {
  return type == NumberType::Single ? Cell(static_cast<float>(v)) : Cell(v);
}

// The value a rate cell is stored as: "##0.0#", taken as the field's store
// type, then as its column holds it (a whole number half to even).
Cell store_value(const Cell& c, const RateField& f) {
  double v = period_records::picture_value(c, kPicRate2);
  if (f.store_type == NumberType::Single) v = static_cast<float>(v);
  return f.column == Column::WholeNumber ? Cell(cell_to_int32(Cell(v))) : Cell(static_cast<float>(v));
}

// The value fields of period column p, in map order.
void Save_WACC_Record(const Table& WACC_Arr, int16_t p, std::vector<Cell>& values) {
  for (const RateField& f : cost_of_capital::rate_map()) values.push_back(store_value(WACC_Arr(f.row, p), f));
}

}  // namespace

int16_t Load_Cost_Of_Capital(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& WACC_Arr,
                             int16_t NumCol) {
  Database db = Database::open(CurrDB);
  PeriodReader reader(db, kCostOfCapitalTable, {ComCode, SubCode});
  const auto rates = cost_of_capital::rate_map();
  std::vector<int> cols;
  for (const RateField& f : rates) cols.push_back(reader.column(f.field));
  // No stored row: nothing changes and nothing is shown.
  return reader
      .fill_columns(NumCol,
                    [&](int16_t col) {
                      for (size_t i = 0; i < rates.size(); ++i) {
                        const RateField& f = rates[i];
                        WACC_Arr(f.row, col) =
                            as_type(period_records::picture_value(reader.amount(cols[i]), f.load_picture), f.load_type);
                      }
                    })
      .columns;
}

std::vector<bool> Cost_Of_Capital_Load_Rows() {
  std::vector<bool> rows;
  for (const RateField& f : cost_of_capital::rate_map()) period_records::mark_row(rows, f.row);
  return rows;
}

void QuarvelGenFunc::Load_WACC_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& WACC_Arr,
                                       int16_t NumCol) {
  Load_Cost_Of_Capital(CurrDB, ComCode, SubCode, WACC_Arr, NumCol);
}

void QuarvelGenFunc::Update_WACC_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                         const Table& WACC_Arr, const Table& StatPLArr, int16_t NumYrs) {
  Database db = Database::open(CurrDB);
  std::vector<std::string> fields;
  for (const RateField& f : cost_of_capital::rate_map()) fields.emplace_back(f.field);
  PeriodWriter writer(db, kCostOfCapitalTable, {ComCode, SubCode}, std::move(fields),
                      period_records::MonthWidth::Int32);
  writer.store(StatPLArr, NumYrs,
               [&](int16_t p, std::vector<Cell>& values) { Save_WACC_Record(WACC_Arr, p, values); });
}

}  // namespace qv
