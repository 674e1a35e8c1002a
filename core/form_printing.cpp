/*
 * Prints a window as a picture. The form is captured, a PDF file is asked for when the printer has
 * no usable target, and the picture is painted at the top left of the page's printable area. The
 * target must be settled first, because Qt takes the output format and file name when the painter
 * begins.
 */
#include "form_printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include "page_target.h"
#include "print_run.h"
#include "prompter.h"

namespace qv {
namespace {

// Without a printer of the system Qt falls back to PDF output with no file.
bool no_printer(const QPrinter& printer) {
  return !printer.isValid() ||
         (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty());
}

std::string refusal(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return "The file " + printer.outputFileName().toStdString() + " cannot be written.";
  return "The printer \"" + printer.printerName().toStdString() + "\" did not accept the page.";
}

}  // namespace

bool Print_Form(QWidget& form, QPrinter& printer) {
  const QPixmap picture = form.grab();
  bool to_pdf = false;
  if (no_printer(printer)) {
    const std::optional<std::string> path = Ask_For_Pdf_File();
    // Without a path nothing is printed, and no printer error is shown from here.
    if (!path) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*path));
    to_pdf = true;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    message_box("The screen could not be printed.\n\n" + refusal(printer), MsgButtons::Ok, MsgIcon::Exclamation,
                "Printer Error");
    return false;
  }
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // A 1000 by 500 picture on a 2000 by 3000 area becomes 2000 by 1000.
  const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
  // Finishes the PDF before the message below reports it written.
  painter.end();
  if (to_pdf) Say_Pdf_Written(printer.outputFileName().toStdString());
  return true;
}

}  // namespace qv
