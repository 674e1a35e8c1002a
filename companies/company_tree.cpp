/*
 * Flattens a country's companies and their subsidiaries into one list of nodes, and turns a chosen
 * position in that list back into names. Build_Company_Tree reads the rows and hands them to
 * Company_Tree_Nodes. Select_Company_To_Open relies on the order made there, each company directly
 * followed by its own subsidiaries.
 */
#include "company_tree.h"

#include "company_tables.h"
#include "error_messages.h"
#include "qv_error.h"

namespace qv {

std::vector<CompanyTreeNode> Build_Company_Tree(AppState& state) {
  CompanyState& c = state.company;
  std::vector<CompanyTreeCompany> companies;
  try {
    Read_Company_Tree(c.CurrDB, c.CurrCountry, TreeSubsidiaries::All, companies);
  } catch (const QvError&) {
    // A company still without subsidiaries_read at the end of the list means its subsidiaries were
    // being read when the error came.
    if (!companies.empty() && !companies.back().subsidiaries_read) {
      Show_Error_Message(c, 2);
      return {};
    }
    Show_Error_Message(c, 1);
  }
  return Company_Tree_Nodes(Database_File_Name(c.CurrDB), companies);
}

std::vector<CompanyTreeNode> Company_Tree_Nodes(const std::string& root,
                                                const std::vector<CompanyTreeCompany>& companies) {
  std::vector<CompanyTreeNode> nodes;
  nodes.push_back({"R", 0, root, 0, 0});
  int n = 0;
  int subs = 0;
  for (const CompanyTreeCompany& company : companies) {
    nodes.push_back({"Com" + std::to_string(++n), 1, company.CName, company.CCode, 0});
    // Taken after the push, so the size is the company's own 1-based index: 2 for the first
    // company, after the root.
    const int company_index = static_cast<int>(nodes.size());
    for (const CompanyTreeSubsidiary& sub : company.subsidiaries)
      nodes.push_back({"Sub" + std::to_string(++subs), company_index, sub.SName, company.CCode, sub.SCode});
  }
  return nodes;
}

void Select_Company_To_Open(const std::vector<CompanyTreeNode>& nodes, int index, std::string& ComName,
                            std::string& SubName) {
  ComName.clear();
  SubName.clear();
  if (index < 2 || index > static_cast<int>(nodes.size())) return;
  // The vector is 0-based, so index - 1 is the node itself and nodes[index] the one after it.
  const CompanyTreeNode& node = nodes[static_cast<size_t>(index - 1)];
  // A node's children follow it.
  const bool has_children =
      index < static_cast<int>(nodes.size()) && nodes[static_cast<size_t>(index)].parent == index;
  if (has_children || node.parent == 1) {
    ComName = node.text;
  } else {
    ComName = nodes[static_cast<size_t>(node.parent - 1)].text;
    SubName = node.text;
  }
}

}  // namespace qv
