#include "us_interest_schedule.h"

#include "us_income_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> us_interest_rows() {
  const auto computed = CellKind::Computed;
  const auto dbl = StoreForm::Double;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading,
       .back_colour = kColourDarkBlue},
      {.name = "ODInt", .caption = "OverDraft Interest", .us_row = us::pl::ODInt, .store = dbl},
      {.name = "STInt", .caption = "Short Term Interest", .us_row = us::pl::STInt, .store = dbl},
      {.name = "LTInt", .caption = "Long Term Interest", .us_row = us::pl::LTInt, .store = dbl},
      {.name = "TotInt", .caption = "Total Interest Paid", .kind = computed, .bold = true, .us_row = us::pl::Tot_Int,
       .store = dbl},
      {.name = "CapInt", .caption = "Less Capitalised Interest", .us_row = us::pl::CapInt, .store = dbl},
      {.name = "NetInt", .caption = "Net Interest Paid", .kind = computed, .bold = true, .us_row = us::pl::Net_Int,
       .store = dbl},
      {.name = "IntRecv", .caption = "Less Interest Received", .us_row = us::pl::IntRecv, .store = dbl},
      {.name = "NetIntRecv", .caption = "Net Interest Paid (Recvd)", .kind = computed, .bold = true,
       .us_row = us::pl::NetIntPaid,
       .store = dbl},
  };
}

}  // namespace

frmInterest_US::frmInterest_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USIncomeSchedule(state, us_interest_rows(), CloseSequence::Guarded, state.engine.StatPLArr, over, Showing::Beside,
                       {.parent = &parent, .cell = StatPLUSParent::PLCell::NetInt, .total_row = kNetIntRecv}) {
  setObjectName("frmInterest_US");
  setWindowTitle("Net Interest Expense");
  grid().set_caption_width(2700);
  grid().set_first_column_left(3165);
  add_box(0, state.engine.Switches.CapInt, kCapInt, "chkCapInt");
  Load();
}

void frmInterest_US::Calc_TotInt(int col) {
  const YearColumnGrid& g = grid();
  const InterestTotals t = Interest_Totals(g.amount(kODInt, col), g.amount(kSTInt, col), g.amount(kLTInt, col),
                                           g.amount(kCapInt, col), g.amount(kIntRecv, col));
  grid().set_amount(kTotInt, col, t.TotInt);
  grid().set_amount(kNetInt, col, t.NetInt);
  grid().set_amount(kNetIntRecv, col, t.NetIntRecv);
}

}  // namespace qv
