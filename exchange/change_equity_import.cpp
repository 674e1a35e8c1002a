// The US statement of changes in shareholders' equity of one imported
// period, and its equity rows of the balance sheet.

#include <utility>

#include "import_cells.h"
#include "import_steps.h"
#include "template_lines.h"
#include "us_rows.h"

namespace qv {

namespace up = us::pl;
namespace uc = us::ce;

using exchange::Layout;
using exchange::Writer;

void ExchangeImportSteps::Import_ChangeSHEqty_Data(AppState& state, const StatementWrites& tables,
                                                   const Table& ImportArr, int16_t j) {
  EngineState& e = state.engine;
  Table& eq = tables.equity;
  if (FromOwnExport != 0) {
    for (const auto& line : exchange::writer_lines(Layout::Us, Writer::ChangeSHEqty)) {
      if (line.target == exchange::Target::ChangeEqtyArr) eq(line.row, j) = ImportArr(line.line, j);
    }
  } else {
    // The template's cells of the rows it gives, the number of the line read for a row.
    for (const auto& l : exchange::template_equity_lines())
      if (l.copied) eq(l.row, j) = ImportArr(l.line, j);
    auto line = [&](int16_t r) { return Import_Number(ImportArr, exchange::template_equity_line(r), j); };
    auto row = [&](int16_t r) { return Import_Number(eq(r, j)); };
    auto set = [&](int16_t r, double value) { eq(r, j) = Cell(Import_Total(value, r)); };
    set(uc::AddPaidInCap, row(uc::BalBegYr) - row(uc::ReOrgAdj));
    // Retained earnings: opening balance from the file in period 1, then the
    // closing balance before adjustments of the period before.
    set(uc::RetEarnBegYr, j == 1 ? line(uc::RetEarnBegYr) : Import_Number(eq(uc::RetEarnEYrBefAdj, j - 1)));
    set(uc::NetIncome, Import_Number(e.StatPLArr(up::NetIncCommonSH, j)));
    set(uc::DivDeclared, line(uc::DivDeclared));
    set(uc::OthCharges, line(uc::OthCharges));
    set(uc::RetEarnEYrBefAdj,
        row(uc::NetIncome) + row(uc::RetEarnBegYr) - (row(uc::OthCharges) + row(uc::DivDeclared)));
    set(uc::PoolIntAdj, line(uc::PoolIntAdj));
    set(uc::ReOrgAdj_RE, line(uc::ReOrgAdj_RE));
    set(uc::RetEarnEYrAfterAdj, row(uc::RetEarnEYrBefAdj) + row(uc::PoolIntAdj) - row(uc::ReOrgAdj_RE));
    set(uc::NetInvestGain, line(uc::InvestGain) - line(uc::TaxInvestGain));
    set(uc::NetUnrealInvestGain, line(uc::UnrealInvestGain) - line(uc::TaxUnrealInvestGain));
    set(uc::TotNetInvestGain, row(uc::NetInvestGain) + row(uc::NetUnrealInvestGain));
  }
  // The equity rows of the balance sheet that the statement fills.
  for (const auto& [bs_row, eq_row] : uc::kBalanceSheetMirror) tables.bs(bs_row, j) = eq(eq_row, j);
}

}  // namespace qv
