#pragma once
// The tree of companies and subsidiaries that the import/export dialog and
// the transfer screen choose their source in: a root named after the working
// database's file (key "R"), the companies of the current country in name
// order (keys "Com1", "Com2", ...), under each its own subsidiaries of that
// country in name order. Every node carries the codes it stands for, so the
// source is the node chosen, never another of the same name.

#include <cstdint>
#include <string>

#include <QString>

#include <QModelIndex>

#include "company_state.h"
#include "company_tree_model.h"

class QTreeView;
class QWidget;

namespace qv {

// The tree view "MyTree" of `nodes`, a child of `parent`, that follows the
// model's expansion and shows names whole.
QTreeView* Make_Company_Tree(QWidget* parent, CompanyTreeModel& nodes);

// Fills `nodes`, the model `tree` shows, from CurrDB for CurrCountry, root
// expanded. A database error is shown (critical, "Quarvex"); the tree then
// holds what was read.
void Fill_Company_Tree(QTreeView& tree, CompanyTreeModel& nodes, const CompanyState& company);

// The codes of a node (SCode 0 for a company; both 0 for the root).
int32_t Node_CCode(const QModelIndex& node);
int32_t Node_SCode(const QModelIndex& node);
// A name from the tree goes into a file name, which must stay a file of the
// chosen folder: no folder separator, no NUL, not "." or "..".
bool Is_Safe_Base_Name(const std::string& name);
// A name from the tree made into an export file name that the name rule
// accepts (company_names.h): letters with accents without them, every other
// character the rule refuses left out, blanks run together and none at
// either end, short enough for ".CSV" to follow within a file name's 255
// bytes. A name that keeps the rule comes back as it is.
QString Export_File_Name(const QString& name);

// The node's key ("R", "Com<n>", "Sub<n>_<m>").
QString Node_Key(const QModelIndex& node);

// Adds an imported company under the root: with the nodes counted in the
// order they were added (the root 1), k is the number of the last node, or
// of its company when it is a subsidiary; the new node's key is "Com" and
// k + 1. A tree of one node or none gets nothing (an invalid place).
QModelIndex Add_Import_Company_Node(CompanyTreeModel& nodes, const std::string& name, int32_t CCode);

}  // namespace qv
