#pragma once
// The delete dialog frmDelete ("DELETE COMPANY/SUBSIDIARY"): the company tree,
// the selection list of companies and "Company - Subsidiary" entries (each
// carrying its codes), one confirmation, and the deletion of every entry.
// Shown modally; DelCurCom tells the main window afterwards whether the open
// company or subsidiary went.

#include <QDialog>
#include <vector>

#include "app_state.h"
#include "company_tree.h"
#include "company_tree_model.h"
#include "delete_companies.h"
#include "statement_writes.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace qv {

class DeleteDialog : public QDialog {
  Q_OBJECT
 public:
  // Resetting the tables once the open company was deleted runs in
  // `replace_tables`.
  DeleteDialog(AppState& state, ReplaceTables replace_tables, QWidget* parent = nullptr);

  // The size it opens at, in twips.
  static constexpr int kDesignedWidth = 10800, kDesignedHeight = 6000;

  void UpdateComList();
  // Adds node `index` (1 the root, which adds nothing) to the selection.
  void Select_Companies_For_Deletion(int index);
  void SelList_Click(int row);
  void cmdUndo_Click();
  void cmdCancel_Click();
  // Asks once, then deletes every entry; the tree is rebuilt.
  void cmdDel_Click();
  // Close: the open company reset when it was deleted, then the dialog closes.
  void Close_Click();

  bool DelCurCom() const { return DelCurCom_; }
  const std::vector<DeleteEntry>& selection() const { return entries_; }
  QTreeView* tree() const { return MyTree_; }
  QListWidget* SelList() const { return SelList_; }
  QLabel* deleting_label() const { return deleting_; }
  QPushButton* undo_button() const { return cmdUndo_; }
  QPushButton* deselect_all_button() const { return cmdCancel_; }

 private:
  void enable_selection_buttons(bool enabled);

  AppState& state_;
  ReplaceTables replace_tables_;
  CompanyTreeModel nodes_;
  std::vector<DeleteEntry> entries_;
  int SelectedListIndex_ = -1;
  bool DelCurCom_ = false;
  int32_t open_ccode_ = 0;
  int32_t open_scode_ = 0;

  QTreeView* MyTree_;
  QListWidget* SelList_;
  QPushButton* cmdUndo_;
  QPushButton* cmdCancel_;
  QLabel* deleting_;
  QLabel* lblDelCompName_;
};

}  // namespace qv
