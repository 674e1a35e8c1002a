/*
 * Builds the tree that companies and subsidiaries are chosen from, and turns a chosen node back
 * into codes, a key or a file name. Nodes form a flat list numbered from 1, root first, and each
 * names its parent by number. Filling replaces the whole list; an import appends to it.
 */
#include "company_tree.h"

#include <QFileInfo>
#include <QTreeView>

#include "company_names.h"
#include "company_tables.h"
#include "dialog_text.h"
#include "error_messages.h"
#include "name_lists.h"
#include "prompter.h"
#include "qv_error.h"

namespace qv {
using exchange_dialog::q;

QTreeView* Make_Company_Tree(QWidget* parent, CompanyTreeModel& nodes) {
  auto* tree = new QTreeView(parent);
  tree->setObjectName("MyTree");
  Follow_Expansion(*tree, nodes);
  Show_Whole_Names(*tree);
  return tree;
}

void Fill_Company_Tree(QTreeView& tree, CompanyTreeModel& nodes, const CompanyState& c) {
  std::vector<CompanyTreeNode> made;
  made.push_back({"R", 0, QFileInfo(q(c.CurrDB)).fileName().toStdString(), 0, 0});
  std::vector<CompanyTreeCompany> companies;
  std::string failure;
  try {
    Read_Company_Tree(c.CurrDB, c.CurrCountry, TreeSubsidiaries::OfCountry, companies);
  } catch (const QvError& e) {
    failure = Error_Cause_Text(e);
  }
  int n = 0;
  for (const CompanyTreeCompany& read : companies) {
    ++n;
    made.push_back({"Com" + std::to_string(n), 1, read.CName, read.CCode, 0});
    // The size after the push is this company's own node number, 2 for the first, which its
    // subsidiaries take as parent.
    const int company = static_cast<int>(made.size());
    int m = 0;
    for (const CompanyTreeSubsidiary& sub : read.subsidiaries)
      made.push_back(
          {"Sub" + std::to_string(n) + "_" + std::to_string(++m), company, sub.SName, read.CCode, sub.SCode});
  }
  nodes.set_nodes(std::move(made));
  // Shown after the nodes are set, so the tree already holds what was read.
  if (!failure.empty()) message_box(failure, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
  tree.expand(nodes.index_of(1));
}

int32_t Node_CCode(const QModelIndex& node) { return node.data(CompanyTreeModel::kCCodeRole).toInt(); }
int32_t Node_SCode(const QModelIndex& node) { return node.data(CompanyTreeModel::kSCodeRole).toInt(); }
bool Is_Safe_Base_Name(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\0') == std::string::npos && name != "." &&
         name != "..";
}

QString Export_File_Name(const QString& name) {
  // Room for ".CSV" within the 255 bytes of a file name.
  constexpr qsizetype kMost = 255 - 4;
  // Letters with accents decompose into the letter and its marks.
  const QString decomposed = name.normalized(QString::NormalizationForm_KD);
  QString made;
  for (QChar ch : decomposed) {
    // The range test comes first, so the cast only meets ASCII; it also drops the split-off
    // accents, é leaving e.
    if (ch.unicode() > 127 || !Is_Name_Character(static_cast<char>(ch.unicode()))) continue;
    // Tests what was kept, so blanks on both sides of a dropped character also become one.
    if (ch == ' ' && (made.isEmpty() || made.endsWith(' '))) continue;
    made += ch;
  }
  // Only ASCII is left, so 251 characters are 251 bytes. The trim follows the cut, which can
  // expose a blank.
  return made.left(kMost).trimmed();
}

QString Node_Key(const QModelIndex& node) { return node.data(CompanyTreeModel::kKeyRole).toString(); }

QModelIndex Add_Import_Company_Node(CompanyTreeModel& nodes, const std::string& name, int32_t CCode) {
  // Every node is numbered in the order of addition, each company after the
  // subsidiaries of the one before; the last is numbered as many as there
  // are.
  const int count = nodes.node_count();
  if (count <= 1) return {};
  const int last_parent = nodes.node(count).parent;
  // A parent above 1 means the last node is a subsidiary. Root, company 2 and subsidiaries 3 and 4
  // give k = 2, key "Com3".
  const int k = last_parent > 1 ? last_parent : count;
  return nodes.index_of(nodes.add_node({"Com" + std::to_string(k + 1), 1, name, CCode, 0}));
}

}  // namespace qv
