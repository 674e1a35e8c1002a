#pragma once
// The window shown for a form name that no dialog was registered under (a
// window put together with only some dialogs, as tests do): its form name as
// title and object name, "<form> is not part of this build yet." and a
// "&Close" button.

#include <string>

class QDialog;
class QWidget;

namespace qv {

// A new placeholder window over `parent`, not shown.
QDialog* Placeholder_Dialog(const std::string& form_name, QWidget* parent);
// Shows a placeholder window modally until it is closed.
void Show_Modal_Placeholder(const std::string& form_name, QWidget* parent);

}  // namespace qv
