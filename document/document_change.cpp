/*
 * Copies the document's figures when a change begins and puts the copy back at its end unless
 * commit() ran. document_.change_ marks the change under way; a nested change of kind Change finds
 * it set, copies nothing and leaves the outcome to the outer one.
 */
#include "document_change.h"

#include <algorithm>
#include <utility>

namespace qv {

const Table& DocumentFigures::of(Statement statement) const {
  switch (statement) {
    case Statement::ProfitLoss: return pl;
    case Statement::ChangesInEquity: return equity;
    case Statement::BalanceSheet: break;
  }
  return bs;
}

DocumentChange::DocumentChange(ChangedDocument& document) : DocumentChange(document, Kind::Change) {}

DocumentChange::DocumentChange(ChangedDocument& document, Kind kind)
    : document_(document), before_(document.change_), joined_(kind == Kind::Change && before_ != nullptr) {
  if (joined_) return;
  // Copied before change_ is set: should the copy throw, no destructor runs to clear that pointer.
  kept_.emplace(document_.figures());
  document_.change_ = this;
}

DocumentChange::~DocumentChange() {
  if (joined_ || committed_) return;
  // Nothing of the change was told: the figures go back silently.
  document_.change_ = before_;
  document_.put_back(*kept_);
}

void DocumentChange::commit() {
  if (joined_ || committed_) return;
  committed_ = true;
  document_.change_ = before_;
  // Moved out, with change_ already restored, so that code run by an announcement can begin a
  // change of its own instead of joining this finished one.
  const std::vector<Held> held = std::move(held_);
  for (const Held& h : held) document_.announce(h.items, h.periods, h.statement);
}

void DocumentChange::hold(const QList<int>& items, const QList<int>& periods, Statement statement) {
  auto it = std::find_if(held_.begin(), held_.end(), [statement](const Held& h) { return h.statement == statement; });
  if (it == held_.end()) it = held_.insert(held_.end(), Held{statement, {}, {}});
  for (int item : items)
    if (!it->items.contains(item)) it->items.append(item);
  for (int period : periods)
    if (!it->periods.contains(period)) it->periods.append(period);
}

}  // namespace qv
