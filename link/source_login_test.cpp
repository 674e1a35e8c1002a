// Logins to a data source: the user name and password reach the driver as
// arguments of their own, so no text in them can change which database is
// opened or create a file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "database.h"
#include "odbc_connection.h"
#include "test_dir.h"

namespace qv {
namespace {

struct HostileLogins {
  testing::TestDir dir;
  const std::string other = dir.file("other.db");  // a database of its own, table Secret
  const std::string made = dir.file("made.db");    // must never come into being
  HostileLogins() { Database::create(other).execute("CREATE TABLE Secret (x)"); }

  std::vector<std::pair<std::string, std::string>> logins() const {
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable.push_back(c);
    return {{"", "a};Database=" + other + ";{b"},
            {"", "x;Database=" + other},
            {"", "secret;Database=" + made},
            {"u};Database=" + made + ";{", ""},
            {printable, printable}};
  }
  // No file named after the path in a login, with or without a brace.
  bool nothing_made() const {
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename() != "other.db") return false;
    return true;
  }
};

TEST(SourceLogin, APasswordCannotRedirectTheConnection) {
  HostileLogins h;
  for (const auto& [uid, pwd] : h.logins()) {
    SCOPED_TRACE(uid + " / " + pwd);
    try {
      auto c = OdbcConnection::connect("QvLinkFixture", uid, pwd);
      auto tables = c->tables();
      std::sort(tables.begin(), tables.end());
      EXPECT_EQ(tables, (std::vector<std::string>{"Balances", "Results"}));
    } catch (const SourceError& e) {
      // A driver that checks logins refuses them with its own message,
      // which never repeats the password.
      for (const SourceDiagnostic& d : e.diagnostics()) {
        if (pwd.empty()) continue;
        EXPECT_EQ(d.Text.find(pwd), std::string::npos);
      }
    }
    EXPECT_TRUE(h.nothing_made());
  }
  EXPECT_THROW(OdbcConnection::connect("QvLinkFixture;Database=" + h.other, "", ""), SourceError);
}

// A name, user or password over 32,767 characters is refused before the
// driver sees it, by a message that names which one, never its text.
TEST(SourceLogin, AnOverlongArgumentIsNamed) {
  const std::string longest(32767, 'a');
  const std::string over(32768, 'b');
  struct Case {
    std::string dsn, uid, pwd;
    std::string message;
  };
  const Case cases[] = {
      {"QvLink" + over, "", "", "The data source name is too long: at most 32767 characters are allowed."},
      {"QvLinkFixture", over, "", "The user name is too long: at most 32767 characters are allowed."},
      {"QvLinkFixture", "", over, "The password is too long: at most 32767 characters are allowed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      OdbcConnection::connect(c.dsn, c.uid, c.pwd);
      ADD_FAILURE() << "connected";
    } catch (const SourceError& e) {
      ASSERT_EQ(e.diagnostics().size(), 1u);
      EXPECT_EQ(e.diagnostics()[0].Text, c.message);
    }
  }
  // At the limit the driver decides; the fixture's driver takes any login.
  EXPECT_NO_THROW(OdbcConnection::connect("QvLinkFixture", longest, longest));
}

}  // namespace
}  // namespace qv
