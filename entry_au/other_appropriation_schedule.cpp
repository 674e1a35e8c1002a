/*
 * Sets up the other appropriation schedule over the statutory P&L screen, joining its section to
 * the screen's edit before Load.
 */
#include "other_appropriation_schedule.h"

#include <QLabel>

#include "company_document.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "year_column_binding.h"

namespace qv {

namespace {

// The heading and each line at its designed top (twips).
constexpr int kOtherAppropriationTops[] = {180, 765, 1365, 1745, 2115, 2610};

}  // namespace

frmOthAppr::frmOthAppr(AppState& state, StatPLParent& parent)
    : AusPLSchedule(state, aus::pl::kOtherAppropriation,
                    Schedule_Grid_Rows(aus::pl::kOtherAppropriation, true, "YEAR", kOtherAppropriationTops),
                    parent.widget()) {
  section_.share(parent.window_edit());
  setObjectName("frmOthAppr");
  setWindowTitle("OTHER APPROPRIATION");
  auto* less = new QLabel("Less :", &grid());
  less->setObjectName("lblLess");
  // The top of 1125 twips falls between the row tops 765 and 1365, so the label stands between
  // those two lines.
  less->move(twips_to_pixels(grid(), 180), twips_to_pixels(grid(), 1125));
  Load();
}

}  // namespace qv
