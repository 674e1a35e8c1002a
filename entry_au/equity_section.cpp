#include "equity_section.h"

#include "aus_rows.h"
#include "int16.h"
#include "number_format.h"
#include "column_sums.h"
#include "balance_sheet_totals.h"

namespace qv {
namespace {

std::vector<GridRow> equity_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top, KeyForm form = KeyForm::B) {
    return GridRow{.name = name, .caption = caption, .key_form = form, .aus_row = bs_row, .store = stored,
                   .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 180},
      item("IssCap", "Issued Capital Dollars", aus::bs::Iss_Cap, 630),
      item("ConvNotes", "Convertible Notes", aus::bs::Conv_Notes, 960),
      item("SharePrem", "Share Premium", aus::bs::Sh_Prem, 1515),
      item("CapProf", "Capital Profits", aus::bs::Cap_Prof, 1845),
      item("AssetReval", "Asset Revaluation Res.", aus::bs::ARR, 2180),
      item("ForCurrTrans", "Foreign Currency Translation", aus::bs::For_Cur, 2500),
      item("OthRes", "Other Reserves", aus::bs::Oth_Res, 2840),
      // Ret_Prof_EYr_BS holds the P&L's figure since the load: shown, not stored.
      {.name = "RetProf", .caption = "Retained Profits", .kind = computed, .aus_row = aus::bs::Ret_Prof_EYr_BS,
       .top = 3160},
      {.name = "TotEqty", .caption = "Total Equity", .kind = computed, .bold = true, .aus_row = aus::bs::Eq_Ch_Ent,
       .store = stored, .top = 3525},
      item("MinInt", "Add Minority Interest", aus::bs::Min_In_BS, 3855),
      {.name = "TSE", .caption = "Chief Entity Equity", .kind = computed, .bold = true, .aus_row = aus::bs::TSE,
       .store = stored, .top = 4200},
      // Counts, outside every total.
      item("NIS", "No. Issued Shares", aus::bs::Num_Shares, 4545, KeyForm::C),
      item("NCN", "No. Conv. Notes", aus::bs::Num_Conv_Notes, 4890, KeyForm::C),
  };
}

}  // namespace

frmY1SE::frmY1SE(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, equity_rows(), summary, kTSE, SummaryCell::TSE) {
  setObjectName("frmY1SE");
  setWindowTitle("Shareholders Equity");
  indent_under_heading("lblReserves", "RESERVES", 1290, kSharePrem, kOthRes);
  AdjustmentSwitches& s = state.engine.Switches;
  chkFCT_ = add_switch_box("chkFCT", s.For_Cur, kForCurrTrans);
  chkARR_ = add_switch_box("chkARR", s.ARR, kAssetReval);
  Load();
}

void frmY1SE::Load_RetProf_Details() {
  EngineState& e = state().engine;
  for (int p = 1; p <= state().company.NumYrs; ++p)
    e.BSArr(aus::bs::Ret_Prof_EYr_BS, p) = e.StatPLArr(aus::pl::Ret_Prof_EYr, p);
}

void frmY1SE::Calc_TSE_Details(int i) {
  YearColumnGrid& g = grid();
  std::vector<int32_t> lines;
  for (int r = kIssCap; r <= kRetProf; ++r) lines.push_back(g.amount(r, i));
  const ColumnTotals t = Lines_Then_Added(lines, g.amount(kMinInt, i));
  g.set_amount(kTotEqty, i, t.Net);
  g.set_amount(kTSE, i, t.Total);
  state().company.DataChanged = 1;
}

void frmY1SE::store_column(int col, int16_t period) {
  BalanceSheetSection::store_column(col, period);
  Table& bs = state().engine.BSArr;
  // A difference that cannot be worked out (beyond 32 bits) beeps and leaves
  // aus::bs::Diff as it was.
  grid().run_guarded([&] {
    bs(aus::bs::Diff, period) =
        Cell(Balance_Difference(cell_to_int32(bs(aus::bs::TNA, period)), cell_to_int32(bs(aus::bs::TSE, period))));
  });
}

void frmY1SE::push_column(int col) {
  BalanceSheetSection::push_column(col);
  summary().set_cell_amount(SummaryCell::Diff, col,
                            cell_leading_number(state().engine.BSArr(aus::bs::Diff, grid().period(col))));
}

}  // namespace qv
