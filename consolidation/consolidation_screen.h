#pragma once
// The consolidation screen frmConSol (screen code 11): the companies of the
// current country with their subsidiaries in a tree, the selection of two to
// four names to consolidate, and the commands that run the consolidation and
// leave the screen. A child screen of the main window, shown maximised in its
// MDI area.
//
// How the main window uses it: create it with the program state, the main
// window (as MainWindowView) and the hooks below, add it to the MDI area and
// show it maximised; unload it with close(). Its delete command calls
// Display_Company_List while this screen is current and the open company was
// not deleted.

#include <QModelIndex>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app_state.h"
#include "company_tree_model.h"
#include "main_window_view.h"
#include "statement_writes.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace qv {

// What "&Close" puts on the main menu screen before it is shown.
struct MainMenuLabels {
  std::string company;    // lblComp
  std::string subsidiary; // lblSub
  int16_t last_year = 0;  // lblLastYear
  int16_t num_years = 0;  // lblNumYears
  int16_t months = 0;     // lblPeriods
  int16_t year_end = 0;   // txtYearEnd
};

class ConsolidationScreen : public QWidget {
  Q_OBJECT
 public:
  struct Hooks {
    // Shows the save dialog (frmSaveAs) after a completed run. Without it
    // nothing is shown. Leaving the screen closes the company either way.
    std::function<void()> show_save_dialog;
    // Shows the main menu screen with its labels set ("&Close"); without a
    // hook the main window's show_main_menu.
    std::function<void(const MainMenuLabels&)> show_main_menu;
    // "&Close" with a run's result (or its reset tables) in the tables: the
    // main window's routine for a company that has gone, which unloads this
    // screen and shows the main menu with no company open. Without it the
    // screen closes the company itself and shows the main menu.
    std::function<void()> close_company;
    // Runs a consolidation, which replaces the open company's tables, as the
    // command that replaces them, so that the views over them follow: the
    // run is lent the tables it fills, and so is the close of a
    // result the screen leaves unsaved when it unloads. Without it nothing
    // is consolidated.
    ReplaceTables replace_tables;
  };

  // Item data of the tree's nodes.
  static constexpr int kCodeRole = CompanyTreeModel::kCodeRole;    // CCode of a company, SCode of a subsidiary
  static constexpr int kImageRole = CompanyTreeModel::kImageRole;  // "QVClose" or "QVOpen"
  static constexpr int kKeyRole = CompanyTreeModel::kKeyRole;      // "R", "Com<n>", "Sub<n>"

  ConsolidationScreen(AppState& state, MainWindowView& view, Hooks hooks, QWidget* parent = nullptr);

  // Fills the tree: the root (the working database's file name), the
  // companies of CurrCountry and their subsidiaries. A database error is
  // reported and leaves the root alone.
  void Display_Company_List();
  // ">>" enabled below 5 names, "&Undo Select" above 0, "Co&nsolidate" from 2 to 4.
  void Enable_Disable_Cmds();

  int16_t NumSelComp() const { return NumSelComp_; }
  std::vector<std::string> selection() const;

  QTreeView* tree() const { return MyTree_; }
  QListWidget* selection_list() const { return lstSelComp_; }
  QPushButton* transfer_button() const { return cmdTrans_; }
  QPushButton* undo_button() const { return cmdUndo_; }
  QPushButton* consolidate_button() const { return cmdConsol_; }
  QPushButton* close_button() const { return cmdClose_; }

  // True while the tables hold a run's result or reset values.
  bool result_in_tables() const { return result_in_tables_; }

  // The unload (also run by close()): FormUnloaded; a company left by a run,
  // saved or not, is closed. Runs once.
  void unload();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void add_to_selection(const QString& name);
  void transfer_clicked();
  void undo_clicked();
  void consolidate_clicked();
  void close_clicked();
  void item_clicked(const QModelIndex& item);
  void item_double_clicked(const QModelIndex& item);

  AppState& state_;
  MainWindowView& view_;
  Hooks hooks_;
  CompanyTreeModel nodes_;
  int16_t NumSelComp_ = 0;
  bool result_in_tables_ = false;
  bool unloaded_ = false;

  QTreeView* MyTree_;
  QListWidget* lstSelComp_;
  QPushButton* cmdTrans_;
  QPushButton* cmdUndo_;
  QPushButton* cmdConsol_;
  QPushButton* cmdClose_;
  QLabel* SSPanel1_;
};

}  // namespace qv
