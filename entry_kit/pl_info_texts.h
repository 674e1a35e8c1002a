#pragma once
// The explanations that the information buttons of the statutory P&L screens
// (both layouts) show in the information box: beside the expenses row and
// beside the operating profit (or income) row; the expenses schedules'
// explanation of their total and of what a depreciation line holds.

#include <string>

namespace qv {

std::string Cost_Info_Text();
std::string OpProf_Info_Text();
// The expenses schedules' (Y1Costs, frmExpense) information button: as
// Cost_Info_Text, ending "Operating Profit and Sales & Other Income.".
std::string Expenses_Info_Text();
// What a depreciation and amortisation line of the expenses includes.
std::string Depreciation_Line_Info_Text();

}  // namespace qv
