/*
 * Routes help requests to the one installed layer and turns them into a message box when that
 * layer is BoxHelpLayer. The menu goes through Show_Help directly, while message-box Help buttons
 * arrive through the handler that set_help_layer registers, so both end in the same show().
 */
#include "help_layer.h"

#include <filesystem>

#include "notifier.h"
#include "prompter.h"

namespace qv {
namespace {

// Returns a reference, so set_help_layer can assign through it. The pointer does not own the
// layer: whoever installs one must keep it alive until it is replaced.
HelpLayer*& installed() {
  static HelpLayer* layer = nullptr;
  return layer;
}

std::string what_was_asked(HelpCommand command, int topic) {
  switch (command) {
    case HelpCommand::Contents: return "Contents";
    case HelpCommand::Search: return "Search for Help On";
    case HelpCommand::Topic: break;
  }
  return "Topic " + std::to_string(topic);
}

}  // namespace

HelpLayer* set_help_layer(HelpLayer* layer) {
  HelpLayer* previous = installed();
  installed() = layer;
  // The handler is set and cleared together with the layer, so Help buttons and the menu stay in
  // step.
  if (layer) {
    set_help_handler([](const std::string& file, int topic) { Show_Help(file, HelpCommand::Topic, topic); });
  } else {
    set_help_handler(nullptr);
  }
  return previous;
}

void Show_Help(const std::string& help_file, HelpCommand command, int topic) {
  if (HelpLayer* layer = installed()) layer->show(help_file, command, topic);
}

void BoxHelpLayer::show(const std::string& help_file, HelpCommand command, int topic) {
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as not installed and does not
  // throw.
  const bool installed_file = !help_file.empty() && std::filesystem::is_regular_file(help_file, ec);
  std::string text = "Help file: " + (help_file.empty() ? std::string("(none)") : help_file);
  if (!installed_file) text += "\nThis help file is not installed.";
  text += "\n" + what_was_asked(command, topic);
  message_box(text, MsgButtons::Ok, MsgIcon::Information, "Quarvex Help");
}

void helpitem_Click(const AppState& state, int16_t index, const std::function<void()>& show_about) {
  const std::string& file = state.company.HelpFileName;
  switch (index) {
    case 0: Show_Help(file, HelpCommand::Contents); break;
    case 1: Show_Help(file, HelpCommand::Search); break;
    case 3: Show_Help(file, HelpCommand::Topic, 1); break;
    case 4: Show_Help(file, HelpCommand::Topic, 2); break;
    case 6:
      if (show_about) show_about();
      break;
    default: break;
  }
}

}  // namespace qv
