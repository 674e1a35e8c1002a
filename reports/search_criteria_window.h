#pragma once
// frmSearchCriteria ("Quarvex - Selection Criteria"): picks stored companies
// of the working database for a comparison, by fields (country, industry,
// months, projected periods, last historical year) or by name. A top-level
// modeless window of its own, not a child of the main window; it does not
// depend on the open company.

#include <functional>

#include "company_state.h"
#include "company_tree_model.h"
#include "comparison_window_frame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace qv {

class SearchCriteriaWindow : public ComparisonWindowFrame {
  Q_OBJECT
 public:
  // `show_comparison` runs once a search or selection has filled CompareArr:
  // it closes this window and shows the comparison.
  SearchCriteriaWindow(CompanyState& company, std::function<void()> show_comparison);

  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* Option2() const { return Option2_; }
  QGroupBox* fields_frame() const { return fields_; }
  QGroupBox* companies_frame() const { return companies_; }
  QLineEdit* Text1() const { return Text1_; }
  QLineEdit* Text2() const { return Text2_; }
  QLineEdit* Text3() const { return Text3_; }
  QComboBox* Combo1() const { return Combo1_; }
  QLineEdit* Text4() const { return Text4_; }
  // The companies to choose from and those chosen, each entry a company's
  // name with its code (CompanyTreeModel::kCCodeRole).
  QListView* List1() const { return List1_; }
  QListView* List2() const { return List2_; }
  // Command1 "SELECT NOW" (fields), Command2 ">", Command3 "<", Command4
  // ">>", Command5 "<<", Command6 "SELECT NOW" (companies), Command7 "&Close".
  QPushButton* Command(int n) const;

 protected:
  // Leaving the window empties the scratch tables.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Enable_Select_Options();
  void Load_Period_List();
  void Search_By_Fields_Click();
  void Select_By_Name_Click();
  void Add_Selected_Name();
  void Add_All_Names();
  void Remove_Chosen_Name();

  CompanyState& company_;
  std::function<void()> show_comparison_;
  QRadioButton* Option1_;
  QRadioButton* Option2_;
  QGroupBox* fields_;
  QGroupBox* companies_;
  QLabel* Label1_[6];
  QLineEdit* Text1_;
  QLineEdit* Text2_;
  QLineEdit* Text3_;
  QComboBox* Combo1_;
  QLineEdit* Text4_;
  CompanyTreeModel companies_list_;
  CompanyTreeModel chosen_list_;
  QListView* List1_;
  QListView* List2_;
  QPushButton* Command_[7];
};

}  // namespace qv
