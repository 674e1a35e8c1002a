#pragma once
// Database and file errors reported by number. The message table holds the
// names of the tables, files and actions; a code picks an entry, the verb
// (read or update) and the possible causes, and showing it sets ErrorFlag.

#include <cstdint>
#include <exception>
#include <string>

#include "company_state.h"
#include "qv_error.h"

namespace qv {

inline constexpr int kNumErrorMessages = 68;

// Dimensions ErrorMessages as 1 to 68 (all empty) and fills entries 1 to 39.
void Load_Error_Messages(CompanyState& company);

// The text of message code n: read codes 1-29, update codes 30-58, action
// codes 59-66, library codes 67 and 68. Any other code gives "Error [n]."
// alone. Uses the table as filled by Load_Error_Messages, filling it first
// when it is not yet.
std::string Error_Message_Text(CompanyState& company, int n);

// What happened to the file, when the error is a fault of the file
// (qv_error.h): a lock of another program, a read-only file, folder or
// medium, a full disk, no right to the file or an input/output error, each
// named as such with the file and what to do; "" for any other error.
std::string File_Fault_Text(const QvError& error);
std::string File_Fault_Text(const std::exception_ptr& error);

// The text of message code n for the error `error`: when the error is a
// fault of the file, its first line followed by File_Fault_Text in place of
// the possible causes; otherwise Error_Message_Text.
std::string Error_Message_Text(CompanyState& company, int n, const std::exception_ptr& error);

// Shows the message of code n (information icon, OK, title "Quarvex"),
// then sets ErrorFlag. Called while an error is being handled (in a catch),
// the message is the one for that error (above).
void Show_Error_Message(CompanyState& company, int16_t n);
// The same for an error caught earlier.
void Show_Error_Message(CompanyState& company, int16_t n, const std::exception_ptr& error);

}  // namespace qv
