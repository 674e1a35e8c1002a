/*
 * Shows a name in a framed label, keeping the full text while painting a copy cut to the space
 * inside the frame and margin. The cut is worked out at each paint, so it follows the current
 * width, font and text. Both size hints fix the width, so layouts get the same request for any
 * name.
 */
#include "company_panel.h"

#include <QPainter>
#include <QStyle>

namespace qv {
namespace {

constexpr int kDesignedWidth = 220;

}  // namespace

CompanyPanel::CompanyPanel(QWidget* parent) : QLabel(parent) {
  setObjectName("CurrCom");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
  setMinimumWidth(kDesignedWidth);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CompanyPanel::show_name(const QString& name) {
  setText(name);
  setToolTip(name);
}

QRect CompanyPanel::text_room() const {
  const int m = margin();
  return contentsRect().adjusted(m, m, -m, -m);
}

QString CompanyPanel::shown_text() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, text_room().width());
}

QSize CompanyPanel::sizeHint() const { return {kDesignedWidth, QLabel::sizeHint().height()}; }

QSize CompanyPanel::minimumSizeHint() const { return sizeHint(); }

void CompanyPanel::paintEvent(QPaintEvent* event) {
  // Calls QFrame's painting and not QLabel's, which would draw the uncut text as well.
  QFrame::paintEvent(event);  // the sunken frame
  QPainter painter(this);
  style()->drawItemText(&painter, text_room(), static_cast<int>(alignment()), palette(), isEnabled(), shown_text(),
                        foregroundRole());
}

}  // namespace qv
