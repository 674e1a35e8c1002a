#pragma once
// Once a window is being destroyed none of the handlers of its screens and
// dialogs may run: the window's own part is gone while Qt still takes its
// children apart, and taking them apart moves the focus (a box "loses" it),
// hides them and changes their lists and tabs, which would otherwise run the
// boxes' and lists' handlers on a half-destroyed window.
//
// Stop_Handlers, called first thing in the destructor of a window, cuts the
// window and everything in it off: no signal of theirs reaches a slot any
// more, and no focus, keyboard, mouse, show, hide or close event reaches
// them or their event filters. Qt's own bookkeeping (children removed,
// layouts, the destroyed signal) goes on as before.

class QWidget;

namespace qv {

void Stop_Handlers(QWidget& window);

}  // namespace qv
