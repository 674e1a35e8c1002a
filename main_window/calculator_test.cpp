/*
 * Checks the calculator command with a fake lookup and a fake starter, so no process runs and the
 * result does not depend on installed programs. The first test follows which path reaches the
 * starter and what the prompter collects. The second compares the message text word for word, so a
 * change to the program list or the wording has to be made here too.
 */
#include "calculator.h"

#include <gtest/gtest.h>

#include "scripted_prompter.h"

namespace qv {
namespace {

TEST(Calculator, FirstProgramFoundIsStartedElseTheMessage) {
  testing::ScriptedPrompter prompter;
  std::vector<std::string> started;
  auto start = [&](const std::string& path) {
    started.push_back(path);
    return true;
  };
  // "a" is missing while "b" and "c" would both be found, so a single "/usr/bin/b" shows that the
  // search skips a gap and stops at the first hit.
  Start_Calculator({"a", "b", "c"},
                   [](const std::string& n) -> std::optional<std::string> {
                     if (n == "a") return std::nullopt;
                     return "/usr/bin/" + n;
                   },
                   start);
  EXPECT_EQ(started, (std::vector<std::string>{"/usr/bin/b"}));
  EXPECT_TRUE(prompter.messages.empty());

  // The starter appends to the same vector on each call, so the path from the first part has to go
  // before emptiness can mean that nothing was started.
  started.clear();
  Start_Calculator({"a", "b"}, [](const std::string&) { return std::optional<std::string>(); }, start);
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, Calculator_Missing_Text({"a", "b"}));
  EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter.messages[0].title, "Calculator");
}

// The message names what to install on this system, not a Windows program.
TEST(Calculator, MessageNamesThePackagesToInstall) {
  EXPECT_EQ(Calculator_Missing_Text(Calculator_Programs()),
            "Calculator program \"gnome-calculator\" is not available on your system. You need to install it "
            "before you can activate it: on this Debian system, \"sudo apt-get install gnome-calculator\". Any of "
            "these will do as well: kcalc, qalculate-gtk, galculator, mate-calc, xcalc (package x11-apps).");
  // With one name the list of alternatives is left out, and the install command uses the package,
  // x11-apps, instead of the program name.
  EXPECT_EQ(Calculator_Missing_Text({"xcalc"}),
            "Calculator program \"xcalc\" is not available on your system. You need to install it before you can "
            "activate it: on this Debian system, \"sudo apt-get install x11-apps\".");
  for (const std::string& text : {Calculator_Missing_Text(Calculator_Programs()), Calculator_Missing_Text({"a"})}) {
    EXPECT_EQ(text.find("calc.exe"), std::string::npos);
    EXPECT_EQ(text.find("Windows"), std::string::npos);
  }
}

}  // namespace
}  // namespace qv
