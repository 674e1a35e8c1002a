#pragma once
// The main window frmMain: a multiple-document area whose child screens show
// maximised, the menu bar of seven menus, the toolbar with the company panel
// and a status panel with the progress bar, the four period arrows and the
// page box. Menu items and toolbar positions are addressed by their index,
// separators included.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include <memory>

#include "adjustment_host.h"
#include "app_state.h"
#include "child_screen.h"
#include "company_panel.h"
#include "company_screens.h"
#include "main_menu_screen.h"
#include "consolidation_child.h"
#include "help_layer.h"
#include "main_window_view.h"
#include "screen_host.h"
#include "screen_registry.h"
#include "window_commands.h"

class QAction;
class QCloseEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace qv {

class MainWindow : public QMainWindow, public MainWindowView, public CompanyScreensHost {
  Q_OBJECT
 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's load: the hourglass while it runs, then the load sequence
  // (Load_Main_Window). A lock file that cannot be read ends the program
  // (ProgramEnded reaches the caller, the window is not to be shown).
  void load();

  // Runs one command of the window inside the command boundary
  // (command_boundary.h): every error it raises is reported there, the
  // pointer is restored (every hourglass taken off) and the program goes on
  // with its data and flags as the command left them.
  void run_command(const std::function<void()>& command);

  // The screens by code: the registry to add screens to, and the document
  // area's open screen.
  ScreenRegistry& screen_registry() { return registry_; }
  ScreenHost& screens() override { return *screens_; }
  // The command procedures, with the guard.
  WindowCommands& commands() override { return *commands_; }
  // The window as the adjustment commands and dialogs see it.
  AdjustmentHost& adjustment_host() { return *adjustments_; }
  // The save dialog a completed consolidation offers.
  void set_consolidation_save_dialog(ConsolidationSaveDialog dialog) {
    consolidation_save_dialog_ = std::move(dialog);
  }

  QMdiArea* mdi_area() const { return mdi_; }
  QToolBar* toolbar() const { return toolbar_; }
  // Toolbar position 1 to 26; separators are positions too, and position 26
  // holds the company panel.
  QAction* toolbar_item(int position) const;
  QMenu* menu(MainMenu m) const { return menus_.at(m); }
  QAction* menu_item(MainMenu m, int index) const;
  int menu_item_count(MainMenu m) const { return static_cast<int>(menu_items_.at(m).size()); }
  QToolButton* arrow(int index) const { return arrows_.at(static_cast<size_t>(index)); }
  QLineEdit* page_box() const { return page_; }
  QProgressBar* progress_bar() const { return progress_; }
  CompanyPanel* company_panel() const { return company_; }
  // The open main menu screen, nullptr when it is not open.
  MainMenuScreen* main_menu_screen() const override;

  // The company and database dialogs.
  // frmDBase, modal: the working database chosen, created, compacted or deleted.
  void Show_Database_Dialog(AppState& state) override;

  // CompanyScreensHost
  QWidget& host_widget() override { return *this; }
  MainWindowView& host_view() override { return *this; }

  // MainWindowView
  // The company panel names the open company ("" for none). It changes as a
  // company is opened, started (new, imported, consolidated, saved under
  // another name) or closed: the status bar's text of the company before
  // goes then.
  void set_company_caption(const std::string& caption) override;
  void set_arrow_enabled(int index, bool enabled) override;
  void set_progress_bar_visible(bool visible) override;
  void set_progress_value(int value) override;
  void set_toolbar_button_enabled(int position, bool enabled) override;
  void set_menu_item_enabled(MainMenu menu, int index, bool enabled) override;
  void set_menu_item_checked(MainMenu menu, int index, bool checked) override;
  void set_page_text(const std::string& text) override;
  void maximise() override;
  void show_main_menu() override;
  void set_main_menu_button_enabled(int index, bool enabled) override;
  void set_main_menu_commands_enabled(bool enabled) override;
  void set_main_menu_year_end(const std::string& text) override;

 protected:
  // The window closes only when the navigation guard lets it; then the
  // country is written back. Nothing offers to save the open company.
  void closeEvent(QCloseEvent* event) override;
  // The entry screens loaded afterwards take the window's size into account.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_toolbar();
  void build_menus();
  void build_status_panel();
  // A consolidation's result saved or given up: the company closed as after
  // deleting it, the consolidation screen unloaded.
  void close_consolidated_company();

  AppState& state_;
  QMdiArea* mdi_;
  QToolBar* toolbar_ = nullptr;
  CompanyPanel* company_ = nullptr;
  std::vector<QAction*> toolbar_items_;
  std::map<MainMenu, QMenu*> menus_;
  std::map<MainMenu, std::vector<QAction*>> menu_items_;
  std::vector<QToolButton*> arrows_;
  QLineEdit* page_ = nullptr;
  QProgressBar* progress_ = nullptr;
  ScreenRegistry registry_;
  std::unique_ptr<ScreenHost> screens_;
  std::unique_ptr<CommandTargets> targets_;
  std::unique_ptr<WindowCommands> commands_;
  // The Edit menu, the adjustment table and the lock reach the window here.
  std::unique_ptr<AdjustmentHost> adjustments_;
  ConsolidationSaveDialog consolidation_save_dialog_;
  // Every help request goes to the window's help layer while it lives.
  BoxHelpLayer help_layer_;
  HelpLayer* previous_help_layer_ = nullptr;
  OpenScreens* previous_open_screens_ = nullptr;
};

}  // namespace qv
