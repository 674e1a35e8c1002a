#pragma once
// The exchange file, described once as data. Each layout has one entry per
// line of the file: which writer fills it, what kind of line it is, the
// stored field it carries (the cell the export reads), the cell of the
// in-memory tables that reading the program's own file back fills, the
// value-to-text rule of the field and the conversion the import applies.
// The export's writers loop over these entries, and the import of the
// program's own file takes its line-to-row maps from them, so the two
// directions cannot drift apart.
//
// A spreadsheet-prepared template has other line numbers and computes its
// totals; its statement lines are a second table of the same kind
// (template_pl_lines: the P&L, then the balance sheet, the additional
// adjustments, the leases and the cost of capital).

#include <cstdint>
#include <span>
#include <string_view>

#include "period_records.h"

namespace qv::exchange {

using period_records::Layout;

// Exactly "AUS" writes and reads the Australian lines; every other code the
// US ones.
Layout exchange_layout(std::string_view country);

// The procedure that fills a line.
enum class Writer : uint8_t {
  Header,        // Build_Export_Lines: line 1
  StatPL,        // Load_StatPL_Export: headings, months and P&L totals
  PL_Sales,      // Load_StatPL_Export: the section's lines
  PL_OthInc,     // Load_StatPL_Export: the section's lines
  PL_COGS,       // Load_StatPL_Export: the section's lines
  PL_Interest,   // Load_StatPL_Export: the section's lines
  PL_NonOpCost,  // Load_StatPL_Export: the section's lines
  PL_VarExp,     // Load_StatPL_Export: the section's lines
  PL_FixExp,     // Load_StatPL_Export: the section's lines
  PL_OthCost,    // Load_StatPL_Export: the section's lines
  PL_ExtItems,   // Load_StatPL_Export: the section's lines
  BS_CA,         // Load_StatBS_Export: current assets
  BS_NCA,        // Load_StatBS_Export: non-current assets, total assets
  BS_CL,         // Load_StatBS_Export: current liabilities
  BS_NCL,        // Load_StatBS_Export: non-current liabilities (AUS: and total net assets)
  BS_SE,         // Load_StatBS_Export: equity, difference, share counts (US: and benefit items)
  Adjustments,   // Load_Adjustments_Export: additional adjustments
  OpLease,       // Load_Adjustments_Export: operating leases
  ChangeSHEqty,  // Load_ChangeSHEqty_Export: US changes in shareholders' equity
  WACC,          // Load_WACC_Export: cost of capital
  GraphData,     // Load_GraphData_Export: consolidated flag and stored analysis series
  AccumCF,       // Load_AccumCF_Export_Details: carried-forward amounts
  Switches,      // Load_Adjustment_Status_Export: the four switch lines
  Capital,       // Load_Capital_Export_Details with Load_Capital_Export_History
  CapWO,         // Load_CapWO_Export_Details with Load_CapWO_Export_History
  Labels,        // Load_Labels_Export
};

enum class LineKind : uint8_t {
  Header,     // the header line
  Period,     // one stored field, one cell per period
  Computed,   // one cell per period, worked out from two fields of the record
  Copy,       // a copy of another line of the file (`source_line`)
  FirstRow,   // one cell: the field of the first stored row
  Settings,   // the fields of an item's first stored row, or the item's defaults
  History,    // one stored history entry of an item, its fields joined
  Fields,     // a fixed list of fields on one line
  Label,      // label texts joined by ","
};

// How a stored value becomes text (the field's declared type decides).
enum class Format : uint8_t {
  None,    // no field of its own (header, label and computed lines)
  Whole,   // Long, Integer, Byte: decimal digits
  Single,  // at most 7 significant digits, fixed notation
  Double,  // at most 15 significant digits, fixed notation
  YesNo,   // "True" / "False"
  Text,    // the text, quoted when it has to be
};

// How the import of the program's own file turns the line's cell into the
// table cell.
enum class Conversion : uint8_t {
  None,          // not read back cell by cell
  Copied,        // the cell unchanged
  Number,        // the number the text begins with
  StrictNumber,  // a number, or refused
  Whole,         // a whole number
  Single,        // a single-precision number
  Switch,        // an adjustment switch
  Code,          // a small allocation code
  Boolean,       // "True", "False" or a number (not 0: true)
};

// The in-memory table a line returns to.
enum class Target : uint8_t { None, StatPLArr, BSArr, AdjArr, ChangeEqtyArr, WACC_Arr };

// Which periods a line carries: the header's period count (capped by the
// stored rows), or every stored row up to 44.
enum class RowRule : uint8_t { None, HeaderPeriods, StoredRows };

// Which export writes the line.
enum class Option : uint8_t { Both, Detailed };

struct ExchangeLine {
  int16_t line;
  Writer writer;
  LineKind kind;
  const char* table;   // stored table read by the export (nullptr: none)
  const char* field;   // stored field; for a computed line the one it starts from
  const char* minus;   // computed line: the field taken off (nullptr otherwise)
  Format format;
  Target target;
  int16_t row;         // row of the target table (0: none)
  Conversion conversion;
  RowRule rows;
  Option option;
  int16_t source_line = 0;  // a copy line: the line it repeats
  // A fixed-field line: its fields (or switches) in the order written.
  std::span<const char* const> fields = {};
  // A capitalised item ("RESDEV", "CAPEXP", "FUREXP") or asset ("1" to
  // "5"), and the history entry (1 to 10) of a history line.
  const char* item = nullptr;
  int16_t entry = 0;
};

// Every line of a layout that has an entry of its own, in line order.
std::span<const ExchangeLine> exchange_lines(Layout layout);

// The entries one writer fills in a layout, in line order.
std::span<const ExchangeLine> writer_lines(Layout layout, Writer writer);

// The entry of a line of a layout; nullptr for a line without one.
const ExchangeLine* find_line(Layout layout, int16_t line);

// The value-to-text rule of a stored field's declared type.
Format field_format(const char* table, const char* field);

// The declared type of the stored field behind a row of an in-memory table,
// as the line of the program's own file that carries the row gives it; a
// whole number (the type of nearly every amount) when no line carries it.
Format row_format(Layout layout, Target target, int16_t row);

// Lines of the file by layout and option.
int16_t line_count(Layout layout, bool detailed);

// The label lines of a detailed export (first line of the label block).
int16_t first_label_line(Layout layout);

// A statement line of a spreadsheet-prepared template: the template line
// whose cell the import takes (0 for a computed row), the row of its target
// table it fills, and how. A computed row is the sum of its `plus` rows less
// the sum of its `minus` rows, each row of the same period and table read as
// a number (rows filled by earlier entries of the same call, or by an
// earlier importer). A carried row takes, in period 1, the number of its
// template line and, in a later period, the number of its `plus` row of the
// period before (an opening balance carried from the closing one). The
// totals of the P&L are the entries of the StatPL writer.
enum class TemplateTreatment : uint8_t {
  Copied,        // the cell as it stands
  Read,          // the number the cell begins with
  Computed,      // plus rows less minus rows
  Carried,       // see above
  Formatted,     // the cell formatted "###,###,##0", kept as that text
  FromPL,        // the number of StatPLArr row plus[0] of the same period
  PositivePart,  // the computed value when it is not below 0, else 0
  Shortfall,     // the computed value's size when it is below 0, else 0
};

struct TemplateRow {
  Writer writer;  // the importer that fills it (the export writer of the same items)
  int16_t template_line;
  int16_t row;
  TemplateTreatment treatment;
  std::span<const int16_t> plus;
  std::span<const int16_t> minus;
  bool net_interest;  // the value is also kept as the template's net interest
  Target target = Target::StatPLArr;
};

// The template rows of one importer in a layout, in the order they are filled.
std::span<const TemplateRow> template_pl_lines(Layout layout, Writer writer);
// Every template statement row of a layout (each names its target table).
std::span<const TemplateRow> template_pl_lines(Layout layout);

}  // namespace qv::exchange
