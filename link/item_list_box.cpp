// The wizard's list boxes of linkable items.

#include "item_list_box.h"

#include <QListWidget>

#include "link_items.h"

namespace qv {

void Fill_Item_ListBox(QListWidget& list, const LinkItemTable& items, int count) {
  list.clear();
  for (const std::string& caption : Item_Captions(items, count)) list.addItem(QString::fromStdString(caption));
}

}  // namespace qv
