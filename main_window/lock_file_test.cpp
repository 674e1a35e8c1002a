/*
 * Runs the lock file reader over files built byte by byte in a temporary folder, then looks at the
 * company record, the messages shown and the exit status. The helpers scramble plain digits the
 * way the reader undoes them, so each test can state its switch states openly. Damaged files go
 * through one shared check, which expects a single message, a failure status and a blank record.
 * The last tests use the real writer, once for a round trip and once for texts it must refuse.
 */
#include "lock_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "adjustment_switches.h"
#include "lock_password.h"
#include "new_company_defaults.h"
#include "program_end.h"
#include "quarvel_gen_func.h"
#include "scripted_prompter.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;
using testing::TestDir;

constexpr const char* kCorrupted = "The current Adjustment file has been corrupted.";

// The scramble the lock file's writer applies to a status text (past the
// 40th character, which no reader takes, the last key entry again).
std::string scramble(const std::string& states) {
  StatusKey key;
  Make_Status_Key(key);
  std::string out;
  int j = 1;
  for (size_t i = 1; i <= states.size(); ++i) {
    // The sum is cut to one byte. The key index is held at 20 so that a 41st character can still
    // be written, for the test that needs a text too long to read.
    out.push_back(static_cast<char>(static_cast<unsigned char>(states[i - 1]) + key[std::min(j, 20)]));
    // Characters 1-20 take key entries 1-20, character 21 takes entry 1 again and character 40
    // entry 20. There is no second restart: after character 40 the index runs on to 21 and beyond.
    j = i == 20 ? 1 : j + 1;
  }
  return out;
}

// Status texts of the nine groups, all switches at `digit`.
std::vector<std::string> all_states(char digit) {
  std::vector<std::string> s;
  // Group numbers and kGroupSizes count from 1, while the returned vector counts from 0, so group
  // 4 is found at index 3.
  for (int g = 1; g <= kSwitchGroups; ++g) s.push_back(std::string(static_cast<size_t>(kGroupSizes[g]), digit));
  return s;
}

class LockFileTest : public ::testing::Test {
 protected:
  LockFileTest() {
    // Catches the exit status in place of the program's own hook, which the destructor puts back
    // for the tests that follow.
    previous_hook_ = set_terminate_hook([this](int status) { ended_ = status; });
    company_.AdjFileName = dir_.file("AdjFile.txt");
  }
  ~LockFileTest() override { set_terminate_hook(previous_hook_); }

  // Writes the records as the program's file form: texts quoted, the flag
  // bare, CRLF line ends.
  void write_records(const std::string& password, const std::string& flag, const std::vector<std::string>& states,
                     const std::string& tail = "") {
    // Binary mode keeps the scrambled bytes and the CRLF pairs exactly as written.
    std::ofstream out(company_.AdjFileName, std::ios::binary);
    out << '"' << QuarvelGenFunc().Encrypt_Password(password) << "\"\r\n" << flag << "\r\n";
    for (const std::string& s : states) out << '"' << scramble(s) << "\"\r\n";
    out << tail;
  }

  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // test reads them.
  void write_raw(const std::string& text) { std::ofstream(company_.AdjFileName, std::ios::binary) << text; }

  // Reads the file; true when the program went on.
  bool read() {
    try {
      Read_Adj_Details_From_AdjFile(company_);
      return true;
    } catch (const ProgramEnded& e) {
      EXPECT_EQ(e.status, kExitStatusFailure);
      return false;
    }
  }

  // Expects exactly one message in the prompter, so a test that reads more than once has to clear
  // the list first.
  void expect_failed() {
    EXPECT_FALSE(read());
    // The optional is empty until the hook runs, so a hook that was not called differs from one
    // called with status 0.
    EXPECT_EQ(ended_, kExitStatusFailure);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    const std::string& text = prompter_.messages[0].text;
    EXPECT_EQ(text.rfind("Error [25].", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - std::string(kCorrupted).size()), kCorrupted);
    EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
    // No partial record.
    EXPECT_EQ(company_.AdjPassWord, std::string(16, ' '));
    EXPECT_EQ(company_.AdjLocked, 0);
    EXPECT_EQ(company_.OthInc_Status, std::string(17, ' '));
  }

