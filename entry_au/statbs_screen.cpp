/*
 * Supplies the Australian parts of the balance sheet summary; the shared behaviour stays in the
 * base class. The constructor hands the base the row layout and the button order, then starts the
 * load. The two overrides are called back from there: one opens the section dialog of a button,
 * the other carries the retained profits on after a roll-over.
 */
#include "statbs_screen.h"

#include "au_retained_profit_rules.h"
#include "aus_balance_sections.h"
#include "aus_rows.h"
#include "company_document.h"
#include "current_assets_section.h"
#include "current_liabilities_section.h"
#include "equity_section.h"
#include "non_current_assets_section.h"
#include "non_current_liabilities_section.h"
#include "number_format.h"
#include "retained_profits.h"

namespace qv {
namespace {

// The grid's rows: the heading, the months, then the summary's lines.
constexpr int aus_summary_row(int16_t item) { return 1 + Section_Grid_Row(aus::bs::kSummary, item); }
// Ties the Row enum to the section's line order, so moving a line in one without the other stops
// the build. TCA, for example, is grid row 2: Section_Grid_Row gives 1, and the months row adds 1.
static_assert(StatBSFrm::kTCA == aus_summary_row(aus::bs::TCA) && StatBSFrm::kTNCA == aus_summary_row(aus::bs::TNCA) &&
              StatBSFrm::kTA == aus_summary_row(aus::bs::TA) && StatBSFrm::kTCL == aus_summary_row(aus::bs::TCL) &&
              StatBSFrm::kTNCL == aus_summary_row(aus::bs::TNCL) && StatBSFrm::kTL == aus_summary_row(aus::bs::TL) &&
              StatBSFrm::kNetAssets == aus_summary_row(aus::bs::TNA) &&
              StatBSFrm::kTSE == aus_summary_row(aus::bs::TSE) && StatBSFrm::kDiff == aus_summary_row(aus::bs::Diff));

// The period whose difference the roll-over step works out again.
constexpr int kLastPeriod = 24;

}  // namespace

// Static because the constructor calls it for the base's arguments, when the object is not yet
// built.
std::vector<GridRow> StatBSFrm::rows() {
  // The designed tops of the lines and their bold captions, in line order.
  static constexpr LineLook kAusSummaryLooks[] = {{990, false},  {1350, false}, {1800, true},
                                                  {2220, false}, {2595, false}, {3015, true},
                                                  {3465, true},  {3900, true},  {4365, false}};
  return Summary_Grid_Rows(aus::bs::kSummary, true, kAusSummaryLooks);
}

StatBSFrm::StatBSFrm(AppState& state, StatBSLinks links, QWidget* parent)
    : BalanceSheetSummary(state, {"StatBSFrm", aus::bs::kSummary, rows(), 2385, 1755, {4, 0, 1, 2, 3}, false},
                          std::move(links), parent) {
  // Called here and not by the base's constructor, where a virtual call would not yet reach this
  // class's overrides.
  Form_Load();
}

void StatBSFrm::Roll_Over_Step() {
  CompanyState& c = state().company;
  if (c.RolledOver != kTrue) return;
  CompanyDocument& document = company_document(state());
  document.put_cells(Retained_Profit_Rolled(state(), 1));
  // Worked out after the carried profits are stored, so it reads the state with them in it.
  document.put_cells(Balance_Differences_From(state(), kLastPeriod));
  // Cleared last: later loads then return early and leave the figures alone.
  c.RolledOver = kFalse;
}

// Each exec() blocks until its dialog closes, so a true return means the section is already
// closed. An index outside 0 to 4 opens nothing and gives false.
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
