#include "name_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "company_names.h"
#include "prompter.h"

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
  // No name longer than the stored field; what the program puts there stops
  // at the limit as well.
  box_.setMaxLength(static_cast<int>(Company_Name_Length()));
  if (completion_) {
    // A combo box keeps the focus and hands typed keys straight to its
    // editor, past the editor's filters: the keys are looked at on the combo
    // box itself.
    completion_->installEventFilter(this);
    // Its completer as a list the analyst takes an entry from: completing
    // inline would write into the text while it is being typed.
    QCompleter* completer = completion_->completer();
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    // While the list is open it receives the keys and hands them on, again
    // past every filter; this filter, installed after the completer's own,
    // sees them first.
    popup_ = completer->popup();
    popup_->installEventFilter(this);
    connect(&box_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (text.trimmed().isEmpty()) completion_ends();
    });
  }
}

bool NameBoxFilter::Valid_Name_Text(const std::string& text) {
  return Check_Company_Name(text) != NameFault::Character;
}

void NameBoxFilter::refuse(const std::string& message) {
  prompter().beep();
  message_box(message, MsgButtons::OkHelp, MsgIcon::Information, "Edit Check", help_file_, 8);
}

bool NameBoxFilter::fits(const QString& inserted) const {
  const qsizetype after = box_.text().size() - box_.selectedText().size() + inserted.size();
  return after <= static_cast<qsizetype>(Company_Name_Length());
}

void NameBoxFilter::completion_ends() {
  if (text_deleted_) return;
  text_deleted_ = true;
  if (!completion_) return;
  // The list may be handling the very key that ends the completion: it goes
  // once that key is done.
  QMetaObject::invokeMethod(
      this,
      [combo = completion_] {
        if (QCompleter* completer = combo->completer()) {
          completer->popup()->hide();
          combo->setCompleter(nullptr);
        }
      },
      Qt::QueuedConnection);
}

bool NameBoxFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const bool typed_in_box =
      watched == &box_ || (completion_ && watched == completion_) || (popup_ && watched == popup_);
  if (!typed_in_box) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Paste)) {
    if (before_key_) before_key_();
    const QString pasted = QApplication::clipboard()->text();
    if (!Valid_Name_Text(pasted.toStdString())) {
      refuse(message_);
      return true;
    }
    if (!fits(pasted)) {
      refuse(Name_Length_Refusal());
      return true;
    }
    return false;
  }
  if ((key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) && !box_.text().trimmed().isEmpty())
    completion_ends();
  const QString typed = key->text();
  if (!typed.isEmpty() && before_key_) before_key_();
  if (typed.isEmpty() || !typed.at(0).isPrint()) return false;  // Enter, Backspace, arrows and the like
  if (!Valid_Name_Text(typed.toStdString())) {
    refuse(message_);
    return true;
  }
  if (!fits(typed)) {
    refuse(Name_Length_Refusal());
    return true;
  }
  return false;
}

}  // namespace qv
