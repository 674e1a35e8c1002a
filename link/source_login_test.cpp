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

}  // namespace
}  // namespace qv
