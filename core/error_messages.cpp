#include "error_messages.h"

#include <array>

#include "prompter.h"

namespace qv {
namespace {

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

constexpr int kReadCodes = 29;     // 1..29 read, 30..58 update
constexpr int kActionLast = 66;    // 59..66 actions
constexpr char kLf = '\n';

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
  if (company.ErrorMessages.size() != kNumErrorMessages) Load_Error_Messages(company);
  const TextTable& m = company.ErrorMessages;
  const std::string prefix = "Error [" + std::to_string(n) + "]. Error occurred while trying to ";
  if (n >= 1 && n <= kReadCodes)
    return prefix + "read " + m(n) + " details." + kLf + causes_of_entry(n);
  if (n > kReadCodes && n <= 2 * kReadCodes)
    return prefix + "update " + m(n - kReadCodes) + " details." + kLf + causes_of_entry(n - kReadCodes);
  if (n > 2 * kReadCodes && n <= kActionLast) return prefix + m(n - kReadCodes);
  if (n == 67 || n == 68)
    return m(n - kReadCodes) + kLf + "Possible causes are : " + kLf + "1. The current DLL is not compatible," + kLf +
           "2. The DLL file has not been registered correctly.";
  return "Error [" + std::to_string(n) + "].";
}

void Show_Error_Message(CompanyState& company, int16_t n) {
  message_box(Error_Message_Text(company, n), MsgButtons::Ok, MsgIcon::Information, "Quarvex");
  company.ErrorFlag = kTrue;
}

}  // namespace qv
