#pragma once
// Database and file errors reported by number. The message table holds the
// names of the tables, files and actions; a code picks an entry, the verb
// (read or update) and the possible causes, and showing it sets ErrorFlag.

#include <cstdint>
#include <string>

#include "company_state.h"

namespace qv {

inline constexpr int kNumErrorMessages = 68;

// Dimensions ErrorMessages as 1 to 68 (all empty) and fills entries 1 to 39.
void Load_Error_Messages(CompanyState& company);

// The text of message code n: read codes 1-29, update codes 30-58, action
// codes 59-66, library codes 67 and 68. Any other code gives "Error [n]."
// alone. Uses the table as filled by Load_Error_Messages, filling it first
// when it is not yet.
std::string Error_Message_Text(CompanyState& company, int n);

// Shows the message of code n (information icon, OK, title "Quarvex"),
// then sets ErrorFlag.
void Show_Error_Message(CompanyState& company, int16_t n);

}  // namespace qv
