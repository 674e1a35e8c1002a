#pragma once
// The year and the number of months of the linked periods (rows 1 and 2 of
// the linked P&L, items "Year" and "No. Months"): a period of no months, or
// one whose heading would carry no year, is no period an analyst can use.
// A database source gives its periods 12 months where none were retrieved;
// a merge that would still leave a written period without either is refused
// by the wizard's Start button.

#include <cstdint>
#include <string>
#include <vector>

#include "link_state.h"

namespace qv {

// The P&L items that hold a linked period's year and its number of months.
inline constexpr int16_t kLinkYearItem = 1;
inline constexpr int16_t kLinkMonthsItem = 2;

// Database sources: every linked period 1..NumLinkedPeriods without a number
// of months (none retrieved, or less than one) is taken as 12 months, the
// length the retrieval run gives a database period, and so is LinkLastMonths.
// Returns how many periods were so taken.
int16_t Default_Linked_Months(LinkState& link);

// The items (kLinkYearItem, kLinkMonthsItem, in this order) that the linked
// periods lack for their merge into a company of N periods by LinkWriteMode.
// Every linked period needs its number of months. A workbook source keeps
// the headings as linked, so every period needs its year; for other sources
// the headings are rebuilt from the year of the company's first period, so
// only linked period 1 needs one, and only when it becomes that first period.
// Empty when nothing is missing.
std::vector<int16_t> Missing_Linked_Period_Items(const LinkState& link, int16_t N, bool workbook);

// The message that refuses the merge, naming the captions of the missing
// items as the P&L item list has them.
std::string Missing_Linked_Period_Message(const LinkState& link, const std::vector<int16_t>& items);

// The message that says the linked periods without months were taken as 12.
std::string Default_Linked_Months_Message(const LinkState& link);

}  // namespace qv
