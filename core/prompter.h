#pragma once
// Everything the program asks the analyst in a dialog goes through one
// Prompter: message boxes, input boxes, file dialogs and the beep. The
// program installs one that shows Qt dialogs; tests install a scripted one
// that records each request and gives the answers the test queued.

#include <optional>
#include <string>

#include "notifier.h"

namespace qv {

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string default_text;
  bool masked = false;  // a password: typed characters are not shown
  // The box takes the answer whole, however long: a box that stopped at a
  // length would drop the rest of a paste without a word. The caller
  // refuses what it cannot take and asks again with the answer as given.
};

struct FileRequest {
  enum class Kind { Open, Save } kind = Kind::Open;
  std::string title;
  std::string folder;  // where the dialog starts
  // e.g. "Databases (*.mdb)", or pairs of description and patterns joined by
  // "|" as in "MS Access Dbase (*.mdb)|*.mdb".
  std::string filter;
  std::string file_name;
};

class Prompter : public Notifier {
 public:
  // A message box (from Notifier): returns the button chosen.
  MsgAnswer show(const MessageRequest& request) override = 0;
  // An input box: the text typed, or nothing when cancelled.
  virtual std::optional<std::string> input(const InputRequest& request) = 0;
  // A file dialog: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> file(const FileRequest& request) = 0;
  virtual void beep() = 0;
  // The printer set-up dialog over the installed printer (page_target.h):
  // true when the analyst chose a printer, which is then the one printed
  // on. By default nothing is shown and the answer is false.
  virtual bool printer_setup() { return false; }
};

// Installs the prompter (also as the library's notifier); nullptr restores the
// default, which dismisses every dialog. Returns the previous one.
Prompter* set_prompter(Prompter* p);
Prompter& prompter();

// Shorthand for a message box through the current prompter.
MsgAnswer message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title,
                      const std::string& help_file = "", int help_topic = 0);

}  // namespace qv
