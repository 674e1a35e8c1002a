/*
 * Checks where each linked item is stored and in what form, by placing values through
 * Place_Linked_Item and reading the linked tables back. The expected runs are written out here a
 * second time instead of being taken from the maps, so a slip in a map shows up as a difference. A
 * further test holds the maps against the statement catalogues. The rest cover rounding, the sign
 * rule, whole-number mode, the copy from equity to balance sheet, dimensioning and the total of
 * other appropriations. Tests start from fresh or a bare LinkState, so nothing is shared between
 * them.
 */
#include "link_placing.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "adjustment_rows.h"
#include "aus_rows.h"
#include "link_items.h"
#include "number_format.h"
#include "statement_item.h"
#include "us_rows.h"

namespace qv {
namespace {

// A run as the maps list it: items a..b to rows c..d, integer or as arrived.
struct MapRun {
  // The last row d follows from the other three numbers; it is kept as a check on typing errors in
  // the lists below.
  int a, b, c, d;
  bool integer;
};
// The runs of one map, which is picked by country and data type together.
struct MapCase {
  const char* country;
  int16_t data_type;
  std::vector<MapRun> runs;
};

// Leaves the other settings at their defaults; tests that need another column count or whole
// numbers set them on the result.
LinkSettings settings_for(const std::string& country) {
  LinkSettings s;
  s.Country = country;
  return s;
}

// Dimensions both sets of tables for the same country, so that row counts and item numbers belong
// to one layout. The second call is the one that sizes the tables values are placed in.
LinkState fresh(const std::string& country) {
  LinkState link;
  Dimension_Link_Tables(link, country);
  Dimension_Linked_Tables(link, settings_for(country));
  return link;
}

// Mirrors the dispatch in Place_Linked_Item. A type other than the first three gives the equity
// table, so callers must pass one of the four known types.
Table& linked_of(LinkState& link, int16_t d) {
  switch (d) {
    case kLinkPL: return link.LinkedPLArr;
    case kLinkBS: return link.LinkedBSArr;
    case kLinkAdj: return link.LinkedAdjArr;
    default: return link.LinkedSHEqtyArr;
  }
}

// Finds the one non-empty cell of a column; 0 when none.
int filled_row(const Table& t, int col) {
  // Rows count from 1, which leaves 0 free to mean that the column is empty. A second filled cell
  // is reported as a failure, but the scan goes on and returns the last one found.
  int found = 0;
  for (int r = 1; r <= t.rows(); ++r)
    if (!t(r, col).is_empty()) {
      EXPECT_EQ(found, 0) << "second filled row " << r;
      found = r;
    }
  return found;
}

// Places 12.5 for each listed item because it shows both the row and the store at once: an integer
// row holds 12, rounded to even, and the others still hold 12.5.
TEST(LinkPlacing, EveryRunOfEveryMap) {
  const MapCase cases[] = {
      {"AUS", kLinkPL, {{1, 2, 1, 2, false}, {3, 3, 3, 3, true}, {4, 10, 5, 11, true}, {11, 13, 19, 21, true},
                        {14, 16, 26, 28, true}, {17, 17, 31, 31, true}, {18, 18, 36, 36, true}, {19, 20, 38, 39, true},
                        {21, 21, 43, 43, true}, {22, 22, 45, 45, true}, {23, 31, 48, 56, true}, {32, 32, 60, 60, true},
                        {33, 34, 64, 65, false}, {35, 36, 69, 70, true}, {37, 37, 76, 76, false},
                        {38, 38, 79, 79, false}, {39, 39, 84, 84, false}, {40, 42, 86, 88, false}}},
      {"US", kLinkPL, {{1, 2, 1, 2, false}, {3, 12, 5, 14, true}, {13, 24, 20, 31, true}, {25, 26, 36, 37, true},
                       {27, 33, 42, 48, true}, {34, 41, 53, 60, true}, {42, 46, 65, 69, true}, {47, 47, 72, 72, true},
                       {48, 49, 77, 78, true}, {50, 56, 84, 90, true}, {57, 57, 95, 95, true}, {58, 59, 97, 98, true},
                       {60, 62, 104, 106, true}, {63, 66, 111, 114, true}, {67, 67, 122, 122, false},
                       {68, 76, 126, 134, true}, {77, 79, 139, 141, true}, {80, 80, 144, 144, true},
                       {81, 81, 147, 147, true}, {82, 82, 152, 152, false}, {83, 84, 158, 159, true},
                       {85, 86, 162, 163, true}, {87, 88, 169, 170, true}, {89, 90, 173, 174, true},
                       {91, 91, 177, 177, true}, {92, 93, 186, 187, true}, {94, 95, 190, 191, true},
                       {96, 98, 197, 199, true}, {99, 100, 204, 205, false}}},
      {"AUS", kLinkBS, {{1, 2, 2, 3, true}, {3, 8, 7, 12, true}, {9, 12, 14, 17, true}, {13, 13, 20, 20, true},
                        {14, 15, 24, 25, true}, {16, 17, 30, 31, true}, {18, 19, 36, 37, true}, {20, 21, 42, 43, true},
                        {22, 23, 48, 49, true}, {24, 25, 54, 55, true}, {26, 26, 60, 60, true}, {27, 30, 62, 65, true},
                        {31, 32, 70, 71, true}, {33, 37, 76, 80, true}, {38, 48, 87, 97, true},
                        {49, 53, 100, 104, true}, {54, 55, 109, 110, true}, {56, 64, 115, 123, true},
                        {65, 69, 125, 129, true}, {70, 71, 133, 134, true}, {72, 78, 143, 149, true},
                        {79, 79, 153, 153, true}, {80, 81, 159, 160, true}}},
      {"US", kLinkBS, {{1, 2, 2, 3, true}, {3, 11, 6, 14, true}, {12, 15, 16, 19, true}, {16, 16, 22, 22, true},
                       {17, 20, 26, 29, true}, {21, 22, 34, 35, true}, {23, 24, 38, 39, true}, {25, 26, 42, 43, true},
                       {27, 28, 46, 47, true}, {29, 30, 50, 51, true}, {31, 31, 54, 54, true}, {32, 34, 57, 59, true},
                       {35, 35, 63, 63, true}, {36, 37, 65, 66, true}, {38, 44, 69, 75, true}, {45, 58, 83, 96, true},
                       {59, 68, 98, 107, true}, {69, 70, 111, 112, true}, {71, 82, 117, 128, true},
                       {83, 89, 130, 136, true}, {90, 93, 140, 143, true}, {94, 97, 176, 179, true},
                       {98, 101, 183, 186, true}, {102, 102, 192, 192, true}, {103, 105, 171, 173, true}}},
      {"AUS", kLinkAdj, {{1, 4, 2, 5, false}, {5, 5, 8, 8, false}, {6, 7, 12, 13, false}, {8, 9, 16, 17, false},
                         {10, 10, 20, 20, false}, {11, 14, 22, 25, false}, {15, 15, 29, 29, false}}},
      {"US", kLinkAdj, {{1, 4, 1, 4, false}, {5, 5, 6, 6, false}, {6, 7, 9, 10, false}, {8, 8, 13, 13, false},
                        {9, 10, 17, 18, false}, {11, 12, 21, 22, false}, {13, 13, 25, 25, false},
                        {14, 17, 27, 30, false}, {18, 18, 34, 34, false}}},
      {"US", kLinkSHEqty, {{1, 3, 1, 3, false}, {4, 5, 6, 7, false}, {6, 7, 10, 11, false}, {8, 8, 14, 14, false},
                           {9, 10, 16, 17, false}, {11, 12, 21, 22, false}, {13, 14, 27, 28, false},
                           {15, 16, 31, 32, false}, {17, 19, 37, 39, false}}},
  };
  for (const MapCase& m : cases) {
    const LinkSettings s = settings_for(m.country);
    for (const MapRun& run : m.runs) {
      // A run must span as many items as rows. A mismatch ends the test here, because the failures
      // that followed would point at the maps and not at the list above.
      ASSERT_EQ(run.b - run.a, run.d - run.c) << "typo in the test's run " << run.a;
      for (int item = run.a; item <= run.b; ++item) {
        // A new link state for each item keeps earlier placements out of the column, so that
        // filled_row can insist on a single filled cell.
        LinkState link = fresh(m.country);
        EXPECT_EQ(Place_Linked_Item(link, m.data_type, Cell(12.5), static_cast<int16_t>(item), 1, s),
                  PlaceOutcome::Placed);
        Table& t = linked_of(link, m.data_type);
        // Item 7 of the Australian P&L run {4, 10, 5, 11} is expected in row 5 + 3 = 8.
        const int expected_row = run.c + (item - run.a);
        EXPECT_EQ(t(expected_row, 1), run.integer ? Cell(int32_t{12}) : Cell(12.5))
            << m.country << " type " << m.data_type << " item " << item;
        if (m.data_type != kLinkSHEqty) {
          EXPECT_EQ(filled_row(t, 1), expected_row);
        }
      }
    }
    // Items outside the list write nothing.
    const LinkItemCounts n = Link_Item_Counts(m.country);
    // Indexed by data type, with an unused 0 in front, so the order has to follow the values of
    // the kLink constants.
    const int16_t counts[] = {0, n.PL, n.BS, n.Adj, n.SHEqty};
    // Tries both edges of the list: item 0 and the first number past the country's item count.
    for (int16_t item : {int16_t{0}, static_cast<int16_t>(counts[m.data_type] + 1)}) {
      LinkState link = fresh(m.country);
      EXPECT_EQ(Place_Linked_Item(link, m.data_type, Cell(1.0), item, 1, s), PlaceOutcome::Ignored);
      if (m.data_type != kLinkSHEqty) {
        EXPECT_EQ(filled_row(linked_of(link, m.data_type), 1), 0);
      }
    }
  }
}

// Every item of a map lands on an item row of the catalogue of its table,
// and no row takes two items.
TEST(LinkPlacing, EveryMapPlacesEachItemOnItsOwnCatalogueRow) {
  // P&L rows are spread over a shared catalogue and one for the layout, so a map may be checked
  // against more than one.
  struct Map {
    const char* country;
    int16_t data_type;
    std::vector<StatementItems> catalogues;
  };
  const Map maps[] = {
      {"AUS", kLinkPL, {pl::kSharedItems, aus::pl::kItems}}, {"US", kLinkPL, {pl::kSharedItems, us::pl::kItems}},
      {"AUS", kLinkBS, {aus::bs::kItems}},                   {"US", kLinkBS, {us::bs::kItems}},
      {"AUS", kLinkAdj, {aus::adj::kItems}},                 {"US", kLinkAdj, {us::adj::kItems}},
      {"US", kLinkSHEqty, {us::ce::kItems}},
  };
  for (const Map& m : maps) {
    SCOPED_TRACE(std::string(m.country) + " data type " + std::to_string(m.data_type));
    // Starts empty for each map and is kept across its runs, so a row claimed by two different
    // runs is caught as well.
    std::set<int> rows;
    for (const LinkItemRun& run : Link_Item_Map(m.data_type, m.country)) {
      // The last row is included: a run of items 4 to 10 from row 5 covers rows 5 to 11.
      for (int row = run.first_row; row <= run.first_row + run.last_item - run.first_item; ++row) {
        bool item = false;
        // One catalogue that knows the row is enough.
        for (StatementItems catalogue : m.catalogues) item = item || find_item(catalogue, static_cast<int16_t>(row));
        EXPECT_TRUE(item) << "row " << row << " is no item";
        // insert reports false in second when the row was already in the set, that is, when an
        // earlier item took it.
        EXPECT_TRUE(rows.insert(row).second) << "row " << row << " takes two items";
      }
    }
  }
}

// Uses one link state throughout, so the steps keep apart by using different cells or overwriting
// the cell they check.
TEST(LinkPlacing, ConversionAndSign) {
  const LinkSettings s = settings_for("AUS");
  LinkState link = fresh("AUS");
  // Half to even for integer rows; adjustments keep the fraction.
  Place_Linked_Item(link, kLinkPL, Cell(1234.5), 3, 1, s);
  // Two halves are needed to pin the rule down: 1234.5 to 1234 alone would also pass with
  // truncation, and 1235.5 to 1236 alone with rounding up.
  Place_Linked_Item(link, kLinkPL, Cell(1235.5), 3, 2, s);
  Place_Linked_Item(link, kLinkAdj, Cell(1234.5), 1, 1, s);
  EXPECT_EQ(link.LinkedPLArr(3, 1), Cell(int32_t{1234}));
  EXPECT_EQ(link.LinkedPLArr(3, 2), Cell(int32_t{1236}));
  EXPECT_EQ(link.LinkedAdjArr(2, 1), Cell(1234.5));
  // Only the flag 1 reverses; it also reverses the year.
  struct { int16_t flag; int32_t expected; } flags[] = {{1, -500}, {-1, 500}, {2, 500}, {0, 500}};
  for (auto f : flags) {
    // Item 3 has row 3 as well, so the flag's index and the row read back below agree by
    // coincidence; flags are indexed by item.
    link.SignPLArr[3] = f.flag;
    Place_Linked_Item(link, kLinkPL, Cell("500"), 3, 3, s);
    EXPECT_EQ(link.LinkedPLArr(3, 3), Cell(f.expected)) << "flag " << f.flag;
  }
  // Item 1 lies in a row that stores values as they arrive. The reversal still makes a number of
  // the text, which is why the cell is read as a double.
  link.SignPLArr[1] = 1;
  Place_Linked_Item(link, kLinkPL, Cell("2001"), 1, 3, s);
  EXPECT_EQ(cell_to_double(link.LinkedPLArr(1, 3)), -2001);
  // Values that do not convert are not placed.
  EXPECT_EQ(Place_Linked_Item(link, kLinkPL, Cell(3e10), 4, 4, s), PlaceOutcome::NotPlaced);
  // The 3e10 above is a number but too large for 32 bits, while "abc" is no number at all; both
  // must end as NotPlaced instead of as an exception.
  EXPECT_EQ(Place_Linked_Item(link, kLinkPL, Cell("abc"), 4, 4, s), PlaceOutcome::NotPlaced);
  // Item 4 belongs to row 5, so this is the cell that either failed value would have reached.
  EXPECT_TRUE(link.LinkedPLArr(5, 4).is_empty());
  // A column outside the tables writes nothing.
  EXPECT_EQ(Place_Linked_Item(link, kLinkPL, Cell(1.0), 3, 45, s), PlaceOutcome::Ignored);
  // Untouched cells stay empty.
  EXPECT_TRUE(link.LinkedPLArr(4, 1).is_empty());
}

// Takes rows that otherwise keep the arriving value and expects integers in them; P&L item 3 is an
// integer row in any case and serves as the control. 1234.5 gives 1234, so the rounding is again
// half to even, and -1234.6 gives -1235.
TEST(LinkPlacing, WholeNumberValuesConvertEveryRow) {
  const struct {
    const char* country;
    int16_t data_type, item;
    Cell value;
    int row;
    int32_t placed;
  } cases[] = {
      {"AUS", kLinkPL, 1, Cell("2001"), 1, 2001},   {"AUS", kLinkPL, 3, Cell(1234.6), 3, 1235},
      {"AUS", kLinkAdj, 1, Cell(1234.6), 2, 1235},  {"AUS", kLinkAdj, 1, Cell(1234.5), 2, 1234},
      {"US", kLinkSHEqty, 4, Cell(1234.6), 6, 1235}, {"US", kLinkSHEqty, 4, Cell(-1234.6), 6, -1235},
  };
  for (const auto& c : cases) {
    LinkSettings s = settings_for(c.country);
    // Set after the link state's country but before placing; the setting is read at each placement
    // and not when the tables are dimensioned.
    s.WholeNumberValues = true;
    LinkState link = fresh(c.country);
    Place_Linked_Item(link, c.data_type, c.value, c.item, 1, s);
    EXPECT_EQ(linked_of(link, c.data_type)(c.row, 1), Cell(c.placed)) << c.country << " " << c.data_type;
  }
}

// The placed items 4 and 5 go to rows 6 and 7, which are not among the nine copied rows. Whatever
// arrives on the balance sheet therefore comes from the cells set by hand, and shows that the copy
// follows a placement of other items too.
TEST(LinkPlacing, EquityPlacementRefreshesBalanceSheet) {
  const LinkSettings s = settings_for("US");
  LinkState link = fresh("US");
  // Written straight into the equity table, so these values can reach the balance sheet only
  // through the copy. Rows 1 and 39 are the lowest and highest of the rows it reads.
  link.LinkedSHEqtyArr(1, 2) = Cell(int32_t{11});
  link.LinkedSHEqtyArr(39, 2) = Cell(int32_t{39});
  Place_Linked_Item(link, kLinkSHEqty, Cell(600.0), 4, 2, s);
  Place_Linked_Item(link, kLinkSHEqty, Cell(100.0), 5, 2, s);
  EXPECT_EQ(link.LinkedSHEqtyArr(6, 2), Cell(600.0));
  EXPECT_EQ(link.LinkedSHEqtyArr(7, 2), Cell(100.0));
  EXPECT_EQ(link.LinkedBSArr(150, 2), Cell(int32_t{11}));
  EXPECT_EQ(link.LinkedBSArr(163, 2), Cell(int32_t{39}));
  // An item beyond the list still refreshes the copy.
  link.LinkedSHEqtyArr(2, 2) = Cell(int32_t{22});
  // Item 20 is one past the 19 listed. The value itself is ignored, but row 2 must still arrive in
  // balance sheet row 151.
  EXPECT_EQ(Place_Linked_Item(link, kLinkSHEqty, Cell(1.0), 20, 2, s), PlaceOutcome::Ignored);
  EXPECT_EQ(link.LinkedBSArr(151, 2), Cell(int32_t{22}));
}

TEST(LinkPlacing, DimensionAndSumBuffer) {
  LinkSettings s = settings_for("AUS");
  s.NumCol = 24;
  LinkState link;
  Dimension_Linked_Tables(link, s);
  EXPECT_EQ(link.LinkedPLArr.rows(), 96);
  EXPECT_EQ(link.LinkedBSArr.rows(), 161);
  EXPECT_EQ(link.LinkedAdjArr.rows(), 47);
  EXPECT_EQ(link.LinkedPLArr.cols(), 24);
  // No rows, because the Australian layout leaves the equity table undimensioned in a new link
  // state.
  EXPECT_EQ(link.LinkedSHEqtyArr.rows(), 0);
  s.Country = "US";
  // Dimensions the same link state again, so the tables must change from the Australian to the US
  // size and not keep the first one.
  Dimension_Linked_Tables(link, s);
  EXPECT_EQ(link.LinkedPLArr.rows(), 208);
  EXPECT_EQ(link.LinkedSHEqtyArr.rows(), 40);

  BoundedArray<int32_t, 1, 44> sums{};
  // A filler other than 0 makes it visible which elements were reset. With a limit of 0 the loop
  // does not run and element 1 keeps its 7; with 44 the last element is reached.
  sums.fill(7);
  Initialise_Arr(sums, 0);
  EXPECT_EQ(sums[1], 7);
  Initialise_Arr(sums, 44);
  EXPECT_EQ(sums[44], 0);
}

// Mixes an integer, a double and text to show that the cells are converted before the sum: 100 -
// (30 + 0 + 5) = 65, where the empty row 87 counts as 0. For the US the call must not write the
// total, so column 2 stays empty.
TEST(LinkPlacing, OtherAppropriations) {
  Table pl(96, 2);
  pl(84, 1) = Cell(int32_t{100});
  pl(86, 1) = Cell(30.0);
  pl(88, 1) = Cell("5");
  Calc_StatPL_OthAppr(pl, "AUS", 1);
  EXPECT_EQ(pl(90, 1), Cell(int32_t{65}));
  Calc_StatPL_OthAppr(pl, "US", 2);
  EXPECT_TRUE(pl(90, 2).is_empty());
}

}  // namespace
}  // namespace qv
