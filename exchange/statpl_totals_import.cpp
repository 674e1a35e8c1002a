// The P&L of one imported period: headings, schedules, other costs with the
// period's write-off amounts, totals and the cost reconciliation.

#include <array>
#include <string>

#include "import_cells.h"
#include "aus_rows.h"
#include "import_steps.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {

namespace ap = aus::pl;
namespace up = us::pl;

using exchange::Layout;
using exchange::Writer;

namespace {


// The rows of the totals the reconciliation reads, by layout.
struct TotalRows {
  int16_t total_costs;  // Tot_Costs: the detailed expenses
  int16_t operating;    // Prof_BTax / OperIncome: the operating result
  int16_t total_sales;  // Tot_Sales
};
constexpr TotalRows kAusTotals{ap::Tot_Costs, ap::Prof_BTax, ap::Tot_Sales};
constexpr TotalRows kUsTotals{up::Tot_Costs, up::OperIncome, up::Tot_Sales};

// The own file's lines of the total expenses and the operating result.
struct TotalLines {
  int16_t total_costs;
  int16_t operating;
};
constexpr TotalLines kAusTotalLines{41, 42};
constexpr TotalLines kUsTotalLines{81, 82};

// Write-off amounts of research and development, other projects and
// capital, further expenditure: the own file's lines, the template's rows,
// the Cap_Arr rows.
constexpr std::array<int16_t, 3> kAusWriteOffLines{36, 37, 38};
constexpr std::array<int16_t, 3> kUsWriteOffLines{63, 64, 65};
constexpr std::array<int16_t, 3> kAusWriteOffRows{ap::RD_WO, ap::Oth_Proj_WO, ap::WOFurExp};
constexpr std::array<int16_t, 3> kUsWriteOffRows{up::RD_WO, up::Oth_Proj_WO, up::WOFurExp};
constexpr std::array<int16_t, 3> kCapAmountRows{1, 8, 15};

// The Australian own file's net profit and opening retained profit, whose
// sum fills row 81 (no stored field).
constexpr int16_t kAusNetProfitLine = 50;
constexpr int16_t kAusOpeningRetainedLine = 51;

}  // namespace

void ExchangeImportSteps::Import_StatPL_OthCost_Data(AppState& state, const StatementWrites& tables,
                                                     const Table& ImportArr, int16_t j) {
  import_period(state, tables, Writer::PL_OthCost, ImportArr, j);
  EngineState& e = state.engine;
  const bool aus = exchange::exchange_layout(state.company.CurrCountry) == Layout::Aus;
  CapExp_Record* records[] = {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP};
  for (size_t k = 0; k < 3; ++k) {
    const double amount = FromOwnExport != 0
                              ? Import_Number(ImportArr, (aus ? kAusWriteOffLines : kUsWriteOffLines)[k], j)
                              : Import_Number(e.StatPLArr((aus ? kAusWriteOffRows : kUsWriteOffRows)[k], j));
    e.Cap_Arr(kCapAmountRows[k], j) = Cell(amount);
    records[k]->WO_CapExp[j] = Import_Whole32(amount);
  }
}

void ExchangeImportSteps::Import_StatPL_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr,
                                             int16_t j) {
  EngineState& e = state.engine;
  Table& pl = tables.pl;
  const Layout layout = exchange::exchange_layout(state.company.CurrCountry);
  const bool aus = layout == Layout::Aus;
  pl(pl::Heading, j) = ImportArr(2, j);
  pl(pl::Months, j) = ImportArr(3, j);

  Import_StatPL_Sales_Data(state, tables, ImportArr, j);
  Import_StatPL_OthInc_Data(state, tables, ImportArr, j);
  Import_StatPL_COGS_Data(state, tables, ImportArr, j);
  Import_StatPL_Interest_Data(state, tables, ImportArr, j);
  Import_StatPL_NonOpCost_Data(state, tables, ImportArr, j);
  Import_StatPL_VarExp_Data(state, tables, ImportArr, j);
  Import_StatPL_FixExp_Data(state, tables, ImportArr, j);
  Import_StatPL_OthCost_Data(state, tables, ImportArr, j);
  Import_StatPL_ExtItems_Data(state, tables, ImportArr, j);

  const TotalRows& rows = aus ? kAusTotals : kUsTotals;
  double detailed = 0;
  double operating = 0;
  if (FromOwnExport != 0) {
    // Read before any total is stored, so a total that is not a number
    // leaves every total of the period as it was.
    const TotalLines& lines = aus ? kAusTotalLines : kUsTotalLines;
    detailed = aus ? Import_Strict_Number(ImportArr, lines.total_costs, j)
                   : Import_Number(ImportArr, lines.total_costs, j);
    operating = Import_Strict_Number(ImportArr, lines.operating, j);
    for (const auto& line : exchange::writer_lines(layout, Writer::StatPL)) {
      if (line.row > 2) pl(line.row, j) = ImportArr(line.line, j);
    }
    pl(rows.total_costs, j) = Cell(detailed);
    pl(rows.operating, j) = Cell(operating);
    if (aus) {
      pl(ap::NetAndOpening, j) = Cell(Import_Total(
          Import_Number(ImportArr, kAusNetProfitLine, j) + Import_Number(ImportArr, kAusOpeningRetainedLine, j),
          ap::NetAndOpening));
    }
  } else {
    import_period(state, tables, Writer::StatPL, ImportArr, j);
    detailed = Import_Number(pl(rows.total_costs, j));
    operating = Import_Number(pl(rows.operating, j));
  }
  if (aus) e.StatPL_Labels(aus::pl::OpProfAT_B) = item_at(aus::pl::kItems, aus::pl::OpProfAT_B).caption;
  const double sales =
      FromOwnExport != 0
          ? Import_Strict_Number(pl(rows.total_sales, j), "the total sales of period " + std::to_string(j))
          : Import_Number(pl(rows.total_sales, j));

  const double automatic = sales - operating;
  CostRec& rec = tables.costs[j];
  const CostRec worked_out{Import_Whole32(detailed), Import_Whole32(automatic), Import_Whole32(detailed - automatic)};
  rec = worked_out;
}

}  // namespace qv
