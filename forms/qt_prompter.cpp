/*
 * Turns the program's requests for messages, text, file names and printer settings into modal Qt
 * dialogs and translates the results back into plain values. Each call builds its request's dialog
 * over the current parent, blocks until the user answers and keeps nothing afterwards, except that
 * printer setup changes the printer held by the page target. A cancelled text or file request
 * comes back as an empty optional, a cancelled printer setup as false.
 */
#include "qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>

#include "qt_page_target.h"

namespace qv {
namespace {

// A filter of "|"-separated description and pattern pairs in the form the
// file dialog takes: "Description (patterns)" items joined by ";;". A
// description that already shows its patterns in brackets is kept as it is.
QString dialog_filter(const std::string& filter) {
  const QString text = QString::fromStdString(filter);
  // Text without a bar has no pairs to split and goes to the dialog unchanged.
  if (!text.contains('|')) return text;
  const QStringList parts = text.split('|');
  QStringList items;
  // Walks the parts two at a time; a last description with no pattern after it is dropped. For
  // example "Text|*.txt;*.csv|All (*.*)|*.*" gives "Text (*.txt *.csv);;All (*.*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    // Qt separates the patterns inside the brackets by spaces, not semicolons.
    const QString patterns = QString(parts[i + 1]).replace(';', ' ');
    items << (description.contains('(') ? description : description + " (" + patterns + ")");
  }
  return items.join(";;");
}

}  // namespace

MsgAnswer QtPrompter::show(const MessageRequest& request) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setText(QString::fromStdString(request.text));
  switch (request.icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    default: break;
  }
  switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkHelp: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Help); break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::OkCancelHelp:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help);
      break;
    case MsgButtons::AbortRetryIgnore:
      box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
      break;
  }
  // Loops only for Help; every other result returns from inside the switch.
  for (;;) {
    switch (box.exec()) {
      case QMessageBox::Help:
        // Open the help at the box's topic and keep the box up.
        show_help(request.help_file, request.help_topic);
        // Continues the for loop, not the switch, so the same box is run again with its text and
        // buttons intact.
        continue;
      case QMessageBox::Cancel: return MsgAnswer::Cancel;
      case QMessageBox::Retry: return MsgAnswer::Retry;
      case QMessageBox::Yes: return MsgAnswer::Yes;
      case QMessageBox::No: return MsgAnswer::No;
      case QMessageBox::Abort: return MsgAnswer::Abort;
      case QMessageBox::Ignore: return MsgAnswer::Ignore;
      // Ok has no case of its own and is answered here, as is any other result not listed above.
      default: return MsgAnswer::Ok;
    }
  }
}

std::optional<std::string> QtPrompter::input(const InputRequest& request) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(QString::fromStdString(request.title));
  dialog.setLabelText(QString::fromStdString(request.prompt));
  dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
  dialog.setTextValue(QString::fromStdString(request.default_text));
  // Cancelling gives no value, which callers can tell apart from accepting an empty text.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompter::file(const FileRequest& request) {
  QString start = QString::fromStdString(request.folder);
  // The slash is added only when there is a folder: "data" and "a.txt" start at "data/a.txt",
  // while an empty folder leaves just "a.txt".
  if (!request.file_name.empty()) start += (start.isEmpty() ? "" : "/") + QString::fromStdString(request.file_name);
  QString path = request.kind == FileRequest::Kind::Open
                     ? QFileDialog::getOpenFileName(parent_, QString::fromStdString(request.title), start,
                                                    dialog_filter(request.filter))
                     : QFileDialog::getSaveFileName(parent_, QString::fromStdString(request.title), start,
                                                    dialog_filter(request.filter));
  // Qt returns an empty path when the user cancels.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void QtPrompter::beep() { QApplication::beep(); }

bool QtPrompter::printer_setup() {
  // Only a Qt page target has a QPrinter to set up; for any other kind the cast gives null and the
  // method returns false without showing a dialog.
  auto* target = dynamic_cast<QtPageTarget*>(&printer());
  if (!target) return false;
  // The dialog works on the target's own QPrinter, not a copy, so the accepted settings stay in
  // force for later printing through that target.
  QPrintDialog dialog(&target->qprinter(), parent_);
  dialog.setWindowTitle("Print Setup");
  // "Print to File" sends the next print runs to a PDF file, each run one document.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qv
