#pragma once
// The explanations that the information buttons of the statutory P&L screens
// (both layouts) show in the information box: beside the expenses row and
// beside the operating profit (or income) row.

#include <string>

namespace qv {

std::string Cost_Info_Text();
std::string OpProf_Info_Text();

}  // namespace qv
