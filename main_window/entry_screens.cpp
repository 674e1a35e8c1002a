#include "entry_screens.h"

#include <QLineEdit>

#include "expenses_reconcile.h"
#include "statpl_screen.h"

#include "additional_adjustments_screen.h"
#include "change_equity_screen.h"
#include "entry_refused.h"
#include "operating_leases_screen.h"
#include "rec_asset_dialog.h"
#include "recalculation.h"
#include "statbs_screen.h"
#include "statbs_us_screen.h"
#include "statpl_us_screen.h"

namespace qv {
namespace {

// StatPLFrm as a child of the main window.
class StatPLChild : public StatPLFrm, public ChildScreen {
 public:
  StatPLChild(AppState& state, MainWindowView& view) : StatPLFrm(state, view, links(state, this)) {}

  QWidget* widget() override { return this; }
  void commit(AppState& state) override { StatPLFrm::commit(state); }
  void unload(AppState& state) override { StatPLFrm::unload(state); }
  void redisplay(AppState& state) override { StatPLFrm::redisplay(state); }
  void refresh(AppState& state) override { StatPLFrm::refresh(state); }
  void save_page(AppState&) override { Save_StatPL_Array(); }
  void show_switches(AppState& state, int16_t ticked) override { StatPLFrm::show_switches(state, ticked); }
  void display_switch_boxes(AppState&) override { Display_StatPL_Status(); }
  void enable_switch_boxes(bool enabled) override { Set_Switch_Box_Enabled(enabled); }

 private:
  // The expenses screen closes through the main window's frmReconcile.
  static StatPLLinks links(AppState& state, StatPLChild* self) {
    StatPLLinks l;
    l.reconcile_expenses = [&state, self](Y1Costs& expenses) { return Reconcile_Y1Costs(state, expenses, *self); };
    return l;
  }
};

// frmStatPL_US as a child of the main window.
class StatPLUSChild : public frmStatPL_US, public ChildScreen {
 public:
  StatPLUSChild(AppState& state, MainWindowView& view) : frmStatPL_US(state, view) {}

  QWidget* widget() override { return this; }
  void commit(AppState&) override { Refuse_Unless(CommittHandler()); }
  void unload(AppState&) override { Refuse_Unless(Form_QueryUnload()); }
  void refresh(AppState&) override { Display_Details(); }
  void save_page(AppState&) override { Refuse_Unless(!refuse_if_bad_cell() && Save_StatPL_Array()); }
  void focus_first_year() override { frmStatPL_US::focus_first_year(); }
};

// frmChangeSHEqty as a child of the main window (US layout).
class ChangeSHEqtyChild : public frmChangeSHEqty, public ChildScreen {
 public:
  explicit ChangeSHEqtyChild(AppState& state) : frmChangeSHEqty(state) {}

  QWidget* widget() override { return this; }
  void commit(AppState&) override { Refuse_Unless(CommitHandler()); }
  void unload(AppState&) override { Refuse_Unless(Form_QueryUnload()); }
  void refresh(AppState&) override { Display_Details(); }
  void save_page(AppState&) override { Refuse_Unless(Save_ChangeSHEqty_Details()); }
  void show_switches(AppState&, int16_t ticked) override { Update_On_Screen_CheckBoxes(ticked); }
  // The adjustment table refreshes the boxes for the country "US" exactly.
  void display_switch_boxes(AppState& state) override {
    if (state.company.CurrCountry == "US") Display_ChangeSHEqty_Status();
  }
  void enable_switch_boxes(bool enabled) override { Enable_Switch_Boxes(enabled); }
  void focus_first_year() override { frmChangeSHEqty::focus_first_year(); }
};

// A grid adjustment screen as a child of the main window: `save` stores its
// page (false when a cell is refused), `display` shows its boxes from their
// switches.
template <class Screen, bool (Screen::*save)(), void (Screen::*display)()>
class AdjustmentChild : public Screen, public ChildScreen {
 public:
  explicit AdjustmentChild(AppState& state) : Screen(state, Recalculate_Company) {}

