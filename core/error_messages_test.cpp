/*
 * Checks the wording of messages by code, the filling of the table, and what showing a message
 * does to ErrorFlag. The parameterised cases compare whole texts, so a shifted table entry or a
 * changed space fails them. The tests of the table and of showing build their own CompanyState,
 * and the last one reads the box back from a scripted prompter.
 */
#include "error_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_prompter.h"

namespace qv {
namespace {

// The space before the colon and the one after "corrupted," belong to the expected text, because
// the comparison is exact.
const std::string kDbCauses =
    "Possible causes are : \n1. The current database is not compatible,\n2. The database has been corrupted, \n"
    "3. The database is not a Quarvex database.";

struct MessageCase {
  int code;
  std::string text;
};

class ErrorMessageText : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessageText, ComposedFromTheTable) {
  CompanyState company;
  Load_Error_Messages(company);
  EXPECT_EQ(Error_Message_Text(company, GetParam().code), GetParam().text);
}

// Codes are chosen at the edges of the ranges (1, 58, 59, 66, 67, 68) and just outside them (0,
// 69). 9 with 38 and 24 with 53 are pairs 29 apart, which must name the same entry with a
// different verb. Test names may hold only letters, digits and underscores, so -3 is named
// Code1000; a second negative code would clash with it.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorMessageText,
    ::testing::Values(
        MessageCase{9, "Error [9]. Error occurred while trying to read Statutory Profit & Loss details.\n" + kDbCauses},
        MessageCase{38,
                    "Error [38]. Error occurred while trying to update Statutory Profit & Loss details.\n" + kDbCauses},
        MessageCase{1, "Error [1]. Error occurred while trying to read Companies details.\n" + kDbCauses},
        MessageCase{58, "Error [58]. Error occurred while trying to update Years details.\n" + kDbCauses},
        MessageCase{24, "Error [24]. Error occurred while trying to read AdjFile1 details.\n"
                        "The current Adjustment file has been corrupted."},
        MessageCase{53, "Error [53]. Error occurred while trying to update AdjFile1 details.\n"
                        "The current Adjustment file has been corrupted."},
        MessageCase{26, "Error [26]. Error occurred while trying to read Configuration details.\n"
                        "The current Configuration file has been corrupted."},
        MessageCase{59, "Error [59]. Error occurred while trying to import."},
        MessageCase{63, "Error [63]. Error occurred while trying to consolidate."},
        MessageCase{66, "Error [66]. Error occurred while trying to save current consolidated file as a new name."},
        MessageCase{67, "Qurvel dll creation error.\nPossible causes are : \n1. The current DLL is not compatible,\n"
                        "2. The DLL file has not been registered correctly."},
        MessageCase{68, "QVODBC dll creation error.\nPossible causes are : \n1. The current DLL is not compatible,\n"
                        "2. The DLL file has not been registered correctly."},
        // Codes no caller passes show the number alone.
        MessageCase{0, "Error [0]."}, MessageCase{69, "Error [69]."}, MessageCase{-3, "Error [-3]."}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code < 0 ? 1000 : info.param.code); });

TEST(ErrorMessages, TableHoldsThirtyNineOfSixtyEightEntries) {
  CompanyState company;
  Load_Error_Messages(company);
  ASSERT_EQ(company.ErrorMessages.size(), 68);
  EXPECT_EQ(company.ErrorMessages(39), "QVODBC dll creation error.");
  // Entry 40 is the first one past the filled part: it exists, but is empty.
  EXPECT_EQ(company.ErrorMessages(40), "");
  company.ErrorMessages(1) = "changed";
  Load_Error_Messages(company);  // a reload empties and refills
  EXPECT_EQ(company.ErrorMessages(1), "Companies");
}

TEST(ErrorMessages, ShowSetsTheFlagEveryTime) {
  testing::ScriptedPrompter prompter;
  CompanyState company;  // the table not yet filled: showing fills it
  // Starting from both values shows that the flag ends up true whether or not it was set before.
  // Only the first pass meets an unfilled table.
  for (VbBool before : {kFalse, kTrue}) {
    company.ErrorFlag = before;
    Show_Error_Message(company, 46);
    EXPECT_EQ(company.ErrorFlag, kTrue);
  }
  // An ASSERT, not an EXPECT, since the next line indexes the list and must not run when it is
  // empty.
  ASSERT_EQ(prompter.messages.size(), 2u);
  const MessageRequest& box = prompter.messages[0];
  EXPECT_EQ(box.title, "Quarvex");
  EXPECT_EQ(box.icon, MsgIcon::Information);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  // 46 - 29 = 17 gives the entry. No exception is being handled here, so the general causes stay
  // in the text.
  EXPECT_EQ(box.text, "Error [46]. Error occurred while trying to update Accumulated Carried Forward details.\n" +
                          kDbCauses);
}

}  // namespace
}  // namespace qv
