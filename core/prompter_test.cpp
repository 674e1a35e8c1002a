#include "prompter.h"

#include <gtest/gtest.h>

#include "scripted_prompter.h"

namespace {

TEST(Prompter, ScriptedAnswersThenDismisses) {
  qv::testing::ScriptedPrompter p;
  p.answers.push_back(qv::MsgAnswer::Retry);
  EXPECT_EQ(qv::message_box("Disk not ready", qv::MsgButtons::RetryCancel, qv::MsgIcon::Critical, ""),
            qv::MsgAnswer::Retry);
  // The library's boxes reach the same prompter.
  EXPECT_EQ(qv::notify({"Quarvel", "second", qv::MsgIcon::Critical, qv::MsgButtons::RetryCancel, "", 0}),
            qv::MsgAnswer::Cancel);
  ASSERT_EQ(p.messages.size(), 2u);
  EXPECT_EQ(p.texts()[1], "second");
  p.inputs.push_back(std::string("secret"));
  EXPECT_EQ(qv::prompter().input({"Password", "Lock", ""}), "secret");
  EXPECT_EQ(qv::prompter().file({}), std::nullopt);
}

TEST(Prompter, DefaultDismissesAfterScriptedOneIsGone) {
  { qv::testing::ScriptedPrompter p; }
  EXPECT_EQ(qv::message_box("q", qv::MsgButtons::YesNo, qv::MsgIcon::Question, "t"), qv::MsgAnswer::No);
  EXPECT_EQ(qv::notifier(), nullptr);
}

}  // namespace
