#include "event_boundary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "program_end.h"
#include "qv_error.h"
#include "refusal.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

// An object whose event handling fails as it is told.
class FailingHandler : public QObject {
 public:
  std::function<void()> fail;
  int handled = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++handled;
    if (fail) fail();
    return true;
  }
};

bool deliver(FailingHandler& handler) {
  QEvent e(QEvent::User);
  return Deliver_Event_Guarded([&] { return QApplication::sendEvent(&handler, &e); });
}

// What a handler lets escape is reported once, as at the command boundary;
// the next event is delivered as usual. The request to end the program
// passes without a word.
TEST(EventLoopGuard, AnEscapedErrorIsReportedAndTheProgramGoesOn) {
  testing::ScriptedPrompter prompter;
  FailingHandler handler;
  handler.fail = [] { raise(kOverflow, "Total Current Liabilities, Dec - 2019,"); };
  EXPECT_FALSE(deliver(handler));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Error [6]. The command could not be completed.\nTotal Current Liabilities, Dec - 2019,");
  EXPECT_EQ(prompter.messages[0].title, "Quarvex");

  handler.fail = [] { throw ProgramEnded{0}; };
  EXPECT_FALSE(deliver(handler));
  handler.fail = nullptr;
  EXPECT_TRUE(deliver(handler));
  EXPECT_EQ(handler.handled, 3);
  EXPECT_EQ(prompter.messages.size(), 1u);
}

// A refused working out names the total when the error names it.
TEST(EventLoopGuard, ARefusedTotalIsNamed) {
  struct Case {
    QvError error;
    std::string reason;
  };
  const Case cases[] = {
      {QvError(kOverflow, "Total Current Liabilities, Dec - 2019,"),
       "Not accepted: Total Current Liabilities, Dec - 2019, would pass 2,147,483,647 (or -2,147,483,648). "
       "Totals, like amounts, are whole numbers from -2,147,483,648 to 2,147,483,647."},
      {QvError(kOverflow, error_text(kOverflow)), kTotalRule},
      {QvError(kTypeMismatch, error_text(kTypeMismatch)), kFigureRule},
  };
  for (const Case& c : cases) EXPECT_EQ(Working_Out_Refusal(c.error), c.reason) << c.error.what();
}

}  // namespace
}  // namespace qv
