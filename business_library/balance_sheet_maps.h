#pragma once
// The row maps of the balance-sheet record (StatBSheet <-> BSArr) and of the
// changes in shareholders' equity (ChangeSHEqty <-> ChangeEqtyArr), as data.
// Each map lists (item row, field) pairs in ascending item-row order, which is
// also the order in which a block is loaded and stored. The item rows are the
// fixed rows that the entry screens, initialisers, consolidation, exchange
// files and data link address.

#include <span>

#include "aus_rows.h"
#include "period_records.h"
#include "statement_item.h"
#include "us_rows.h"

namespace qv::balance_sheet {

using period_records::RowMap;

using period_records::Layout;
using period_records::map_layout;

// The six blocks of a balance-sheet row: the sections of the catalogue's
// items (Section::None is no block).
using Section = BsSection;

// The map of one block in one layout: every item of the catalogue in that
// section with a stored field, in row order. The post-retirement block is
// empty in the Australian layout.
RowMap section_map(Section section, Layout layout);

// The blocks of a layout: the first five in both, the post-retirement block
// in the US layout too.
std::span<const Section> sections(Layout layout);

// Item rows a table needs for the blocks, the largest row of their items:
// 160 (Australian), 173 (US), 195 with the post-retirement block.
constexpr int min_rows(StatementItems items, bool post_retirement) {
  int rows = 0;
  for (const StatementItem& item : items)
    if (item.section != Section::None && (post_retirement || item.section != Section::PostRetirement) &&
        item.row > rows)
      rows = item.row;
  return rows;
}
inline constexpr int kMinRowsAus = min_rows(aus::bs::kItems, false);
inline constexpr int kMinRowsUs = min_rows(us::bs::kItems, false);
inline constexpr int kMinRowsUsPostRetirement = min_rows(us::bs::kItems, true);

}  // namespace qv::balance_sheet

namespace qv::change_equity {

using period_records::RowMap;

// The 25 value fields of ChangeSHEqty and their item rows of ChangeEqtyArr,
// in load and store order. Item row 15 (net income) is no field of the record.
RowMap item_map();

// The 11 fields a load also copies into the US balance sheet, with their BSArr
// rows 150 to 157 and 161 to 163 in ascending order. Note the crossing:
// For_Cur (item 11) goes to row 154 and Oth_Res (item 10) to row 155.
RowMap balance_sheet_mirror();

// Item rows ChangeEqtyArr needs.
inline constexpr int kMinRows = 39;

}  // namespace qv::change_equity
