#pragma once
// The company tree of the Open Files screen as data: the root named after the
// working database file, the current country's companies in name order under
// keys "Com1", "Com2", ... and each company's subsidiaries in name order
// under it, keyed "Sub1", "Sub2", ... over the whole tree. The screen shows
// the nodes in a tree view; node indexes start at 1 with the root, in the
// order the nodes are added.

#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"
#include "company_tables.h"
#include "company_tree_node.h"
#include "database_file_name.h"

namespace qv {

// Display_Company_List's nodes. A database error while a company's
// subsidiaries are read is reported as message 2 and gives no nodes at all;
// one elsewhere is reported as message 1 and ends the tree where it failed.
std::vector<CompanyTreeNode> Build_Company_Tree(AppState& state);

// The nodes of a tree under a root of that name: the companies read
// (Read_Company_Tree) and under each its subsidiaries.
std::vector<CompanyTreeNode> Company_Tree_Nodes(const std::string& root,
                                                const std::vector<CompanyTreeCompany>& companies);

// Select_Company_To_Open: the company and subsidiary names of node `index`
// (1-based): the root or no node, both empty; a company (a node with children
// or a child of the root), its text and ""; a subsidiary, its parent's text
// and its own.
void Select_Company_To_Open(const std::vector<CompanyTreeNode>& nodes, int index, std::string& ComName,
                            std::string& SubName);

}  // namespace qv
