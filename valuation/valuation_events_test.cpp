// The session's events: every handler runs at once, in the order the screen
// connected them; a handler's error reaches the tab that sent the news, as a
// call's would, and the handlers after it do not run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_error.h"
#include "valuation_events.h"

namespace qv {
namespace {

TEST(ValuationEvents, HandlersRunInOrderAndAnErrorReachesTheSender) {
  ValuationEvent<int, const std::string&> news;
  std::vector<std::string> seen;
  news.connect([&](int tab, const std::string& text) { seen.push_back("first " + std::to_string(tab) + " " + text); });
  news.connect([&](int, const std::string& text) {
    seen.push_back("second " + text);
    if (text == "refused") raise(kOverflow);
  });
  news.connect([&](int, const std::string& text) { seen.push_back("third " + text); });

  news(5, "12.50");
  EXPECT_EQ(seen, (std::vector<std::string>{"first 5 12.50", "second 12.50", "third 12.50"}));

  seen.clear();
  try {
    news(6, "refused");
    ADD_FAILURE() << "the handler's error did not reach the sender";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"first 6 refused", "second refused"}));
}

}  // namespace
}  // namespace qv
