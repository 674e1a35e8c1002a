#include "entry_screens.h"

#include "expenses_reconcile.h"
#include "statpl_screen.h"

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
  void show_switches(AppState& state, int16_t ticked) override { StatPLFrm::show_switches(state, ticked); }

 private:
  // The expenses screen closes through the main window's frmReconcile.
  static StatPLLinks links(AppState& state, StatPLChild* self) {
    StatPLLinks l;
    l.reconcile_expenses = [&state, self](Y1Costs& expenses) { return Reconcile_Y1Costs(state, expenses, *self); };
    return l;
  }
};

}  // namespace

void Register_Entry_Screens(ScreenRegistry& registry, MainWindowView& view) {
  registry.add({1, ScreenLayout::Aus, "StatPLFrm",
                [&view](AppState& state) -> ChildScreen* { return new StatPLChild(state, view); }});
}

}  // namespace qv
