#pragma once
// Raised by a screen's commit or unload handling when one of its cells holds
// text the screen refuses: the screen has beeped and put the focus into the
// cell, nothing was stored and the flags are as they were. The command that
// asked stops quietly, with no message: the analyst corrects the cell.

#include <exception>

namespace qv {

class EntryRefused : public std::exception {
 public:
  const char* what() const noexcept override { return "A cell holds text that is not accepted."; }
};

// A commit, unload or page save that did not go through (`done` false)
// raised as EntryRefused.
inline void Refuse_Unless(bool done) {
  if (!done) throw EntryRefused();
}

}  // namespace qv
