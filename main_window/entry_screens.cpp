#include "entry_screens.h"

#include "statpl_screen.h"

#include "rec_asset_dialog.h"
#include "statbs_screen.h"

namespace qv {
namespace {

// StatPLFrm as a child of the main window.
class StatPLChild : public StatPLFrm, public ChildScreen {
 public:
  StatPLChild(AppState& state, MainWindowView& view) : StatPLFrm(state, view) {}

  QWidget* widget() override { return this; }
  void commit(AppState& state) override { StatPLFrm::commit(state); }
  void unload(AppState& state) override { StatPLFrm::unload(state); }
  void redisplay(AppState& state) override { StatPLFrm::redisplay(state); }
  void refresh(AppState& state) override { StatPLFrm::refresh(state); }
  void show_switches(AppState& state, int16_t ticked) override { StatPLFrm::show_switches(state, ticked); }
};

// StatBSFrm as a child of the main window; the reconciliation's Continue
// rewrites its derived totals.
class StatBSChild : public StatBSFrm, public ChildScreen, public BalanceTotalsBoxes {
 public:
  explicit StatBSChild(AppState& state) : StatBSFrm(state) {}

  QWidget* widget() override { return this; }
  void commit(AppState&) override { CommittHandler(); }
  void unload(AppState&) override { Form_QueryUnload(); }
  void refresh(AppState&) override { Display_Details(); }
  void Show_Balance_Total(int16_t item, int16_t column, const std::string& text) override {
    StatBSFrm::Show_Balance_Total(item, column, text);
  }
};

}  // namespace

void Register_Entry_Screens(ScreenRegistry& registry, MainWindowView& view) {
  registry.add({1, ScreenLayout::Aus, "StatPLFrm",
                [&view](AppState& state) -> ChildScreen* { return new StatPLChild(state, view); }});
  registry.add({2, ScreenLayout::Aus, "StatBSFrm",
                [](AppState& state) -> ChildScreen* { return new StatBSChild(state); }});
}

}  // namespace qv
