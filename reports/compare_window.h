#pragma once
// frmCompare ("Quarvex - Comparison"): the companies the search chose, one
// per row, with eighteen columns of their stored valuation results, the
// field-search criteria that produced them, and a sort by one of three
// columns. A top-level modeless window of its own; it reads CompareArr and
// touches no database.

#include <functional>

#include "company_state.h"
#include "comparison_model.h"
#include "comparison_window_frame.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qv {

class CompareWindow : public ComparisonWindowFrame {
  Q_OBJECT
 public:
  // `show_search` runs after "&Close" has closed the window: it shows the
  // search window afresh. The close box does not run it.
  CompareWindow(CompanyState& company, std::function<void()> show_search);

  // The grid's cells give the number behind their text under this role.
  static constexpr int kNumberRole = ComparisonModel::kNumberRole;

  // The grid, a view over the comparison's rows (comparison_model.h).
  QTableView* grid() const { return MSFlexGrid1_; }
  QGroupBox* criteria_frame() const { return criteria_; }
  // Text1 country, Text2 industry, Text3 projected periods, Text4 last
  // historical year, Text5 months.
  QLineEdit* Text(int n) const { return Text_[n - 1]; }
  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* optNopat() const { return optNopat_; }
  QRadioButton* optGrowth() const { return optGrowth_; }
  QRadioButton* optAsc() const { return optAsc_; }
  QRadioButton* optDesc() const { return optDesc_; }
  // Command1 "&Close", Command2 "&SORT", Command3 "&PRINT".
  QPushButton* Command(int n) const { return Command_[n - 1]; }

 private:
  void Load_Grid();
  void Load_Criteria();
  void Sort_Click();
  void Close_Click();

  CompanyState& company_;
  std::function<void()> show_search_;
  QGroupBox* criteria_;
  QLineEdit* Text_[5];
  QRadioButton* Option1_;
  QRadioButton* optNopat_;
  QRadioButton* optGrowth_;
  QRadioButton* optAsc_;
  QRadioButton* optDesc_;
  QPushButton* Command_[3];
  QTableView* MSFlexGrid1_;
  ComparisonModel* rows_ = nullptr;
};

}  // namespace qv
