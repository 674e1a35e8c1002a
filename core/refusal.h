#pragma once
// Refusals the analyst can see. Wherever the program refuses an entry or a
// command with a beep, it also says why, with no box to dismiss: the cell
// holding the refused entry is marked (a red frame, the reason as its tip)
// until its text changes (typed, or written by the program) or it is
// accepted, and the main window's status bar
// says what is allowed. Every screen and dialog refuses through here.

#include <exception>
#include <functional>
#include <string>

#include <QString>

class QLineEdit;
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

// The reason given for a column whose working out was refused by `error`: a
// total beyond the 32-bit range (error 6), named when the error names it,
// or kFigureRule for anything else.
std::string Working_Out_Refusal(const std::exception& error);

// Beeps, marks `cell` (none: nothing is marked) and shows `reason` in the
// main window's status bar, as the cell's text (Show_Status_Text).
void Refuse_Entry(QWidget* cell, const std::string& reason);

// Refuses what was typed into the widget that has the focus (the key
// handlers' cell), as Refuse_Entry.
void Refuse_Focused_Entry(const std::string& reason);

// Holds a box to a rule of its whole text, such as a name: while `fault`
// gives a reason for the text the box holds (typed, pasted or written by the
// program), the box is marked with it and the status bar says it, with a
// beep as the text first breaks the rule or breaks it another way. The
// text stays as it is, for the analyst to put right; the mark goes once the
// text keeps the rule. Refuse_Entry on such a box (a command refused while
// the text breaks the rule) marks it until then, not until its next text.
void Keep_Text_Rule(QLineEdit& box, std::function<std::string(const QString& text)> fault);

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
// empty text clears it. The text stays until the next status text, and no
// longer than what it is about: given an `owner` (the marked cell or box),
// it goes when the owner is destroyed or the dialog, window or main-window
// screen the owner stands on is closed or hidden by the program. The main
// window also clears it when its screen changes and when a company is
// opened, started or closed.
void Show_Status_Text(const std::string& text, QWidget* owner = nullptr);

// The main window's status text now (empty when none or no main window).
QString Status_Text();

}  // namespace qv
