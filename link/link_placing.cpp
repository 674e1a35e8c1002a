// The item-to-row maps of the linked tables and the placing of one value.

#include "link_placing.h"

#include <array>
#include <optional>

#include "aus_rows.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {

namespace ap = aus::pl;
namespace ub = us::bs;
namespace uc = us::ce;

namespace {

// One-letter names keep the map rows below short enough to read as tables.
constexpr LinkStore I = LinkStore::Integer;
constexpr LinkStore A = LinkStore::AsArrived;

// Each entry gives first item, last item, first row and store. Item 7 falls in {4, 10, 5, I} and
// so goes to row 5 + (7 - 4) = 8. Row numbers skipped between runs, such as 4, cannot be reached
// by an item.
constexpr LinkItemRun kPL_AUS[] = {
    {1, 2, 1, A},     {3, 3, 3, I},     {4, 10, 5, I},    {11, 13, 19, I},  {14, 16, 26, I},  {17, 17, 31, I},
    {18, 18, 36, I},  {19, 20, 38, I},  {21, 21, 43, I},  {22, 22, 45, I},  {23, 31, 48, I},  {32, 32, 60, I},
    {33, 34, 64, A},  {35, 36, 69, I},  {37, 37, 76, A},  {38, 38, 79, A},  {39, 39, 84, A},  {40, 42, 86, A}};

// Items run from 1 to 100 without a gap, while the rows reach 205, so a table dimensioned for the
// Australian layout is too short for the later entries.
constexpr LinkItemRun kPL_US[] = {
    {1, 2, 1, A},      {3, 12, 5, I},     {13, 24, 20, I},   {25, 26, 36, I},   {27, 33, 42, I},
    {34, 41, 53, I},   {42, 46, 65, I},   {47, 47, 72, I},   {48, 49, 77, I},   {50, 56, 84, I},
    {57, 57, 95, I},   {58, 59, 97, I},   {60, 62, 104, I},  {63, 66, 111, I},  {67, 67, 122, A},
    {68, 76, 126, I},  {77, 79, 139, I},  {80, 80, 144, I},  {81, 81, 147, I},  {82, 82, 152, A},
    {83, 84, 158, I},  {85, 86, 162, I},  {87, 88, 169, I},  {89, 90, 173, I},  {91, 91, 177, I},
    {92, 93, 186, I},  {94, 95, 190, I},  {96, 98, 197, I},  {99, 100, 204, A}};

// All of these rows hold integers, so fractions are rounded away whatever WholeNumberValues says.
// Row 1 is not reached, as item 1 starts at row 2.
constexpr LinkItemRun kBS_AUS[] = {
    {1, 2, 2, I},     {3, 8, 7, I},     {9, 12, 14, I},   {13, 13, 20, I},  {14, 15, 24, I},  {16, 17, 30, I},
    {18, 19, 36, I},  {20, 21, 42, I},  {22, 23, 48, I},  {24, 25, 54, I},  {26, 26, 60, I},  {27, 30, 62, I},
    {31, 32, 70, I},  {33, 37, 76, I},  {38, 48, 87, I},  {49, 53, 100, I}, {54, 55, 109, I}, {56, 64, 115, I},
    {65, 69, 125, I}, {70, 71, 133, I}, {72, 78, 143, I}, {79, 79, 153, I}, {80, 81, 159, I}};

// Entries follow item order, not row order: items 103 to 105 go back to rows 171 to 173 after item
// 102 has gone to row 192. Rows 150 to 155 and 161 to 163 are not listed here; they are filled by
// the copy in Place_ChangeSHEqty_Item.
constexpr LinkItemRun kBS_US[] = {
    {1, 2, 2, I},      {3, 11, 6, I},     {12, 15, 16, I},   {16, 16, 22, I},   {17, 20, 26, I},
    {21, 22, 34, I},   {23, 24, 38, I},   {25, 26, 42, I},   {27, 28, 46, I},   {29, 30, 50, I},
    {31, 31, 54, I},   {32, 34, 57, I},   {35, 35, 63, I},   {36, 37, 65, I},   {38, 44, 69, I},
    {45, 58, 83, I},   {59, 68, 98, I},   {69, 70, 111, I},  {71, 82, 117, I},  {83, 89, 130, I},
    {90, 93, 140, I},  {94, 97, 176, I},  {98, 101, 183, I}, {102, 102, 192, I}, {103, 105, 171, I}};

// Adjustments are stored as they arrived, so 1234.5 keeps its fraction unless WholeNumberValues is
// set.
constexpr LinkItemRun kAdj_AUS[] = {{1, 4, 2, A},   {5, 5, 8, A},   {6, 7, 12, A}, {8, 9, 16, A},
                                    {10, 10, 20, A}, {11, 14, 22, A}, {15, 15, 29, A}};

// The same item number means another row than in the Australian map: item 5 goes to row 6 here and
// to row 8 there.
constexpr LinkItemRun kAdj_US[] = {{1, 4, 1, A},   {5, 5, 6, A},    {6, 7, 9, A},    {8, 8, 13, A},  {9, 10, 17, A},
                                   {11, 12, 21, A}, {13, 13, 25, A}, {14, 17, 27, A}, {18, 18, 34, A}};

// Covers items 1 to 19. It serves both layouts, though Dimension_Linked_Tables gives only the
// non-Australian one a table to hold them.
constexpr LinkItemRun kSHEqty[] = {{1, 3, 1, A},   {4, 5, 6, A},    {6, 7, 10, A},   {8, 8, 14, A},  {9, 10, 16, A},
                                   {11, 12, 21, A}, {13, 14, 27, A}, {15, 16, 31, A}, {17, 19, 37, A}};

// Equity cells copied into the linked balance sheet at every
// changes-in-equity placement: (equity row, balance-sheet row).
constexpr std::array<std::pair<int, int>, 9> kEquityToBS = {{{uc::CommonShares, ub::CommonShares},
                                                             {uc::PrefStock, ub::PrefStock},
                                                             {uc::ConvSec, ub::ConvSec},
                                                             {uc::AddPaidInCap, ub::AddPaidInCap},
                                                             {uc::For_Cur, ub::For_Cur},
                                                             {uc::Oth_Res, ub::Oth_Res},
                                                             {uc::ESOPOblig, ub::ESOPOblig},
                                                             {uc::TreasuryShares, ub::TreasuryShares},
                                                             {uc::MinPensionLiab, ub::MinPensionLiab}}};

// Linked P&L rows of the Australian total of other appropriations.
constexpr int kOthApprTotal = ap::Av_Approp, kTransfFromReserves = ap::Trans_Fr_Res, kOrdDividend = ap::OrdDiv,
              kPrefDividend = ap::PrefDiv, kTransfToReserves = ap::Trans_To_Res;

// The value after the sign rule; nothing when a reversal does not convert.
std::optional<Cell> signed_value(const Cell& v, const ItemFlags& signs, int16_t item) {
  // An item outside the range of the flags counts as unflagged. An unflagged value goes back
  // untouched, so text stays text.
  if (!signs.contains(item) || signs[item] != 1) return v;
  // A null has no number to reverse; it passes through and the store step deals with it.
  if (v.is_null()) return v;
  try {
    // The reversed value is a double even when text came in: "2001" becomes the number -2001, also
    // in a row that stores values as they arrive.
    return Cell(-cell_to_double(v));
  } catch (const QvError&) {
    return std::nullopt;
  }
}

// Tests the column, then the row, then the value, so Ignored wins over NotPlaced: text that is no
// number, sent to an unlisted item, is Ignored. Each return other than Placed leaves the table
// unchanged.
PlaceOutcome place(int16_t data_type, const Cell& value, Table& linked, int16_t item, int16_t col,
                   const ItemFlags& signs, const LinkSettings& settings) {
  if (col < 1 || col > linked.cols()) return PlaceOutcome::Ignored;
  const std::optional<Cell> v = signed_value(value, signs, item);
  LinkStore store = LinkStore::Integer;
  const int16_t row = Link_Item_Row(data_type, settings.Country, item, &store);
  // The second test catches a row that the map lists but this table is too short for, as when the
  // table was dimensioned for the other layout.
  if (row == 0 || row > linked.rows()) return PlaceOutcome::Ignored;
  // A failed reversal is reported only here, once it is known that the item has a row to go to.
  if (!v) return PlaceOutcome::NotPlaced;
  if (store == LinkStore::AsArrived && !settings.WholeNumberValues) {
    linked(row, col) = *v;
    return PlaceOutcome::Placed;
  }
  try {
    // The conversion throws before the assignment takes place, so a value that fails leaves the
    // cell's earlier content standing. 12.5 is stored as 12 and 1235.5 as 1236.
    linked(row, col) = Cell(cell_to_int32(*v));
  } catch (const QvError&) {
    return PlaceOutcome::NotPlaced;
  }
  return PlaceOutcome::Placed;
}

}  // namespace

