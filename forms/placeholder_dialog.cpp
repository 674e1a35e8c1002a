/*
 * Builds a small titled window with one line of text and a Close button, plus a blocking call that
 * builds, runs and deletes it.
 */
#include "placeholder_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

QDialog* Placeholder_Dialog(const std::string& form, QWidget* parent) {
  const QString form_name = QString::fromStdString(form);
  auto* d = new QDialog(parent);
  d->setObjectName(form_name);
  d->setWindowTitle(form_name);
  auto* layout = new QVBoxLayout(d);
  layout->addWidget(new QLabel(QString("%1 is not part of this build yet.").arg(form_name), d));
  auto* close = new QPushButton("&Close", d);
  close->setObjectName("cmdClose");
  QObject::connect(close, &QPushButton::clicked, d, &QDialog::accept);
  layout->addWidget(close);
  return d;
}

void Show_Modal_Placeholder(const std::string& form_name, QWidget* parent) {
  QDialog* d = Placeholder_Dialog(form_name, parent);
  d->exec();
  // Closing only hides the dialog, so it is deleted here; with a null parent nothing else would
  // free it.
  delete d;
}

}  // namespace qv
