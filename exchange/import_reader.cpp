/*
 * Turns an exchange file into the company's settings and tables. The header is checked first,
 * since it fixes the country, the kind of file and the line and period counts that later steps
 * rely on. The lines after it fill `steps_.ImportArr` or go straight to an importer; then the
 * periods are imported from that table one by one, and the headings and globals come last. Two
 * kinds of failure are kept apart: a refusal shows a message and ends the import, while a QvError
 * in a single step is noted in `steps_.Abandoned` and the rest goes on.
 */
#include "import_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

#include "adjustment_commands.h"
#include "asset_records.h"
#include "entry_checks.h"
#include "exchange_lines.h"
#include "import_box_title.h"
#include "import_cells.h"
#include "import_line_source.h"
#include "number_format.h"
#include "period_pages.h"
#include "progress_bar.h"
#include "prompter.h"
#include "qv_error.h"
#include "reset_all_tables.h"
#include "statement_item.h"
#include "template_lines.h"
#include "text_case.h"

namespace qv {

using exchange::Layout;
using exchange::Writer;

namespace {

constexpr const char* kReadError = "Error occurred while importing data.";
constexpr const char* kTemplateQuestion =
    "You are about to import a .CSV file that has been exported from Excel Template. Do you want to continue?";
constexpr const char* kOwnQuestion =
    "You are about to import a .CSV file that has been exported from Quarvel. Do you want to continue?";
constexpr const char* kMissingData = "Missing Data";
constexpr int16_t kMostPeriods = 44;  // the period columns of every table
constexpr int16_t kHeaderFields = 5;  // an own export's header
// The country stands in field 6, so a template header with fewer fields is treated as having none.
constexpr int16_t kTemplateHeaderFields = 6;
constexpr int16_t kProgressLines = 10;  // the bar moves after every tenth line
constexpr int16_t kDefaultYearEnd = 6;  // a year-end month of 0, as opening a company reads it

// A header field read as a number to the nearest whole number (halves to
// even); nothing when it is not a number.
std::optional<double> whole_field(const Cell& field) {
  try {
    // Rounding comes before the range checks, so 44.5 periods become 44 and pass, while 45 fails.
    return round_half_even(cell_to_double(field));
  } catch (const QvError&) {
    return std::nullopt;
  }
}

// A header field that was not a number arrives here without a value and fails like one out of
// range.
bool within(const std::optional<double>& v, double low, double high) { return v && *v >= low && *v <= high; }

std::string fields_text(int n) { return std::to_string(n) + (n == 1 ? " field" : " fields"); }

// A line whose text could not be cut: the field where the cut failed (the
// text begins at the file's field `first_field`), and why; an empty text
// names no field.
std::string cut_fault(int line, std::string_view text, const ImportFields& cut_so_far, int first_field,
                      const std::string& fault) {
  std::string at = "Line " + std::to_string(line);
  // The failed field comes after those already cut. In a template line with two fields cut after
  // the label, it is field 2 + 2 = 4 of the file.
  if (!text.empty()) at += ", field " + std::to_string(cut_so_far.count() + first_field);
  return at + ": " + fault;
}

}  // namespace

void Copy_Import_Row(const ImportFields& fields, Table& target, int16_t row, ImportConversion conversion) {
  // Fields beyond the table's columns are ignored, and columns beyond the last field keep what
  // they held.
  const int n = std::min(target.cols(), fields.count());
  for (int k = 1; k <= n; ++k) {
    // Asking through operator() records k, so a conversion that raises below can be reported with
    // its field. The columns before it have already been written by then.
    const Cell& f = fields(k);
    switch (conversion) {
      case ImportConversion::Whole16: target(row, k) = Cell(cell_to_int16(f)); break;
      case ImportConversion::Whole32: target(row, k) = Cell(cell_to_int32(f)); break;
      case ImportConversion::Single: target(row, k) = Cell(cell_to_single(f)); break;
      case ImportConversion::Number: target(row, k) = Cell(Import_Number(f)); break;
      case ImportConversion::Unchanged: target(row, k) = f; break;
    }
  }
}

// Runs one step of the import by itself. A QvError is noted under `what` and goes no further, so
// the steps after it still run; whatever the step wrote before raising stays written.
template <typename Step>
void ImportReader::run(const std::string& what, Step&& step) {
  try {
    step();
  } catch (const QvError& e) {
    steps_.Abandoned.push_back(what + ": " + e.what());
  }
}

// Does the same for a line of the file, where the fault is worded from the field last asked for.
// The step must therefore read through this same `fields` object.
template <typename Step>
void ImportReader::run_line(int line, const ImportFields& fields, Step&& step) {
  try {
    step();
  } catch (const QvError& e) {
    steps_.Abandoned.push_back(line_fault(line, fields, e));
  }
}

// The file's field that holds the first field of a cut line: 2 in a template, whose label was
// dropped before the cut. The header check must have set `FromOwnExport` before this is used.
int ImportReader::first_field() const { return steps_.FromOwnExport != 0 ? 1 : 2; }

std::string ImportReader::line_fault(int line, const ImportFields& fields, const QvError& error) const {
  const std::string at = "Line " + std::to_string(line);
  const int k = fields.last_asked();
  const int shift = first_field() - 1;  // a template's label is its field 1
  // A step asked for a field the line lacks. For a template line cut into 3 fields with the 4th
  // asked for, the message says it has 4 fields and field 5 is missing.
  if (k > fields.count()) {
    return at + " has " + fields_text(fields.count() + shift) + "; field " + std::to_string(k + shift) +
           " is missing";
  }
  // Here k lies within the line, so reading the field again cannot raise. With k at 0 no field was
  // asked for, and only the error's own text is given.
  if (k >= 1) return at + ", field " + std::to_string(k + shift) + ": " + Field_Fault(fields(k), error);
  return at + ": " + error.what();
}

// Shows the fault and returns false, so that a caller can end the import in the same statement.
bool ImportReader::refuse(const std::string& fault) {
  message_box(std::string(kReadError) + "\n" + fault, MsgButtons::Ok, MsgIcon::None, kImportTitle);
  return false;
}

bool ImportReader::Read_Import_File(const std::string& path, const StatementWrites& tables, VbBool& HasDetail) {
  // Binary mode leaves the line ends as they are in the file; ImportLineSource tells CR, LF and CR
  // LF apart itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    HasDetail = kFalse;
    return refuse("The file cannot be opened.");
  }
  return Read_Import_Stream(in, tables, HasDetail);
}

