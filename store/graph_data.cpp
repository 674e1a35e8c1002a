/*
 * Moves the analysis series between the engine's state and the GraphData table, one row per
 * period. A single table of field names, members and pictures drives loading, saving, range
 * checking and lookup by name, so these agree on names and rounding. Loading fills periods by row
 * position and then reads the group labels. Saving rewrites rows in place through
 * Rewrite_GraphData_Records, and Save_GraphData_Table puts that and the group labels in one
 * transaction.
 */
#include "graph_data.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "company_rows.h"
#include "database.h"
#include "label_rows.h"
#include "error_messages.h"
#include "number_format.h"
#include "qv_error.h"
#include "group_labels.h"
#include "statement_item.h"
#include "text_case.h"
#include "working_db_schema.h"

namespace qv {
namespace {

// Ties a database field to its array in GraphData_Series. The pointer to member names the array
// without an object, so the same entry serves any instance through g.*s.series.
struct SeriesField {
  std::string_view field;
  PeriodArray<float> GraphData_Series::*series;
  std::string_view picture;  // the rounding on the way in and out
  bool stored_as_double;     // passed to the field as a double, else as a single
};

constexpr std::string_view kAmountPicture = "####0.##";
constexpr std::string_view kRatePicture = "##0.0#";

using G = GraphData_Series;
// The six capital series go to their fields as doubles, the charges and the cost of capital as
// singles. A series added here is loaded, saved and range checked with no other change in this
// code, but its field must exist in GraphData.
constexpr std::array<SeriesField, 13> kSeries{{
    {"VBAOpenCap", &G::VBAOpenCap, kAmountPicture, true},
    {"VBACloseCap", &G::VBACloseCap, kAmountPicture, true},
    {"VBAAvgCap", &G::VBAAvgCap, kAmountPicture, true},
    {"StatOpenCap", &G::StatOpenCap, kAmountPicture, true},
    {"StatCloseCap", &G::StatCloseCap, kAmountPicture, true},
    {"StatAvgCap", &G::StatAvgCap, kAmountPicture, true},
    {"VBAOpenCapChrg", &G::VBAOpenCapChrg, kAmountPicture, false},
    {"VBACloseCapChrg", &G::VBACloseCapChrg, kAmountPicture, false},
    {"VBAAvgCapChrg", &G::VBAAvgCapChrg, kAmountPicture, false},
    {"StatOpenCapChrg", &G::StatOpenCapChrg, kAmountPicture, false},
    {"StatCloseCapChrg", &G::StatCloseCapChrg, kAmountPicture, false},
    {"StatAvgCapChrg", &G::StatAvgCapChrg, kAmountPicture, false},
    {"CostOfCapital", &G::CostOfCapital, kRatePicture, false},
}};

constexpr const char* kTable = "GraphData";

double stored_value(const Cell& c) { return c.is_null() ? 0.0 : cell_to_double(c); }

// The target period is the caller's row count, not the row's own PeriodNum. Each value is rounded
// by its picture before it is narrowed to float.
void read_period(AppState& state, const RecordSet& row, int period) {
  GraphData_Series& g = state.engine.GraphSeries;
  for (const SeriesField& s : kSeries)
    (g.*s.series)[period] =
        static_cast<float>(round_by_picture(stored_value(row.field(std::string(s.field))), s.picture));
  const Cell label = row.field("DataType");
  // A null label leaves the one from an earlier row, so the last label that is not null wins.
  if (!label.is_null()) g.EcnV_Label = cell_text(label);
}

}  // namespace

PeriodArray<float> GraphData_Series::*GraphData_Series_Member(std::string_view field) {
  for (const SeriesField& s : kSeries) {
    if (same_text_any_case(s.field, field)) return s.series;
  }
  return nullptr;
}

void Load_GraphData_Table(AppState& state, int32_t CCode, int32_t SCode) {
  load_naming_table(kTable, [&] {
    Database db = Database::open(state.company.CurrDB);
    // The rowid settles the order of rows that share a PeriodNum.
    RecordSet rows = select_company_rows(db, kTable, CCode, SCode, "PeriodNum, rowid");
    // Leaves only the lambda: the group labels below are still loaded when there are no rows.
    if (rows.record_count() == 0) return;
    rows.move_first();
    const Cell consol = rows.field("ConSol");
    state.engine.GraphSeries.ConSol = consol.is_null() ? kFalse : cell_to_int16(consol);
    // Stops at the last period column, so surplus rows cannot write past the arrays.
    for (int k = 1; !rows.eof() && k <= kPeriodCols; ++k) {
      read_period(state, rows, k);
      rows.move_next();
    }
  });
  Load_GRP_Labels(state, CCode, SCode);
}

void Save_GraphData_Record(AppState& state, RecordSet& rows, int32_t CCode, int32_t SCode, int16_t PeriodNum) {
  const GraphData_Series& g = state.engine.GraphSeries;
  rows.set_field("ccode", Cell(CCode));
  rows.set_field("scode", Cell(SCode));
  rows.set_field("PeriodNum", Cell(PeriodNum));
  rows.set_field("yearnum", state.engine.StatPLArr(pl::Heading, PeriodNum));
  rows.set_field("ConSol", Cell(g.ConSol));
  for (const SeriesField& s : kSeries) {
    // Rounded again on the way out, since the series may hold values that did not come from a
    // load.
    const double v = round_by_picture((g.*s.series)[PeriodNum], s.picture);
    rows.set_field(std::string(s.field), s.stored_as_double ? Cell(v) : Cell(static_cast<float>(v)));
  }
  rows.set_field("DataType", Cell(g.EcnV_Label));
  rows.update();
}

void Check_GraphData_Range(const GraphData_Series& g, int16_t n) {
  const working_db::TableDef* table = working_db::find_table(kTable);
  for (const SeriesField& s : kSeries) {
    const working_db::FieldDef* field = table->find_field(s.field);
    // Only fields that are neither Single nor Double are tested against the 32-bit range.
    const bool whole = field && field->type != working_db::FieldType::Single && field->type != working_db::FieldType::Double;
    for (int16_t p = 1; p <= n; ++p) {
      const double v = round_by_picture((g.*s.series)[p], s.picture);
      // Built just as Save_GraphData_Record builds it, so the check sees the very value the store
      // would receive.
      const Cell stored = s.stored_as_double ? Cell(v) : Cell(static_cast<float>(v));
      try {
        // The converted number is dropped; the call matters only because it raises when the value
        // does not fit, and the handler raises again with the series and period named.
        if (whole) cell_to_int32(stored);
      } catch (const QvError&) {
        raise(kOverflow, "the key result " + std::string(s.field) + " of period " + std::to_string(p) + " is " +
                             cell_text(stored) + ", beyond the whole numbers it is stored as");
      }
    }
  }
}

void Rewrite_GraphData_Records(AppState& state, Database& db, int32_t CCode, int32_t SCode, int16_t n) {
  RecordSet rows = update_company_rows(db, kTable, CCode, SCode);
  const int stored = rows.record_count();
  // Rows to edit in place. With 8 stored and n = 5, five are edited and three deleted; with 5
  // stored and n = 8, five are edited and periods 6 to 8 added. A negative n counts as 0, so every
  // stored row is deleted.
  const int rewritten = std::min<int>(std::max<int>(n, 0), stored);
  if (stored > 0) rows.move_first();
  for (int p = 1; p <= rewritten; ++p) {
    rows.edit();
    Save_GraphData_Record(state, rows, CCode, SCode, static_cast<int16_t>(p));
    rows.move_next();
  }
  for (int p = stored + 1; p <= n; ++p) {
    rows.add_new();
    Save_GraphData_Record(state, rows, CCode, SCode, static_cast<int16_t>(p));
  }
  // Relies on the edit loop having left the set on the first surplus row. When rows were added
  // there is no surplus, so this loop does not run.
  for (int k = rewritten; k < stored; ++k) {  // the rows beyond period n
    rows.delete_current();
    rows.move_next();
  }
}

void Save_GraphData_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t n) {
  // Rows and group labels share the transaction, so a failure in either undoes both.
  store_in_transaction(state.company, update_code::KeyResults, [&](Database& db) {
    Rewrite_GraphData_Records(state, db, CCode, SCode, n);
    Save_GRP_Labels(state, db, CCode, SCode);
  });
}

void Rewrite_GraphData_Rows(AppState& state, int32_t CCode, int32_t SCode) {
  Database db = Database::open(state.company.CurrDB);
  Rewrite_GraphData_Records(state, db, CCode, SCode, static_cast<int16_t>(std::max<int>(state.company.NumYrs, 0)));
}

}  // namespace qv
