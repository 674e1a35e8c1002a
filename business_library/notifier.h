#pragma once
// Message boxes the library shows go through a notifier that the host sets:
// the program installs one that shows real boxes, tests install one that
// records and answers them.

#include <functional>
#include <string>

namespace qv {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkHelp, RetryCancel, YesNo, YesNoCancel, OkCancel, OkCancelHelp, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Retry, Yes, No, Abort, Ignore };

struct MessageRequest {
  std::string title;
  std::string text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  std::string help_file;  // for a Help button
  int help_topic = 0;
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows a modal box and returns the button chosen.
  virtual MsgAnswer show(const MessageRequest& request) = 0;
};

// The answer of a box closed without a button chosen (Escape, the window's
// close): Cancel where the box has it, else No, else Abort, else OK.
MsgAnswer dismissed_answer(MsgButtons buttons);

// Sets the notifier the library's boxes go to (nullptr: boxes are answered
// as dismissed, without being shown). Returns the previous one.
Notifier* set_notifier(Notifier* notifier);
Notifier* notifier();

// Shows a box through the current notifier.
MsgAnswer notify(const MessageRequest& request);

// The Help button of a box opens its help file at its topic through the help
// handler the program installs; with none, Help does nothing.
using HelpHandler = std::function<void(const std::string& help_file, int help_topic)>;
HelpHandler set_help_handler(HelpHandler handler);
void show_help(const std::string& help_file, int help_topic);

}  // namespace qv