bool ImportReader::Read_Import_Stream(std::istream& in, const StatementWrites& tables, VbBool& HasDetail) {
  // Clears what an earlier import left, so that its abandoned steps and year-end month are not
  // taken for this file's.
  HasDetail = kFalse;
  steps_.Abandoned.clear();
  year_end_read_ = 0;
  ImportLineSource source(in);
  std::string text;
  ImportFields header;
  std::string fault;
  if (!source.next(text)) return refuse("The file is empty.");
  if (!Split_Import_Line(header, text, &fault)) return refuse(cut_fault(1, text, header, 1, fault) + ".");

  bool cancelled = false;
  Check_Import_Header(header, tables, cancelled);
  // No message is needed here: either the user answered no or the header check has already shown
  // the reason.
  if (cancelled) return false;

  CompanyState& c = context_.company;
  // The country is known only once the header has been accepted, and the size of the import table
  // depends on it, on the kind of file and on the number of periods.
  const Layout layout = exchange::exchange_layout(c.CurrCountry);
  const int16_t table_lines = steps_.FromOwnExport != 0 ? exchange::own_export_table_lines(layout)
                                                        : exchange::template_shape(layout).table_lines;
  steps_.ImportArr.dimension(table_lines, c.NumYrs);

  int read = 1;
  // The header's count sets the limit, so lines after it are not read. It is at most 32767 and `i`
  // never exceeds it inside the loop, which keeps the casts to int16_t exact.
  for (int i = 2; i <= steps_.LinesInFile; ++i) {
    if (!source.next(text)) break;
    read = i;
    // A view into `text`, valid only until the next line is read into it.
    const std::string_view body = steps_.FromOwnExport != 0 ? std::string_view(text) : Drop_Template_Label(text);
    ImportFields fields;
    if (Split_Import_Line(fields, body, &fault)) {
      // Amounts are checked before the line is dispatched. A wrong one ends the whole import,
      // unlike a QvError from the dispatch, which costs only that line.
      if (const std::optional<std::string> wrong = amount_fault(fields, i)) return refuse(*wrong);
      run_line(i, fields, [&] { Dispatch_Import_Line(fields, static_cast<int16_t>(i)); });
    } else if (!body.empty()) {
      steps_.Abandoned.push_back(cut_fault(i, body, fields, first_field(), fault));
    }
    if (i % kProgressLines == 0) Advance_Progress_Bar(c, view_, kProgressLines, kFalse);
  }
  // An own export that ends early is still imported, with a note. If the header names 200 lines
  // and the last one read is 150, both numbers are given.
  if (steps_.FromOwnExport != 0 && read < steps_.LinesInFile) {
    steps_.Abandoned.push_back("The file ends at line " + std::to_string(read) + ", its header names " +
                               std::to_string(steps_.LinesInFile) + " lines.");
  }
  // Only an own export can have detail, and only when its header names more lines than the
  // country's shorter form holds. The count comes from the header, not from the lines actually
  // read.
  HasDetail = to_vb(steps_.FromOwnExport != 0 &&
                    steps_.LinesInFile > (c.CurrCountry == "AUS" ? exchange::line_count(Layout::Aus, false)
                                                                 : exchange::line_count(Layout::Us, false)));

  // A template gives its month on a line of its own, so this can be judged only after the loop: 0
  // means it was never read, -1 that it was read but could not be used. An own export's month was
  // checked with the header.
  if (steps_.FromOwnExport == 0 && (year_end_read_ < 1 || year_end_read_ > 12)) {
    return refuse(year_end_read_ == 0 ? "Line 5: the year-end month is missing."
                                      : "Line 5: the year-end month must be a whole number from 1 to 12.");
  }

  // The periods go first because the headings start from the first period's year in StatPLArr. The
  // globals are taken from the same table, so they follow the headings.
  import_periods(tables);
  // The headings are counted on from the first period's year by the months.
  run("Line 2, field " + std::to_string(first_field()) + " (period 1): the period headings from " +
          Field_Shown(context_.engine.StatPLArr(pl::Heading, 1)) + " and the months of line 3",
      [&] { Set_Period_Headings(context_, view_); });
  Advance_Progress_Bar(c, view_, 5, kTrue);
  set_period_globals();
  return true;
}

