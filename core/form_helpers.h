#pragma once
// Helpers every screen uses on its forms and entry cells: sizing and centring
// a form, the numeric entry cell (select all on focus, format on leaving),
// placing a cell of a new year column, locking and colouring cells.

#include <cstdint>
#include <string>

#include <QObject>
#include <QString>
#include <QSize>

#include "company_state.h"

class QEvent;
class QFont;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace qv {

// Opens the form at the size it was designed at (Set_Designed_Size, else
// the design of its form name in designed_sizes.h; a form without one at
// the size its code gave it, else at its layout's preferred
// size), never smaller than its controls need nor larger than the screen's
// free area, and centres it. The design is not grown with the main window:
// the controls and fonts of a form keep their size, so a grown form would
// only spread its controls apart.
void Set_Form_Size(const CompanyState& company, QWidget& form);
void Set_Form_Size(QWidget& form);

// The width and height the form was designed at, in twips (1440 an inch),
// for Set_Form_Size.
void Set_Designed_Size(QWidget& form, int width_twips, int height_twips);
// That design (or the design of the form's name) in pixels on the form's
// screen; an empty size when the form has none.
QSize Designed_Size(const QWidget& form);

// The form, made to go when it is closed.
template <typename Form>
Form* Deleted_On_Close(Form* form) {
  form->setAttribute(Qt::WA_DeleteOnClose);
  return form;
}

// Forms rescale their own controls through their layouts; nothing to set.
void Set_Resizer_Properties(QObject* options);

// The forms' design font: Arial, 8.25 points, bold when asked.
QFont Form_Font(bool bold = false);

// Moves the form to the middle of its screen; the size stays.
void Centre_Form(QWidget& form);

// Selects the whole text of the cell.
void Select_TextBox_Text(QLineEdit& box);
// Selects the whole text of the cell the focus has just come to, once the
// event that brought it is done (a click places the caret after the focus
// arrives); not when the focus has left the cell again by then.
void Select_TextBox_Text_Later(QLineEdit& box);

// Gives the focus back to a box whose text was refused on leaving it, once
// the event that took the focus away is done.
void Focus_Later(QWidget& box);

// True for a focus-out that leaves the box for another control of its
// window. False for any other event, and for the focus going to another
// window (a message box, another program) or to a pop-up (a menu, a list's
// drop-down), which come back to the box: that is no leaving of it.
bool Leaves_TextBox(const QEvent& event);

// A blank cell becomes "0", a numeric one its value formatted "###,###,##0";
// any other text stays, with a beep, and the focus goes back to the cell.
void Format_Number_TextBox(QLineEdit& box);

// Puts a run-time cell of a new year column in place and shows it. Widgets
// have no tab index of their own: it is kept in the cell's "TabIndex" property.
void Place_TextBox(QLineEdit& box, int16_t column, int16_t tab_index, int16_t top, int16_t left);

// Read-only on cyan: a cell that cannot be typed into.
void Lock_TextBox(QLineEdit& box);
// Read-only on red: a figure that cannot be varied or worked out (the
// locked target fields of the valuation screen). `why` says so, as a
// refusal does: the box's tool tip while it stays red, and the main
// window's status bar now. Locking it cyan or unlocking it takes the reason
// off (and out of the status bar when it shows there).
void Lock_TextBox_Red(QLineEdit& box, const std::string& why);
// Why the box is red; empty when it is not.
QString Red_Reason(const QLineEdit& box);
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
