#pragma once
// The reader of an exchange file or spreadsheet-prepared template: it reads
// the file into a company context, the state the new company is built in
// (never the open company's).
//
// The header line tells the kind of file: "reference" (any case) in its
// first field marks a template, anything else the program's own export.
// Once the analyst has confirmed the import and the header has passed its
// checks, the context is reset for the file's country with its adjustment
// groups switched on, and the lines are read one by one: the lines holding
// one value per period go into the import table, every other line to its
// importer at once. After the last line the section importers run period by
// period, the period headings are rebuilt from the first year, the year-end
// month and the months, and the period globals are set.
//
// A line or step that fails is left out and reading goes on; each is
// recorded in the steps' Abandoned list (a line that cannot be cut, a value
// that does not convert or does not fit the column it is stored in, a line
// short of fields, an importer stopped in a period, an own export shorter
// than its header says). A line's entry names the line and the file's field
// (a template's label is its field 1) with its text and what is wrong, or
// the field that is missing. Empty lines, labels too short and lines beyond
// the file's count are passed over silently.
//
// Every amount of the statement, changes-in-equity and cost-of-capital lines
// and every number of months (line 3) is checked as its line is read: a
// field that the amount's stored field cannot hold (a text where the file's
// own lines need a number, not a number, beyond the range of numbers or of
// the field's type, a control character) refuses the file with "Error
// occurred while importing data." and a line naming the file's line, the
// field and what is allowed; nothing is imported. A template's read lines
// take the number their text begins with, 0 when none, as ever.
//
// Refused before the context changes, with "Error occurred while importing
// data." and a line naming the fault: an empty or unreadable first line, a
// header with too few fields (5 for an own export), a period count other
// than 1 to 44, a year-end month other than 1 to 12 (0 counts as 6), fewer
// than 2 lines; and, for a template, a year-end month in line 5 that is
// missing or out of range. A template without its country, or with one
// other than "AUS" or "US", gets its own "Missing Data" message, followed
// by a line that names the header's field 6.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "app_state.h"
#include "import_fields.h"
#include "import_steps.h"
#include "main_window_view.h"
#include "qv_error.h"
#include "statement_writes.h"
#include "table.h"
#include "vb_bool.h"

namespace qv {

// How Copy_Import_Row converts a field.
enum class ImportConversion { Whole16 = 1, Whole32 = 2, Single = 3, Number = 4, Unchanged = 5 };

// Copies field k of the line into (row, k) of the target for k up to the
// smaller of the target's period columns and the line's fields.
void Copy_Import_Row(const ImportFields& fields, Table& target, int16_t row, ImportConversion conversion);

class ImportReader {
 public:
  // `view` carries the progress bar; `context` is reset for the file's
  // country once the header is accepted.
  ImportReader(ExchangeImportSteps& steps, AppState& context, MainWindowView& view)
      : steps_(steps), context_(context), view_(view) {}

  // Reads the file at `path` (see above). False when the import must not go
  // on: refused, cancelled by the analyst, or the file unreadable (reported).
  // The context's statement tables are written into `tables`.
  bool Read_Import_File(const std::string& path, const StatementWrites& tables, VbBool& HasDetail);
  // The same over a stream of the file's bytes.
  bool Read_Import_Stream(std::istream& in, const StatementWrites& tables, VbBool& HasDetail);

  // Judges the header and asks the analyst; on Yes and a sound header resets
  // the context for the file's country, its statement tables written
  // into `tables`. Cancelled when the import must end.
  void Check_Import_Header(const ImportFields& header, const StatementWrites& tables, bool& Cancelled);

  // Hands line `line` of the file to the import table or its importer.
  void Dispatch_Import_Line(const ImportFields& fields, int16_t line);
  void Dispatch_Export_Line(const ImportFields& fields, int16_t line);
  void Dispatch_Template_Line(const ImportFields& fields, int16_t line);

 private:
  bool refuse(const std::string& fault);
  // The first amount of line `line` that its stored field cannot hold,
  // named by the file's line and field and with what is allowed; nothing
  // when the line is not an amount line or every amount fits.
  std::optional<std::string> amount_fault(const ImportFields& fields, int line) const;
  void import_periods(const StatementWrites& tables);
  void set_period_globals();
  // Runs one step of the reader's rule: an error leaves it out, recorded.
  template <typename Step>
  void run(const std::string& what, Step&& step);
  // The same for the importer of a line: the entry names the line and, when
  // the error arose reading one, the field and what is wrong with it.
  template <typename Step>
  void run_line(int line, const ImportFields& fields, Step&& step);
  std::string line_fault(int line, const ImportFields& fields, const QvError& error) const;
  // The file's field that holds a line's first field as cut: 2 in a
  // template (after its label), else 1.
  int first_field() const;

  ExchangeImportSteps& steps_;
  AppState& context_;
  MainWindowView& view_;
  // A template's year-end month as line 5 gave it; 0 while no line 5 was
  // read, -1 when its field was not a whole number.
  int year_end_read_ = 0;
};

}  // namespace qv
