#pragma once
// Which screen carries each screen code (CurrScreenType 1-15) in each layout,
// and how to build it. A screen joins the main window by one registration:
//
//   registry.add({ScreenCode::StatPL, ScreenLayout::Aus, "StatPLFrm",
//                 [](AppState& s) -> ChildScreen* { return new StatPLScreen(s); }});
//
// The factory builds a fresh screen each time the screen is shown while none
// of its code is open; the main window takes the widget over (it lives in a
// maximised document window, deleted when it closes). The main window calls
// the screen's hooks (child_screen.h) by its code:
//
// | Code | commit              | redisplay (periods changed) | refresh (paging) | show_switches      |
// |------|---------------------|-----------------------------|------------------|--------------------|
// | 1    | yes                 | closed by the caller, shown afresh | yes       | Australian only    |
// | 2    | yes                 | shown afresh                | yes              | no                 |
// | 3    | US only             | shown afresh                | US only          | yes                |
// | 4, 5 | yes                 | shown afresh                | yes              | yes                |
// | 6-9  | no                  | yes                         | yes              | yes                |
// | 13   | no                  | shown (if not open)         | yes              | yes                |
// | 15   | no                  | yes                         | yes              | yes                |
// | 10, 11, 12, 14 | no        | no                          | no               | no                 |
//
// A dialog that changed the data behind the open screen redisplays it
// through its redisplay_after_dialog, for the codes the dialog names: 6-9,
// 13 and 15 after the adjustment table, the asset depreciation and the cost
// of capital; 10, 11 and 12 (their company trees) after the delete dialog.
//
// The main window registers a plain child titled with the form name for
// every code first (Register_Placeholder_Screens) and its screens over them,
// so a window put together with only some screens (as tests do) still runs
// every command end to end.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app_state.h"
#include "child_screen.h"

namespace qv {

// Which layout a registration serves: the Australian one (CurrCountry
// "AUS"), the US one (any other code), or both.
enum class ScreenLayout { Both, Aus, Us };

using ScreenFactory = std::function<ChildScreen*(AppState& state)>;

struct ScreenRegistration {
  ScreenCode code = ScreenCode::None;  // CurrScreenType, StatPL to Valuation
  ScreenLayout layout = ScreenLayout::Both;
  std::string form_name;  // the screen's objectName, e.g. "StatPLFrm", "frmStatBS_US"
  ScreenFactory factory;
};

class ScreenRegistry {
 public:
  // Adds the registration, replacing an earlier one of the same code and
  // layout. A code outside 1-15, an empty form name or no factory raises 5.
  void add(ScreenRegistration registration);

  // The screen of `code` in the layout of `country`: the registration for
  // that layout, else the one for both; nullptr when there is none.
  const ScreenRegistration* find(ScreenCode code, const std::string& country) const;

 private:
  std::map<std::pair<ScreenCode, ScreenLayout>, ScreenRegistration> entries_;
};

// The form name of every screen code per layout ("" for the Australian code
// 3, which has no screen): StatPLFrm / frmStatPL_US, StatBSFrm /
// frmStatBS_US, frmChangeSHEqty, frmManAdj / frmManAdj_US, frmOpLeases,
// frmAuditTrail, frmPLRep, frmBSRep, frmValueReport, frmOpen, frmConSol,
// frmTransfer, frmAnalysis, frmMainMenu, frmValHist.
std::string Screen_Form_Name(ScreenCode code, bool aus);

// Registers a placeholder for every code and layout of Screen_Form_Name: an
// empty child whose window title and objectName are the form name.
void Register_Placeholder_Screens(ScreenRegistry& registry);

}  // namespace qv