void ImportReader::Check_Import_Header(const ImportFields& h, const StatementWrites& tables, bool& Cancelled) {
  // Set at the start so that each early return below cancels the import; only the last statement
  // clears it.
  Cancelled = true;
  auto ask = [](const char* question) {
    return message_box(question, MsgButtons::YesNo, MsgIcon::Question, kImportTitle) == MsgAnswer::Yes;
  };
  // Field 1 exists, because a text that is not empty always yields at least one field when its cut
  // succeeds.
  const bool is_template = same_text_any_case(Field_Text(h(1)), "reference");
  std::string country;
  std::optional<double> lines, periods, year_end;
  if (is_template) {
    if (!ask(kTemplateQuestion)) return;
    // A country that is not empty proves the header has at least six fields, so reading field 4
    // further down cannot fail.
    const std::string version = h.count() >= kTemplateHeaderFields ? Field_Text(h(6)) : std::string();
    if (version.empty()) {
      message_box("Error in importing file. Template's version required.\nLine 1, field 6 holds no country; a "
                  "template's country is AUS or US.",
                  MsgButtons::Ok, MsgIcon::Critical, kMissingData);
      return;
    }
    country = upper_case(version);
    if (country != "US" && country != "AUS") {
      message_box("Current Country version is missing. Import terminated.\nLine 1, field 6: " + Field_Shown(h(6)) +
                      " is not a template's country (AUS or US).",
                  MsgButtons::Ok, MsgIcon::Critical, kMissingData);
      return;
    }
    lines = exchange::template_shape(exchange::exchange_layout(country)).lines_in_file;
    periods = whole_field(h(4));
    // A stand-by value that lets a template through the range check shared with own exports; 0 is
    // stored instead once the header is accepted.
    year_end = kDefaultYearEnd;  // line 5 gives it
  } else {
    if (!ask(kOwnQuestion)) return;
    if (h.count() < kHeaderFields) {
      refuse("Line 1 has " + fields_text(h.count()) + "; the header of an exchange file has " +
             std::to_string(kHeaderFields) + ".");
      return;
    }
    try {
      // Reading the country can raise, and a file without a usable country cannot go on, so the
      // error becomes a refusal and not an abandoned step.
      country = upper_case(Import_Text(h(2), "Companies", "Country"));
    } catch (const QvError& e) {
      refuse(std::string("Line 1, field 2: the country ") + e.what() + ".");
      return;
    }
    lines = whole_field(h(3));
    periods = whole_field(h(4));
    year_end = whole_field(h(5));
    if (year_end && *year_end == 0) year_end = kDefaultYearEnd;
    // The lower limit demands at least one line after the header, and the upper one keeps the cast
    // to int16_t below within range.
    if (!within(lines, 2, INT16_MAX)) {
      refuse("Line 1: the number of lines (field 3) must be a whole number from 2 to 32767.");
      return;
    }
  }
  if (!within(periods, 1, kMostPeriods)) {
    refuse("Line 1: the number of periods (field 4) must be a whole number from 1 to 44.");
    return;
  }
  if (!within(year_end, 1, 12)) {
    refuse("Line 1: the year-end month (field 5) must be a whole number from 1 to 12.");
    return;
  }

  CompanyState& c = context_.company;
  // The country is stored before Initialisation runs, and the file's own counts and month after
  // it. Keep that order when adding settings.
  c.CurrCountry = country;
  try {
    Initialisation(context_, tables, view_);
  } catch (const QvError& e) {
    refuse(std::string("Line 1: the country \"") + country + "\" cannot be used (" + e.what() + ").");
    return;
  }
  steps_.FromOwnExport = is_template ? int16_t{0} : int16_t{-1};
  steps_.LinesInFile = static_cast<int16_t>(*lines);
  c.NumYrs = static_cast<int16_t>(*periods);
  // A template starts with no month; Dispatch_Template_Line fills it in when it reaches the
  // year-end line.
  c.CurrYearEndMonth = is_template ? int16_t{0} : static_cast<int16_t>(*year_end);
  Turn_All_Adjustment_Groups_On(context_);
  Set_Asset_Adjustment_Status(context_);
  // Widened before use: 32767 lines give a total of 65534, too large for 16 bits.
  c.ProgressTotal = 2 * static_cast<int32_t>(steps_.LinesInFile);
  Reset_Progress_Bar(c, view_);
  Advance_Progress_Bar(c, view_, 1, kFalse);
  Cancelled = false;
}

