#pragma once
// The row maps of the balance-sheet record (StatBSheet <-> BSArr) and of the
// changes in shareholders' equity (ChangeSHEqty <-> ChangeEqtyArr), as data.
// Each map lists (item row, field) pairs in ascending item-row order, which is
// also the order in which a block is loaded and stored. The item rows are the
// fixed rows that the entry screens, initialisers, consolidation, exchange
// files and data link address.

#include <span>

#include "period_records.h"

namespace qv::balance_sheet {

using period_records::RowMap;

using period_records::Layout;
using period_records::map_layout;

// The six blocks of a balance-sheet row.
enum class Section {
  CurrentAssets,
  NonCurrentAssets,
  CurrentLiabilities,
  NonCurrentLiabilities,
  ShareholdersEquity,
  PostRetirement,  // defined-benefit and post-retirement schedule, US layout only
};

// The map of one block in one layout; the post-retirement block is empty in
// the Australian layout.
RowMap section_map(Section section, Layout layout);

// The blocks of a layout: the first five in both, the post-retirement block
// in the US layout too.
std::span<const Section> sections(Layout layout);

// Item rows a table needs for the blocks: 160 (Australian), 173 (US), 195
// with the post-retirement block.
inline constexpr int kMinRowsAus = 160;
inline constexpr int kMinRowsUs = 173;
inline constexpr int kMinRowsUsPostRetirement = 195;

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
