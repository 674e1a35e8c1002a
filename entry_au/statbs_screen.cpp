#include "statbs_screen.h"

#include "au_balance_sheet_totals.h"
#include "aus_rows.h"
#include "balance_sheet_totals.h"
#include "current_assets_section.h"
#include "current_liabilities_section.h"
#include "equity_section.h"
#include "non_current_assets_section.h"
#include "non_current_liabilities_section.h"
#include "number_format.h"
#include "retained_profits.h"

namespace qv {
namespace {

// BSArr rows of the Australian layout.

// The period whose difference the roll-over step works out again.
constexpr int kLastPeriod = 24;

}  // namespace

std::vector<GridRow> StatBSFrm::rows() {
  const auto computed = CellKind::Computed;
  const auto button = CaptionKind::Button;
  const auto nav = KeyForm::NavigationOnly;
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .key_form = nav, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .key_form = nav, .top = 450},
      {.name = "TCA", .caption = "Total Curr. &Assets", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = aus::bs::TCA, .top = 990},
      {.name = "TNCA", .caption = "Total &Non-Curr. A", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = aus::bs::TNCA, .top = 1350},
      {.name = "TA", .caption = "TOTAL  ASSETS", .kind = computed, .key_form = nav, .bold = true,
       .aus_row = aus::bs::TA,
       .top = 1800},
      {.name = "TCL", .caption = "Total Curr. &Liabs", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = aus::bs::TCL, .top = 2220},
      {.name = "TNCL", .caption = "Tot. Non-&Curr. L", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = aus::bs::TNCL, .top = 2595},
      {.name = "TL", .caption = "TOTAL LIABILITIES", .kind = computed, .key_form = nav, .bold = true,
       .aus_row = aus::bs::TL, .top = 3015},
      {.name = "NetAssets", .caption = "TOTAL  NET ASSETS", .kind = computed, .key_form = nav, .bold = true,
       .aus_row = aus::bs::TNA, .top = 3465},
      {.name = "TSE", .caption = "Tot.S/H E&quity", .caption_kind = button, .kind = computed, .key_form = nav,
       .bold = true, .aus_row = aus::bs::TSE, .top = 3900},
      {.name = "Diff", .caption = "Difference (TNA - T.Eqty)", .kind = computed, .key_form = nav,
       .aus_row = aus::bs::Diff, .top = 4365},
  };
}

StatBSFrm::StatBSFrm(AppState& state, StatBSLinks links, QWidget* parent)
    : BalanceSheetSummary(state, {"StatBSFrm", rows(), 2385, 1755, {4, 0, 1, 2, 3}, false}, std::move(links),
                          parent) {
  Form_Load();
}

void StatBSFrm::Roll_Over_Step() {
  CompanyState& c = state().company;
  if (c.RolledOver != kTrue) return;
  Update_RetProf_Details(state(), 1);
  Update_BS_Differences(state(), kLastPeriod);
  c.RolledOver = kFalse;
}

void StatBSFrm::Calc_BS_Totals() {
  YearColumnGrid& g = grid();
  Table& bs = state().engine.BSArr;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    // A column whose figures do not fit 32 bits beeps and is left as it was.
    g.run_guarded([&] {
      auto at = [&](int row) { return cell_to_int32(bs(row, p)); };
      const BSSummaryTotals t = AU_BS_Totals(
          {.TCA = at(aus::bs::TCA), .TNCA = at(aus::bs::TNCA), .TCL = at(aus::bs::TCL), .TNCL = at(aus::bs::TNCL), .TSE = at(aus::bs::TSE)});
      bs(aus::bs::TA, p) = Cell(t.TA);
      bs(aus::bs::TL, p) = Cell(t.TL);
      bs(aus::bs::TNA, p) = Cell(t.NetAssets);
      bs(aus::bs::Diff, p) = Cell(t.Diff);
      g.set_text(kTA, i, QString::number(t.TA));
      g.set_text(kTL, i, QString::number(t.TL));
      g.set_text(kNetAssets, i, QString::number(t.NetAssets));
      g.set_text(kDiff, i, QString::number(t.Diff));
    });
  }
}

bool StatBSFrm::Open_Own_Section(int index) {
  switch (index) {
    case 0: frmY1CA(state(), *this).exec(); break;
    case 1: frmY1NCA(state(), *this).exec(); break;
    case 2: frmY1CL(state(), *this).exec(); break;
    case 3: frmY1NCL(state(), *this).exec(); break;
    case 4: frmY1SE(state(), *this).exec(); break;
    default: return false;
  }
  return true;
}

}  // namespace qv
