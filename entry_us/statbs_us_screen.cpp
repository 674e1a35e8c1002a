#include "statbs_us_screen.h"

#include "command_boundary.h"
#include "number_format.h"
#include "retained_earnings_roll.h"
#include "us_balance_section.h"
#include "us_balance_sections.h"
#include "us_current_assets_section.h"
#include "us_current_liabilities_section.h"
#include "us_equity_section.h"
#include "us_other_assets_section.h"
#include "us_other_liabilities_section.h"
#include "us_rows.h"

namespace qv {
namespace {

// The grid's rows: the heading, the months, then the summary's lines.
constexpr int us_summary_row(int16_t item) { return 1 + Section_Grid_Row(us::bs::kSummary, item); }
static_assert(frmStatBS_US::kTCA == us_summary_row(us::bs::TCA) && frmStatBS_US::kTNCA == us_summary_row(us::bs::TOA) &&
              frmStatBS_US::kTA == us_summary_row(us::bs::TA) && frmStatBS_US::kTCL == us_summary_row(us::bs::TCL) &&
              frmStatBS_US::kTNCL == us_summary_row(us::bs::TOL) && frmStatBS_US::kTL == us_summary_row(us::bs::TL) &&
              frmStatBS_US::kTSE == us_summary_row(us::bs::TSE) &&
              frmStatBS_US::kNetAssets == us_summary_row(us::bs::TLSE) &&
              frmStatBS_US::kDiff == us_summary_row(us::bs::Diff));

}  // namespace

std::vector<GridRow> frmStatBS_US::rows() {
  // The designed tops of the lines and their bold captions, in line order.
  static constexpr LineLook kUsSummaryLooks[] = {{990, false},  {1350, false}, {1710, true},
                                                 {2220, false}, {2595, false}, {2970, true},
                                                 {3495, true},  {3870, true},  {4410, false}};
  return Summary_Grid_Rows(us::bs::kSummary, false, kUsSummaryLooks);
}

frmStatBS_US::frmStatBS_US(AppState& state, StatBSLinks links, QWidget* parent)
    : BalanceSheetSummary(state, {"frmStatBS_US", us::bs::kSummary, rows(), 2900, 2700, {0, 1, 2, 3, 4}, true},
                          std::move(links), parent) {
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

}  // namespace qv
