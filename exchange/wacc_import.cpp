// The cost of capital of one imported period.

#include <cmath>

#include "import_cells.h"
#include "import_steps.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {

namespace {

// The rows of WACC_Arr.
constexpr int16_t kRiskFree = 1, kMarket = 2, kRiskIndex = 3, kCostOfEquity = 5, kInterest = 7, kTaxOnInterest = 8,
                  kCostOfDebt = 10, kTargetDebt = 12, kWACC = 14;

float single_result(float v, int16_t row) {
  if (!std::isfinite(v)) raise(kOverflow, "row " + std::to_string(row) + " of the cost of capital is beyond the range of numbers");
  return v;
}

}  // namespace

void ExchangeImportSteps::Import_WACC_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr,
                                           int16_t j) {
  if (FromOwnExport != 0) {
    import_period(state, tables, exchange::Writer::WACC, ImportArr, j);
    return;
  }
  // The template's own cost of equity, cost of debt and WACC are not read:
  // they are worked out from its inputs, every value a single.
  Table& w = state.engine.WACC_Arr;
  const auto layout = exchange::exchange_layout(state.company.CurrCountry);
  for (const auto& t : exchange::template_pl_lines(layout, exchange::Writer::WACC)) {
    w(t.row, j) = Cell(cell_to_single(Cell(Import_Number(ImportArr, t.template_line, j))));
  }
  auto in = [&w, j](int16_t row) { return static_cast<float>(w(row, j).number()); };
  const float rf = in(kRiskFree), market = in(kMarket), index = in(kRiskIndex);
  const float interest = in(kInterest), tax = in(kTaxOnInterest), target = in(kTargetDebt);
  const float equity = single_result(rf + (market - rf) * index, kCostOfEquity);
  const float debt = single_result((1 - tax / 100) * interest, kCostOfDebt);
  const float wacc = single_result((1 - target / 100) * equity + target / 100 * debt, kWACC);
  w(kCostOfEquity, j) = Cell(equity);
  w(kCostOfDebt, j) = Cell(debt);
  w(kWACC, j) = Cell(wacc);
}

}  // namespace qv
