#include "equity_section.h"

#include "number_format.h"
#include "statbs_screen.h"
#include "column_sums.h"
#include "balance_sheet_totals.h"

namespace qv {
namespace {

constexpr int kPLRetProfEYr = 92;
constexpr int kBSNetAssets = 140, kBSRetained = 150, kBSTotalEquity = 155, kBSDifference = 157;

std::vector<GridRow> rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top, KeyForm form = KeyForm::B) {
    return GridRow{.name = name, .caption = caption, .key_form = form, .aus_row = bs_row, .store = stored,
                   .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 180},
      item("IssCap", "Issued Capital Dollars", 143, 630),
      item("ConvNotes", "Convertible Notes", 144, 960),
      item("SharePrem", "Share Premium", 145, 1515),
      item("CapProf", "Capital Profits", 146, 1845),
      item("AssetReval", "Asset Revaluation Res.", 147, 2180),
      item("ForCurrTrans", "Foreign Currency Translation", 148, 2500),
      item("OthRes", "Other Reserves", 149, 2840),
      // Row 150 holds the P&L's figure since the load: shown, not stored.
      {.name = "RetProf", .caption = "Retained Profits", .kind = computed, .aus_row = kBSRetained, .top = 3160},
      {.name = "TotEqty", .caption = "Total Equity", .kind = computed, .bold = true, .aus_row = 152,
       .store = stored, .top = 3525},
      item("MinInt", "Add Minority Interest", 153, 3855),
      {.name = "TSE", .caption = "Chief Entity Equity", .kind = computed, .bold = true, .aus_row = kBSTotalEquity,
       .store = stored, .top = 4200},
      // Counts, outside every total.
      item("NIS", "No. Issued Shares", 159, 4545, KeyForm::C),
      item("NCN", "No. Conv. Notes", 160, 4890, KeyForm::C),
  };
}

}  // namespace

frmY1SE::frmY1SE(AppState& state, StatBSFrm& summary)
    : BalanceSheetSection(state, rows(), summary, kTSE, StatBSFrm::kTSE) {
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
  for (int p = 1; p <= state().company.NumYrs; ++p) e.BSArr(kBSRetained, p) = e.StatPLArr(kPLRetProfEYr, p);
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
  // row 157 as it was.
  grid().run_guarded([&] {
    bs(kBSDifference, period) =
        Cell(Balance_Difference(cell_to_int32(bs(kBSNetAssets, period)), cell_to_int32(bs(kBSTotalEquity, period))));
  });
}

void frmY1SE::push_column(int col) {
  BalanceSheetSection::push_column(col);
  summary().grid().set_amount(StatBSFrm::kDiff, col,
                              cell_leading_number(state().engine.BSArr(kBSDifference, grid().period(col))));
}

}  // namespace qv
