#pragma once
// For screen tests: a list or tree of company names shows every name whole,
// scrolling sideways to what its width cannot show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

namespace qv::testing {

// Every item's text fits the tree's column, nothing is elided, and the tree
// scrolls sideways when `longest` is wider than the tree.
inline void expect_whole_names(QTreeView& tree, const QString& longest) {
  tree.expandAll();
  QApplication::processEvents();
  EXPECT_EQ(tree.textElideMode(), Qt::ElideNone);
  const QFontMetrics fm(tree.font());
  bool found = false;
  const QAbstractItemModel& model = *tree.model();
  for (const QModelIndex& item :
       model.match(model.index(0, 0), Qt::DisplayRole, "*", -1, Qt::MatchWildcard | Qt::MatchRecursive)) {
    const QString text = item.data().toString();
    const QRect r = tree.visualRect(item);
    EXPECT_GE(tree.header()->sectionSize(0),
              r.left() + tree.horizontalScrollBar()->value() + fm.horizontalAdvance(text))
        << text.toStdString();
    found = found || text == longest;
  }
  EXPECT_TRUE(found) << longest.toStdString();
  if (fm.horizontalAdvance(longest) > tree.viewport()->width()) {
    EXPECT_NE(tree.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
  }
}

// The same for a list.
inline void expect_whole_names(QListView& list, const QString& longest) {
  QApplication::processEvents();
  EXPECT_EQ(list.textElideMode(), Qt::ElideNone);
  EXPECT_FALSE(list.isWrapping());
  const QAbstractItemModel& model = *list.model();
  EXPECT_FALSE(model.match(model.index(0, 0), Qt::DisplayRole, longest, 1, Qt::MatchExactly).isEmpty())
      << longest.toStdString();
  const QFontMetrics fm(list.font());
  if (fm.horizontalAdvance(longest) > list.viewport()->width()) {
    EXPECT_NE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
  }
}

}  // namespace qv::testing
