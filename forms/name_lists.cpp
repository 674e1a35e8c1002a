#include "name_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

namespace qv {

void Show_Whole_Names(QTreeWidget& tree) {
  tree.setTextElideMode(Qt::ElideNone);
  tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QHeaderView* header = tree.header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void Show_Whole_Names(QListWidget& list) {
  list.setTextElideMode(Qt::ElideNone);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list.setWrapping(false);
}

void Show_Whole_Names(QComboBox& box) {
  box.setMinimumContentsLength(kNameBoxChars);
  box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  QAbstractItemView* view = box.view();
  view->setTextElideMode(Qt::ElideNone);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace qv
