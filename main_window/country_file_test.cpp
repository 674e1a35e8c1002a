/*
 * Runs the reading and saving of the last country against real files in a test folder. The fixture
 * points the company state at that folder and loads the error messages; its prompter collects what
 * is shown. The main test takes each file through a start and an exit on the same state, so the
 * save writes back what the read selected. Two further tests cover a short third line and a write
 * that fails.
 */
#include "country_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "error_messages.h"
#include "scripted_prompter.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;
using testing::TestDir;

class CountryFileTest : public ::testing::Test {
 protected:
  CountryFileTest() {
    state_.company.AppPath = dir_.path().string();
    state_.company.IniFileName = dir_.file("Quarvel.ini");
    state_.company.HelpFileName = "before.chm";
    Load_Error_Messages(state_.company);
  }
  void write(const std::string& bytes) {
    std::ofstream(state_.company.IniFileName, std::ios::binary) << bytes;
  }
  std::string read() {
    // Binary mode, so that the CRLF line ends are compared byte for byte.
    std::ifstream in(state_.company.IniFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string help(const char* name) { return dir_.file(name); }

  TestDir dir_;
  AppState state_;
  ScriptedPrompter prompter_;
};

TEST_F(CountryFileTest, ReadAtStartAndWrittenBackAtExit) {
  const std::string key = "Country Last Accessed = ";
  struct Case {
    const char* what;
    std::optional<std::string> file;  // none: no file
    const char* country;
    int ticked;            // Country menu item, -1 none
    const char* help;      // "" unchanged
    int messages;
    std::string written;   // at exit
  };
  // Between them the files use CRLF, bare LF and bare CR; the expected text has CRLF throughout,
  // since saving rebuilds the line ends.
  const Case cases[] = {
      {"US", "one\r\ntwo\r\n" + key + "US\r\n", "US", 0, "Quarvex_us.chm", 0, "one\r\ntwo\r\n" + key + "US\r\n"},
      {"AUS", "a\r\nb\r\n" + key + "AUS", "AUS", 1, "Quarvex_Aus.chm", 0, "a\r\nb\r\n" + key + "AUS\r\n"},
      {"blanks", "a\nb\n" + key + "  US  \n", "US", 0, "Quarvex_us.chm", 0, "a\r\nb\r\n" + key + "US\r\n"},
      {"us", "a\rb\r" + key + "us", "US", 0, "Quarvex_us.chm", 0, "a\r\nb\r\n" + key + "US\r\n"},
      {"aus", "a\r\nb\r\n" + key + "aus", "AUS", 1, "Quarvex_Aus.chm", 0, "a\r\nb\r\n" + key + "AUS\r\n"},
      {"UK", "a\r\nb\r\n" + key + "UK", "UK", 2, "", 0, "a\r\nb\r\n" + key + "UK\r\n"},
      {"FR", "a\r\nb\r\n" + key + "FR", "US", 0, "Quarvex_us.chm", 0, "a\r\nb\r\n" + key + "US\r\n"},
      {"key only", "a\r\nb\r\n" + key, "AUS", 1, "Quarvex_Aus.chm", 0, "a\r\nb\r\n" + key + "AUS\r\n"},
      {"two lines", std::string("a\r\nb\r\n"), "AUS", 1, "Quarvex_Aus.chm", 0, "a\r\nb\r\nAUS\r\n"},
      {"one line", std::string("a\r\n"), "US", 0, "Quarvex_us.chm", 1, "a\r\n\r\nUS\r\n"},
      {"missing", std::nullopt, "AUS", 1, "Quarvex_Aus.chm", 0, "\r\n\r\n" + key + "AUS\r\n"},
      {"five lines", "1\r\n2\r\n" + key + "US\r\n4\r\n5\r\n", "US", 0, "Quarvex_us.chm", 0,
       "1\r\n2\r\n" + key + "US\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is shared by all the cases, so the file, help name, country and messages of the
    // case before are cleared first. Without the removal the "missing" case would read its
    // predecessor's file.
    std::filesystem::remove(state_.company.IniFileName);
    if (c.file) write(*c.file);
    state_.company.HelpFileName = "before.chm";
    state_.company.CurrCountry = "";
    prompter_.messages.clear();
    RecordingMainWindowView view;
    Display_Last_Accessed_Country(state_, view);
    EXPECT_EQ(state_.company.CurrCountry, c.country);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view.menu_checked.at({MainMenu::Country, i}), i == c.ticked) << i;
    // An empty expected name means that the value set before the read, "before.chm", must still be
    // there.
    EXPECT_EQ(state_.company.HelpFileName, *c.help ? help(c.help) : "before.chm");
    ASSERT_EQ(static_cast<int>(prompter_.messages.size()), c.messages);
    if (c.messages) {
      // rfind with position 0 can match only at the start, so this tests the beginning of the
      // message and leaves its wording open.
      EXPECT_EQ(prompter_.messages[0].text.rfind("Error [26]. ", 0), 0u);
    }
    Save_Last_Accessed_Country(state_);
    EXPECT_EQ(read(), c.written);
    // The count is the same as before the save, so the save itself reported nothing.
    EXPECT_EQ(static_cast<int>(prompter_.messages.size()), c.messages);
  }
}

TEST_F(CountryFileTest, ShortThirdLineIsWrittenBackWholeWithTheCode) {
  write("x\r\ny\r\nabc\r\n");
  RecordingMainWindowView view;
  Display_Last_Accessed_Country(state_, view);
  EXPECT_EQ(state_.company.CurrCountry, "AUS");
  // Changed after the read to show that the save takes the state's present code and not the one
  // read. The short line "abc" is kept whole in front of it, giving "abcUS".
  state_.company.CurrCountry = "US";
  Save_Last_Accessed_Country(state_);
  EXPECT_EQ(read(), "x\r\ny\r\nabcUS\r\n");
}

TEST_F(CountryFileTest, FailedWriteIsReportedAndLeavesTheFile) {
  // The folder does not exist, so the read finds no file and the write cannot create one.
  state_.company.IniFileName = dir_.file("no such folder/Quarvel.ini");
  state_.company.CurrCountry = "US";
  Save_Last_Accessed_Country(state_);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [55]. ", 0), 0u);
}

}  // namespace
}  // namespace qv
