#include "form_printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include "prompter.h"

namespace qv {

bool Print_Form(QWidget& form, QPrinter& printer) {
  const QPixmap picture = form.grab();
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer)) {
    message_box("The screen could not be printed.", MsgButtons::Ok, MsgIcon::Exclamation, "Printer Error");
    return false;
  }
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
  painter.end();
  return true;
}

}  // namespace qv