// The spans view constant arrays that live as long as the program, so callers may keep them. An
// unknown data type gives an empty span, which Link_Item_Row turns into row 0 and place into
// Ignored.
std::span<const LinkItemRun> Link_Item_Map(int16_t data_type, const std::string& country) {
  const bool aus = is_aus_any_case(country);
  switch (data_type) {
    case kLinkPL: return aus ? std::span<const LinkItemRun>(kPL_AUS) : std::span<const LinkItemRun>(kPL_US);
    case kLinkBS: return aus ? std::span<const LinkItemRun>(kBS_AUS) : std::span<const LinkItemRun>(kBS_US);
    case kLinkAdj: return aus ? std::span<const LinkItemRun>(kAdj_AUS) : std::span<const LinkItemRun>(kAdj_US);
    case kLinkSHEqty: return kSHEqty;
    default: return {};
  }
}

// Searches the runs in order and takes the first that holds the item. For an unlisted item, store
// is not written, so a caller must set it beforehand or check for row 0.
int16_t Link_Item_Row(int16_t data_type, const std::string& country, int16_t item, LinkStore* store) {
  for (const LinkItemRun& run : Link_Item_Map(data_type, country)) {
    if (item >= run.first_item && item <= run.last_item) {
      if (store) *store = run.store;
      return static_cast<int16_t>(run.first_row + (item - run.first_item));
    }
  }
  return 0;
}

