/*
 * Supplies the wording for the information box, each call returning a fresh string and sharing
 * nothing but constant literals, so the functions can be called in any order. Three texts are
 * lists of pieces glued together at run time; the depreciation text is one literal.
 */
#include "pl_info_texts.h"

namespace qv {
namespace {

// N is deduced from the array, so pieces can be added or removed without keeping a count. Nothing
// is put between them: a piece must carry its own trailing space, or two words run together.
template <size_t N>
std::string joined(const char* const (&parts)[N]) {
  std::string s;
  for (const char* p : parts) s += p;
  return s;
}

}  // namespace

std::string Cost_Info_Text() {
  static const char* const kParts[] = {"Detailed expenses are optional.If the detailed expenses are ",
                                       "not entered, the Total Expenses will be ",
                                       "automatically calculated by the program as the ",
                                       "difference between Operating Profit and ", "the Sales & Other Income."};
  return joined(kParts);
}

std::string Expenses_Info_Text() {
  // Only the last piece differs from Cost_Info_Text, so a change to the shared wording has to be
  // made in both lists.
  static const char* const kParts[] = {"Detailed expenses are optional.If the detailed expenses are ",
                                       "not entered, the Total Expenses will be ",
                                       "automatically calculated by the program as the ",
                                       "difference between Operating Profit and ", "Sales & Other Income."};
  return joined(kParts);
}

std::string Depreciation_Line_Info_Text() {
  return "Include Amortisation of leased assets here. Do not include Amortisation of Intangibles & Goodwill, "
         "Deferred Expenditure & Charges and Patents & Trade Marks, as these amounts will be adjusted from the "
         "Balance Sheet if selected for adjustment.";
}

std::string OpProf_Info_Text() {
  static const char* const kParts[] = {"Operating Profit must be entered (this avoids ",
                                       "the necessity of entering costs if the ",
                                       "detailed cost information is not required) ",
                                       "as the costs are automatically calculated.",
                                       "If you require more information on expenses ",
                                       "details, please click the information ",
                                       "button along side the \"Less Expenses\" word, ",
                                       "which is directly above this button."};
  return joined(kParts);
}

}  // namespace qv
