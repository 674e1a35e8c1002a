/*
 * Sets up the shareholders' equity dialog and brings the retained profit into the balance sheet.
 * The row table adjusts the section's standard rows before the base constructor receives them, and
 * the constructor body adds the heading and the two switch boxes before loading.
 */
#include "equity_section.h"

#include "au_retained_profit_rules.h"
#include "aus_balance_sections.h"
#include "company_document.h"
#include "number_format.h"

namespace qv {
namespace {

std::vector<GridRow> equity_rows() {
  static constexpr int kTops[] = {180,  630,  960,  1515, 1845, 2180, 2500,
                                  2840, 3160, 3525, 3855, 4200, 4545, 4890};
  std::vector<GridRow> rows = Placed_Section_Rows(aus::bs::kEquity, kTops);
  rows[0].caption = "YEAR";
  // This general pass must come before the one for the counts, which would otherwise have their
  // key form overwritten wherever they are entry rows.
  for (GridRow& row : rows)
    if (row.kind == CellKind::Entry) row.key_form = KeyForm::B;
  // Counts, outside every total.
  for (int16_t item : {aus::bs::Num_Shares, aus::bs::Num_Conv_Notes})
    rows[static_cast<size_t>(Section_Grid_Row(aus::bs::kEquity, item))].key_form = KeyForm::C;
  // The P&L's figure since the load: shown plain, no schedule behind it.
  GridRow& retained = rows[static_cast<size_t>(Section_Grid_Row(aus::bs::kEquity, aus::bs::Ret_Prof_EYr_BS))];
  retained.bold = false;
  retained.caption_kind = CaptionKind::Label;
  return rows;
}

}  // namespace

frmY1SE::frmY1SE(AppState& state, BalanceSummaryParent& summary)
    : AusBalanceSheetSection(state, aus::bs::kEquity, equity_rows(), summary, "frmY1SE", "Shareholders Equity") {
  indent_under_heading("lblReserves", "RESERVES", 1290, grid_row_of(aus::bs::Sh_Prem), grid_row_of(aus::bs::Oth_Res));
  AdjustmentSwitches& s = state.engine.Switches;
  chkFCT_ = add_switch_box("chkFCT", s.For_Cur, grid_row_of(aus::bs::For_Cur));
  chkARR_ = add_switch_box("chkARR", s.ARR, grid_row_of(aus::bs::ARR));
  // Called from this constructor because virtual calls made during the base's own construction
  // would not reach the prepare override here.
  Load();
}

// The copied cells go in through the document rather than being written straight into BSArr.
void frmY1SE::Load_RetProf_Details() { company_document(state()).put_cells(Retained_Profit_Copied(state())); }

}  // namespace qv
