/*
 * Builds a framed text over a centred button and shows it as a modal box. The constructor puts in
 * the default text; Show_Info replaces it when it is given one, then waits in exec until the
 * button ends the box.
 */
#include "info_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

const char* const kInfoDefaultText =
    "Detailed Expenses entered do not equal automatically calculated expenses. If you wish to use detailed "
    "expenses, please enter detailed expenses and ensure that detailed expenses equal automatically calculated "
    "expenses.";

InfoDialog::InfoDialog(QWidget* parent) : ButtonOnlyDialog(parent) {
  setObjectName("frmInfo");
  setWindowTitle("");
  resize(420, 220);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(this);
  auto* inner = new QVBoxLayout(frame);
  label_ = new QLabel(QString::fromLatin1(kInfoDefaultText), frame);
  label_->setObjectName("Label1");
  label_->setWordWrap(true);
  inner->addWidget(label_);
  layout->addWidget(frame, 1);
  auto* row = new QHBoxLayout();
  close_ = new QPushButton("&Close", this);
  close_->setObjectName("cmdClose");
  close_->setDefault(true);
  row->addStretch(1);
  row->addWidget(close_);
  row->addStretch(1);
  layout->addLayout(row);
  // The button has to call accept, since the base class makes reject do nothing.
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void Show_Info(const std::optional<std::string>& text, QWidget* parent) {
  InfoDialog box(parent);
  // An empty string counts as a text and blanks the label; only nullopt keeps the default.
  if (text) box.label()->setText(QString::fromStdString(*text));
  box.exec();
}

}  // namespace qv
