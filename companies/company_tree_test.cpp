/*
 * Fills a working database through the fixture's two insert helpers, builds the tree from it and
 * compares the nodes as strings. The same nodes are then used to turn indexes back into names, and
 * a database without companies covers the smallest tree.
 */
#include "company_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"

namespace qv {
namespace {

class CompanyTree : public testing::WorkingDbTest {
 protected:
  void add_company(int32_t ccode, const std::string& name, const std::string& country) {
    insert("Companies", {{"CCode", Cell(ccode)},
                         {"CName", Cell(name)},
                         {"Country", Cell(country)},
                         {"Periods", Cell(int16_t{2})},
                         {"YearEnd", Cell(int16_t{6})}});
  }
  void add_subsidiary(int32_t ccode, int32_t scode, const std::string& name) {
    insert("Subsidiaries", {{"CCode", Cell(ccode)},
                            {"SCode", Cell(scode)},
                            {"SName", Cell(name)},
                            {"Periods", Cell(int16_t{2})},
                            {"YearEnd", Cell(int16_t{6})}});
  }
};

// Gives key, parent index and text of each node, so a whole tree compares in one expectation:
// "Sub1 2 Alpha One" hangs under node 2.
std::vector<std::string> described(const std::vector<CompanyTreeNode>& nodes) {
  std::vector<std::string> out;
  for (const CompanyTreeNode& n : nodes) out.push_back(n.key + " " + std::to_string(n.parent) + " " + n.text);
  return out;
}

TEST_F(CompanyTree, CompaniesOfTheCountryInNameOrderWithTheirSubsidiaries) {
  // Added out of name order and with one company of another country, so the expected nodes show
  // both the sorting and the country filter.
  add_company(1, "Zeta", "AUS");
  add_company(2, "Alpha", "AUS");
  add_company(3, "O'Neil", "AUS");  // a name with a quote lists like any other
  add_company(4, "Yankee", "US");
  add_subsidiary(1, 1, "Zeta West");
  add_subsidiary(1, 2, "Zeta East");
  add_subsidiary(2, 3, "Alpha One");
  company().CurrCountry = "AUS";
  const auto nodes = Build_Company_Tree(state());
  EXPECT_EQ(described(nodes), (std::vector<std::string>{"R 0 work.mdb", "Com1 1 Alpha", "Sub1 2 Alpha One",
                                                        "Com2 1 O'Neil", "Com3 1 Zeta", "Sub2 5 Zeta East",
                                                        "Sub3 5 Zeta West"}));

  struct Case {
    int16_t index;
    const char* com;
    const char* sub;
  };
  // The tree has 7 nodes, so 9 is past the end. Index 4 has no subsidiaries and counts as a
  // company because its parent is the root.
  for (const Case& c : {Case{0, "", ""}, Case{1, "", ""}, Case{2, "Alpha", ""}, Case{4, "O'Neil", ""},
                        Case{6, "Zeta", "Zeta East"}, Case{3, "Alpha", "Alpha One"}, Case{9, "", ""}}) {
    // Starting from "x" shows that empty names were really cleared and not just left alone.
    std::string com = "x", sub = "x";
    Select_Company_To_Open(nodes, c.index, com, sub);
    EXPECT_EQ(com, c.com) << c.index;
    EXPECT_EQ(sub, c.sub) << c.index;
  }
}

TEST_F(CompanyTree, EmptyDatabaseGivesTheRootAlone) {
  company().CurrCountry = "US";
  EXPECT_EQ(described(Build_Company_Tree(state())), std::vector<std::string>{"R 0 work.mdb"});
  EXPECT_EQ(Database_File_Name("C:\\Data\\DEMODB2.mdb"), "DEMODB2.mdb");
}

}  // namespace
}  // namespace qv
