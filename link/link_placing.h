#pragma once
// Placing retrieved values into the linked tables: each item's row by data
// type and layout, the sign rule, the conversion to whole numbers, and the
// small operations of a retrieval run around it.

#include <cstdint>
#include <span>

#include "link_state.h"

namespace qv {

// How a map run stores its values.
enum class LinkStore : uint8_t { Integer, AsArrived };

// A run of consecutive items that go to consecutive rows.
struct LinkItemRun {
  int16_t first_item;
  int16_t last_item;
  int16_t first_row;
  LinkStore store;
};

// The map of a data type in a layout ("AUS" in any case, else US). The
// changes-in-equity map is the same for every country.
std::span<const LinkItemRun> Link_Item_Map(int16_t data_type, const std::string& country);
// The row of an item, or 0 when the map does not list it.
int16_t Link_Item_Row(int16_t data_type, const std::string& country, int16_t item, LinkStore* store = nullptr);

enum class PlaceOutcome : uint8_t {
  Placed,     // written
  Ignored,    // an item the map does not list, or a column outside the table: nothing written
  NotPlaced,  // the value does not convert (not numeric, or beyond 32 bits): nothing written
};

// Places one value of item `item` for period column `col`. The sign flag 1
// reverses the value first; the row comes from the map; integer rows get the
// value rounded half to even as a 32-bit integer, the other rows the value
// as it arrived (with WholeNumberValues every row gets the integer).
PlaceOutcome Place_PL_Item(const Cell& value, Table& linked, int16_t item, int16_t col, const ItemFlags& signs,
                           const LinkSettings& settings);
PlaceOutcome Place_BS_Item(const Cell& value, Table& linked, int16_t item, int16_t col, const ItemFlags& signs,
                           const LinkSettings& settings);
PlaceOutcome Place_Adj_Item(const Cell& value, Table& linked, int16_t item, int16_t col, const ItemFlags& signs,
                            const LinkSettings& settings);
// After the store (and also for an item the map does not list) copies nine
// equity cells of the column into the linked balance sheet: rows 1, 2, 3, 8,
// 11, 10, 37, 38, 39 into rows 150 to 155 and 161 to 163.
PlaceOutcome Place_ChangeSHEqty_Item(const Cell& value, Table& linked_sheqty, Table& linked_bs, int16_t item,
                                     int16_t col, const ItemFlags& signs, const LinkSettings& settings);

// Places through the data type's operation, on the link state's tables.
PlaceOutcome Place_Linked_Item(LinkState& link, int16_t data_type, const Cell& value, int16_t item, int16_t col,
                               const LinkSettings& settings);

// Dimensions the linked tables afresh for the country, NumCol period
// columns, every cell empty; the changes-in-equity table only for a
// non-Australian country.
void Dimension_Linked_Tables(LinkState& link, const LinkSettings& settings);

// Sets elements 1 to MaxCol of the sum buffer to 0.
template <int Hi>
void Initialise_Arr(BoundedArray<int32_t, 1, Hi>& InArr, int16_t MaxCol) {
  for (int i = 1; i <= MaxCol; ++i) InArr[i] = 0;
}

// Australian layout: linked P&L row 90 := 84 - (86 + 87 + 88) for one
// period; nothing for other countries. Raises 6 or 13 for a cell or result
// that is no 32-bit number.
void Calc_StatPL_OthAppr(Table& linked_pl, const std::string& country, int16_t col);

}  // namespace qv
