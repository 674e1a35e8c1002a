// The operating leases of one imported period, and what a template leaves
// to be worked out: discount factors, present values, the lease and its
// interest charge.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "adjustments_maps.h"
#include "import_cells.h"
#include "import_steps.h"
#include "number_format.h"
#include "qv_error.h"
#include "statement_item.h"

namespace qv {

using exchange::Layout;

namespace {

// The four periods of the amounts payable: the field of the amount, of its
// discount factor and of its present value, and the years it is discounted.
struct LeasePeriod {
  const char* amount;
  const char* factor;
  const char* present_value;
  double years;
};
constexpr std::array<LeasePeriod, 4> kPeriods{{{"OPL_1", "DF_1", "PV_1", 0.5},
                                               {"OPL_1to2", "DF_1to2", "PV_1to2", 1.5},
                                               {"OPL_2to5", "DF_2to5", "PV_2to5", 3.5},
                                               {"OPL_5", "DF_5", "PV_5", 7.5}}};

constexpr std::string_view kRatePicture = "#0.00";

int16_t lease_row(Layout layout, std::string_view field) {
  for (const auto& f : adjustments::lease_map(layout)) {
    if (field == f.field) return f.row;
  }
  raise(kSubscript, "the leases have no field " + std::string(field));
}

// The value as its shortest text gives it back (at most 15 significant digits).
double as_text_reads(double v) { return cell_to_double(Cell(number_text(v))); }

}  // namespace

void ExchangeImportSteps::Import_OpLease_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr,
                                              int16_t j) {
  import_period(state, tables, exchange::Writer::OpLease, ImportArr, j);
  if (FromOwnExport == 0) Calc_OpLease_Import_Details(state, j);
}

void ExchangeImportSteps::Calc_OpLease_Import_Details(AppState& state, int16_t j) {
  Table& adj = state.engine.AdjArr;
  const Layout layout = exchange::exchange_layout(state.company.CurrCountry);
  auto row = [layout](std::string_view field) { return lease_row(layout, field); };

  std::array<double, 4> payable{};
  for (size_t k = 0; k < kPeriods.size(); ++k) payable[k] = Import_Number(adj(row(kPeriods[k].amount), j));

  const Cell& rate_cell = adj(row("Disc_Rate"), j);
  // Where the template holds the rate of the period (after the line's label).
  int16_t rate_line = 0;
  for (const auto& t : exchange::template_pl_lines(layout, exchange::Writer::OpLease))
    if (t.row == row("Disc_Rate")) rate_line = t.template_line;
  const std::string where = " in line " + std::to_string(rate_line) + ", field " + std::to_string(j + 1) + ",";
  float r = 0;
  try {
    r = cell_to_single(Cell(format_cell(rate_cell, kRatePicture)));
  } catch (const QvError& e) {
    raise(e.number(), "the discount rate \"" + cell_text(rate_cell) + "\"" + where + " is not a number");
  }
  // A rate of -100 or less leaves nothing to discount by.
  const double x = 1.0 + static_cast<double>(r) / 100;
  if (!(x > 0)) raise(kInvalidCall, "the discount rate " + number_text(r) + where + " is -100 or less");
  std::array<float, 4> factor{};
  std::array<double, 4> present{};
  double total = 0;
  for (size_t k = 0; k < kPeriods.size(); ++k) {
    factor[k] = static_cast<float>(1.0 / std::pow(x, kPeriods[k].years));
    present[k] = r > 0 ? as_text_reads(static_cast<double>(factor[k]) * payable[k]) : 0.0;
    total += present[k];
  }
  total = Import_Total(total, row("Tot_PV_L"));
  const int16_t months = cell_to_int16(state.engine.StatPLArr(pl::Months, j));
  const double charge =
      r > 0 ? Import_Total(static_cast<double>(r) / 100 * (months / 12.0) * total, row("Int_Chrge")) : 0.0;

  for (size_t k = 0; k < kPeriods.size(); ++k) {
    adj(row(kPeriods[k].factor), j) = Cell(factor[k]);
    adj(row(kPeriods[k].present_value), j) = Cell(present[k]);
  }
  adj(row("Tot_PV_L"), j) = Cell(total);
  adj(row("Int_Rate"), j) = Cell(r);
  adj(row("Lease"), j) = Cell(total);
  adj(row("Int_Chrge"), j) = Cell(charge);
}

}  // namespace qv
