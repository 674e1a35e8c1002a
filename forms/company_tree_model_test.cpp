/*
 * Checks the item model of a company tree through its public calls: where nodes hang, what each
 * role answers, how adding and removing renumber the nodes, and how a node's image follows a
 * QTreeView. The larger cases start from the four nodes of small_tree, whose numbers 1 to 4 are
 * their places in that list. They reach a node both by row and parent and by its number, so the
 * two ways must agree. Each case builds its own model, and nothing is shared between them.
 */
#include "company_tree_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTreeView>
#include <string>
#include <vector>

namespace qv {
namespace {

// The root, two companies and a subsidiary under the first.
std::vector<CompanyTreeNode> small_tree() {
  // The second field is the parent's number, counted from 1 in list order: Alpha and Beta hang
  // under node 1, Alpha Sub under node 2.
  return {{"R", 0, "work.mdb", 0, 0},
          {"Com1", 1, "Alpha", 7, 0},
          {"Sub1", 2, "Alpha Sub", 7, 3},
          {"Com2", 1, "Beta", 9, 0}};
}

// Reads the top level alone, through the same index and data calls a view makes, so the names come
// in row order.
std::vector<std::string> top_names(const CompanyTreeModel& m) {
  std::vector<std::string> names;
  for (int r = 0; r < m.rowCount(); ++r) names.push_back(m.index(r, 0).data().toString().toStdString());
  return names;
}

TEST(CompanyTreeModel, NodesHangUnderTheirParentsAndAnswerEveryRole) {
  CompanyTreeModel m;
  m.set_nodes(small_tree());
  ASSERT_EQ(m.rowCount(), 1);
  const QModelIndex root = m.index(0, 0);
  ASSERT_EQ(m.rowCount(root), 2);
  const QModelIndex alpha = m.index(0, 0, root);
  const QModelIndex beta = m.index(1, 0, root);
  ASSERT_EQ(m.rowCount(alpha), 1);
  EXPECT_EQ(m.rowCount(beta), 0);
  const QModelIndex sub = m.index(0, 0, alpha);
  EXPECT_EQ(m.parent(sub), alpha);
  EXPECT_EQ(m.parent(alpha), root);
  EXPECT_FALSE(m.parent(root).isValid());

  struct Case {
    QModelIndex at;
    int number;
    const char* text;
    const char* key;
    int ccode, scode, code;
  };
  // The last number is what kCodeRole answers: Alpha Sub gives its subsidiary code 3 although its
  // company code is 7, while Alpha gives 7.
  for (const Case& c : {Case{root, 1, "work.mdb", "R", 0, 0, 0}, Case{alpha, 2, "Alpha", "Com1", 7, 0, 7},
                        Case{sub, 3, "Alpha Sub", "Sub1", 7, 3, 3}, Case{beta, 4, "Beta", "Com2", 9, 0, 9}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CompanyTreeModel::number_of(c.at), c.number);
    EXPECT_EQ(m.index_of(c.number), c.at);
    EXPECT_EQ(c.at.data().toString(), c.text);
    EXPECT_EQ(c.at.data(CompanyTreeModel::kIndexRole).toInt(), c.number);
    EXPECT_EQ(c.at.data(CompanyTreeModel::kKeyRole).toString(), c.key);
    EXPECT_EQ(c.at.data(CompanyTreeModel::kCCodeRole).toInt(), c.ccode);
    EXPECT_EQ(c.at.data(CompanyTreeModel::kSCodeRole).toInt(), c.scode);
    EXPECT_EQ(c.at.data(CompanyTreeModel::kCodeRole).toInt(), c.code);
    EXPECT_EQ(c.at.data(CompanyTreeModel::kImageRole).toString(), "QVClose");
    EXPECT_FALSE(c.at.data(Qt::DecorationRole).isNull());
  }
  // The numbers run from 1 to 4, so 0 and 5 lie just outside: index_of answers them with an
  // invalid index, where node throws.
  EXPECT_FALSE(m.index_of(0).isValid());
  EXPECT_FALSE(m.index_of(5).isValid());
  EXPECT_FALSE(m.index(2, 0, root).isValid());
  EXPECT_FALSE(m.index(0, 1, root).isValid());
  EXPECT_THROW(m.node(5), std::out_of_range);
}

// A node whose parent is not before it (a damaged list) shows at the top
// rather than under a node that is not there.
TEST(CompanyTreeModel, ANodeWithoutAnEarlierParentShowsAtTheTop) {
  CompanyTreeModel m;
  // Node 1 names node 2 as its parent, which comes only after it, so it has to land at the top
  // beside node 2, whose parent 0 means the top.
  m.set_nodes({{"Com1", 2, "Orphan", 1, 0}, {"Com2", 0, "Top", 2, 0}});
  EXPECT_EQ(top_names(m), (std::vector<std::string>{"Orphan", "Top"}));
}

TEST(CompanyTreeModel, AddedNodesFollowTheOthersAndARemovedOneRenumbersThoseAfter) {
  CompanyTreeModel m;
  m.set_nodes(small_tree());
  // An attached view learns of a new row from rowsInserted, so one added node must send it exactly
  // once.
  QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
  const int added = m.add_node({"Com3", 1, "Gamma", 11, 0});
  EXPECT_EQ(added, 5);
  ASSERT_EQ(inserted.size(), 1);
  const QModelIndex root = m.index(0, 0);
  EXPECT_EQ(m.rowCount(root), 3);
  EXPECT_EQ(m.index(2, 0, root).data().toString(), "Gamma");

  // A list: nodes at the top only, added many at once, taken one by one.
  CompanyTreeModel list;
  // A names a parent 4 that the list does not hold; add_top_nodes has to put it at the top all the
  // same.
  list.add_top_nodes({{"", 4, "A", 1, 0}, {"", 0, "B", 2, 0}});
  list.add_top_nodes({{"", 0, "C", 3, 0}});
  list.add_top_nodes({});
  EXPECT_EQ(top_names(list), (std::vector<std::string>{"A", "B", "C"}));
  // With B gone, C moves from number 3 to 2, so node 2 now holds company code 3 and the index at
  // row 1 answers 2.
  list.remove_node(2);
  EXPECT_EQ(top_names(list), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(list.node(2).ccode, 3);
  EXPECT_EQ(CompanyTreeModel::number_of(list.index(1, 0)), 2);
  list.remove_node(9);  // not there: nothing
  EXPECT_EQ(list.node_count(), 2);

  // A node with nodes under it stays.
  m.remove_node(2);
  EXPECT_EQ(m.node_count(), 5);
  // Under it, the nodes after the one removed keep their parents.
  m.remove_node(3);
  // Without Alpha Sub, Beta moves from 4 to 3 and Gamma from 5 to 4, and both still hang under the
  // root.
  EXPECT_EQ(m.rowCount(m.index_of(2)), 0);
  EXPECT_EQ(m.parent(m.index_of(4)), root);
  EXPECT_EQ(m.index_of(4).data().toString(), "Gamma");
}

TEST(CompanyTreeModel, ANodesImageOpensAndClosesWithTheView) {
  CompanyTreeModel m;
  QTreeView view;
  Follow_Expansion(view, m);
  // The view is tied to the model while that is still empty, so the tie has to outlast set_nodes.
  m.set_nodes(small_tree());
  const QModelIndex alpha = m.index_of(2);
  view.expand(alpha);
  EXPECT_EQ(alpha.data(CompanyTreeModel::kImageRole).toString(), "QVOpen");
  view.collapse(alpha);
  EXPECT_EQ(alpha.data(CompanyTreeModel::kImageRole).toString(), "QVClose");
  view.expand(alpha);
  m.set_nodes(small_tree());  // a refill: every node closed again
  // The node is looked up afresh, because an index taken before the refill must not be used after
  // it.
  EXPECT_EQ(m.index_of(2).data(CompanyTreeModel::kImageRole).toString(), "QVClose");
}

}  // namespace
}  // namespace qv
