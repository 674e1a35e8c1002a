#include "statbs_us_screen.h"

#include "balance_sheet_totals.h"
#include "command_boundary.h"
#include "number_format.h"
#include "retained_earnings_roll.h"
#include "us_balance_section.h"
#include "us_current_assets_section.h"
#include "us_current_liabilities_section.h"
#include "us_equity_section.h"
#include "us_other_assets_section.h"
#include "us_other_liabilities_section.h"
#include "us_rows.h"

namespace qv {
namespace {

// BSArr rows of the US layout.

}  // namespace

std::vector<GridRow> frmStatBS_US::rows() {
  const auto computed = CellKind::Computed;
  const auto button = CaptionKind::Button;
  const auto nav = KeyForm::NavigationOnly;
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .key_form = nav, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .key_form = nav, .top = 450},
      {.name = "TCA", .caption = "Total Curr. &Assets", .caption_kind = button, .kind = computed, .key_form = nav,
       .us_row = us::bs::TCA, .top = 990},
      {.name = "TNCA", .caption = "Total &Other Assets", .caption_kind = button, .kind = computed, .key_form = nav,
       .us_row = us::bs::TOA, .top = 1350},
      {.name = "TA", .caption = "TOTAL  ASSETS", .kind = computed, .key_form = nav, .bold = true, .us_row = us::bs::TA,
       .top = 1710},
      {.name = "TCL", .caption = "Total Curr. &Liabilities", .caption_kind = button, .kind = computed,
       .key_form = nav, .us_row = us::bs::TCL, .top = 2220},
      {.name = "TNCL", .caption = "Total Other Liabilities", .caption_kind = button, .kind = computed,
       .key_form = nav, .us_row = us::bs::TOL, .top = 2595},
      {.name = "TL", .caption = "TOTAL LIABILITIES", .kind = computed, .key_form = nav, .bold = true,
       .us_row = us::bs::TL, .top = 2970},
      {.name = "TSE", .caption = "Total S/H E&quity", .caption_kind = button, .kind = computed, .key_form = nav,
       .bold = true, .us_row = us::bs::TSE, .top = 3495},
      {.name = "NetAssets", .caption = "TOT. LIABS && S/H EQTY", .kind = computed, .key_form = nav, .bold = true,
       .us_row = us::bs::TLSE, .top = 3870},
      {.name = "Diff", .caption = "Difference (TA - T.L.&&S.Eqty)", .kind = computed, .key_form = nav,
       .us_row = us::bs::Diff, .top = 4410},
  };
}

frmStatBS_US::frmStatBS_US(AppState& state, StatBSLinks links, QWidget* parent)
    : BalanceSheetSummary(state, {"frmStatBS_US", rows(), 2900, 2700, {0, 1, 2, 3, 4}, true}, std::move(links),
                          parent) {
  Bind_Help_Key(*this, state.company, 45);
  Form_Load();
}

void frmStatBS_US::Roll_Over_Step() {
  CompanyState& c = state().company;
  if (!is_true(c.RolledOver)) return;
  CalcOffScreenRetEarn(state());
  c.RolledOver = kFalse;
}

bool frmStatBS_US::Open_Own_Section(int index) {
  // The equity section works its totals out as it loads: a failure there is
  // reported here and the section does not open.
  return Run_At_Command_Boundary([this, index] {
    switch (index) {
      case 0: frmY1CA_US(state(), *this).exec(); break;
      case 1: frmY1NCA_US(state(), *this).exec(); break;
      case 2: frmY1CL_US(state(), *this).exec(); break;
      case 3: frmY1NCL_US(state(), *this).exec(); break;
      case 4: frmY1SE_US(state(), *this).exec(); break;
      default: break;
    }
  });
}

void frmStatBS_US::Calc_BS_Totals() {
  YearColumnGrid& g = grid();
  Table& bs = state().engine.BSArr;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    // A column whose figures do not fit 32 bits beeps and is left as it was.
    g.run_guarded([&] {
      auto at = [&](int row) { return cell_to_int32(bs(row, p)); };
      const int32_t equity = at(us::bs::TSE);
      const BSSummaryTotals t =
          US_BS_Totals({.TCA = at(us::bs::TCA), .TNCA = at(us::bs::TOA), .TCL = at(us::bs::TCL), .TNCL = at(us::bs::TOL), .TSE = equity});
      bs(us::bs::TA, p) = Cell(t.TA);
      bs(us::bs::TL, p) = Cell(t.TL);
      bs(us::bs::TLSE, p) = Cell(t.NetAssets);
      bs(us::bs::Diff, p) = Cell(t.Diff);
      g.set_text(kTA, i, QString::number(t.TA));
      g.set_text(kTL, i, QString::number(t.TL));
      g.set_text(kNetAssets, i, QString::number(t.NetAssets));
      g.set_text(kDiff, i, QString::number(t.Diff));
      g.set_amount(kTSE, i, equity);
    });
  }
}

}  // namespace qv
