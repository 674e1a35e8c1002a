#include "us_current_assets_section.h"

#include <QCheckBox>
#include <QPushButton>

#include "column_sums.h"
#include "statbs_us_screen.h"

namespace qv {
namespace {

// Where column 1 stands and how wide the captions are, in twips.
constexpr int kFirstColumnLeft = 3500, kCaptionWidth = 3100;

std::vector<GridRow> rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row) {
    return GridRow{.name = name, .caption = caption, .us_row = bs_row, .store = stored};
  };
  auto shown = [&](const char* name, const char* caption, int bs_row, StoreForm store) {
    return GridRow{.name = name, .caption = caption, .caption_kind = CaptionKind::Button, .kind = computed,
                   .bold = true, .us_row = bs_row, .store = store};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading},
      item("Dtors", "Accounts Receivable", 2),
      item("DDebt", "less Allow.for Doubtful Acc.", 3),
      {.name = "NetDDebt", .caption = "Net Accounts Receivable", .kind = computed, .bold = true, .us_row = 4,
       .store = stored},
      item("PrepaidExp", "Prepaid Expenses", 6),
      item("OthDtors", "Other Receivables", 7),
      item("Loans_Eqty", "Loans-Equity", 8),
      item("Loans_Debt", "Loans-Debt", 9),
      item("ShrtTrmDep", "Short Term Deposit", 10),
      item("DefExp", "Deferred Expenditure", 11),
      item("Cash", "Cash", 12),
      item("SecTrading", "Securities for Trading", 13),
      // Kept by the pension schedule, stored here from the cell.
      shown("PrepaidPen", "PrepaidPension(Ret.Cost)", 14, stored),
      // Kept by the stock schedule: counted in the total, never stored here.
      shown("Stock", "Net &Stock", 24, StoreForm::None),
      item("OthDefDebit", "Other Deferred Debits", 26),
      item("OthCA", "Other Current Assets", 27),
      item("UnearnInc", "Unearned Income", 28),
      item("DefIncTax", "Deferred Income Taxes", 29),
      {.name = "TCA", .caption = "TOT. CURR. ASSETS", .kind = computed, .bold = true, .us_row = 31, .store = stored},
  };
}

}  // namespace

frmY1CA_US::frmY1CA_US(AppState& state, StatBSFrm& summary)
    : UsBalanceSheetSection(state, rows(), summary, kTCA, frmStatBS_US::kTCA, frmStatBS_US::kTNCA, 77),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1CA_US");
  setWindowTitle("Current Assets");
  Bind_Help_Key(*this, state.company, 46);
  // Room for the long captions and the boxes beside them.
  grid().set_first_column_left(kFirstColumnLeft);
  grid().set_caption_width(kCaptionWidth);
  AdjustmentSwitches& s = state.engine.Switches;
  const std::pair<int16_t*, int> boxes[] = {{&s.Prov_DDebts, kDDebt},      {&s.DefExp, kDefExp},
                                            {&s.PrepaidPension, kPrepaidPen}, {&s.OthDefDebit_CA, kOthDefDebit},
                                            {&s.UnearnInc_CA, kUnearnInc},   {&s.DefIncTax_CA, kDefIncTax}};
  for (size_t i = 0; i < chkBox_.size(); ++i)
    chkBox_[i] = add_switch_box("chkBox_" + std::to_string(i), *boxes[i].first, boxes[i].second, i == 5);
  grid().add_trailing_control(schedule_button(kStock, "cmdStock", BalanceSchedule::Stock));
  QPushButton* pension = grid().button(kPrepaidPen);
  pension->setObjectName("cmdPrepaidPen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] { Open_Pension_Schedule(0, *chkBox(2), kPrepaidPen, kTCA); });
  grid().add_trailing_control(pension);
  Load();
}

void frmY1CA_US::Calc_TCA_Details(int i) {
  YearColumnGrid& g = grid();
  const ColumnTotals t = Net_Then_Lines(
      g.amount(kDtors, i), g.amount(kDDebt, i),
      g.amounts({kPrepaidExp, kOthDtors, kLoans_Eqty, kLoans_Debt, kShrtTrmDep, kDefExp, kCash, kSecTrading,
                  kPrepaidPen, kStock, kOthDefDebit, kOthCA, kUnearnInc, kDefIncTax}, i));
  g.set_amount(kNetDDebt, i, t.Net);
  g.set_amount(kTCA, i, t.Total);
  state().company.DataChanged = 1;
}

}  // namespace qv
