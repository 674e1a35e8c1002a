/*
 * Hands the content to a scroll area that owns it and, not being set resizable, leaves it at its
 * own size.
 */
#include "screen_scroll_area.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

QScrollArea* Fill_With_Scroll_Area(QWidget& screen, QWidget* content) {
  auto* scroll = new QScrollArea(&screen);
  scroll->setWidget(content);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(&screen);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  return scroll;
}

}  // namespace qv
