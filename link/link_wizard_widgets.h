#pragma once
// What the link wizard's files share besides the form itself: text between
// the widgets and the program, widgets named after the form's controls, and
// the titles of the wizard's messages.

#include <QComboBox>
#include <QKeyEvent>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "field_checks.h"
#include "text_case.h"

namespace qv::link_wizard {

inline constexpr const char* kTitleDatabase = "Quarvex - DATABASE LINKING";
inline constexpr const char* kTitleData = "Quarvex - DATA LINKING";
inline constexpr const char* kTitleConnection = "Connection Error";
inline constexpr const char* kTitleLink = "Link To Data Source";

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string s_of(const QString& t) { return t.toStdString(); }
inline std::string trimmed(const QString& t) { return std::string(trim_blanks(t.toStdString())); }

// The widget with the control name of the form as its object name.
template <class W>
W* named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Inserts a text into a combo box's list in alphabetical order.
inline void insert_sorted(QComboBox* box, const QString& text) {
  int i = 0;
  while (i < box->count() && QString::compare(box->itemText(i), text, Qt::CaseInsensitive) <= 0) ++i;
  box->insertItem(i, text);
}

// The key code a key press hands to the key rules: Enter, Backspace, Delete
// or the character typed; none for Tab and Backtab (they move the focus on)
// and for keys that type nothing (arrows, ...), which pass untouched.
inline std::optional<int16_t> typed_key(const QKeyEvent& k) {
  if (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) return std::nullopt;
  if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) return kKeyEnter;
  if (k.key() == Qt::Key_Backspace) return kKeyBackspace;
  if (k.key() == Qt::Key_Delete) return kKeyDelete;
  if (!k.text().isEmpty()) return static_cast<int16_t>(k.text().at(0).unicode());
  return std::nullopt;
}

}  // namespace qv::link_wizard
