#include "name_box.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "prompter.h"
#include "quarvel_gen_func.h"

namespace qv {

NameBoxFilter::NameBoxFilter(QLineEdit& box, std::string message, std::string help_file, QComboBox* completion,
                             std::function<void()> before_key)
    : QObject(&box),
      box_(box),
      message_(std::move(message)),
      help_file_(std::move(help_file)),
      completion_(completion),
      before_key_(std::move(before_key)) {
  box_.installEventFilter(this);
  box_.setContextMenuPolicy(Qt::NoContextMenu);  // pastes come through the keys only
  if (completion_) connect(&box_, &QLineEdit::textEdited, this, [this] { Complete(); });
}

bool NameBoxFilter::Valid_Name_Text(const std::string& text) {
  QuarvelGenFunc lib;
  for (unsigned char ch : text)
    if (!is_true(lib.isValidFileName(static_cast<int16_t>(ch)))) return false;
  return true;
}

void NameBoxFilter::refuse() {
  prompter().beep();
  message_box(message_, MsgButtons::OkHelp, MsgIcon::Information, "Edit Check", help_file_, 8);
}

void NameBoxFilter::Complete() {
  if (completing_ || !completion_) return;
  const QString text = box_.text();
  if (text.trimmed().isEmpty() || text_deleted_) {
    text_deleted_ = true;
    return;
  }
  for (int i = 0; i < completion_->count(); ++i) {
    const QString entry = completion_->itemText(i);
    if (!entry.startsWith(text, Qt::CaseInsensitive)) continue;
    const int caret = box_.cursorPosition();
    completing_ = true;
    box_.setText(entry);
    box_.setSelection(caret, static_cast<int>(entry.size()) - caret);
    completing_ = false;
    return;
  }
}

bool NameBoxFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &box_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Paste)) {
    if (before_key_) before_key_();
    if (!Valid_Name_Text(QApplication::clipboard()->text().toStdString())) {
      refuse();
      return true;
    }
    return false;
  }
  if ((key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) && !box_.text().trimmed().isEmpty())
    text_deleted_ = true;
  const QString typed = key->text();
  if (!typed.isEmpty() && before_key_) before_key_();
  if (typed.isEmpty() || !typed.at(0).isPrint()) return false;  // Enter, Backspace, arrows and the like
  if (!Valid_Name_Text(typed.toStdString())) {
    refuse();
    return true;
  }
  return false;
}

}  // namespace qv
