/*
 * Holds the one current prompter and sends message boxes to it; with none installed, a fallback
 * answers each dialog as dismissed.
 */
#include "prompter.h"

namespace qv {
namespace {

// Answers every dialog as dismissed, shows nothing.
class DismissingPrompter : public Prompter {
 public:
  MsgAnswer show(const MessageRequest& r) override { return dismissed_answer(r.buttons); }
  std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }
  std::optional<std::string> file(const FileRequest&) override { return std::nullopt; }
  void beep() override {}
};

DismissingPrompter g_dismissing;
// Stays null while the fallback serves, so set_prompter can return null and a caller can later
// pass that back to restore the default.
Prompter* g_prompter = nullptr;

}  // namespace

Prompter* set_prompter(Prompter* p) {
  Prompter* old = g_prompter;
  g_prompter = p;
  // Kept in step with g_prompter, so notify() and message_box() reach the same object.
  set_notifier(p);
  return old;
}

Prompter& prompter() { return g_prompter ? *g_prompter : g_dismissing; }

MsgAnswer message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title,
                      const std::string& help_file, int help_topic) {
  MessageRequest r;
  r.text = text;
  r.buttons = buttons;
  r.icon = icon;
  r.title = title;
  r.help_file = help_file;
  r.help_topic = help_topic;
  return prompter().show(r);
}

}  // namespace qv
