/*
 * Connects the company screens and dialogs to the main window by registering lambdas under a
 * screen code or form names. The window's view, screens and commands are fetched only when a
 * lambda runs. An adapter turns the requests of the open screen into calls on that window. The
 * lambdas hold the window by reference, so it must live as long as they can be called.
 */
#include "company_screens.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <memory>

#include "company_document.h"
#include "delete_dialog.h"
#include "main_menu_screen.h"
#include "new_company_dialog.h"
#include "open_screen.h"
#include "qt_command_targets.h"
#include "recalculation.h"
#include "save_as_dialog.h"
#include "screen_host.h"
#include "window_commands.h"

namespace qv {
namespace {

constexpr int kEditEcnVOn = 0, kEditCVAOn = 1, kEditAllOff = 2, kEditLock = 6, kEditUnlock = 7;

// What an open asks of the main window.
class MainWindowOpenFile : public OpenFileWindow {
 public:
  MainWindowOpenFile(CompanyScreensHost& window, AppState& state) : window_(window), state_(state) {}

  void Show_Company_On_Main_Menu(const AppState& state) override {
    // The main menu may not be open, in which case there is nothing to refresh.
    if (MainMenuScreen* m = window_.main_menu_screen()) m->Show_Company(state);
  }
  void Unload_Current_Frm() override { window_.screens().Unload_Current_Frm(); }
  void Show_StatPL_Not_Reconciled() override {
    ChildScreen* screen = window_.screens().Show_Screen(ScreenCode::StatPL);
    if (!screen) return;
    if (auto* label = screen->widget()->findChild<QLabel*>("lblOpProfBckgrnd")) {
      // A label does not normally fill its own background, so without this the Window colour set
      // below would not show.
      label->setAutoFillBackground(true);
      QPalette p = label->palette();
      p.setColor(QPalette::Window, QColor(0, 0xFF, 0));  // &HFF00
      label->setPalette(p);
    }
  }
  void Set_Edit_Items_By_Lock(bool locked) override {
    // Unlock is the opposite of the other four: locked turns items 0, 1, 2 and 6 off and 7 on,
    // unlocked the reverse.
    for (int item : {kEditEcnVOn, kEditCVAOn, kEditAllOff, kEditLock})
      window_.host_view().set_menu_item_enabled(MainMenu::Edit, item, !locked);
    window_.host_view().set_menu_item_enabled(MainMenu::Edit, kEditUnlock, locked);
  }

  void Replace_Tables(AppState& state, const std::function<void(const StatementWrites&)>& change) override {
    company_document(state).replace(change);
  }

 private:
  CompanyScreensHost& window_;
  AppState& state_;
};

}  // namespace

void Register_Company_Screens(ScreenRegistry& registry, CompanyScreensHost& window) {
  registry.add({ScreenCode::Open, ScreenLayout::Both, "frmOpen", [&window](AppState& state) -> ChildScreen* {
                  return new OpenFilesScreen(state, window.host_view(),
                                             std::make_shared<MainWindowOpenFile>(window, state),
                                             [&window, &state] { window.Show_Database_Dialog(state); });
                }});
}

void Register_Company_Dialogs(QtCommandTargets& targets, CompanyScreensHost& window) {
  targets.add_form("frmDBase", [&window](AppState& state, bool) { window.Show_Database_Dialog(state); });
  // The save question comes before anything is built: a false answer ends the command with the
  // open company untouched and no dialog shown.
  targets.add_form("frmNew", [&window](AppState& state, bool) {
    // Creating a company leaves the open one behind.
    if (!window.commands().Ask_To_Save_Changes()) return;
    NewCompanyDialog::Hooks hooks;
    hooks.unload_current = [&window] { window.screens().Unload_Current_Frm(); };
    hooks.show_statpl = [&window] { window.screens().Show_Screen(ScreenCode::StatPL); };
    hooks.replace_tables = replace_hook(state);
    auto* dialog = new NewCompanyDialog(state, window.host_view(), &window.host_widget(), hooks);
    // show() returns at once and no pointer is kept here, so the dialog has to delete itself when
    // closed. The hooks are used after this lambda has ended, which is why they capture the window
    // and not locals.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
  });
  targets.add_form("frmSave", [&window](AppState& state, bool) {
    auto shown = [&window](const AppState& s) {
      if (MainMenuScreen* m = window.main_menu_screen()) m->Show_Company(s);
    };
    auto* dialog = new SaveAsDialog(state, window.host_view(), &window.host_widget(), shown, Recalculate_Company);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Once saved, the shown screen's first year cell has the focus.
    QObject::connect(dialog, &QDialog::accepted, &window.host_widget(),
                     [&window] { window.commands().SetFocus_On_CurrentScreen(); });
    dialog->show();
  });
  // The window's Delete command closes the open company when it was deleted.
  targets.set_delete_dialog([&window](AppState& state) {
    // Unlike the two dialogs above, this one lives on the stack: exec() blocks until it closes,
    // and DelCurCom() is read afterwards, while the object still exists.
    DeleteDialog dialog(state, replace_hook(state), &window.host_widget());
    dialog.exec();
    return dialog.DelCurCom();
  });
}

}  // namespace qv
