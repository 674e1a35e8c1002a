// The year and the number of months of the linked periods.

#include "linked_period_dates.h"

#include "entry_checks.h"
#include "link_merge.h"
#include "number_format.h"
#include "statement_item.h"

namespace qv {
namespace {

constexpr int16_t kDatabasePeriodMonths = 12;

// The whole number a cell begins with, 0 for an empty or null cell.
double whole_at_start(const Cell& c) {
  // The empty and null cases are settled before the cell is read as a number. Halves round to the
  // even neighbour, so 0.5 gives 0 and 1.5 gives 2.
  return c.is_empty() || c.is_null() ? 0.0 : round_half_even(cell_leading_number(c));
}

// The limit applies after rounding: 0.5 months rounds to 0 and counts as none, while 0.6 rounds to
// 1 and counts.
bool has_months(const Table& pl, int j) { return whole_at_start(pl(pl::Months, j)) >= 1; }

bool has_year(const Table& pl, int j) {
  const Cell& c = pl(pl::Heading, j);
  if (c.is_empty() || c.is_null()) return false;
  // Part 2 of a heading is its year: "Jun - 2001" gives 2001, while "Jun - " gives no number and
  // so no year.
  return round_half_even(leading_number(Get_Heading_Part(c, 2))) >= 1;
}

std::string caption(const LinkState& link, int16_t item) {
  return "\"" + link.LinkPLItems.at(item, 1).Name + "\"";
}

}  // namespace

int16_t Default_Linked_Months(LinkState& link) {
  int16_t taken = 0;
  for (int j = 1; j <= link.NumLinkedPeriods; ++j) {
    if (has_months(link.LinkedPLArr, j)) continue;
    link.LinkedPLArr(pl::Months, j) = Cell(kDatabasePeriodMonths);
    ++taken;
  }
  // Tested apart from the periods, so it is also set when every period had its own months and the
  // returned count is 0.
  if (link.LinkLastMonths < 1) link.LinkLastMonths = kDatabasePeriodMonths;
  return taken;
}

std::vector<int16_t> Missing_Linked_Period_Items(const LinkState& link, int16_t N, bool workbook) {
  const int16_t L = link.NumLinkedPeriods;
  // Appending to 3 periods starts after them, so the first linked period is not the company's
  // first. Overwriting the last of 1 period starts at period 1, which makes it so.
  const bool first_is_linked = Linked_Columns(N, L, link.LinkWriteMode).First <= 1;
  bool year = false;
  bool months = false;
  for (int j = 1; j <= L; ++j) {
    if (!has_months(link.LinkedPLArr, j)) months = true;
    // One flag serves all periods, so an item is reported once however many periods lack it.
    if ((workbook || (j == 1 && first_is_linked)) && !has_year(link.LinkedPLArr, j)) year = true;
  }
  std::vector<int16_t> items;
  if (year) items.push_back(kLinkYearItem);
  if (months) items.push_back(kLinkMonthsItem);
  return items;
}

std::string Missing_Linked_Period_Message(const LinkState& link, const std::vector<int16_t>& items) {
  std::string lacking;
  std::string names;
  for (int16_t item : items) {
    const bool more = !lacking.empty();
    // With both items the text reads "no year and no number of months", and the captions are
    // joined by "and" in the same order.
    lacking += std::string(more ? " and no " : "no ") + (item == kLinkYearItem ? "year" : "number of months");
    names += (more ? " and " : "") + caption(link, item);
  }
  return "The linked periods have " + lacking + ", and cannot be loaded. Map " + names +
         " of the Statutory Profit & Loss, click Finish, then Start again.";
}

std::string Default_Linked_Months_Message(const LinkState& link) {
  return "No number of months was retrieved for the linked periods: each period without one is taken as 12 "
         "months. Map " +
         caption(link, kLinkMonthsItem) + " of the Statutory Profit & Loss to take them from the source.";
}

}  // namespace qv
