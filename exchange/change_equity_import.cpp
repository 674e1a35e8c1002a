// The US statement of changes in shareholders' equity of one imported
// period, and its equity rows of the balance sheet.

#include <utility>

#include "import_cells.h"
#include "import_steps.h"
#include "us_rows.h"

namespace qv {

namespace up = us::pl;
namespace uc = us::ce;

using exchange::Layout;
using exchange::Writer;

void ExchangeImportSteps::Import_ChangeSHEqty_Data(AppState& state, const Table& ImportArr, int16_t j) {
  EngineState& e = state.engine;
  Table& eq = e.ChangeEqtyArr;
  if (FromOwnExport != 0) {
    for (const auto& line : exchange::writer_lines(Layout::Us, Writer::ChangeSHEqty)) {
      if (line.target == exchange::Target::ChangeEqtyArr) eq(line.row, j) = ImportArr(line.line, j);
    }
  } else {
    auto copy = [&](int16_t row, int16_t line) { eq(row, j) = ImportArr(line, j); };
    auto line = [&](int16_t l) { return Import_Number(ImportArr, l, j); };
    auto row = [&](int16_t r) { return Import_Number(eq(r, j)); };
    auto set = [&](int16_t r, double value) { eq(r, j) = Cell(Import_Total(value, r)); };
    copy(uc::CommonShares, 393);  // common shares
    copy(uc::PrefStock, 394);     // preferred stock
    copy(uc::ConvSec, 395);       // convertible securities
    copy(uc::BalBegYr, 397);      // additional paid-in capital at the beginning of the year
    copy(uc::ReOrgAdj, 398);      // adjustment for re-organisation
    set(uc::AddPaidInCap, row(uc::BalBegYr) - row(uc::ReOrgAdj));
    copy(uc::Oth_Res, 401);  // other
    copy(uc::For_Cur, 402);  // foreign currency translation
    // Retained earnings: opening balance from the file in period 1, then the
    // closing balance before adjustments of the period before.
    set(uc::RetEarnBegYr, j == 1 ? line(405) : Import_Number(eq(uc::RetEarnEYrBefAdj, j - 1)));
    set(uc::NetIncome, Import_Number(e.StatPLArr(up::NetIncCommonSH, j)));
    set(uc::DivDeclared, line(407));  // dividends declared
    set(uc::OthCharges, line(408));   // other changes
    set(uc::RetEarnEYrBefAdj,
        row(uc::NetIncome) + row(uc::RetEarnBegYr) - (row(uc::OthCharges) + row(uc::DivDeclared)));
    set(uc::PoolIntAdj, line(410));   // pooling of interest adjustment
    set(uc::ReOrgAdj_RE, line(411));  // adjustment for re-organisation
    set(uc::RetEarnEYrAfterAdj, row(uc::RetEarnEYrBefAdj) + row(uc::PoolIntAdj) - row(uc::ReOrgAdj_RE));
    copy(uc::InvestGain, 415);  // investment gains and their tax
    copy(uc::TaxInvestGain, 416);
    set(uc::NetInvestGain, line(415) - line(416));
    copy(uc::UnrealInvestGain, 419);  // unrealised investment gains and their tax
    copy(uc::TaxUnrealInvestGain, 420);
    set(uc::NetUnrealInvestGain, line(419) - line(420));
    set(uc::TotNetInvestGain, row(uc::NetInvestGain) + row(uc::NetUnrealInvestGain));
    copy(uc::ESOPOblig, 424);       // ESOP obligations
    copy(uc::TreasuryShares, 425);  // treasury shares
    copy(uc::MinPensionLiab, 426);  // minimum pension liability
  }
  // The equity rows of the balance sheet that the statement fills.
  for (const auto& [bs_row, eq_row] : uc::kBalanceSheetMirror) e.BSArr(bs_row, j) = eq(eq_row, j);
}

}  // namespace qv
