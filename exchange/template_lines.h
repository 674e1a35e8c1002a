#pragma once
// The two kinds of file the import reads, by the numbers the reader and the
// importers go by: the size of the import table, the lines read, and the
// line ranges of a spreadsheet-prepared template (the program's own
// exchange file is described line by line in exchange_lines.h).
//
// A template: line 1 is its header ("reference", two fields not read, the
// number of periods, a field not read, the country "AUS" or "US"); every
// further line begins with a label that the reader drops. Lines 2 and 3 hold
// the headings (or years) and months of the periods, line 4 is not read,
// line 5 holds the year-end month in its first field. The statement lines
// follow, then the capitalised-expenditure blocks (two heading lines, then
// amounts, month figures, the diminishing-value rate, years to depreciate)
// and the five asset blocks (two heading lines, then write-offs, statutory
// years, statutory rate, value-based years, value-based rate). A template
// is read to its last line whatever its header says.

#include <array>
#include <cstdint>
#include <span>

#include "exchange_lines.h"

namespace qv::exchange {

struct TemplateSection {
  int16_t first;
  int16_t last;
};

struct TemplateShape {
  int16_t lines_in_file;                    // 329 / 493: the lines read
  int16_t table_lines;                      // 276 / 441: lines kept in the import table
  TemplateSection profit_and_loss;          // with its schedules
  TemplateSection current_assets;
  TemplateSection non_current_assets;       // US: other assets
  TemplateSection current_liabilities;
  TemplateSection non_current_liabilities;  // US: other liabilities
  TemplateSection equity;                   // US: with share counts and the pension block
  TemplateSection additional_adjustments;
  TemplateSection operating_leases;
  TemplateSection change_equity;            // US only ({0, 0} in the Australian layout)
  TemplateSection cost_of_capital;
  TemplateSection capital;                  // the three capitalised-expenditure blocks
  TemplateSection assets;                   // the five asset blocks
  std::array<int16_t, 3> capital_blocks;    // first line of each block's four lines
  std::array<int16_t, 5> asset_blocks;      // first line of each asset's five lines
};

inline constexpr int16_t kTemplateHeadingsLine = 2;
inline constexpr int16_t kTemplateMonthsLine = 3;
inline constexpr int16_t kTemplateYearEndLine = 5;
inline constexpr int16_t kTemplateFirstStatementLine = 6;

const TemplateShape& template_shape(Layout layout);

// A line of a US template's statement of changes in equity that the import
// reads: its cells copied into the statement's row as they stand, or read
// as the numbers they begin with (the row then holds what is worked out
// from them).
struct TemplateEquityLine {
  int16_t line;
  int16_t row;  // of ChangeEqtyArr
  bool copied;
};
std::span<const TemplateEquityLine> template_equity_lines();
// The template line read for that row of the statement.
int16_t template_equity_line(int16_t row);

// Lines of the import table for the program's own file: its statutory lines
// and the cost of capital (198 / 333).
int16_t own_export_table_lines(Layout layout);

}  // namespace qv::exchange
