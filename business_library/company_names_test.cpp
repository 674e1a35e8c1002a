/*
 * Tests the name limit against the schema, the wording of the refusals, and the verdict on sample
 * names at the edges of the rule.
 */
#include "company_names.h"

#include <gtest/gtest.h>

#include <string>

#include "working_db_schema.h"

namespace qv {
namespace {

// The limit is the stored fields' size, and every refusal names what is
// allowed.
TEST(CompanyNames, LengthIsTheStoredNameFields) {
  // Both fields must equal the limit, which is the smaller of the two, so a schema change to just
  // one of them fails here.
  EXPECT_EQ(Company_Name_Length(),
            static_cast<size_t>(working_db::find_table("Companies")->find_field("CName")->size));
  EXPECT_EQ(Company_Name_Length(),
            static_cast<size_t>(working_db::find_table("Subsidiaries")->find_field("SName")->size));
  EXPECT_EQ(Name_Length_Refusal(), "A name can have at most 255 characters.");
  EXPECT_EQ(Name_Refusal(NameFault::Length), Name_Length_Refusal());
  EXPECT_EQ(Name_Refusal(NameFault::Character).rfind("Not a valid character", 0), 0u);
  EXPECT_EQ(Name_Refusal(NameFault::None), "");
  EXPECT_EQ(Name_Character_Refusal("&"),
            "Not a valid character: \"&\". A name may hold only the letters A to Z and a to z, the digits 0 to 9, "
            "blanks and \"_\".");
}

TEST(CompanyNames, OneRuleForEveryName) {
  struct Case {
    std::string name;
    NameFault fault;
  };
  // 255 and 256 letters sit on either side of the limit. The empty name passes, since it has no
  // character to refuse and no length to exceed. The 301-character name breaks both rules and must
  // report the character.
  const Case cases[] = {
      {"Demo Company Pty Ltd", NameFault::None},
      {"Group_Co 2024", NameFault::None},
      {"", NameFault::None},
      {std::string(255, 'a'), NameFault::None},
      {std::string(256, 'a'), NameFault::Length},
      {"O'Brien \"S\xC3\xB6hne\" & Co.", NameFault::Character},
      {"Smith, Jones Inc", NameFault::Character},
      {"Smith-Jones", NameFault::Character},
      {"a/b", NameFault::Character},
      {"Tab\tName", NameFault::Character},
      {"Line\rEnd", NameFault::Character},
      {"Back\bSpace", NameFault::Character},
      {std::string("Nul") + '\0', NameFault::Character},
      {std::string(300, 'a') + ",", NameFault::Character},  // the character first
  };
  for (const Case& c : cases) {
    // The message is cut to 40 characters so that the long names stay readable.
    EXPECT_EQ(Check_Company_Name(c.name), c.fault) << c.name.substr(0, 40);
  }
}

}  // namespace
}  // namespace qv
