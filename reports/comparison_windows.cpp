/*
 * Passes the user between the search and the comparison by giving each window a callback that
 * opens the other, while the QPointers turn null once a closed window is deleted.
 */
#include "comparison_windows.h"

#include "compare_window.h"
#include "form_helpers.h"
#include "search_criteria_window.h"

namespace qv {
namespace {

// Shows a window in front of the others, active.
void bring_forward(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

ComparisonWindows::ComparisonWindows(CompanyState& company, QObject* parent) : QObject(parent), company_(company) {}

ComparisonWindows::~ComparisonWindows() {
  // The windows have no parent that would delete them. If one is already gone its pointer is null,
  // and the delete does nothing.
  delete search_.data();
  delete compare_.data();
}

SearchCriteriaWindow* ComparisonWindows::search_window() const { return search_; }
CompareWindow* ComparisonWindows::compare_window() const { return compare_; }

SearchCriteriaWindow* ComparisonWindows::Show_Search_Window() {
  // A window closed a moment ago is deleted later: it does not count.
  if (!search_ || !search_->isVisible()) {
    search_ = new SearchCriteriaWindow(company_, [this] { Show_Compare_Window(); });
    Set_Form_Size(company_, *search_);
  }
  bring_forward(*search_);
  return search_;
}

void ComparisonWindows::Close_Search_Window() {
  if (search_) search_->close();
}

CompareWindow* ComparisonWindows::Show_Compare_Window() {
  // close() leaves the deletion for later, so a search window whose callback led here still exists
  // when that callback returns.
  if (search_) search_->close();
  if (compare_) compare_->close();
  compare_ = new CompareWindow(company_, [this] { Show_Search_Window(); });
  Set_Form_Size(company_, *compare_);
  bring_forward(*compare_);
  return compare_;
}

}  // namespace qv
