// The links of an opened template tested again.

#include "linked_details.h"

#include "country_code.h"
#include "text_case.h"

namespace qv {
namespace {

// Column 1 holds the item itself, so source entries start at column 2 and a table that ends at
// column 1 has nothing to check. An unset check returns early too, because calling an empty
// std::function throws.
void display(LinkItemTable& table, int16_t count, int16_t grid_rows, const CheckItemLink& check) {
  if (table.last_col() <= 1 || !check) return;
  for (int16_t i = 1; i <= count; ++i)
    for (int16_t c = 2; c <= table.last_col(); ++c) check(table, i, c, grid_rows);
}

}  // namespace

// Passes the table and the item count of the same data type together, since the count bounds the
// rows handed to the check.
void Display_PL_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check) {
  display(link.LinkPLItems, link.NumPLItems, grid_rows, check);
}
void Display_BS_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check) {
  display(link.LinkBSItems, link.NumBSItems, grid_rows, check);
}
void Display_Adj_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check) {
  display(link.LinkAdjItems, link.NumAdjItems, grid_rows, check);
}
void Display_ChangeSHEqty_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check) {
  display(link.LinkSHEqtyItems, link.NumSHEqtyItems, grid_rows, check);
}

std::vector<int16_t> Display_Linked_Details(LinkState& link, const std::array<std::string, 4>& tab_names,
                                            const std::string& country, int16_t grid_rows,
                                            const CheckItemLink& check) {
  std::vector<int16_t> listed;
  for (int16_t d = kLinkPL; d <= kLinkSHEqty; ++d) {
    // The labels are indexed from 0 and the data types from 1, so data type d reads label d - 1. A
    // label of blanks alone counts as no source.
    if (trim_blanks(tab_names[static_cast<size_t>(d - 1)]).empty()) continue;
    listed.push_back(d);
    switch (d) {
      case kLinkPL: Display_PL_Linked_Details(link, grid_rows, check); break;
      case kLinkBS: Display_BS_Linked_Details(link, grid_rows, check); break;
      case kLinkAdj: Display_Adj_Linked_Details(link, grid_rows, check); break;
      default:
        // The data type is already in the returned list here, so for another country the changes
        // in equity are listed but their links are not checked.
        if (is_us_exact(country)) Display_ChangeSHEqty_Linked_Details(link, grid_rows, check);
    }
  }
  return listed;
}

}  // namespace qv
