/*
 * Makes the consolidation screen available to the main window: the registered factory builds it on
 * request and hands it hooks for closing the company, replacing tables and, when one was supplied,
 * offering the save dialog.
 */
#include "consolidation_child.h"

#include <memory>

#include "child_screen.h"
#include "company_document.h"
#include "consolidation_screen.h"

namespace qv {
namespace {


class ConsolidationChild : public ConsolidationScreen, public ChildScreen {
 public:
  ConsolidationChild(AppState& state, MainWindowView& view, Hooks hooks)
      : ConsolidationScreen(state, view, std::move(hooks)) {}
  QWidget* widget() override { return this; }
  // Qualified because this override hides the screen's own unload(), which takes no arguments.
  void unload(AppState&) override { ConsolidationScreen::unload(); }
  void redisplay_after_dialog(AppState&) override { Display_Company_List(); }
};

}  // namespace

void Register_Consolidation_Screen(ScreenRegistry& registry, MainWindowView& view,
                                   ConsolidationSaveDialog save_dialog, std::function<void()> close_company) {
  // The factory keeps a reference to the view, which must outlive it, but its own copies of both
  // callbacks.
  registry.add({ScreenCode::Consol, ScreenLayout::Both, "frmConSol",
                [&view, save_dialog, close_company](AppState& state) -> ChildScreen* {
                  ConsolidationScreen::Hooks hooks;
                  hooks.close_company = close_company;
                  hooks.replace_tables = replace_hook(state);
                  // The hook runs only while the screen lives; it learns the
                  // screen once it is built.
                  auto screen = std::make_shared<ConsolidationScreen*>(nullptr);
                  if (save_dialog) {
                    hooks.show_save_dialog = [save_dialog, screen, &state] {
                      if (*screen) save_dialog(state, **screen);
                    };
                  }
                  // The hooks are moved in before the screen's address exists. The lambda shares
                  // the pointer cell, so filling it afterwards reaches the lambda too; until then
                  // the null check skips the dialog.
                  auto* child = new ConsolidationChild(state, view, std::move(hooks));
                  *screen = child;
                  return child;
                }});
}

}  // namespace qv