void ImportReader::Dispatch_Import_Line(const ImportFields& fields, int16_t line) {
  if (steps_.FromOwnExport != 0) {
    Dispatch_Export_Line(fields, line);
  } else {
    Dispatch_Template_Line(fields, line);
  }
}

void ImportReader::Dispatch_Export_Line(const ImportFields& fields, int16_t line) {
  const exchange::ExchangeLine* e = exchange::find_line(exchange::exchange_layout(context_.company.CurrCountry), line);
  // A line number the layout does not know is passed over without a note.
  if (!e) return;
  switch (e->writer) {
    case Writer::Header: return;
    case Writer::Capital: steps_.Import_Capital_Data(context_, fields, line); return;
    case Writer::CapWO: steps_.Import_CapWO_Data(context_, fields, line); return;
    case Writer::Switches: steps_.Import_Adjustment_Status(context_, fields, line); return;
    case Writer::AccumCF: steps_.Import_AccumCF_Data(context_, fields); return;
    case Writer::GraphData: steps_.Import_GraphData(context_, fields, line); return;
    case Writer::Labels: steps_.Import_Labels_Data(context_, fields, line); return;
    default:  // the statutory lines and the cost of capital
      // Kept as read, without conversion; import_periods takes these rows up once the whole file
      // has been read.
      Copy_Import_Row(fields, steps_.ImportArr, line, ImportConversion::Unchanged);
  }
}

