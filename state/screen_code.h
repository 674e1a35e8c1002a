#pragma once
// The codes of the program's screens (CurrScreenType): the code each screen
// takes when it loads, by which the window commands show it
// (Show_Screen, Process_And_Display_Screen) and the screens and dialogs ask
// which one is current. None (0) is no screen: no company open, or the
// company context just set.

#include <array>
#include <cstdint>

namespace qv {

enum class ScreenCode : int16_t {
  None = 0,
  StatPL = 1,        // the statutory profit and loss
  StatBS = 2,        // the statutory balance sheet
  ChangeSHEqty = 3,  // the US changes in shareholders' equity
  ManAdj = 4,        // the additional adjustments
  OpLeases = 5,      // the operating leases
  AuditTrail = 6,    // the audit trail
  PLRep = 7,         // the value-based profit and loss report
  BSRep = 8,         // the value-based balance sheet report
  ValueReport = 9,   // the value report
  Open = 10,         // the open-files tree
  Consol = 11,       // the consolidation
  Transfer = 12,     // the transfer of companies
  Graph = 13,        // the analysis (graphs)
  MainMenu = 14,     // the main menu
  Valuation = 15,    // the valuation
};

// The first and last codes of a screen, and every code between, in order.
inline constexpr ScreenCode kFirstScreen = ScreenCode::StatPL;
inline constexpr ScreenCode kLastScreen = ScreenCode::Valuation;
inline constexpr std::array<ScreenCode, 15> kAllScreens = {
    ScreenCode::StatPL,      ScreenCode::StatBS,     ScreenCode::ChangeSHEqty, ScreenCode::ManAdj,
    ScreenCode::OpLeases,    ScreenCode::AuditTrail, ScreenCode::PLRep,        ScreenCode::BSRep,
    ScreenCode::ValueReport, ScreenCode::Open,       ScreenCode::Consol,       ScreenCode::Transfer,
    ScreenCode::Graph,       ScreenCode::MainMenu,   ScreenCode::Valuation};

// The code as a number (messages, tests' names, the registry's bounds).
constexpr int16_t screen_number(ScreenCode code) { return static_cast<int16_t>(code); }

}  // namespace qv
