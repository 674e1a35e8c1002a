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
  Start_Calculator({"a", "b", "c"},
                   [](const std::string& n) -> std::optional<std::string> {
                     if (n == "a") return std::nullopt;
                     return "/usr/bin/" + n;
                   },
                   start);
  EXPECT_EQ(started, (std::vector<std::string>{"/usr/bin/b"}));
  EXPECT_TRUE(prompter.messages.empty());

  started.clear();
  Start_Calculator({"a", "b"}, [](const std::string&) { return std::optional<std::string>(); }, start);
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Calculator program \"calc.exe\" is not available on your system. You need to install it into your "
            "Windows directory before you can activate it.");
  EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter.messages[0].title, "Calculator");
}

}  // namespace
}  // namespace qv
