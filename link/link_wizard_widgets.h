#pragma once
// What the link wizard's files share besides the form itself: text between
// the widgets and the program, widgets named after the form's controls, and
// the titles of the wizard's messages.

#include <QComboBox>
#include <QString>

#include <string>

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

}  // namespace qv::link_wizard
