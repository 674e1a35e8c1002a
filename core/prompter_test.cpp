#include "prompter.h"

#include <gtest/gtest.h>

#include "messages_afterwards.h"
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

// Notices wait, in order; a question is asked at once; the prompter before
// is back afterwards.
TEST(Prompter, MessagesAfterwardsKeepNoticesAndAskQuestionsAtOnce) {
  qv::testing::ScriptedPrompter p;
  p.answers.push_back(qv::MsgAnswer::Yes);
  {
    qv::MessagesAfterwards later;
    EXPECT_EQ(qv::message_box("first", qv::MsgButtons::Ok, qv::MsgIcon::Critical, "t"), qv::MsgAnswer::Ok);
    EXPECT_EQ(qv::notify({"Quarvel", "second", qv::MsgIcon::Information, qv::MsgButtons::OkHelp, "", 0}),
              qv::MsgAnswer::Ok);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(qv::message_box("sure?", qv::MsgButtons::YesNo, qv::MsgIcon::Question, "t"), qv::MsgAnswer::Yes);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"sure?"});
    later.show_kept();
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"sure?", "first", "second"}));
    qv::message_box("third", qv::MsgButtons::Ok, qv::MsgIcon::Critical, "t");
  }
  EXPECT_EQ(p.texts().back(), "third");
  EXPECT_EQ(&qv::prompter(), &p);
}

}  // namespace
