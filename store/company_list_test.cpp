/*
 * Checks the company tree and the name lists against a small working database. The fixture fills
 * it before each test, and the tree tests compare the result in a flattened text form. One test
 * drops a table to see what a failed read leaves behind.
 */
#include "company_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "qv_error.h"

namespace qv {
namespace {

class CompanyList : public testing::WorkingDbTest {
 protected:
  // Alpha has a higher code than Zeta and is added later, as Zeta East is after Zeta West, so a
  // list sorted by code or by insertion would fail the order checks. Zeta East's country differs
  // from its company's, which is what separates All from OfCountry.
  CompanyList() {
    add_company(1, "Zeta", "AUS");
    add_company(2, "Alpha", "AUS");
    add_company(3, "Yankee", "US");
    add_subsidiary(1, 1, "Zeta West", "AUS");
    add_subsidiary(1, 2, "Zeta East", "US");
    add_subsidiary(2, 3, "Alpha One", "AUS");
  }
  void add_company(int32_t ccode, const std::string& name, const std::string& country) {
    insert("Companies", {{"CCode", Cell(ccode)}, {"CName", Cell(name)}, {"Country", Cell(country)}});
  }
  void add_subsidiary(int32_t ccode, int32_t scode, const std::string& name, const std::string& country) {
    insert("Subsidiaries",
           {{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}, {"SName", Cell(name)}, {"Country", Cell(country)}});
  }
};

// Gives one line per company and, indented by two spaces, one per subsidiary. The flag becomes
// part of the text, so a wrong subsidiaries_read fails the same comparison as a wrong name.
std::vector<std::string> described(const std::vector<CompanyTreeCompany>& tree) {
  std::vector<std::string> out;
  for (const CompanyTreeCompany& c : tree) {
    out.push_back(std::to_string(c.CCode) + " " + c.CName + (c.subsidiaries_read ? "" : " (unread)"));
    for (const CompanyTreeSubsidiary& s : c.subsidiaries) out.push_back("  " + std::to_string(s.SCode) + " " + s.SName);
  }
  return out;
}

TEST_F(CompanyList, TheTreeShowsAllSubsidiariesOrThoseOfTheCountry) {
  struct Case {
    TreeSubsidiaries which;
    std::vector<std::string> tree;
  };
  for (const Case& c : {Case{TreeSubsidiaries::All, {"2 Alpha", "  3 Alpha One", "1 Zeta", "  2 Zeta East", "  1 Zeta West"}},
                        Case{TreeSubsidiaries::OfCountry, {"2 Alpha", "  3 Alpha One", "1 Zeta", "  1 Zeta West"}}}) {
    std::vector<CompanyTreeCompany> tree;
    Read_Company_Tree(path(), "AUS", c.which, tree);
    EXPECT_EQ(described(tree), c.tree);
  }
}

TEST_F(CompanyList, AFailureLeavesWhatWasReadAndMarksTheCompanyWhoseSubsidiariesFailed) {
  // The Companies query still succeeds, so Alpha, first by name, is added before its subsidiary
  // query throws. Zeta is not reached.
  Database::open(path()).execute("DROP TABLE Subsidiaries");
  std::vector<CompanyTreeCompany> tree;
  EXPECT_THROW(Read_Company_Tree(path(), "AUS", TreeSubsidiaries::All, tree), QvError);
  EXPECT_EQ(described(tree), std::vector<std::string>{"2 Alpha (unread)"});
}

TEST_F(CompanyList, TheNameListsAreInNameOrder) {
  EXPECT_EQ(Read_Company_Names(path(), "AUS"), (std::vector<std::string>{"Alpha", "Zeta"}));
  EXPECT_EQ(Read_Company_Names(path(), "US"), std::vector<std::string>{"Yankee"});
  EXPECT_EQ(Read_Subsidiary_Names(path(), 1), (std::vector<std::string>{"Zeta East", "Zeta West"}));
  // An unknown company code gives an empty list, not an error.
  EXPECT_TRUE(Read_Subsidiary_Names(path(), 9).empty());
}

}  // namespace
}  // namespace qv
