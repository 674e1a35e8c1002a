#pragma once
// The name boxes of the company dialogs: one filter for typed keys and
// pasted text that keeps the name rule (company_names.h: digits, letters,
// space, "_", at most as many characters as the stored name holds), and one
// name completion over a combo box's entries. The completion
// never changes what was typed: it offers the entries that begin with the
// text in a list under the box, and only an entry the analyst takes from
// that list replaces the text (however fast the keys come).

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;

namespace qv {

class NameBoxFilter : public QObject {
  Q_OBJECT
 public:
  // Filters the keys and pastes of `box`; a refused character beeps and
  // shows `message` (information, Help topic 8 of `help_file`, "Edit Check")
  // and is dropped. A key or paste that would make the name longer than a
  // stored name beeps and shows the length refusal instead; the box holds no
  // more than that in any case. `before_key` runs before every typed key is looked at.
  // With `completion`, the box is that combo box's editor and offers its
  // entries as completions.
  NameBoxFilter(QLineEdit& box, std::string message, std::string help_file, QComboBox* completion = nullptr,
                std::function<void()> before_key = {});

  // Completion is offered (entries that begin with the text, case ignored,
  // in list order) until the text was blank or Delete or Backspace was
  // pressed on a non-blank text; then it is off for good.
  bool completion_off() const { return text_deleted_; }

  // True when every character of `text` may stand in a name.
  static bool Valid_Name_Text(const std::string& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refuse(const std::string& message);
  // True when `inserted`, replacing the selection, keeps the name within the limit.
  bool fits(const QString& inserted) const;
  void completion_ends();

  QLineEdit& box_;
  std::string message_;
  std::string help_file_;
  QComboBox* completion_;
  QPointer<QObject> popup_;  // the completion list
  std::function<void()> before_key_;
  bool text_deleted_ = false;
};

}  // namespace qv
