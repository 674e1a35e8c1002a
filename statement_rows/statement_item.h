#pragma once
// The catalogue of statement rows: every item of the profit and loss and the
// balance sheet of each layout named once, with its row in the statement
// table and what the other tables say about the same item. The two layouts
// have catalogues of their own (aus_rows.h, us_rows.h, with the adjustment
// record's rows in adjustment_rows.h); this file holds what
// they share: the form of an item and the rows both layouts give the same
// meaning. Code names a row by its constant (aus::pl::Net_Prof,
// us::bs::TLSE), never by its number.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace qv {

// The section of the balance sheet an item belongs to: the block of the
// stored record that holds its field, the section a period reset clears and
// the section the year roll-over moves it with. None for the items of the
// other statements.
enum class BsSection : int8_t {
  CurrentAssets,
  NonCurrentAssets,
  CurrentLiabilities,
  NonCurrentLiabilities,
  ShareholdersEquity,
  PostRetirement,  // defined-benefit and post-retirement schedule, US layout only
  None,
};

struct StatementItem {
  int16_t row;               // the row of the table (StatPLArr, BSArr, ChangeEqtyArr, AdjArr)
  const char* field;         // the field of the stored record (StatPL, StatBSheet, ...); nullptr: none
  const char* also_field;    // a second field stored from the same row; nullptr: none
  const char* caption;       // the layout's caption (StatPL_Labels, BS_Labels, ...); nullptr: none of its own
  int16_t exchange_line;     // the line of the program's own exchange file; 0: none
  int16_t transfer_line;     // the line of the transfer file that takes the row as it stands; 0: none
  BsSection section = BsSection::None;  // the balance sheet's section of the item
};

using StatementItems = std::span<const StatementItem>;

// The rows of a statement table: down to its largest item row, or down to
// the last row its printed statement draws below the items (a closing rule,
// a footnote), whichever lies lower.
constexpr int16_t table_rows(StatementItems items, int16_t last_printed_row) {
  int16_t rows = last_printed_row;
  for (const StatementItem& item : items)
    if (item.row > rows) rows = item.row;
  return rows;
}

// The largest item row of a balance sheet's section (0 when it has none).
constexpr int16_t last_row_of(StatementItems items, BsSection section) {
  int16_t last = 0;
  for (const StatementItem& item : items)
    if (item.section == section && item.row > last) last = item.row;
  return last;
}

// The item of a catalogue at a row, or nullptr.
constexpr const StatementItem* find_item(StatementItems items, int16_t row) {
  for (const StatementItem& item : items)
    if (item.row == row) return &item;
  return nullptr;
}

// The item of a catalogue that stores a field (as its field or its second
// field), or nullptr.
constexpr const StatementItem* find_field(StatementItems items, std::string_view field) {
  for (const StatementItem& item : items)
    if ((item.field && field == item.field) || (item.also_field && field == item.also_field)) return &item;
  return nullptr;
}

// The same for a table built at compile time: the item itself, and a row or
// field the catalogue lacks stops the build (at run time it raises
// std::out_of_range).
constexpr const StatementItem& item_at(StatementItems items, int16_t row) {
  for (const StatementItem& item : items)
    if (item.row == row) return item;
  throw std::out_of_range("a row the catalogue of statement rows lacks");
}
constexpr const StatementItem& item_of(StatementItems items, std::string_view field) {
  for (const StatementItem& item : items)
    if ((item.field && field == item.field) || (item.also_field && field == item.also_field)) return item;
  throw std::out_of_range("a field the catalogue of statement rows lacks");
}

}  // namespace qv

// The rows of the profit and loss that both layouts share: the period heading
// (the year, stored as YearNum) and the months of the period (Month). The
// balance-sheet screens and the reports read them too.
namespace qv::pl {

inline constexpr int16_t Heading = 1;
inline constexpr int16_t Months = 2;

// clang-format off
inline constexpr StatementItem kSharedItems[] = {
    {Heading, "YearNum", nullptr, nullptr, 2, 0},
    {Months, "Month", nullptr, nullptr, 3, 4},
};
// clang-format on

}  // namespace qv::pl
