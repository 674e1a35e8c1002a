#pragma once
// Refusals the analyst can see. Wherever the program refuses an entry or a
// command with a beep, it also says why, with no box to dismiss: the cell
// holding the refused entry is marked (a red frame, the reason as its tip)
// until its text changes (typed, or written by the program) or it is
// accepted, and the main window's status bar
// says what is allowed. Every screen and dialog refuses through here.

#include <string>

#include <QString>

class QWidget;

namespace qv {

// What an amount cell takes.
inline constexpr const char* kAmountRule = "Amounts are whole numbers from -2,147,483,648 to 2,147,483,647.";
// A total that would leave that range.
inline constexpr const char* kTotalRule =
    "Not accepted: a total would pass 2,147,483,647 (or -2,147,483,648). Totals, like amounts, are whole numbers "
    "from -2,147,483,648 to 2,147,483,647.";
// A column that cannot be worked out for another reason.
inline constexpr const char* kFigureRule = "Not accepted: the figures of this column cannot be worked out.";
// A command or a close refused because a cell holds a refused entry.
inline constexpr const char* kRefusedCellRule =
    "Not done: the marked cell holds an entry that is not accepted. Amounts are whole numbers from -2,147,483,648 "
    "to 2,147,483,647.";
// Cells that take digits only.
inline constexpr const char* kDigitsRule = "Only the digits 0 to 9 can be typed here.";
// Cells whose keys are digits, "-" and ".".
inline constexpr const char* kNumberKeysRule = "Only a number can be typed here: the digits 0 to 9, \"-\" and \".\".";
// Cells that take any number.
inline constexpr const char* kNumberRule = "Only a number can be entered here.";
// A command or a close refused because such a cell holds something else.
inline constexpr const char* kRefusedNumberRule =
    "Not done: the marked cell holds an entry that is not accepted. Only a number can be entered there.";

// Beeps, marks `cell` (none: nothing is marked) and shows `reason` in the
// main window's status bar.
void Refuse_Entry(QWidget* cell, const std::string& reason);

// Refuses what was typed into the widget that has the focus (the key
// handlers' cell), as Refuse_Entry.
void Refuse_Focused_Entry(const std::string& reason);

// Marks `cell` as Refuse_Entry does, without the beep and the status text:
// for an entry refused before that the program shows again.
void Mark_Refused(QWidget* cell, const std::string& reason);

// Takes the mark off the cell; the status text goes too when it is the
// cell's reason.
void Clear_Refusal(QWidget* cell);

// True while the cell is marked.
bool Is_Marked_Refused(const QWidget* cell);

// Shows `text` in the status bar of the main window (the first shown
// QMainWindow among the top-level windows; nothing when there is none);
// empty text clears it. The text stays until the next status text.
void Show_Status_Text(const std::string& text);

// The main window's status text now (empty when none or no main window).
QString Status_Text();

}  // namespace qv
