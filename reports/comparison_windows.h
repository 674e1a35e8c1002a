#pragma once
// The search window and the comparison window, which show each other: at
// most one of each is open. Both are top-level windows of their own; the
// object that holds them closes them when it goes (with the main window).

#include <QObject>
#include <QPointer>

#include "company_state.h"

namespace qv {

class CompareWindow;
class SearchCriteriaWindow;

class ComparisonWindows : public QObject {
  Q_OBJECT
 public:
  ComparisonWindows(CompanyState& company, QObject* parent = nullptr);
  ~ComparisonWindows() override;

  // File "Comparison": brings the open search window forward, or loads a
  // new one.
  SearchCriteriaWindow* Show_Search_Window();
  // After a search: closes the search window and an open comparison window,
  // then shows a comparison loaded afresh from CompareArr.
  CompareWindow* Show_Compare_Window();
  // Another screen of the main window has come to the front: the search
  // window, a step towards a comparison, closes (the comparison stays).
  void Close_Search_Window();

  // The windows as last shown (a closed one until it is deleted); nullptr
  // when there is none.
  SearchCriteriaWindow* search_window() const;
  CompareWindow* compare_window() const;

 private:
  CompanyState& company_;
  QPointer<SearchCriteriaWindow> search_;
  QPointer<CompareWindow> compare_;
};

}  // namespace qv
