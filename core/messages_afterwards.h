#pragma once
// Holds back the notices the program shows while it must not wait on the
// analyst, and shows them once that is over. A read of the working database
// keeps its lock on the file until it ends: a message box shown inside it
// would keep every other program from saving to the file for as long as the
// box stands. While a MessagesAfterwards lives, a message box with only an OK
// button (and perhaps Help) is kept (answered OK at once) and shown, in order, through the
// prompter it replaced when show_kept() is called or, at the latest, when it
// goes. Questions, input boxes, file dialogs and beeps pass straight through:
// their answer is needed at once.
//
// Declare it before the read's session, so that it goes after the session has
// ended, also when the read fails.

#include <vector>

#include "prompter.h"

namespace qv {

class MessagesAfterwards : public Prompter {
 public:
  MessagesAfterwards();
  // Shows what is still kept, then puts the previous prompter back.
  ~MessagesAfterwards() override;
  MessagesAfterwards(const MessagesAfterwards&) = delete;
  MessagesAfterwards& operator=(const MessagesAfterwards&) = delete;

  MsgAnswer show(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override { return shown_by_.input(request); }
  std::optional<std::string> file(const FileRequest& request) override { return shown_by_.file(request); }
  void beep() override { shown_by_.beep(); }
  bool printer_setup() override { return shown_by_.printer_setup(); }

  // Shows the kept notices now, in the order they came, and keeps on keeping.
  void show_kept();

 private:
  Prompter& shown_by_;
  Prompter* previous_;
  std::vector<MessageRequest> kept_;
};

}  // namespace qv
