#pragma once
// The program's help. This platform has no viewer for the compiled help
// files, so every help request (the Help menu, the Help buttons of message
// boxes, F1 on a dialog) goes to one help layer: the program's own shows the
// help file and what was asked of it in a box; a test installs a recorder.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"

namespace qv {

enum class HelpCommand { Contents, Search, Topic };

class HelpLayer {
 public:
  virtual ~HelpLayer() = default;
  // Shows the help file's contents, its search, or topic number `topic`.
  virtual void show(const std::string& help_file, HelpCommand command, int topic) = 0;
};

// Installs the layer every help request goes to, the Help buttons of message
// boxes included; nullptr: help requests do nothing. Returns the previous one.
HelpLayer* set_help_layer(HelpLayer* layer);

// Hands a request to the installed layer.
void Show_Help(const std::string& help_file, HelpCommand command, int topic = 0);

// The program's layer: an information box ("Quarvex Help") naming the help
// file, saying when it is not installed, and the contents, the search or the
// topic asked for.
class BoxHelpLayer : public HelpLayer {
 public:
  void show(const std::string& help_file, HelpCommand command, int topic) override;
};

// The Help menu by index, with the current help file: 0 contents, 1 search,
// 3 topic 1 ("&Overview of Quarvel"), 4 topic 2 ("System Requirements"),
// 6 the About box (`show_about`, modal); the separators 2 and 5 nothing.
void helpitem_Click(const AppState& state, int16_t index, const std::function<void()>& show_about);

}  // namespace qv
