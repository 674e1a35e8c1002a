#pragma once
// Helpers every screen uses on its forms and entry cells: sizing and centring
// a form, the numeric entry cell (select all on focus, format on leaving),
// placing a cell of a new year column, locking and colouring cells.

#include <cstdint>

#include <QObject>

#include "company_state.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace qv {

// When ResizeForms is set, grows the form by Percent_Increase_W and
// Percent_Increase_H of its size; in every case then centres it.
void Set_Form_Size(const CompanyState& company, QWidget& form);

// Forms rescale their own controls through their layouts; nothing to set.
void Set_Resizer_Properties(QObject* options);

// Moves the form to the middle of its screen; the size stays.
void Centre_Form(QWidget& form);

// Selects the whole text of the cell.
void Select_TextBox_Text(QLineEdit& box);

// A blank cell becomes "0", a numeric one its value formatted "###,###,##0";
// any other text stays, with a beep, and the focus goes back to the cell.
void Format_Number_TextBox(QLineEdit& box);

// Puts a run-time cell of a new year column in place and shows it. Widgets
// have no tab index of their own: it is kept in the cell's "TabIndex" property.
void Place_TextBox(QLineEdit& box, int16_t column, int16_t tab_index, int16_t top, int16_t left);

// Read-only on cyan: a cell that cannot be typed into.
void Lock_TextBox(QLineEdit& box);
// Read-only on red: the locked target fields of the valuation screen.
void Lock_TextBox_Red(QLineEdit& box);
// Editable on white: an entry cell.
void Unlock_TextBox(QLineEdit& box);

// The key code of a key event as the key tests take it: the arrow keys are
// 37 to 40 (left, up, right, down), Home 36; other keys their character code
// (0 when the key has none).
int16_t key_code_of(const QKeyEvent& event);

// Gives a line edit the numeric entry cell's behaviour: installed as its
// event filter, selects all when it gets the focus and formats the text when
// it loses it.
class NumericCellFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Installs a filter owned by the box.
  static NumericCellFilter* install(QLineEdit& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qv
