#pragma once
// The wizard's list boxes of linkable items.

#include "link_state.h"

class QListWidget;

namespace qv {

// Clears the list box, then adds the captions of items 1 to count of the
// link table in item order.
void Fill_Item_ListBox(QListWidget& list, const LinkItemTable& items, int count);

}  // namespace qv