  TestDir dir_;
  CompanyState company_;
  ScriptedPrompter prompter_;
  std::optional<int> ended_;
  TerminateHook previous_hook_;
};

TEST_F(LockFileTest, LockFlagAndPasswordAreRead) {
  for (const char* flag : {"1", "0"}) {
    write_records("secret", flag, all_states('1'));
    ASSERT_TRUE(read());
    EXPECT_EQ(company_.AdjLocked, flag[0] == '1' ? 1 : 0);
    // The six letters come back filled with X to eight, then with blanks to the field's 16.
    EXPECT_TRUE(company_.AdjPassWord == "secretXX        ");
    EXPECT_EQ(company_.AdjPassWord.size(), 16u);
  }
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_FALSE(ended_);
}

// Groups lie end to end in the 97 entries: the first two cover 1-36, the third 37-46 and the ninth
// 93-97. Each odd text must therefore affect its own group without shifting the ones after it.
TEST_F(LockFileTest, StatusRecordsFillTheLockedSetByGroup) {
  std::vector<std::string> states = all_states('0');
  states[0] = "10";                          // short: the rest of the group reads 0
  states[1] = "";                            // empty: the whole group reads 0
  states[2] = "1111111111" "2222222222222";  // longer than its 10: cut
  states[8] = "1x 31";                       // a non-digit reads 0
  write_records("pw", "0", states);
  ASSERT_TRUE(read());
  const auto& locked = company_.Locked_Status_Arr;
  EXPECT_EQ(locked[1], 1);
  // Entry 2 is the written 0, entries 3-17 come from the blanks that fill the short field, and the
  // rest belong to the empty second group.
  for (int e = 2; e <= 36; ++e) EXPECT_EQ(locked[e], 0) << e;
  for (int e = 37; e <= 46; ++e) EXPECT_EQ(locked[e], 1) << e;
  for (int e = 47; e <= 92; ++e) EXPECT_EQ(locked[e], 0) << e;
  EXPECT_EQ(locked[93], 1);
  EXPECT_EQ(locked[94], 0);
  EXPECT_EQ(locked[95], 0);
  // The five characters of "1x 31" map to entries 93-97 as 1, 0, 0, 3, 1, so a digit above 1 keeps
  // its value.
  EXPECT_EQ(locked[96], 3);
  EXPECT_EQ(locked[97], 1);
  EXPECT_EQ(company_.OthInc_Status, "10" + std::string(15, ' '));
  EXPECT_EQ(company_.CA_Status, "1111111111");
}

TEST_F(LockFileTest, TwelfthRecordIsIgnored) {
  write_records("pw", "1", all_states('1'), "\"anything at all\"\r\n13\r\n");
  ASSERT_TRUE(read());
  EXPECT_EQ(company_.AdjLocked, 1);
}

TEST_F(LockFileTest, CommasAndUnquotedTextsSeparateRecords) {
  // The blanks around the first comma must not stop the flag from being read as 1.
  std::string text = QuarvelGenFunc().Encrypt_Password("pw") + " , 1,";
  const std::vector<std::string> states = all_states('1');
  // The last text ends with a bare LF, so this file has neither quotes nor CRLF.
  for (size_t g = 0; g < states.size(); ++g) text += scramble(states[g]) + (g + 1 < states.size() ? "," : "\n");
  write_raw(text);
  ASSERT_TRUE(read());
  EXPECT_EQ(company_.AdjLocked, 1);
  EXPECT_TRUE(company_.AdjPassWord == "pwXXXXXX        ");
  for (int e = 1; e <= 97; ++e) EXPECT_EQ(company_.Locked_Status_Arr[e], 1) << e;
}

TEST_F(LockFileTest, MissingFileIsReportedAndEndsTheProgram) { expect_failed(); }

TEST_F(LockFileTest, FolderInPlaceOfTheFileIsReportedAndEndsTheProgram) {
  // The path exists here but cannot be read as a file, unlike the case above where nothing is
  // there.
  std::filesystem::create_directory(company_.AdjFileName);
  expect_failed();
}