// The map is chosen by the data type fixed here, while the table and flags come from the caller,
// so these must be the P&L ones. The next two functions work alike.
PlaceOutcome Place_PL_Item(const Cell& value, Table& linked, int16_t item, int16_t col, const ItemFlags& signs,
                           const LinkSettings& settings) {
  return place(kLinkPL, value, linked, item, col, signs, settings);
}

PlaceOutcome Place_BS_Item(const Cell& value, Table& linked, int16_t item, int16_t col, const ItemFlags& signs,
                           const LinkSettings& settings) {
  return place(kLinkBS, value, linked, item, col, signs, settings);
}

PlaceOutcome Place_Adj_Item(const Cell& value, Table& linked, int16_t item, int16_t col, const ItemFlags& signs,
                            const LinkSettings& settings) {
  return place(kLinkAdj, value, linked, item, col, signs, settings);
}

PlaceOutcome Place_ChangeSHEqty_Item(const Cell& value, Table& linked_sheqty, Table& linked_bs, int16_t item,
                                     int16_t col, const ItemFlags& signs, const LinkSettings& settings) {
  const PlaceOutcome outcome = place(kLinkSHEqty, value, linked_sheqty, item, col, signs, settings);
  // The copy indexes both tables with col directly, so the column has to exist in each of them.
  // The outcome plays no part: a value that was not placed still triggers the copy.
  if (col >= 1 && col <= linked_sheqty.cols() && col <= linked_bs.cols()) {
    // Empty equity cells are copied too and replace whatever the balance sheet held in those rows.
    for (auto [from, to] : kEquityToBS) linked_bs(to, col) = linked_sheqty(from, col);
  }
  return outcome;
}

PlaceOutcome Place_Linked_Item(LinkState& link, int16_t data_type, const Cell& value, int16_t item, int16_t col,
                               const LinkSettings& settings) {
  switch (data_type) {
    case kLinkPL: return Place_PL_Item(value, link.LinkedPLArr, item, col, link.SignPLArr, settings);
    case kLinkBS: return Place_BS_Item(value, link.LinkedBSArr, item, col, link.SignBSArr, settings);
    case kLinkAdj: return Place_Adj_Item(value, link.LinkedAdjArr, item, col, link.SignAdjArr, settings);
    case kLinkSHEqty:
      return Place_ChangeSHEqty_Item(value, link.LinkedSHEqtyArr, link.LinkedBSArr, item, col, link.SignSHEqtyArr,
                                     settings);
    default: return PlaceOutcome::Ignored;
  }
}

// Has to run before values are placed, since place ignores columns that a table does not have.
// Under the Australian layout the equity table is not touched and keeps the size it had.
void Dimension_Linked_Tables(LinkState& link, const LinkSettings& settings) {
  const bool aus = is_aus_any_case(settings.Country);
  const LayoutRowCounts& rows = aus ? kAusRowCounts : kUsRowCounts;
  link.LinkedPLArr.dimension(rows.StatPL, settings.NumCol);
  link.LinkedBSArr.dimension(rows.BS, settings.NumCol);
  link.LinkedAdjArr.dimension(rows.Adj, settings.NumCol);
  if (!aus) link.LinkedSHEqtyArr.dimension(kLinkedSHEqtyRows, settings.NumCol);
}

// With 100 in row 84, 30 in row 86 and 5 in row 88, the total is 100 - 35 = 65. The sum is
// finished before the total is written, so a cell that raises an error leaves the old total in
// place.
void Calc_StatPL_OthAppr(Table& linked_pl, const std::string& country, int16_t col) {
  if (!is_aus_any_case(country)) return;
  const int32_t paid = add32(add32(cell_to_int32(linked_pl(kOrdDividend, col)), cell_to_int32(linked_pl(kPrefDividend, col))),
                             cell_to_int32(linked_pl(kTransfToReserves, col)));
  linked_pl(kOthApprTotal, col) = Cell(sub32(cell_to_int32(linked_pl(kTransfFromReserves, col)), paid));
}

}  // namespace qv
