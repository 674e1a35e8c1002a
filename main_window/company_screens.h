#pragma once
// The company screens as children of the main window: the Open Files screen
// (code 10), with the main window answering what an open asks of it, and
// the company dialogs of the File menu.

class QWidget;

namespace qv {

class MainMenuScreen;
class MainWindowView;
class QtCommandTargets;
class ScreenHost;
class ScreenRegistry;
class WindowCommands;
struct AppState;

// What the company screens and dialogs reach of the main window; the main
// window implements it. Each is asked when a screen or dialog needs it, so
// the window may still be loading when they are registered.
class CompanyScreensHost {
 public:
  virtual ~CompanyScreensHost() = default;
  virtual QWidget& host_widget() = 0;        // the dialogs' parent, disabled while one is open
  virtual MainWindowView& host_view() = 0;  // its menus, toolbar and company panel
  virtual ScreenHost& screens() = 0;
  virtual WindowCommands& commands() = 0;
  virtual MainMenuScreen* main_menu_screen() const = 0;  // nullptr when it is not open
  // frmDBase, modal: the working database chosen, created, compacted or deleted.
  virtual void Show_Database_Dialog(AppState& state) = 0;
};

void Register_Company_Screens(ScreenRegistry& registry, CompanyScreensHost& host);

// The company dialogs the File menu shows by form name: frmNew, frmSave,
// frmDelete, frmDBase.
void Register_Company_Dialogs(QtCommandTargets& targets, CompanyScreensHost& host);

}  // namespace qv
