#pragma once
// One node of a tree (or list) of companies and subsidiaries, as the company
// trees of the screens hold them: its key ("R" for the root, "Com<n>",
// "Sub<n>"), the node it hangs under, the name shown and the codes it
// stands for.

#include <cstdint>
#include <string>

namespace qv {

struct CompanyTreeNode {
  std::string key;
  int parent = 0;  // index of the parent node (1 the first); 0 for a top node
  std::string text;
  int32_t ccode = 0;  // 0 for the root
  int32_t scode = 0;  // 0 for the root and the companies
};

}  // namespace qv
