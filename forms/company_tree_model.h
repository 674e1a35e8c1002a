#pragma once
// The companies and subsidiaries of a company tree (or of a list of names)
// as an item model: the nodes are one vector answered from as a view asks,
// so a tree of every company of a working database fills and scrolls in the
// same time whatever its size. A node is numbered from 1 in the order it was
// added (the root of a tree first); each node shows its name and the image
// of a closed folder ("QVClose"), or of an open one ("QVOpen") while a view
// that follows it (Follow_Expansion) shows it expanded.

#include <QAbstractItemModel>
#include <QIcon>
#include <vector>

#include "company_tree_node.h"

class QTreeView;

namespace qv {

class CompanyTreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  // The data of a node beside its name (display) and image (decoration).
  static constexpr int kIndexRole = Qt::UserRole;      // the node's number, 1 the first
  static constexpr int kKeyRole = Qt::UserRole + 1;    // "R", "Com<n>", "Sub<n>"
  static constexpr int kCCodeRole = Qt::UserRole + 2;  // company code, 0 for the root
  static constexpr int kSCodeRole = Qt::UserRole + 3;  // subsidiary code, 0 but for subsidiaries
  static constexpr int kImageRole = Qt::UserRole + 4;  // "QVClose" or "QVOpen"
  static constexpr int kCodeRole = Qt::UserRole + 5;   // SCode of a subsidiary, else CCode

  explicit CompanyTreeModel(QObject* parent = nullptr);

  // The nodes in the order they were added, each after the node it hangs
  // under; every node closed.
  void set_nodes(std::vector<CompanyTreeNode> nodes);
  // Adds a node after the others (under node `node.parent`, 0 at the top);
  // its number.
  int add_node(CompanyTreeNode node);
  // Adds nodes after the others, each at the top.
  void add_top_nodes(const std::vector<CompanyTreeNode>& nodes);
  // Takes away node `number`, which has no nodes under it; the nodes after
  // it move up one number.
  void remove_node(int number);

  int node_count() const { return static_cast<int>(nodes_.size()); }
  const std::vector<CompanyTreeNode>& nodes() const { return nodes_; }
  // Node `number` (1 the first).
  const CompanyTreeNode& node(int number) const;
  // The place of node `number` in the model; invalid outside it.
  QModelIndex index_of(int number) const;
  // The number of the node at `index`; 0 for none.
  static int number_of(const QModelIndex& index);
  // The node's image: the open folder or the closed one.
  void set_open(const QModelIndex& index, bool open);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // Where the nodes hang, from their parents.
  void place_nodes();
  // Adds a node under its parent, which is in the tree, without a word to the
  // views.
  void append(CompanyTreeNode node);

  std::vector<CompanyTreeNode> nodes_;
  std::vector<std::vector<int>> children_;  // [0] the top nodes, [n] those under node n
  std::vector<int> row_;                    // [n - 1] the row of node n under its parent
  std::vector<char> open_;                  // [n - 1] node n shows the open image
  QIcon closed_image_;
  QIcon open_image_;
};

// The view shows the model's nodes in its single column: each node's image
// opens as the view expands it and closes as it collapses it.
void Follow_Expansion(QTreeView& view, CompanyTreeModel& model);

}  // namespace qv
