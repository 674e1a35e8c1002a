/*
 * Checks the path of a help request from the menu or a message box to the installed layer, and the
 * text the box layer shows. RecordingHelp takes the layer's place to keep the requests, while the
 * box test calls BoxHelpLayer itself and reads the messages the scripted prompter collected.
 */
#include "help_layer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "notifier.h"
#include "scripted_prompter.h"
#include "test_dir.h"

namespace qv {
namespace {

using Request = std::tuple<std::string, HelpCommand, int>;

// Installs itself for its own lifetime and then puts the previous layer back, so nested recorders
// must end in reverse order of creation.
class RecordingHelp : public HelpLayer {
 public:
  RecordingHelp() : previous_(set_help_layer(this)) {}
  ~RecordingHelp() override { set_help_layer(previous_); }
  void show(const std::string& file, HelpCommand command, int topic) override {
    requests.emplace_back(file, command, topic);
  }
  std::vector<Request> requests;

 private:
  HelpLayer* previous_;
};

TEST(HelpMenu, ItemsReachTheHelpLayerWithTheCurrentHelpFile) {
  struct Case {
    int16_t index;
    std::vector<Request> requests;
    bool about;
  };
  const std::string file = "/prog/Quarvex_Aus.chm";
  // Indexes 2 and 5 are separators and expect no request; index 6 expects only the About callback.
  const Case cases[] = {
      {0, {{file, HelpCommand::Contents, 0}}, false}, {1, {{file, HelpCommand::Search, 0}}, false},
      {2, {}, false},                                 {3, {{file, HelpCommand::Topic, 1}}, false},
      {4, {{file, HelpCommand::Topic, 2}}, false},    {5, {}, false},
      {6, {}, true},
  };
  AppState state;
  state.company.HelpFileName = file;
  for (const Case& c : cases) {
    // A new recorder for each case keeps the requests of one index out of the next comparison.
    RecordingHelp help;
    bool about = false;
    helpitem_Click(state, c.index, [&about] { about = true; });
    EXPECT_EQ(help.requests, c.requests) << c.index;
    EXPECT_EQ(about, c.about) << c.index;
  }
}

// The Help button of a message box opens its topic through the same layer.
TEST(HelpMenu, MessageBoxHelpButtonsGoToTheLayer) {
  RecordingHelp help;
  // This call does not name the layer; it gets there through the handler that the recorder's
  // constructor registered.
  show_help("/prog/Quarvex_us.chm", 31);
  EXPECT_EQ(help.requests, (std::vector<Request>{{"/prog/Quarvex_us.chm", HelpCommand::Topic, 31}}));
}

TEST(HelpMenu, BoxLayerNamesTheFileAndTheTopic) {
  testing::ScriptedPrompter prompter;
  testing::TestDir dir;
  const std::string present = dir.file("Quarvex_Aus.chm");
  // The temporary stream closes at the end of the statement, so the file exists before the layer
  // looks for it.
  std::ofstream(present) << "help";
  BoxHelpLayer layer;
  layer.show(present, HelpCommand::Topic, 19);
  // This file is never created, so its message carries the extra line, and the request for
  // contents leaves the topic number out.
  layer.show(dir.file("Quarvex_us.chm"), HelpCommand::Contents, 0);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].title, "Quarvex Help");
  EXPECT_EQ(prompter.messages[0].text, "Help file: " + present + "\nTopic 19");
  EXPECT_EQ(prompter.messages[1].text,
            "Help file: " + dir.file("Quarvex_us.chm") + "\nThis help file is not installed.\nContents");
}

}  // namespace
}  // namespace qv