  QWidget* widget() override { return this; }
  void commit(AppState& state) override { Screen::commit(state); }
  void unload(AppState& state) override { Screen::unload(state); }
  void refresh(AppState& state) override { Screen::refresh(state); }
  void save_page(AppState&) override { Refuse_Unless((this->*save)()); }
  void show_switches(AppState& state, int16_t ticked) override { Screen::show_switches(state, ticked); }
  void display_switch_boxes(AppState&) override { (this->*display)(); }
  void enable_switch_boxes(bool enabled) override { Screen::Enable_Switch_Boxes(enabled); }
  void focus_first_year() override { Screen::focus_first_year(); }
};

// The additional-adjustment screen (both layouts) and the operating-leases
// screen as children of the main window.
using ManAdjChild = AdjustmentChild<AdditionalAdjustmentsScreen, &AdditionalAdjustmentsScreen::Save_ManAdj_Details,
                                    &AdditionalAdjustmentsScreen::Display_ManAdj_Status>;
using OpLeasesChild = AdjustmentChild<OperatingLeasesScreen, &OperatingLeasesScreen::Save_OpLease_Details,
                                      &OperatingLeasesScreen::Display_Switch_Boxes>;

// A balance-sheet screen as a child of the main window; the reconciliation's
// Continue rewrites its derived totals.
template <class Screen>
class BalanceSheetChild : public Screen, public ChildScreen, public BalanceTotalsBoxes {
 public:
  explicit BalanceSheetChild(AppState& state) : Screen(state) {}

  QWidget* widget() override { return this; }
  void commit(AppState&) override { Screen::CommittHandler(); }
  void unload(AppState&) override { Screen::Form_QueryUnload(); }
  void refresh(AppState&) override { Screen::Display_Details(); }
  void Show_Balance_Total(int16_t item, int16_t column, const std::string& text) override {
    BalanceSheetSummary::Show_Balance_Total(item, column, text);
  }
};

// StatBSFrm (Australian layout).
using StatBSChild = BalanceSheetChild<StatBSFrm>;

// frmStatBS_US (every country but "AUS"), which focuses its first year.
class StatBSUSChild : public BalanceSheetChild<frmStatBS_US> {
 public:
  using BalanceSheetChild::BalanceSheetChild;

  void focus_first_year() override {
    if (QWidget* year = grid().cell(kYear, 0)) year->setFocus();
  }
};

}  // namespace

void Register_Entry_Screens(ScreenRegistry& registry, MainWindowView& view) {
  registry.add({ScreenCode::StatPL, ScreenLayout::Aus, "StatPLFrm",
                [&view](AppState& state) -> ChildScreen* { return new StatPLChild(state, view); }});
  registry.add({ScreenCode::StatPL, ScreenLayout::Us, "frmStatPL_US",
                [&view](AppState& state) -> ChildScreen* { return new StatPLUSChild(state, view); }});

  registry.add({ScreenCode::ChangeSHEqty, ScreenLayout::Us, "frmChangeSHEqty",
                [](AppState& state) -> ChildScreen* { return new ChangeSHEqtyChild(state); }});

  // The additional adjustments (code 4) and the operating leases (code 5).
  registry.add({ScreenCode::ManAdj, ScreenLayout::Aus, "frmManAdj",
                [](AppState& state) -> ChildScreen* { return new ManAdjChild(state); }});
  registry.add({ScreenCode::ManAdj, ScreenLayout::Us, "frmManAdj_US",
                [](AppState& state) -> ChildScreen* { return new ManAdjChild(state); }});
  registry.add({ScreenCode::OpLeases, ScreenLayout::Both, "frmOpLeases",
                [](AppState& state) -> ChildScreen* { return new OpLeasesChild(state); }});
  registry.add({ScreenCode::StatBS, ScreenLayout::Aus, "StatBSFrm",
                [](AppState& state) -> ChildScreen* { return new StatBSChild(state); }});
  registry.add({ScreenCode::StatBS, ScreenLayout::Us, "frmStatBS_US",
                [](AppState& state) -> ChildScreen* { return new StatBSUSChild(state); }});
}

}  // namespace qv