// Sorts a template line by its number alone. Table lines are stored for import_periods, while
// capital and asset lines go to their importers at once; a number in none of these ranges is
// ignored.
void ImportReader::Dispatch_Template_Line(const ImportFields& fields, int16_t line) {
  CompanyState& c = context_.company;
  const auto& shape = exchange::template_shape(exchange::exchange_layout(c.CurrCountry));
  if (line == exchange::kTemplateHeadingsLine || line == exchange::kTemplateMonthsLine ||
      (line >= exchange::kTemplateFirstStatementLine && line <= shape.table_lines)) {
    Copy_Import_Row(fields, steps_.ImportArr, line, ImportConversion::Unchanged);
  } else if (line == exchange::kTemplateYearEndLine) {
    // Marked as unusable before the field is read, so that an error raised below leaves -1 and the
    // import is refused once the loop ends.
    year_end_read_ = -1;
    const std::optional<double> month = whole_field(fields(1));
    if (!within(month, 0, 12)) {
      raise(kTypeMismatch, "the year-end month \"" + cell_text(fields(1)) + "\" is not 1 to 12");
    }
    // An empty field arrives as the number 0 and so means month 6, as a written 0 does.
    year_end_read_ = *month == 0 ? kDefaultYearEnd : static_cast<int>(*month);
    c.CurrYearEndMonth = static_cast<int16_t>(year_end_read_);
  } else if (line >= shape.capital.first && line <= shape.capital.last) {
    steps_.Import_Capital_Data(context_, fields, line);
  } else if (line >= shape.assets.first && line <= shape.assets.last) {
    steps_.Import_CapWO_Data(context_, fields, line);
  }
}

// Finds the first field of a line that its destination could not hold and gives the message for
// it, or nothing when the line passes or is not checked here. Fields beyond the number of periods
// are not looked at.
std::optional<std::string> ImportReader::amount_fault(const ImportFields& fields, int line) const {
  using exchange::Format;
  const CompanyState& c = context_.company;
  const Layout layout = exchange::exchange_layout(c.CurrCountry);
  Format format = Format::None;
  bool leading = true;
  auto at = [&](int k) {
    // k counts periods. In a template, period 3 is named as field 4, since the label is field 1.
    return "Line " + std::to_string(line) + ", field " + std::to_string(k + first_field() - 1) + " (period " +
           std::to_string(k) + "): ";
  };
  const int n = std::min<int>(fields.count(), c.NumYrs);
  // The months of the periods (line 3 of either kind of file), which the
  // recalculation reads as 16-bit whole numbers.
  if (line == exchange::kTemplateMonthsLine) {
    for (int k = 1; k <= n; ++k)
      if (const std::optional<std::string> wrong = Months_Fault(fields(k))) return at(k) + *wrong;
    return std::nullopt;
  }
  if (steps_.FromOwnExport != 0) {
    // In an own export one file line has one known format, so a lookup is enough; a template line
    // can feed several rows and needs the search below.
    const exchange::ExchangeLine* e = exchange::find_line(layout, static_cast<int16_t>(line));
    // Lines without a table row are their importers' (detail blocks, switches, labels).
    if (!e || e->target == exchange::Target::None) return std::nullopt;
    format = e->format;
    leading = false;
  } else {
    if (line < exchange::kTemplateFirstStatementLine || line > exchange::template_shape(layout).table_lines)
      return std::nullopt;
    // The strictest reading of the line decides: a cell kept as it stands
    // must be the number; a whole-number field is narrower than the others.
    auto read_into = [&](exchange::Target target, int16_t row, bool as_it_stands) {
      const Format f = exchange::row_format(layout, target, row);
      // Rows with another format put no limit on the cell, so they change neither `format` nor
      // `leading`.
      if (f != Format::Whole && f != Format::Single && f != Format::Double) return;
      if (as_it_stands) leading = false;
      // Whole is never replaced once set, and Single gives way only to Whole. A line read as
      // Double, then Single, then Whole ends as Whole, and the order of the rows does not matter.
      if (format == Format::None || f == Format::Whole || (f == Format::Single && format == Format::Double))
        format = f;
    };
    for (const exchange::TemplateRow& r : exchange::template_pl_lines(layout)) {
      if (r.template_line != line) continue;
      read_into(r.target, r.row,
                r.treatment == exchange::TemplateTreatment::Copied ||
                    r.treatment == exchange::TemplateTreatment::Formatted);
    }
    // Equity lines are matched for the US layout only, as import_periods imports the changes in
    // shareholders' equity only for that country.
    if (layout == Layout::Us) {
      for (const exchange::TemplateEquityLine& l : exchange::template_equity_lines())
        if (l.line == line) read_into(exchange::Target::ChangeEqtyArr, l.row, l.copied);
    }
  }
  for (int k = 1; k <= n; ++k) {
    if (const std::optional<std::string> wrong = Amount_Fault(fields(k), format, leading)) return at(k) + *wrong;
  }
  return std::nullopt;
}

