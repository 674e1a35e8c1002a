/*
 * Moves the projection settings, the period rows and the valuation results between the engine's
 * and company's records and the two projection tables. A load reads the settings row first,
 * because the projection method and the accepted number of periods decide whether and how far the
 * period rows are read. A save writes both tables in one transaction. The results and the
 * nominated WACC go through update_projection_row, which changes just the fields it is given in
 * the same settings row.
 */
#include "projection_tables.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "company_rows.h"
#include "database.h"
#include "number_format.h"
#include "projection_items.h"
#include "prompter.h"
#include "statement_item.h"
#include "valuation_table.h"

namespace qv {
namespace {

const std::string kProjectionTable = "Projection_Table";
const std::string kSpecificTable = "Specific_Projection_Table";
// The period rows in the order of the period number their text holds.
const std::string kPeriodOrder = "CAST(YearNum AS INTEGER), rowid";

constexpr const char* kCountReset =
    "The stored number of projected periods does not fit this company. The projection has been reset to none.";

// The item row of SpecificProjArr that load_specific_rows fills when no period rows are stored.
constexpr int kWACCItem = projection::WACC;

// The columns of SpecificProjArr items 1..12, and whether each is stored in
// single precision (else double).
struct SpecificColumn {
  const char* name;
  bool single;
};
// The position is the key: item i uses entry i - 1, so item 1 is VBAIncrNopat and item 12 is WACC.
// Reordering the entries would load and save values under the wrong items.
constexpr std::array<SpecificColumn, kSpecificProjItems> kSpecificColumns{{
    {"VBAIncrNopat", true},
    {"VBAIncrCapital", true},
    {"VBAActualNopat", false},
    {"VBAActualCapital", false},
    {"VBASWC", false},
    {"StatIncrNopat", true},
    {"StatIncrCapital", true},
    {"StatActualNopat", false},
    {"StatActualCapital", false},
    {"StatSWC", false},
    {"NumShares", false},
    {"WACC", true},
}};

// A cell as the column stores it: single or double precision.
Cell as_stored(const Cell& c, bool single) { return single ? Cell(cell_to_single(c)) : Cell(cell_to_double(c)); }

// Raises an overflow for values outside 0 to 255; a bare cast would wrap, turning 256 into 0.
uint8_t to_byte(const Cell& c) {
  const int32_t v = cell_to_int32(c);
  if (v < 0 || v > 255) raise(kOverflow);
  return static_cast<uint8_t>(v);
}

// Runs `assign` with the field's value unless the field holds none.
template <typename F>
void read_field(const RecordSet& row, const char* name, F assign) {
  const Cell c = row.field(name);
  if (!c.is_null()) assign(c);
}

// The sixteen settings of the row; the number of projected periods is
// returned as stored (the current one when the field holds none).
int32_t read_settings(const RecordSet& row, Projection_Settings& ps) {
  read_field(row, "StartYear", [&](const Cell& c) { ps.StartYear = c; });
  read_field(row, "EndYear", [&](const Cell& c) { ps.EndYear = c; });
  read_field(row, "ValuationMethod", [&](const Cell& c) { ps.ValuationMethod = to_byte(c); });
  read_field(row, "EndValueMethod", [&](const Cell& c) { ps.EndValueMethod = to_byte(c); });
  read_field(row, "ProjectData", [&](const Cell& c) { ps.ProjectData = to_byte(c); });
  read_field(row, "ProjectionMethod", [&](const Cell& c) { ps.ProjectionMethod = to_byte(c); });
  // The count is handed back instead of being stored in ps, because the caller passes it through
  // Set_NumProjYears, which can refuse it.
  int32_t count = ps.numprojyears;
  read_field(row, "NumProjYears", [&](const Cell& c) { count = cell_to_int32(c); });
  read_field(row, "Nopat", [&](const Cell& c) { ps.Nopat = cell_to_double(c); });
  read_field(row, "Capital", [&](const Cell& c) { ps.Capital = cell_to_double(c); });
  read_field(row, "VBANomSWC", [&](const Cell& c) { ps.VBANomSWC = cell_to_double(c); });
  read_field(row, "StatNomSWC", [&](const Cell& c) { ps.StatNomSWC = cell_to_double(c); });
  read_field(row, "VBACurrRealEndVal", [&](const Cell& c) { ps.VBACurrRealEndVal = cell_to_double(c); });
  read_field(row, "StatCurrRealEndVal", [&](const Cell& c) { ps.StatCurrRealEndVal = cell_to_double(c); });
  // Any number other than zero counts as true, so 1 and -1 both read as set.
  read_field(row, "OverwriteDefaultWACC",
             [&](const Cell& c) { ps.OverwriteDefaultWACC = to_vb(cell_to_double(c) != 0); });
  read_field(row, "NominatedWACC", [&](const Cell& c) { ps.NominatedWacc = cell_to_single(c); });
  read_field(row, "GrowthRate", [&](const Cell& c) { ps.GrowthRate = cell_to_single(c); });
  return count;
}

// Only sets fields; the caller must have put the row into edit or add mode and must call update
// afterwards.
void write_settings(RecordSet& row, const Projection_Settings& ps) {
  row.set_field("StartYear", ps.StartYear);
  row.set_field("EndYear", ps.EndYear);
  row.set_field("ValuationMethod", Cell(int32_t{ps.ValuationMethod}));
  row.set_field("EndValueMethod", Cell(int32_t{ps.EndValueMethod}));
  row.set_field("ProjectData", Cell(int32_t{ps.ProjectData}));
  row.set_field("ProjectionMethod", Cell(int32_t{ps.ProjectionMethod}));
  row.set_field("NumProjYears", Cell(ps.numprojyears));
  row.set_field("Nopat", Cell(ps.Nopat));
  row.set_field("Capital", Cell(ps.Capital));
  row.set_field("VBANomSWC", Cell(ps.VBANomSWC));
  row.set_field("StatNomSWC", Cell(ps.StatNomSWC));
  row.set_field("VBACurrRealEndVal", Cell(ps.VBACurrRealEndVal));
  row.set_field("StatCurrRealEndVal", Cell(ps.StatCurrRealEndVal));
  row.set_field("OverwriteDefaultWACC", Cell(is_true(ps.OverwriteDefaultWACC)));
  row.set_field("NominatedWACC", Cell(ps.NominatedWacc));
  row.set_field("GrowthRate", Cell(ps.GrowthRate));
}

// Periods 1.. of SpecificProjArr from the company's rows in period order, as
// many as there are projected periods; without rows the WACC of the last
// actual period goes into every projected period.
void load_specific_rows(AppState& state, Database& db, int32_t CCode, int32_t SCode) {
  EngineState& e = state.engine;
  Table& spec = e.ProjectionSettings.SpecificProjArr;
  // kPeriodOrder compares YearNum as a number, since as text "10" would come before "2".
  RecordSet rows = select_company_rows(db, kSpecificTable, CCode, SCode, kPeriodOrder);
  if (rows.record_count() == 0) {
    // Takes the value from ValuationArr at the last actual period, so that table has to be filled
    // before the load.
    const Cell last_wacc(cell_to_single(e.ValuationArr(valuation::kVBABase, state.company.NumYrs)));
    // Fills every possible period and not just the projected ones, so periods beyond the present
    // count hold this WACC too.
    for (int k = 1; k <= kMaxProjPeriods; ++k) spec(kWACCItem, k) = last_wacc;
    return;
  }
  rows.move_first();
  // The period is the row's position, not its YearNum: rows numbered 2, 3 and 5 load as periods 1,
  // 2 and 3. With fewer rows than projected periods, the remaining periods keep the values they
  // had.
  for (int k = 1; !rows.eof() && k <= e.ProjectionSettings.numprojyears; ++k) {
    for (int item = 1; item <= kSpecificProjItems; ++item) {
      const SpecificColumn& col = kSpecificColumns[static_cast<size_t>(item - 1)];
      read_field(rows, col.name, [&](const Cell& c) { spec(item, k) = as_stored(c, col.single); });
    }
    rows.move_next();
  }
}

// Fields of the row the set is on (edited or added) for projected period k.
void write_specific_row(RecordSet& rows, const Table& spec, int32_t CCode, int32_t SCode, int k) {
  rows.set_field("CCode", Cell(CCode));
  rows.set_field("SCode", Cell(SCode));
  // Writing YearNum afresh closes gaps in the numbering, as a reused row takes the number of its
  // new position.
  rows.set_field("YearNum", Cell(static_cast<int16_t>(k)));
  for (int item = 1; item <= kSpecificProjItems; ++item) {
    const SpecificColumn& col = kSpecificColumns[static_cast<size_t>(item - 1)];
    rows.set_field(col.name, as_stored(spec(item, k), col.single));
  }
  // Completes the edit or add_new that the caller started.
  rows.update();
}

// One row per projected period 1..n: the stored rows in period order are
// rewritten as periods 1, 2, ..., the surplus deleted, the missing added.
void save_specific_rows(const Projection_Settings& ps, Database& db, int32_t CCode, int32_t SCode) {
  const int n = ps.numprojyears;
  // Checked before any row is touched, as a count beyond the limit would index past the periods of
  // SpecificProjArr. A count of 0 passes and leads to the deletion of all stored rows.
  if (n < 0 || n > kMaxProjPeriods) raise(kSubscript);
  RecordSet rows = update_company_rows(db, kSpecificTable, CCode, SCode, kPeriodOrder);
  const int stored = rows.record_count();
  // With 5 stored rows and n = 3, rows 1 to 3 are rewritten and two deleted; with 2 stored and n =
  // 4, two are rewritten and periods 3 and 4 added.
  const int rewritten = std::min(n, stored);
  if (stored > 0) rows.move_first();
  for (int k = 1; k <= rewritten; ++k) {
    rows.edit();
    write_specific_row(rows, ps.SpecificProjArr, CCode, SCode, k);
    rows.move_next();
  }
  // The loop above has left the set on the first surplus row, so the deletions must follow it
  // directly.
  for (int k = rewritten; k < stored; ++k) {
    rows.delete_current();
    rows.move_next();
  }
  for (int k = stored + 1; k <= n; ++k) {
    rows.add_new();
    write_specific_row(rows, ps.SpecificProjArr, CCode, SCode, k);
  }
}

// A result without a value is written as null, which clears an earlier figure instead of leaving
// it in the row.
Cell stored_result(const std::optional<double>& value) { return value ? Cell(*value) : Cell::null(); }

// Sets fields of the company's Projection_Table row (added when missing) and
// stores it.
void update_projection_row(CompanyState& company, int32_t CCode, int32_t SCode,
                           const std::function<void(RecordSet&)>& set_fields) {
  Database db = Database::open(company.CurrDB);
  RecordSet rows = update_company_rows(db, kProjectionTable, CCode, SCode);
  edit_or_add_company_row(rows, CCode, SCode);
  // Runs between opening the row for editing and update, so set_fields needs to do no more than
  // set fields; those it leaves alone keep their stored values.
  set_fields(rows);
  rows.update();
}

}  // namespace

void Load_Projection_Details(AppState& state, int32_t CCode, int32_t SCode) {
  const int16_t periods = state.company.NumYrs;
  if (periods < 1) return;
  EngineState& e = state.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  // Carries the refusal out of the block below, so that the message appears after the database
  // object is gone and NumValPeriods is set.
  bool count_reset = false;
  {
    Database db = Database::open(state.company.CurrDB);
    bool has_row = false;
    load_naming_table(kProjectionTable, [&] {
      RecordSet row = select_company_rows(db, kProjectionTable, CCode, SCode);
      has_row = row.record_count() > 0;
      if (!has_row) return;
      row.move_first();
      // read_settings fills ps first, then Set_NumProjYears judges the count it returned. This has
      // to be finished before the period rows are loaded, because numprojyears limits how many are
      // read.
      count_reset = !Set_NumProjYears(state, read_settings(row, ps));
    });
    // Without a settings row the period rows are not looked at, whatever ProjectionMethod holds;
    // otherwise the method just read from the row decides.
    if (!has_row) {
      ps.StartYear = e.StatPLArr(pl::Heading, 1);
      ps.EndYear = e.StatPLArr(pl::Heading, periods);
    } else if (ps.ProjectionMethod == 2) {
      load_naming_table(kSpecificTable, [&] { load_specific_rows(state, db, CCode, SCode); });
    }
  }
  // Uses the count after a possible reset: 5 actual and 10 projected periods give 15, but 5 when
  // the stored count was refused.
  e.NumValPeriods = static_cast<int16_t>(periods + ps.numprojyears);
  if (count_reset) message_box(kCountReset, MsgButtons::Ok, MsgIcon::Information, "Quarvex");
}

void Save_Projection_Details(AppState& state, int32_t CCode, int32_t SCode) {
  const Projection_Settings& ps = state.engine.ProjectionSettings;
  Database db = Database::open(state.company.CurrDB);
  // Spans both tables: if save_specific_rows raises on a bad count, the settings row already
  // updated above it is rolled back as well.
  Transaction save(db);
  {
    RecordSet row = update_company_rows(db, kProjectionTable, CCode, SCode);
    edit_or_add_company_row(row, CCode, SCode);
    write_settings(row, ps);
    row.update();
  }
  // 2 is the period-by-period method, the same test as in the load.
  if (ps.ProjectionMethod == 2) save_specific_rows(ps, db, CCode, SCode);
  save.commit();
}

void Save_Valuation_Results(CompanyState& company, int32_t CCode, int32_t SCode) {
  const ValuationResults& r = company.ValResults;
  update_projection_row(company, CCode, SCode, [&](RecordSet& row) {
    row.set_field("tgprice", stored_result(r.tgprice));
    row.set_field("vfg", stored_result(r.vfg));
    row.set_field("MVA", stored_result(r.MVA));
    row.set_field("vfgpercent", stored_result(r.vfgpercent));
  });
}

// The value comes from PerpWACC, and ProjectionSettings.NominatedWacc is left as it is.
// Save_Projection_Details writes that setting to the same field, so the later of the two calls
// determines what is stored.
void Save_Nominated_WACC(CompanyState& company, int32_t CCode, int32_t SCode) {
  update_projection_row(company, CCode, SCode,
                        [&](RecordSet& row) { row.set_field("NominatedWACC", Cell(company.PerpWACC)); });
}

namespace {

// The column is looked for before it is read, so a table without it gives no value. Text is
// accepted when parse_numeric_text can read it as a number.
std::optional<double> stored_result(const RecordSet& row, const std::string& name) {
  if (!row.has_field(name)) return std::nullopt;
  const Cell c = row.field(name);
  if (c.is_number()) return c.number();
  if (c.is_text()) return parse_numeric_text(c.text());
  return std::nullopt;
}

}  // namespace

std::optional<StoredTargetResults> Load_Stored_Target_Results(const std::string& CurrDB, int32_t CCode,
                                                              int32_t SCode) {
  std::optional<StoredTargetResults> result;
  Database db = Database::open(CurrDB);
  load_naming_table(kProjectionTable, [&] {
    RecordSet row = select_company_rows(db, kProjectionTable, CCode, SCode);
    // Leaves result empty, which tells a missing row apart from a row whose figures are all
    // without a value.
    if (row.record_count() == 0) return;
    row.move_first();
    StoredTargetResults r;
    r.tgprice = stored_result(row, "tgprice");
    r.vfg = stored_result(row, "vfg");
    r.MVA = stored_result(row, "MVA");
    r.vfgpercent = stored_result(row, "vfgpercent");
    r.NoOfPeriods = stored_result(row, "NoOfPeriods");
    r.nopatinc = stored_result(row, "nopatinc");
    r.capgrprempercent = stored_result(row, "capgrprempercent");
    r.MarketValue = stored_result(row, "MarketValue");
    result = r;
  });
  return result;
}

// Carries over just the four figures that Save_Valuation_Results writes; without a stored row the
// default ValuationResults is returned.
ValuationResults Saved_Valuation_Results(const std::optional<StoredTargetResults>& stored) {
  if (!stored) return {};
  return ValuationResults{.tgprice = stored->tgprice, .vfg = stored->vfg, .vfgpercent = stored->vfgpercent,
                          .MVA = stored->MVA};
}

}  // namespace qv
