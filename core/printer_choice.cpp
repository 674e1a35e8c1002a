/*
 * Builds a print target from a choice, makes it the current printer and keeps it alive together
 * with that choice.
 */
#include "printer_choice.h"

#include <QPrinter>
#include <QString>
#include <memory>

#include "page_target.h"
#include "qt_page_target.h"

namespace qv {
namespace {

struct Installed {
  std::unique_ptr<QtPageTarget> target;
  PrinterChoice choice;
};

Installed& installed() {
  static Installed i;
  return i;
}

}  // namespace

void Install_Printer(const PrinterChoice& choice) {
  Installed& i = installed();
  std::unique_ptr<QtPageTarget> target;
  if (choice.kind == PrinterChoice::Kind::PdfFile) {
    target = QtPageTarget::pdf_document(choice.pdf_file);
  } else {
    target = std::make_unique<QtPageTarget>();
    if (!choice.printer_name.empty()) target->qprinter().setPrinterName(QString::fromStdString(choice.printer_name));
  }
  // The new target becomes current before the move below destroys the old one, so the current
  // printer is not left dangling in between.
  set_printer(target.get());
  i.target = std::move(target);
  i.choice = choice;
}

const PrinterChoice& Installed_Printer_Choice() { return installed().choice; }

void Remove_Installed_Printer() {
  Installed& i = installed();
  // A different printer may have become current since; it is left in place, and only our own is
  // cleared before being destroyed.
  if (i.target && &printer() == i.target.get()) set_printer(nullptr);
  i.target.reset();
  i.choice = {};
}

}  // namespace qv
