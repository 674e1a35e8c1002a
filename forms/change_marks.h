#pragma once
// Showing, refreshing, committing or closing a screen or a dialog marks the
// company changed only when a save would keep something else than before: a
// screen that stores the cells it shows, or revalues, on the way leaves an
// unchanged company unchanged, and so does a section or schedule opened and
// closed after only looking (its keys mark DataChanged as the analyst moves
// through its cells). This holds from a company without changes (neither
// mark set): while edits are pending (DataChanged), schedules and sections
// may have written them into the tables already, and the commit that
// follows must mark them.

#include <optional>

#include "app_state.h"
#include "stored_figures.h"

namespace qv {

class ChangeMarksFollowTheFigures {
 public:
  explicit ChangeMarksFollowTheFigures(AppState& state) : state_(state) {
    const CompanyState& c = state.company;
    if (c.FileChanged == 0 && c.DataChanged == 0) before_.emplace(state);
  }
  // Once the step is done: the marks it set without changing a stored
  // figure are taken back.
  void done() {
    CompanyState& c = state_.company;
    if (!before_ || (c.FileChanged == 0 && c.DataChanged == 0)) return;
    if (!before_->Same_As(state_)) return;
    c.FileChanged = 0;
    c.DataChanged = 0;
  }

 private:
  AppState& state_;
  std::optional<StoredFigures> before_;
};

}  // namespace qv
