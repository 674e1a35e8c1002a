/*
 * Presents a flat list of company nodes to a Qt view as a tree. A node's number is its position in
 * nodes_ counted from 1, and 0 stands for the invisible root; each model index carries that number
 * as its internal id. children_ is indexed by number and is one longer than nodes_, while row_ and
 * open_ are indexed by number less one, so every change to nodes_ must bring all three along.
 * Structural changes are made between Qt's begin and end calls.
 */
#include "company_tree_model.h"

#include <QApplication>
#include <QStyle>
#include <QTreeView>
#include <stdexcept>
#include <utility>

namespace qv {

// The icons come from the application's style, so a QApplication must exist before a model is
// built.
CompanyTreeModel::CompanyTreeModel(QObject* parent)
    : QAbstractItemModel(parent),
      closed_image_(QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon)),
      open_image_(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon)) {
  // Slot 0, the list of top nodes, has to exist even in an empty model, because rowCount and
  // add_node index it without a check.
  children_.resize(1);
}

// A reset invalidates the indexes held by views, and every node starts closed again.
void CompanyTreeModel::set_nodes(std::vector<CompanyTreeNode> nodes) {
  beginResetModel();
  nodes_ = std::move(nodes);
  place_nodes();
  endResetModel();
}

// Rebuilds the derived lists from the parent numbers alone. Parents 0, 1, 1, 2 give children_[0] =
// {1}, [1] = {2, 3}, [2] = {4}, and rows 0, 0, 1, 0. The open marks are cleared as well.
void CompanyTreeModel::place_nodes() {
  children_.assign(nodes_.size() + 1, {});
  row_.assign(nodes_.size(), 0);
  open_.assign(nodes_.size(), 0);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const int parent = nodes_[i].parent;
    // A node hangs under one added before it; any other is a top node.
    std::vector<int>& under = children_[parent > 0 && static_cast<size_t>(parent) <= i ? parent : 0];
    row_[i] = static_cast<int>(under.size());
    under.push_back(static_cast<int>(i + 1));
  }
}

// An unknown parent makes a top node. The corrected parent is stored, since append uses it as an
// index unchecked. The new node is the last in the list, so the count is its number.
int CompanyTreeModel::add_node(CompanyTreeNode node) {
  const int parent = node.parent > 0 && node.parent <= node_count() ? node.parent : 0;
  const int row = static_cast<int>(children_[static_cast<size_t>(parent)].size());
  beginInsertRows(index_of(parent), row, row);
  node.parent = parent;
  append(std::move(node));
  endInsertRows();
  return node_count();
}

// Announces all rows in one insertion: with two top nodes present, three more are rows 2 to 4. An
// empty list returns early, as its last row would come before its first.
void CompanyTreeModel::add_top_nodes(const std::vector<CompanyTreeNode>& nodes) {
  if (nodes.empty()) return;
  const int first = static_cast<int>(children_[0].size());
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(nodes.size()) - 1);
  for (CompanyTreeNode node : nodes) {
    node.parent = 0;
    append(std::move(node));
  }
  endInsertRows();
}

// The caller must have announced the row and made the parent valid. The new number is node_count()
// + 1, so it is taken before nodes_ grows.
void CompanyTreeModel::append(CompanyTreeNode node) {
  std::vector<int>& under = children_[static_cast<size_t>(node.parent)];
  row_.push_back(static_cast<int>(under.size()));
  under.push_back(node_count() + 1);
  nodes_.push_back(std::move(node));
  children_.emplace_back();
  open_.push_back(0);
}

// Removes only a node without children; other requests are ignored. Later nodes move down by one,
// so numbers kept by a caller from before are out of date.
void CompanyTreeModel::remove_node(int number) {
  if (number < 1 || number > node_count() || !children_[static_cast<size_t>(number)].empty()) return;
  const size_t at = static_cast<size_t>(number - 1);
  const QModelIndex where = index_of(number);
  beginRemoveRows(where.parent(), where.row(), where.row());
  // Saved because place_nodes clears the open marks; the remaining nodes get theirs back
  // afterwards.
  std::vector<char> open = open_;
  open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));
  nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(at));
  // Removing node 3 turns node 4 into 3, so a child that named 4 as its parent must now name 3.
  for (CompanyTreeNode& n : nodes_)
    if (n.parent > number) --n.parent;
  place_nodes();
  open_ = std::move(open);
  endRemoveRows();
}

