#pragma once
// The information box frmInfo: a text in a frame and a "&Close" button. The
// entry screens' information buttons show it, waiting, with their own text.

#include <optional>
#include <string>

#include "dialog_frame.h"

class QLabel;
class QPushButton;

namespace qv {

// The text the box holds until its caller sets another.
extern const char* const kInfoDefaultText;

class InfoDialog : public ButtonOnlyDialog {
  Q_OBJECT
 public:
  explicit InfoDialog(QWidget* parent = nullptr);
  QLabel* label() const { return label_; }  // Label1
  QPushButton* close_button() const { return close_; }

 private:
  QLabel* label_;
  QPushButton* close_;
};

// Shows frmInfo modally with `text` in Label1, or its default text.
void Show_Info(const std::optional<std::string>& text, QWidget* parent);

}  // namespace qv
