// The stored graph-data lines of the program's own exchange file.

#include <string>

#include "graph_data.h"
#include "import_cells.h"
#include "import_steps.h"
#include "qv_error.h"

namespace qv {

namespace {

constexpr const char* kEcnVLabel = "Ecn.V";

}  // namespace

void ExchangeImportSteps::Import_GraphData(AppState& state, const ImportFields& fields, int16_t line) {
  GraphData_Series& g = state.engine.GraphSeries;
  g.EcnV_Label = kEcnVLabel;
  const exchange::ExchangeLine* e = exchange::find_line(exchange::exchange_layout(state.company.CurrCountry), line);
  if (!e || e->writer != exchange::Writer::GraphData) return;
  if (e->kind == exchange::LineKind::FirstRow) {
    g.ConSol = to_vb(Import_Boolean(fields(1)));
    return;
  }
  const auto series = GraphData_Series_Member(e->field);
  if (!series) raise(kSubscript, "no stored series is named " + std::string(e->field));
  for (int16_t i = 1; i <= state.company.NumYrs; ++i) {
    const double value = Import_Field(fields(i), e->conversion);
    // A capital or a charge is stored as a whole number: one beyond them is
    // refused here, where its line is known, not by the store.
    if (e->format == exchange::Format::Whole) Import_Whole32(value);
    (g.*series)[i] = Import_Narrow<float>(value);
  }
}

}  // namespace qv