const CompanyTreeNode& CompanyTreeModel::node(int number) const {
  if (number < 1 || number > node_count()) throw std::out_of_range("no such node in the company tree");
  return nodes_[static_cast<size_t>(number - 1)];
}

QModelIndex CompanyTreeModel::index_of(int number) const {
  if (number < 1 || number > node_count()) return {};
  return createIndex(row_[static_cast<size_t>(number - 1)], 0, static_cast<quintptr>(number));
}

// An invalid index gives 0, which is how Qt's request for the root's children reaches the list of
// top nodes.
int CompanyTreeModel::number_of(const QModelIndex& index) {
  return index.isValid() ? static_cast<int>(index.internalId()) : 0;
}

void CompanyTreeModel::set_open(const QModelIndex& index, bool open) {
  const int number = number_of(index);
  if (number < 1 || number > node_count()) return;
  open_[static_cast<size_t>(number - 1)] = open ? 1 : 0;
  // Both roles are announced because the icon and the image name both depend on the open mark.
  emit dataChanged(index, index, {Qt::DecorationRole, kImageRole});
}

QModelIndex CompanyTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0 || parent.column() > 0) return {};
  const int under = number_of(parent);
  if (under > node_count()) return {};
  const std::vector<int>& nodes = children_[static_cast<size_t>(under)];
  if (row >= static_cast<int>(nodes.size())) return {};
  return createIndex(row, 0, static_cast<quintptr>(nodes[static_cast<size_t>(row)]));
}

QModelIndex CompanyTreeModel::parent(const QModelIndex& child) const {
  const int number = number_of(child);
  if (number < 1 || number > node_count()) return {};
  const int parent = nodes_[static_cast<size_t>(number - 1)].parent;
  // The same test as in place_nodes, so a node placed at the top for want of an earlier parent
  // also reports no parent here.
  return parent > 0 && parent < number ? index_of(parent) : QModelIndex();
}

int CompanyTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const int under = number_of(parent);
  if (under > node_count()) return 0;
  return static_cast<int>(children_[static_cast<size_t>(under)].size());
}

int CompanyTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant CompanyTreeModel::data(const QModelIndex& index, int role) const {
  const int number = number_of(index);
  if (number < 1 || number > node_count()) return {};
  const CompanyTreeNode& n = nodes_[static_cast<size_t>(number - 1)];
  const bool open = open_[static_cast<size_t>(number - 1)] != 0;
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(n.text);
    case Qt::DecorationRole: return open ? open_image_ : closed_image_;
    case kIndexRole: return number;
    case kKeyRole: return QString::fromStdString(n.key);
    case kCCodeRole: return n.ccode;
    case kSCodeRole: return n.scode;
    case kImageRole: return QString::fromLatin1(open ? "QVOpen" : "QVClose");
    // A subsidiary answers with its own code, a company with the company code: ccode 3 with scode
    // 7 gives 7, with scode 0 it gives 3.
    case kCodeRole: return n.scode != 0 ? n.scode : n.ccode;
    default: return {};
  }
}

// The view does not take ownership of the model. Naming the model as the context of both
// connections ends them when it is destroyed, so the captured reference is not used after that.
void Follow_Expansion(QTreeView& view, CompanyTreeModel& model) {
  view.setModel(&model);
  view.setHeaderHidden(true);
  view.setUniformRowHeights(true);
  QObject::connect(&view, &QTreeView::expanded, &model,
                   [&model](const QModelIndex& index) { model.set_open(index, true); });
  QObject::connect(&view, &QTreeView::collapsed, &model,
                   [&model](const QModelIndex& index) { model.set_open(index, false); });
}

}  // namespace qv
