#pragma once
// The Open Files screen frmOpen (code 10): the working database's company
// tree, the details of the node clicked, and "&Open", "&Cancel" and
// "&Database". Each activation clears both change flags and rebuilds the
// tree; opening a node runs the open of open_company.h and then the expense
// check.

#include <QModelIndex>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_state.h"
#include "child_screen.h"
#include "company_tree.h"
#include "company_tree_model.h"
#include "main_window_view.h"
#include "open_company.h"

class QLabel;
class QPushButton;
class QTreeView;

namespace qv {

class OpenFilesScreen : public QWidget, public ChildScreen {
  Q_OBJECT
 public:
  // Item data of the tree's nodes.
  static constexpr int kIndexRole = CompanyTreeModel::kIndexRole;  // node index, 1 for the root
  static constexpr int kKeyRole = CompanyTreeModel::kKeyRole;      // "R", "Com<n>", "Sub<n>"
  static constexpr int kCCodeRole = CompanyTreeModel::kCCodeRole;  // company code, 0 for the root
  static constexpr int kSCodeRole = CompanyTreeModel::kSCodeRole;  // subsidiary code, 0 but for subsidiaries
  static constexpr int kImageRole = CompanyTreeModel::kImageRole;  // "QVClose" or "QVOpen"

  // `database_dialog` shows the working-database dialog (frmDBase) modally.
  OpenFilesScreen(AppState& state, MainWindowView& view, std::shared_ptr<OpenFileWindow> window,
                  std::function<void()> database_dialog, QWidget* parent = nullptr);

  QWidget* widget() override { return this; }
  void unload(AppState& state) override;
  // After the delete dialog: the company list again.
  void redisplay_after_dialog(AppState&) override { Display_Company_List(); }

  // The activation: CurrScreenType 10, both change flags 0, the country
  // panel, the tree rebuilt.
  void Form_Activate();
  void Display_Company_List();
  // The detail fields of a clicked node's names.
  void Display_Details(const std::string& ComName, const std::string& SubName);

  // A click on node `index` (1 the root); 0 records nothing.
  void MyTree_NodeClick(int index);
  // "&Open": "Select a case to open." before any click, else the open of the
  // selected node.
  void cmdOpen_Click();
  // A double click: the open of node `index` without the test.
  void MyTree_DblClick(int index);
  void cmdCancel_Click();
  void cmdDBase_Click();

  int SelectedNodeIndex() const { return SelectedNodeIndex_; }
  QTreeView* tree() const { return MyTree_; }
  // The place of node `index` in the tree, invalid outside it.
  QModelIndex node(int index) const;
  QLabel* lblCom() const { return lblCom_; }
  QLabel* lblSub() const { return lblSub_; }
  QLabel* lblLastYear() const { return lblLastYear_; }
  QLabel* lblNumYears() const { return lblNumYears_; }
  QLabel* Country() const { return Country_; }
  QLabel* CurrDBase() const { return CurrDBase_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void open_node(int index);

  AppState& state_;
  MainWindowView& view_;
  std::shared_ptr<OpenFileWindow> window_;
  std::function<void()> database_dialog_;
  CompanyTreeModel nodes_;
  int SelectedNodeIndex_ = 0;
  bool activation_connected_ = false;

  QTreeView* MyTree_;
  QLabel* CurrDBase_;
  QLabel* lblCom_;
  QLabel* lblSub_;
  QLabel* lblLastYear_;
  QLabel* lblNumYears_;
  QLabel* Country_;
  QPushButton* cmdOpen_;
  QPushButton* cmdCancel_;
  QPushButton* cmdDBase_;
};

}  // namespace qv
