#pragma once
// The codes of the program's screens, as the window commands show and test
// them (Show_Screen, Process_And_Display_Screen, CurrScreenType): the codes
// of Screen_Form_Name.

#include <cstdint>

namespace qv {

inline constexpr int16_t kStatPL = 1, kStatBS = 2, kChangeSHEqty = 3, kManAdj = 4, kOpLeases = 5, kAuditTrail = 6,
                         kPLRep = 7, kBSRep = 8, kValueReport = 9, kOpen = 10, kConsol = 11, kTransfer = 12,
                         kGraph = 13, kMainMenu = 14, kValuation = 15;

}  // namespace qv
