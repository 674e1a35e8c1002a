#include "graph_data_consolidation.h"

#include <array>
#include <utility>

#include "company_rows.h"
#include "cost_of_capital_rows.h"
#include "number_format.h"
#include "period_records.h"
#include "progress_bar.h"
#include "quarvel_gen_func.h"
#include "slot_walk.h"

namespace qv::consolidation {
namespace {

using period_records::PeriodReader;

constexpr const char* kGraphDataTable = "GraphData";

using Series = PeriodArray<float> GraphData_Series::*;
// The twelve summed series, in the order they are added, with their fields.
constexpr std::array<std::pair<Series, const char*>, 12> kSeries{{
    {&GraphData_Series::VBAOpenCap, "VBAOpenCap"},
    {&GraphData_Series::VBACloseCap, "VBACloseCap"},
    {&GraphData_Series::VBAAvgCap, "VBAAvgCap"},
    {&GraphData_Series::StatOpenCap, "StatOpenCap"},
    {&GraphData_Series::StatCloseCap, "StatCloseCap"},
    {&GraphData_Series::StatAvgCap, "StatAvgCap"},
    {&GraphData_Series::VBAOpenCapChrg, "VBAOpenCapChrg"},
    {&GraphData_Series::VBACloseCapChrg, "VBACloseCapChrg"},
    {&GraphData_Series::VBAAvgCapChrg, "VBAAvgCapChrg"},
    {&GraphData_Series::StatOpenCapChrg, "StatOpenCapChrg"},
    {&GraphData_Series::StatCloseCapChrg, "StatCloseCapChrg"},
    {&GraphData_Series::StatAvgCapChrg, "StatAvgCapChrg"},
}};

// A stored series value: a field holding no value reads 0.
double stored(const PeriodReader& rs, const char* field) { return rs.number(rs.column(field)); }

}  // namespace

void Load_GraphData_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                            int16_t FirstCol) {
  {
    GraphData_Series& g = state.engine.GraphSeries;
    PeriodReader rs = Read_Period_Records(db, kGraphDataTable, {CCode, SCode});
    const int label = rs.column("DataType");
    for_each_slot(rs, FirstCol, [&](int16_t slot) {
      for (const auto& [series, field] : kSeries) (g.*series)[slot] = static_cast<float>(stored(rs, field));
      const Cell data_type = rs.value(label);
      if (!data_type.is_null()) g.EcnV_Label = cell_text(data_type);
    });
  }
  Advance_Progress_Bar(state.company, view, 1, kTrue);
}

void Consol_GraphData_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol) {
  EngineState& e = state.engine;
  GraphData_Series& g = e.GraphSeries;
  QuarvelGenFunc().Initialise_WACC_Arr(e.WACC_Arr, 1, kPeriodCols);
  PeriodReader rs = Read_Period_Records(db, kGraphDataTable, {CCode, SCode});
  const bool any_row = for_each_slot(rs, FirstCol, [&](int16_t slot) {
    for (const auto& [series, field] : kSeries)
      (g.*series)[slot] = static_cast<float>(static_cast<double>((g.*series)[slot]) + stored(rs, field));
    // The group has no rates of its own to weigh by the WACC rule (WACC_Of:
    // no risk-free rate, market return, risk index or debt of the group):
    // its cost of capital is what its members' charges make of their
    // capital, the summed closing capital charge over the summed closing
    // capital, which weighs each member's WACC by its capital. It stands in
    // the group's WACC row and in its risk-free rate row.
    const float capital = g.VBACloseCap[slot];
    const float rate = capital != 0 ? static_cast<float>(g.VBACloseCapChrg[slot] / capital * 100.0f) : 0.0f;
    const float r = static_cast<float>(round_by_picture(rate, "##0.00"));
    g.CostOfCapital[slot] = r;
    e.WACC_Arr(wacc::WACC, slot) = Cell(r);
    e.WACC_Arr(wacc::RFRate, slot) = Cell(r);
  });
  if (any_row) g.ConSol = kTrue;
}

}  // namespace qv::consolidation
