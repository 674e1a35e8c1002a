/*
 * Checks how dialogs are answered with a scripted prompter, with none, and with notices held back.
 * A ScriptedPrompter is current for as long as it lives, so the scopes in these tests decide who
 * answers each box.
 */
#include "prompter.h"

#include <gtest/gtest.h>

#include "messages_afterwards.h"
#include "scripted_prompter.h"

namespace {

TEST(Prompter, ScriptedAnswersThenDismisses) {
  qv::testing::ScriptedPrompter p;
  p.answers.push_back(qv::MsgAnswer::Retry);
  // Uses up the single queued answer; the next box has the same buttons but finds the queue empty
  // and is dismissed with Cancel.
  EXPECT_EQ(qv::message_box("Disk not ready", qv::MsgButtons::RetryCancel, qv::MsgIcon::Critical, ""),
            qv::MsgAnswer::Retry);
  // The library's boxes reach the same prompter.
  EXPECT_EQ(qv::notify({"Quarvel", "second", qv::MsgIcon::Critical, qv::MsgButtons::RetryCancel, "", 0}),
            qv::MsgAnswer::Cancel);
  // Stops the test here on a wrong count, since the next line reads index 1.
  ASSERT_EQ(p.messages.size(), 2u);
  EXPECT_EQ(p.texts()[1], "second");
  p.inputs.push_back(std::string("secret"));
  EXPECT_EQ(qv::prompter().input({"Password", "Lock", ""}), "secret");
  // No file answer was queued, so the dialog counts as cancelled.
  EXPECT_EQ(qv::prompter().file({}), std::nullopt);
}

TEST(Prompter, DefaultDismissesAfterScriptedOneIsGone) {
  { qv::testing::ScriptedPrompter p; }
  // The scripted prompter ended with its block, so this box gets the dismissed answer: No, as
  // YesNo has no Cancel.
  EXPECT_EQ(qv::message_box("q", qv::MsgButtons::YesNo, qv::MsgIcon::Question, "t"), qv::MsgAnswer::No);
  EXPECT_EQ(qv::notifier(), nullptr);
}

// A box closed without a button chosen answers Cancel where it has it, else
// No, else Abort, else OK: alike with no prompter, with no notifier and with
// a scripted prompter out of answers.
TEST(Prompter, DismissedBoxesAnswerAlikeEverywhere) {
  using qv::MsgAnswer;
  using qv::MsgButtons;
  const struct {
    MsgButtons buttons;
    MsgAnswer answer;
  } cases[] = {
      {MsgButtons::Ok, MsgAnswer::Ok},
      {MsgButtons::OkHelp, MsgAnswer::Ok},
      {MsgButtons::RetryCancel, MsgAnswer::Cancel},
      {MsgButtons::YesNo, MsgAnswer::No},
      {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
      {MsgButtons::OkCancel, MsgAnswer::Cancel},
      {MsgButtons::OkCancelHelp, MsgAnswer::Cancel},
      {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort},
  };
  for (const auto& c : cases) {
    // Adds the button set's number to a failure message, which otherwise would not tell which row
    // failed.
    SCOPED_TRACE(static_cast<int>(c.buttons));
    EXPECT_EQ(qv::dismissed_answer(c.buttons), c.answer);
    // From the second row on, this also proves that the previous round's scripted prompter removed
    // itself.
    ASSERT_EQ(qv::notifier(), nullptr);
    EXPECT_EQ(qv::notify({"t", "q", qv::MsgIcon::Question, c.buttons, "", 0}), c.answer);
    EXPECT_EQ(qv::message_box("q", c.buttons, qv::MsgIcon::Question, "t"), c.answer);
    // Has no answers queued, so it must fall back to the same dismissed answer.
    qv::testing::ScriptedPrompter p;
    EXPECT_EQ(qv::message_box("q", c.buttons, qv::MsgIcon::Question, "t"), c.answer);
  }
}

// Notices wait, in order; a question is asked at once; the prompter before
// is back afterwards.
TEST(Prompter, MessagesAfterwardsKeepNoticesAndAskQuestionsAtOnce) {
  qv::testing::ScriptedPrompter p;
  // Meant for the question: the two notices before it are answered OK without taking it from the
  // queue.
  p.answers.push_back(qv::MsgAnswer::Yes);
  {
    qv::MessagesAfterwards later;
    EXPECT_EQ(qv::message_box("first", qv::MsgButtons::Ok, qv::MsgIcon::Critical, "t"), qv::MsgAnswer::Ok);
    EXPECT_EQ(qv::notify({"Quarvel", "second", qv::MsgIcon::Information, qv::MsgButtons::OkHelp, "", 0}),
              qv::MsgAnswer::Ok);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(qv::message_box("sure?", qv::MsgButtons::YesNo, qv::MsgIcon::Question, "t"), qv::MsgAnswer::Yes);
    // Asked third but shown first, as the two notices are still held.
    EXPECT_EQ(p.texts(), std::vector<std::string>{"sure?"});
    later.show_kept();
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"sure?", "first", "second"}));
    // Left unshown on purpose, so that the destructor at the end of the block has to deliver it.
    qv::message_box("third", qv::MsgButtons::Ok, qv::MsgIcon::Critical, "t");
  }
  EXPECT_EQ(p.texts().back(), "third");
  // Compares addresses: the very prompter that was replaced must be current again.
  EXPECT_EQ(&qv::prompter(), &p);
}

}  // namespace