TEST_F(LockFileTest, TenRecordsAreNotEnough) {
  std::vector<std::string> states = all_states('1');
  // Leaves the password, the flag and eight status texts.
  states.pop_back();
  write_records("pw", "0", states);
  expect_failed();
}

TEST_F(LockFileTest, FlagThatIsNotANumberIsReported) {
  write_records("pw", "x", all_states('1'));
  expect_failed();
}

TEST_F(LockFileTest, StatusOfFortyOneCharactersIsReported) {
  std::vector<std::string> states = all_states('1');
  // Forty characters are two full passes over the 20 key entries, the longest text the reader
  // accepts.
  states[3] = std::string(40, '1');
  write_records("pw", "0", states);
  ASSERT_TRUE(read());  // forty still unscramble
  prompter_.messages.clear();
  states[3] = std::string(41, '1');
  write_records("pw", "0", states);
  // The earlier read filled the record, so this also shows that a failure blanks values left from
  // a good read.
  expect_failed();
}

TEST_F(LockFileTest, PasswordThatDoesNotUnscrambleIsReported) {
  // The record count and the flag are in order, which leaves the unscrambled "ab" as the cause.
  write_raw("\"ab\"\r\n0\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
  expect_failed();
}

TEST(LockFileStatus, CodeBelowZeroFails) {
  // A byte of 1 less the first key entry falls below zero, outside the range of a byte.
  EXPECT_THROW(Decrypt_Status(std::string(1, '\x01')), QvError);
  EXPECT_EQ(Decrypt_Status(scramble("0123456789")), "0123456789");
}

// The states the nine status strings carry: each switch's first digit.
int16_t carried(const AppState& state, const SwitchDef& d) {
  // The sign is dropped first, so a switch stored as -1 is carried as 1; a value of several digits
  // would carry its leading one.
  const int v = std::abs(static_cast<int>(switch_ref(state.engine, d)));
  return static_cast<int16_t>(std::to_string(v)[0] - '0');
}

// Mixes groups turned on and off with two single switches, so that an entry written to or read
// from the wrong place is likely to show.
TEST_F(LockFileTest, WrittenSwitchStatesReadBackEntryByEntry) {
  auto state = std::make_unique<AppState>();
  Set_New_Company_Defaults(*state);
  Turn_StatPL_Adjustments_On(*state);
  Turn_StatBS_Adjustments_Off(*state);
  Turn_Additional_Adjustments_On(*state);
  state->engine.Switches.Disp_Before = -1;  // loaded from a yes/no field
  state->engine.Asset_Recs[3].AssetAdjOn = 1;
  StatusStrings status;
  Encode_Adjustment_Status(*state, status);
  Write_AdjFile(company_.AdjFileName, QuarvelGenFunc().Encrypt_Password("Ab3"), 1, status);

  ASSERT_TRUE(read());
  EXPECT_EQ(company_.AdjLocked, 1);
  EXPECT_TRUE(company_.AdjPassWord == Pad_Password("Ab3") + std::string(8, ' '));
  int entry = 0;
  for (const SwitchDef& d : kAdjustmentSwitches) {
    // Switches with a group below 1 have no place in the file and must not advance the entry
    // number, or each later comparison would be one off.
    if (d.group < 1) continue;
    ++entry;
    EXPECT_EQ(company_.Locked_Status_Arr[entry], carried(*state, d)) << d.name;
  }
  // Proves that the switch table and the locked set agree on the number of carried switches.
  EXPECT_EQ(entry, 97);
}

TEST_F(LockFileTest, WriterRefusesQuotesAndLineBreaks) {
  StatusStrings status;
  for (const char* bad : {"a\"b", "a\nb", "a\rb"}) {
    status[5] = bad;
    // Tries the bad text as a status, then as the password on the next line with default statuses,
    // so each field is refused on its own.
    EXPECT_THROW(Write_AdjFile(company_.AdjFileName, "pw", 0, status), QvError) << bad;
    EXPECT_THROW(Write_AdjFile(company_.AdjFileName, bad, 0, StatusStrings{}), QvError) << bad;
  }
  // The folder starts without the file, so its absence shows that the texts are checked before
  // anything is created.
  EXPECT_FALSE(std::filesystem::exists(company_.AdjFileName));
}

}  // namespace
}  // namespace qv