void ImportReader::import_periods(const StatementWrites& tables) {
  CompanyState& c = context_.company;
  EngineState& e = context_.engine;
  const Table& arr = steps_.ImportArr;
  const bool own = steps_.FromOwnExport != 0;
  // The same line limits as for `HasDetail`: an own export no longer than this brings no cost of
  // capital, and that step is left out.
  const bool wacc_lines = (c.CurrCountry == "AUS" && steps_.LinesInFile > exchange::line_count(Layout::Aus, false)) ||
                          (c.CurrCountry == "US" && steps_.LinesInFile > exchange::line_count(Layout::Us, false));
  for (int16_t p = 1; p <= c.NumYrs; ++p) {
    const std::string period = "Period " + std::to_string(p) + ", ";
    // Every statement is a step of its own, so a balance sheet that fails still lets the leases of
    // the same period be imported.
    run(period + "profit and loss account", [&] { steps_.Import_StatPL_Data(context_, tables, arr, p); });
    if (c.CurrCountry == "US") {
      run(period + "changes in shareholders' equity",
          [&] { steps_.Import_ChangeSHEqty_Data(context_, tables, arr, p); });
    }
    run(period + "balance sheet", [&] { steps_.Import_StatBS_Data(context_, tables, arr, p); });
    run(period + "additional adjustments", [&] { steps_.Import_ManAdj_Data(context_, tables, arr, p); });
    run(period + "operating leases", [&] { steps_.Import_OpLease_Data(context_, tables, arr, p); });
    if (!own) {
      run(period + "cost of capital", [&] { steps_.Import_WACC_Data(context_, tables, arr, p); });
      // Pointers into the engine state, so the defaults are set in the company's own records and
      // not in copies.
      const std::pair<const char*, CapExp_Record*> items[] = {{"research and development", &e.CapExp_RESDEV},
                                                               {"other projects and capital", &e.CapExp_CAPEXP},
                                                               {"further expenditure", &e.CapExp_FUREXP}};
      for (const auto& item : items) {
        run(period + item.first, [&] { steps_.Set_Capital_Import_Defaults(context_, *item.second); });
      }
      run(period + "assets", [&] { steps_.Set_Asset_Import_Defaults(context_); });
    } else if (wacc_lines) {
      run(period + "cost of capital", [&] { steps_.Import_WACC_Data(context_, tables, arr, p); });
    }
  }
}

void ImportReader::set_period_globals() {
  CompanyState& c = context_.company;
  const Table& pl = context_.engine.StatPLArr;
  const int16_t last = c.NumYrs;
  // Where the file holds the last period's heading and months.
  const std::string field = ", field " + std::to_string(last + first_field() - 1) + " (period " +
                            std::to_string(last) + ")";
  const Cell& heading = pl(pl::Heading, last);
  run("Line 2" + field, [&] {
    try {
      c.LastPeriodYear = cell_to_int16(Cell(round_half_even(leading_number(Get_Heading_Part(heading, 2)))));
    } catch (const QvError& e) {
      raise(e.number(), "the year of the heading " + Field_Shown(heading) + " is not a whole number from -32768 "
                        "to 32767");
    }
  });
  run("Line 3" + field, [&] { c.LastPeriodMonths = cell_to_int16(pl(pl::Months, last)); });
  // Copied outside the guarded steps, so both headings are set even when the year or the months
  // above could not be read.
  c.CurrStartYear = pl(pl::Heading, 1);
  c.CurrEndYear = pl(pl::Heading, last);
}

}  // namespace qv
