#include "company_tree.h"

#include "database.h"
#include "error_messages.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {

std::vector<CompanyTreeNode> Build_Company_Tree(AppState& state) {
  CompanyState& c = state.company;
  std::vector<CompanyTreeNode> nodes;
  nodes.push_back({"R", 0, Database_File_Name(c.CurrDB), 0, 0});
  int subs = 0;
  try {
    Database db = Database::open(c.CurrDB);
    RecordSet companies =
        db.snapshot("SELECT CCode, CName FROM Companies WHERE Country = ? ORDER BY CName", {Cell(c.CurrCountry)});
    int n = 0;
    for (companies.move_first(); !companies.eof(); companies.move_next()) {
      const int32_t ccode = cell_to_int32(companies.field("CCode"));
      nodes.push_back({"Com" + std::to_string(++n), 1, companies.field("CName").text(), ccode, 0});
      const int company_index = static_cast<int>(nodes.size());
      try {
        RecordSet rows = db.snapshot("SELECT SCode, SName FROM Subsidiaries WHERE CCode = ? ORDER BY SName",
                                     {Cell(ccode)});
        for (rows.move_first(); !rows.eof(); rows.move_next()) {
          nodes.push_back({"Sub" + std::to_string(++subs), company_index, rows.field("SName").text(), ccode,
                           cell_to_int32(rows.field("SCode"))});
        }
      } catch (const QvError&) {
        Show_Error_Message(c, 2);
        return {};
      }
    }
  } catch (const QvError&) {
    Show_Error_Message(c, 1);
  }
  return nodes;
}

void Select_Company_To_Open(const std::vector<CompanyTreeNode>& nodes, int16_t index, std::string& ComName,
                            std::string& SubName) {
  ComName.clear();
  SubName.clear();
  if (index < 2 || index > static_cast<int>(nodes.size())) return;
  const CompanyTreeNode& node = nodes[static_cast<size_t>(index - 1)];
  bool has_children = false;
  for (const CompanyTreeNode& n : nodes) has_children = has_children || n.parent == index;
  if (has_children || node.parent == 1) {
    ComName = node.text;
  } else {
    ComName = nodes[static_cast<size_t>(node.parent - 1)].text;
    SubName = node.text;
  }
}

}  // namespace qv
