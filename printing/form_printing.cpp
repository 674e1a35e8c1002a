/*
 * Prints a form as one picture on a single page. Print_Form grabs the image, settles where the
 * page goes, paints it scaled to the page and reports the outcome. Without a usable printer it
 * paints into the temporary file of a WholeFileWriter, which takes the chosen name only on commit.
 */
#include "form_printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>
#include <memory>

#include "page_target.h"
#include "print_run.h"
#include "prompter.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

// Without a printer of the system Qt falls back to PDF output with no file.
bool no_printer(const QPrinter& printer) {
  return !printer.isValid() ||
         (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty());
}

std::string refusal(const QPrinter& printer, const std::string& pdf_file) {
  // The chosen name goes first, because the printer's own file name may be the temporary path,
  // which means nothing to the analyst.
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return "The file " + (pdf_file.empty() ? printer.outputFileName().toStdString() : pdf_file) + " cannot be written.";
  return "The printer \"" + printer.printerName().toStdString() + "\" did not accept the page.";
}

bool say_not_printed(const std::string& why) {
  message_box("The screen could not be printed.\n\n" + why, MsgButtons::Ok, MsgIcon::Exclamation, "Printer Error");
  return false;
}

}  // namespace

bool Print_Form(QWidget& form, QPrinter& printer) {
  // Grabbed before any file question or message box can open.
  const QPixmap picture = form.grab();
  std::string pdf_file;
  // The PDF file is written whole: a failed or killed print leaves the old one.
  std::unique_ptr<WholeFileWriter> output;
  if (no_printer(printer)) {
    const std::optional<std::string> path = Ask_For_Pdf_File();
    if (!path) return false;
    pdf_file = *path;
    printer.setOutputFormat(QPrinter::PdfFormat);
    try {
      output = std::make_unique<WholeFileWriter>(pdf_file);
    } catch (const FileWriteError&) {
      return say_not_printed(refusal(printer, pdf_file));
    }
    printer.setOutputFileName(QString::fromStdString(output->temp_path()));
  }
  QPainter painter;
  if (!painter.begin(&printer)) return say_not_printed(refusal(printer, pdf_file));
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Small pictures are enlarged too: 800 x 600 on a 1600 x 2000 page becomes 1600 x 1200.
  const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
  // Ending the painter finishes the PDF, so it must come before the commit.
  painter.end();
  if (!output) return true;
  printer.setOutputFileName(QString::fromStdString(pdf_file));
  try {
    output->commit();
  } catch (const FileWriteError& e) {
    return say_not_printed("The file " + pdf_file + " cannot be written: " + e.reason() + ".");
  }
  Say_Pdf_Written(pdf_file);
  return true;
}

}  // namespace qv
