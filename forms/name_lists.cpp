/*
 * Sets trees, lists and name boxes to scroll sideways instead of shortening long names, and widens
 * a tree to suit the names it holds. Fit_Width_To_Names measures the model as it stands, so it has
 * to be called again when the names change.
 */
#include "name_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace qv {

void Show_Whole_Names(QTreeView& tree) {
  tree.setTextElideMode(Qt::ElideNone);
  tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QHeaderView* header = tree.header();
  // A stretched last section would tie the only column to the view's width instead of to its
  // longest name.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void Show_Whole_Names(QListView& list) {
  list.setTextElideMode(Qt::ElideNone);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list.setWrapping(false);
}

void Show_Whole_Names(QComboBox& box) {
  box.setMinimumContentsLength(kNameBoxChars);
  // The box's own width follows the set number of characters, not the names, so a long name cannot
  // widen the dialog.
  box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  QAbstractItemView* view = box.view();
  view->setTextElideMode(Qt::ElideNone);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void Fit_Width_To_Names(QTreeView& tree, int most_chars) {
  const QFontMetrics fm(tree.font());
  const int icon = tree.iconSize().isValid() ? tree.iconSize().width()
                                             : tree.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &tree);
  // The room an item's text starts at: its level's indentation and its icon
  // with the gaps beside it.
  constexpr int kGaps = 20;
  int widest = 0;
  const QAbstractItemModel* model = tree.model();
  std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int level) {
    for (int r = 0, rows = model ? model->rowCount(parent) : 0; r < rows; ++r) {
      const QModelIndex item = model->index(r, 0, parent);
      const int icon_room = item.data(Qt::DecorationRole).isNull() ? 0 : icon;
      // At level 2, with an indentation of 20 and an icon of 16, the text starts at 2 * 20 + 16 +
      // 20 = 76.
      widest = std::max(widest, level * tree.indentation() + icon_room + kGaps +
                                    fm.horizontalAdvance(item.data(Qt::DisplayRole).toString()));
      walk(item, level + 1);
    }
  };
  // A decorated root level is itself indented by one step, so it counts as level 1.
  walk(QModelIndex(), tree.rootIsDecorated() ? 1 : 0);
  const int most = fm.averageCharWidth() * most_chars;
  const int frame = 2 * tree.frameWidth() + tree.verticalScrollBar()->sizeHint().width();
  // The limit holds for the names alone; the frame and the vertical scroll bar come on top, so
  // they take no room from the names.
  tree.setMinimumWidth(std::min(widest, most) + frame);
}

}  // namespace qv
