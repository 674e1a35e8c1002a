#pragma once
// The one rule every company and subsidiary name keeps, wherever it is typed
// or given (the new-company, save-as, import and consolidation boxes, the
// import's prompt for another name): only the characters the library's
// isValidFileName accepts in text (the letters A to Z and a to z, the
// digits, the blank and "_"), and no more characters than the working
// database's name fields hold. A name that keeps it is also a valid file
// name of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// The most characters a stored company or subsidiary name holds: the size
// of the Companies table's CName and the Subsidiaries table's SName fields.
size_t Company_Name_Length();

// True for a character that may stand in a name (never a control key).
bool Is_Name_Character(char ch);

enum class NameFault { None, Character, Length };

// What is wrong with a name as it stands (blanks at either end count):
// a character the rule refuses first, then its length.
NameFault Check_Company_Name(std::string_view name);

// The refusals that name the rule: "Not a valid character" followed by the
// characters a name may hold; the length with its limit.
std::string Name_Character_Refusal();
std::string Name_Length_Refusal();
// The character refusal naming the character refused (`character` as UTF-8
// text): "Not a valid character: "&". A name may hold only ...".
std::string Name_Character_Refusal(std::string_view character);

// The refusal for a fault (empty for NameFault::None).
std::string Name_Refusal(NameFault fault);

}  // namespace qv
