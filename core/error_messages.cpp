/*
 * Turns a message code or a caught exception into the text the analyst reads, and shows it in a
 * message box. The range a code lies in chooses the wording, and above 29 the code less 29 gives
 * its table entry. When the exception is a fault of the file, the description of that fault
 * replaces the general causes. The table lives in CompanyState and is filled on first use, so no
 * caller has to load it beforehand.
 */
#include "error_messages.h"

#include <array>

#include "prompter.h"

namespace qv {
namespace {

// Position carries the meaning: codes reach an entry by arithmetic, so inserting or moving a line
// changes what later codes say. Entries 1 to 29 are names placed between a verb and "details."; 30
// to 37 finish a sentence and bring their own full stop; 38 and 39 are whole sentences.
constexpr std::array<const char*, 39> kErrorMessageEntries{
    "Companies",
    "Companies - Periods",
    "Companies - YearEnd",
    "Companies - Country",
    "Subsidiary",
    "Subsidiary - Periods",
    "Subsidiary - YearEnd",
    "Subsidiary - Country",
    "Statutory Profit & Loss",
    "Statement of Changes to Shareholders Equity",
    "Statutory Balance Sheet",
    "Additional Adjustments",
    "Operating Leases",
    "Cost of Capital",
    "Capitalisation",
    "Asset Depreciation",
    "Accumulated Carried Forward",
    "Key Results",
    "Statutory Profit & Loss adjustments",
    "Statutory Balance Sheet adjustments",
    "Additional Adjustments adjustments",
    "Labels",
    "Link",
    "AdjFile1",
    "AdjFile2",
    "Configuration",
    "Database Name",
    "Database Path",
    "Years",
    "import.",
    "import the template.",
    "export.",
    "transfer.",
    "consolidate.",
    "save current data.",
    "save current file as a new name.",
    "save current consolidated file as a new name.",
    "Qurvel dll creation error.",
    "QVODBC dll creation error.",
};

// Both the last read code and the distance from a higher code to its entry: 38 - 29 = 9 is
// "Statutory Profit & Loss", 64 - 29 = 35 is "save current data."
constexpr int kReadCodes = 29;     // 1..29 read, 30..58 update
constexpr int kActionLast = 66;    // 59..66 actions
constexpr char kLf = '\n';

// Takes a table entry, not a message code, so update code 53 must arrive here as 24 to get the
// Adjustment file's text.
std::string causes_of_entry(int entry) {
  if (entry == 24 || entry == 25) return "The current Adjustment file has been corrupted.";
  if (entry == 26) return "The current Configuration file has been corrupted.";
  return std::string("Possible causes are : ") + kLf + "1. The current database is not compatible," + kLf +
         "2. The database has been corrupted, " + kLf + "3. The database is not a Quarvex database.";
}

}  // namespace

void Load_Error_Messages(CompanyState& company) {
  company.ErrorMessages.dimension(kNumErrorMessages);
  for (int i = 1; i <= static_cast<int>(kErrorMessageEntries.size()); ++i)
    company.ErrorMessages(i) = kErrorMessageEntries[i - 1];
}

std::string Error_Message_Text(CompanyState& company, int n) {
  // The size tells whether the table has been filled; entries changed in place are kept, since the
  // size stays 68.
  if (company.ErrorMessages.size() != kNumErrorMessages) Load_Error_Messages(company);
  const TextTable& m = company.ErrorMessages;
  const std::string prefix = "Error [" + std::to_string(n) + "]. Error occurred while trying to ";
  if (n >= 1 && n <= kReadCodes)
    return prefix + "read " + m(n) + " details." + kLf + causes_of_entry(n);
  if (n > kReadCodes && n <= 2 * kReadCodes)
    return prefix + "update " + m(n - kReadCodes) + " details." + kLf + causes_of_entry(n - kReadCodes);
  if (n > 2 * kReadCodes && n <= kActionLast) return prefix + m(n - kReadCodes);
  // Library codes leave out the prefix, so their number does not appear in the text.
  if (n == 67 || n == 68)
    return m(n - kReadCodes) + kLf + "Possible causes are : " + kLf + "1. The current DLL is not compatible," + kLf +
           "2. The DLL file has not been registered correctly.";
  // Codes below 1 or above 68 end here without having indexed the table.
  return "Error [" + std::to_string(n) + "].";
}

std::string File_Fault_Text(const QvError& error) {
  const std::string& file = error.file();
  switch (error.fault()) {
    case FileFault::None: return "";
    case FileFault::InUse:
      return file + " is in use by another program, which has locked it. Close it there (or wait until that "
                    "program is done with it), then try again.";
    case FileFault::ReadOnlyFile:
      return file + " is read-only, so it could not be written. Allow writing to it, then try again.";
    case FileFault::ReadOnlyFolder:
      return "The folder of " + file + " is read-only, so the database could not be written (it writes a journal "
             "beside the file while it saves). Allow writing to the folder, then try again.";
    case FileFault::ReadOnlyMedium:
      return file + " is on a read-only disk or medium, so it could not be written. Copy it to a writable folder, "
                    "then try again.";
    case FileFault::DiskFull:
      return "The disk holding " + file + " is full, so it could not be written. Make room on the disk, then try "
             "again.";
    case FileFault::NoAccess:
      return "You may not read " + file + " or its folder. Ask for the right to read them, then try again.";
    case FileFault::InputOutput:
      return "The disk holding " + file + " failed to read or write it (an input/output error). Check the disk "
             "and its connection, then try again.";
    // The error's own text is used because the file name alone would not say which side file is
    // meant.
    case FileFault::ForeignSideFile:
      return error.what();  // names the side file, why it stayed and what to do
  }
  return "";
}

std::string File_Fault_Text(const std::exception_ptr& error) {
  // Outside a catch std::current_exception gives null, and rethrowing a null pointer is undefined,
  // so it must be ruled out first.
  if (!error) return "";
  try {
    // An exception_ptr can be examined only by rethrowing it; the catch-all keeps other errors
    // from escaping into the code that is reporting one.
    std::rethrow_exception(error);
  } catch (const QvError& e) {
    return File_Fault_Text(e);
  } catch (...) {
    return "";
  }
}

std::string Error_Cause_Text(const std::exception& error) {
  if (const auto* file_error = dynamic_cast<const QvError*>(&error))
    if (std::string fault = File_Fault_Text(*file_error); !fault.empty()) return fault;
  return error.what();
}

std::string Error_Message_Text(CompanyState& company, int n, const std::exception_ptr& error) {
  const std::string text = Error_Message_Text(company, n);
  const std::string fault = File_Fault_Text(error);
  if (fault.empty()) return text;
  // Keeps what precedes the first line feed. Code 38 loses its three causes; code 64 has no line
  // feed, so find gives npos and substr keeps the whole sentence.
  return text.substr(0, text.find(kLf)) + kLf + fault;
}

void Show_Error_Message(CompanyState& company, int16_t n) { Show_Error_Message(company, n, std::current_exception()); }

void Show_Error_Message(CompanyState& company, int16_t n, const std::exception_ptr& error) {
  message_box(Error_Message_Text(company, n, error), MsgButtons::Ok, MsgIcon::Information, "Quarvex");
  // Set after the box returns, and only ever set here: clearing the flag is left to the callers.
  company.ErrorFlag = kTrue;
}

}  // namespace qv
