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

// The update codes of the tables the program writes (the read code of the
// same entry plus 29), by the table the message names, and the action code
// of the save.
namespace update_code {
inline constexpr int16_t Companies = 30;          // "Companies"
inline constexpr int16_t YearEnd = 32;            // "Companies - YearEnd"
inline constexpr int16_t Subsidiary = 34;         // "Subsidiary"
inline constexpr int16_t StatPL = 38;             // "Statutory Profit & Loss"
inline constexpr int16_t ChangeEqty = 39;         // "Statement of Changes to Shareholders Equity"
inline constexpr int16_t StatBS = 40;             // "Statutory Balance Sheet"
inline constexpr int16_t Adjustments = 41;        // "Additional Adjustments"
inline constexpr int16_t WACC = 43;               // "Cost of Capital"
inline constexpr int16_t Capitalisation = 44;     // "Capitalisation"
inline constexpr int16_t AssetDepreciation = 45;  // "Asset Depreciation"
inline constexpr int16_t AccumCF = 46;            // "Accumulated Carried Forward"
inline constexpr int16_t KeyResults = 47;         // "Key Results"
inline constexpr int16_t Labels = 51;             // "Labels"
}  // namespace update_code
inline constexpr int16_t kSaveActionCode = 64;  // "save current data."

// Dimensions ErrorMessages as 1 to 68 (all empty) and fills entries 1 to 39.
void Load_Error_Messages(CompanyState& company);

// The text of message code n: read codes 1-29, update codes 30-58, action
// codes 59-66, library codes 67 and 68. Any other code gives "Error [n]."
// alone. Uses the table as filled by Load_Error_Messages, filling it first
// when it is not yet.
std::string Error_Message_Text(CompanyState& company, int n);

// What happened to the file, when the error is a fault of the file
// (qv_error.h): a lock of another program, a read-only file, folder or
// medium, a full disk, no right to the file, an input/output error or
// another file's side file beside it, each named as such with the file and
// what to do; "" for any other error.
std::string File_Fault_Text(const QvError& error);
std::string File_Fault_Text(const std::exception_ptr& error);

// What went wrong, for a message that shows an error's own text:
// File_Fault_Text when the error is a fault of the file (the cause, not the
// engine's words for it), else the error's text.
std::string Error_Cause_Text(const std::exception& error);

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
