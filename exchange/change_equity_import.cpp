// The US statement of changes in shareholders' equity of one imported
// period, and its equity rows of the balance sheet.

#include <utility>

#include "import_cells.h"
#include "import_steps.h"
#include "us_rows.h"

namespace qv {

namespace up = us::pl;
namespace ub = us::bs;
namespace uc = us::ce;

using exchange::Layout;
using exchange::Writer;

namespace {

// The equity rows of the balance sheet that the statement fills: (BSArr
// row, ChangeEqtyArr row).
constexpr std::pair<int16_t, int16_t> kBalanceSheetRows[] = {{ub::CommonShares, uc::CommonShares},
                                                             {ub::PrefStock, uc::PrefStock},
                                                             {ub::ConvSec, uc::ConvSec},
                                                             {ub::AddPaidInCap, uc::AddPaidInCap},
                                                             {ub::For_Cur, uc::For_Cur},
                                                             {ub::Oth_Res, uc::Oth_Res},
                                                             {ub::RetEarnEYrAfterAdj, uc::RetEarnEYrAfterAdj},
                                                             {ub::TotNetInvestGain, uc::TotNetInvestGain},
                                                             {ub::ESOPOblig, uc::ESOPOblig},
                                                             {ub::TreasuryShares, uc::TreasuryShares},
                                                             {ub::MinPensionLiab, uc::MinPensionLiab}};

}  // namespace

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
    copy(1, 393);  // common shares
    copy(2, 394);  // preferred stock
    copy(3, 395);  // convertible securities
    copy(6, 397);  // additional paid-in capital at the beginning of the year
    copy(7, 398);  // adjustment for re-organisation
    set(8, row(6) - row(7));
    copy(10, 401);  // other
    copy(11, 402);  // foreign currency translation
    // Retained earnings: opening balance from the file in period 1, then the
    // closing balance before adjustments of the period before.
    set(14, j == 1 ? line(405) : Import_Number(eq(19, j - 1)));
    set(15, Import_Number(e.StatPLArr(up::NetIncCommonSH, j)));
    set(16, line(407));  // dividends declared
    set(17, line(408));  // other changes
    set(19, row(15) + row(14) - (row(17) + row(16)));
    set(21, line(410));  // pooling of interest adjustment
    set(22, line(411));  // adjustment for re-organisation
    set(24, row(19) + row(21) - row(22));
    copy(27, 415);  // investment gains and their tax
    copy(28, 416);
    set(29, line(415) - line(416));
    copy(31, 419);  // unrealised investment gains and their tax
    copy(32, 420);
    set(33, line(419) - line(420));
    set(35, row(29) + row(33));
    copy(37, 424);  // ESOP obligations
    copy(38, 425);  // treasury shares
    copy(39, 426);  // minimum pension liability
  }
  for (const auto& [bs_row, eq_row] : kBalanceSheetRows) e.BSArr(bs_row, j) = eq(eq_row, j);
}

}  // namespace qv
