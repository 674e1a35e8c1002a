/*
 * Moves the three capitalised items and the assets, each with a history, between the engine's
 * records and four database tables. Loading takes rows in order, replaces nulls with defaults,
 * rounds fractions and copies figures to the report arrays; an asset's history follows its rows
 * because it is looked up by the name just loaded. Saving works through reconcile_rows, which
 * matches stored rows to wanted entries and calls a record writer for the current row; the outer
 * saves wrap this in one transaction. One column list serves both kinds of history. The Read_
 * functions return stored rows without touching the engine.
 */
#include "capitalisation_tables.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "company_rows.h"
#include "database.h"
#include "error_messages.h"
#include "number_format.h"
#include "open_screens.h"
#include "period_records.h"
#include "qv_error.h"
#include "shared_connections.h"
#include "statement_item.h"
#include "text_case.h"

namespace qv {
namespace {


// Stands in for a null Method, both in the records and in their history entries.
const std::string kNoMethod = "NONE";
const std::string kDefaultAllocation = "FC";

// Expenditure items 1-3: code and the record.
struct Item {
  const char* code;
  // A pointer to member, so that one loop can serve three separately named records of EngineState.
  CapExp_Record EngineState::*record;
};
const std::array<Item, 3> kItems{{
    {"RESDEV", &EngineState::CapExp_RESDEV},
    {"CAPEXP", &EngineState::CapExp_CAPEXP},
    {"FUREXP", &EngineState::CapExp_FUREXP},
}};

// Item numbers start at 1 and the array at 0, so item 2 is kItems[1], CAPEXP. A number outside 1
// to 3 raises kSubscript before the array is read.
const Item& item_of(int16_t item) {
  if (item < 1 || item > 3) raise(kSubscript, "There is no capitalised item " + std::to_string(item) + ".");
  return kItems[static_cast<size_t>(item - 1)];
}

// The placeholders are filled by position, so item_key must list its values in this same order.
const std::string kItemRows = "WHERE CCode = ? And SCode = ? And ItemName = ?";

std::vector<Cell> item_key(int32_t CCode, int32_t SCode, const std::string& name) {
  return {Cell(CCode), Cell(SCode), Cell(name)};
}

// Values as loaded.
double two_decimals(const Cell& c) { return c.is_null() ? 0.0 : period_records::picture_value(c, "#0.##"); }
// A null reads as 0 here and in the other numeric helpers, so a column without a value does not
// stop the load.
float two_decimal_rate(const Cell& c) {
  return c.is_null() ? 0.0f : static_cast<float>(period_records::picture_value(c, "#0.0#"));
}
float one_decimal(const Cell& c) { return c.is_null() ? 0.0f : static_cast<float>(period_records::picture_value(c, "#0.#")); }
double as_stored(const Cell& c) { return c.is_null() ? 0.0 : cell_to_double(c); }
int16_t whole16(const Cell& c) { return c.is_null() ? int16_t{0} : cell_to_int16(c); }
int32_t whole32(const Cell& c) { return c.is_null() ? 0 : cell_to_int32(c); }
// Only a null is replaced; an empty stored text is kept as it is.
std::string text_or(const Cell& c, const std::string& reset) { return c.is_null() ? reset : cell_text(c); }
VbBool flag(const Cell& c) { return to_vb(whole16(c) != 0); }

// The top of a stored history: 0 to 44, or the load fails naming the item.
int16_t stored_tos(const Cell& c, const std::string& item) {
  // A null counts as 0 entries in use. With room for 44, a stored 45 or -1 raises here and does
  // not reach the record.
  const int16_t tos = whole16(c);
  if (tos < 0 || tos > kHistoryEntries)
    raise(kSubscript, "The history of " + item + " is stored with " + std::to_string(tos) +
                          " entries in use; it can hold 0 to " + std::to_string(kHistoryEntries) + ".");
  return tos;
}

// Puts a value about to be saved through the check used on loading, so that a history the loader
// would refuse is not stored.
void require_tos(int16_t tos, const std::string& item) { stored_tos(Cell(tos), item); }

bool is_straight_line(const std::string& method) { return same_text_any_case(method, "SL"); }

// How a history entry is stored: each member with its History_Table and its
// WO_History_Table column (nullptr where that table does not keep it) and,
// for fractions, the rounding on loading.
enum class Rounding { AsStored, TwoDecimals, Rate, OneDecimal };
struct HistoryColumn {
  // A variant of pointers to History_Entry members of different types; std::visit later picks the
  // conversion that suits the type.
  HistoryMember member;
  const char* item_column;
  const char* asset_column;
  // Matters only when a fractional member is loaded. Text and whole-number members ignore it, and
  // saving writes the value as held.
  Rounding rounding = Rounding::AsStored;
};

using H = History_Entry;
// Reading, writing and the lookup by column name all walk this list, so a member added here is
// handled by all three once the array size is raised. Mnth and MnthRem have no asset column, and
// the VBA_ members have no item column.
const std::array<HistoryColumn, 18> kHistoryColumns{{
    {&H::Start_Yr, "Start_Yr", "Stat_Start_Yr"},
    {&H::Original_Val, "Original_Val", "Original_Val"},
    {&H::Amount_Amort, "Amount_Amort", "Stat_Amount_Amort", Rounding::TwoDecimals},
    {&H::Open_WrittenDown, "Open_WrittenDown", "Stat_Open_WrittenDown", Rounding::TwoDecimals},
    {&H::Years_Left, "Years_Left", "Stat_Years_Left"},
    {&H::Years_To_Dep, "Years_To_Dep", "Stat_Years_To_Dep"},
    {&H::Mnth, "Mnth", nullptr},
    {&H::MnthRem, "MnthRem", nullptr, Rounding::OneDecimal},
    {&H::Percent_Dep, "Percent_Dep", "Stat_Percent", Rounding::Rate},
    {&H::Method, "Method", "Method"},
    {&H::count, "count", "Stat_count"},
    {&H::VBA_Start_Yr, nullptr, "VBA_Start_Yr"},
    {&H::VBA_Amount_Amort, nullptr, "VBA_Amount_Amort", Rounding::TwoDecimals},
    {&H::VBA_Open_WrittenDown, nullptr, "VBA_Open_WrittenDown", Rounding::TwoDecimals},
    {&H::VBA_Years_Left, nullptr, "VBA_Years_Left"},
    {&H::VBA_Years_To_Dep, nullptr, "VBA_Years_To_Dep"},
    {&H::VBA_Percent, nullptr, "VBA_Percent", Rounding::Rate},
    {&H::VBA_count, nullptr, "VBA_count"},
}};

enum class HistoryTable { Item, Asset };

// Gives nullptr when the table does not keep the member; callers test for that and skip the entry.
const char* column_of(const HistoryColumn& c, HistoryTable table) {
  return table == HistoryTable::Item ? c.item_column : c.asset_column;
}

// Works in double whatever the rounding; read_entry casts the result to the member's own type.
double fraction(const Cell& c, Rounding rounding) {
  switch (rounding) {
    case Rounding::TwoDecimals: return two_decimals(c);
    case Rounding::Rate: return two_decimal_rate(c);
    case Rounding::OneDecimal: return one_decimal(c);
    case Rounding::AsStored: break;
  }
  return as_stored(c);
}

// The entry from the row the set stands on.
void read_entry(const RecordSet& row, HistoryTable table, History_Entry& h) {
  for (const HistoryColumn& c : kHistoryColumns) {
    const char* column = column_of(c, table);
    // A member without a column in this table keeps its earlier value, so loading an item's entry
    // does not disturb the VBA_ members.
    if (!column) continue;
    const Cell stored = row.field(column);
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(h.*member)>;
          // The member's type selects the conversion at compile time. What is neither text nor a
          // 16-bit or 32-bit integer is treated as a fraction and rounded as its list entry says.
          if constexpr (std::is_same_v<T, std::string>)
            h.*member = text_or(stored, kNoMethod);
          else if constexpr (std::is_same_v<T, int16_t>)
            h.*member = whole16(stored);
          else if constexpr (std::is_same_v<T, int32_t>)
            h.*member = whole32(stored);
          else
            h.*member = static_cast<T>(fraction(stored, c.rounding));
        },
        c.member);
  }
}

// The entry into the row being written: the codes, the name and every
// column the table keeps; then stores the row.
void write_entry(RecordSet& rows, HistoryTable table, int32_t CCode, int32_t SCode, const std::string& name,
                 const History_Entry& h) {
  // The caller must already have called edit or add_new on the set; update at the end stores that
  // row.
  rows.set_field("CCode", Cell(CCode));
  rows.set_field("SCode", Cell(SCode));
  // Names are stored in upper case and the savers search by the upper-case name, so the next save
  // finds these rows again and does not add a second set.
  rows.set_field("ItemName", Cell(upper_case(name)));
  for (const HistoryColumn& c : kHistoryColumns)
    if (const char* column = column_of(c, table))
      std::visit([&](auto member) { rows.set_field(column, Cell(h.*member)); }, c.member);
  rows.update();
}

// The row position within the first 44 and the rows still there.
template <typename Each>
void for_each_period_row(RecordSet& rows, Each each) {
  if (rows.record_count() == 0) return;
  rows.move_first();
  // The number passed on is the row's position, not its PeriodNum: rows stored for periods 1, 2
  // and 4 fill entries 1, 2 and 3. Rows after the 44th are not read.
  for (int16_t p = 1; !rows.eof() && p <= kPeriodCols; ++p) {
    each(p);
    rows.move_next();
  }
}

// What happens to stored rows beyond the entries wanted.
enum class Surplus { Delete, Rewrite };

// Brings the set's rows (in their order) in line with entries 1..wanted: the
// stored rows are rewritten in order as entries 1, 2, ..., missing entries
// added; surplus rows are deleted, or rewritten as the entries they stand
// for (never beyond entry 44; further rows stay as they are). write(k) sets
// and stores the row the set is on.
void reconcile_rows(RecordSet& rows, int wanted, Surplus surplus, const std::function<void(int16_t)>& write) {
  // A negative count is taken as 0, which under Delete removes all the rows of the set.
  wanted = std::max(wanted, 0);
  const int found = rows.record_count();
  // With 5 rows found and 3 wanted, Delete rewrites 3 and later removes 2, while Rewrite rewrites
  // all 5. With 50 found, Rewrite stops at 44 and leaves the last 6 untouched.
  const int rewritten = std::min(found, surplus == Surplus::Delete ? wanted : kPeriodCols);
  if (found > 0) rows.move_first();
  for (int k = 1; k <= rewritten; ++k) {
    // Each edit is paired with the update inside write, and the set moves on only after the row
    // has been stored.
    rows.edit();
    write(static_cast<int16_t>(k));
    rows.move_next();
  }
  // Runs only when there are too few rows: 3 found and 5 wanted adds entries 4 and 5.
  for (int k = found + 1; k <= wanted; ++k) {
    rows.add_new();
    write(static_cast<int16_t>(k));
  }
  if (surplus == Surplus::Delete) {
    // The set already stands on the first surplus row, since the rewriting loop moved past the
    // last row it kept. With 5 found and 3 rewritten this runs twice.
    for (int k = rewritten; k < found; ++k) {
      rows.delete_current();
      rows.move_next();
    }
  }
}

// Called after the try block has ended, with the exception held in a pointer, so the database
// objects are gone before the message is shown.
void report_failure(AppState& state, int16_t code, const std::exception_ptr& failure) {
  Show_Error_Message(state.company, code, failure);
  open_screens().Hide_Progress_Bar(state);
}

// The single form of the name used for storing the asset, for keying its history and for sparing
// that history in the final DELETE of store_assets.
std::string asset_name(const Asset_Record& a) { return upper_case(a.ItemName); }

// The assets' rows and histories, on the open database; failures raise.
void store_assets(AppState& state, Database& db, int32_t CCode, int32_t SCode) {
  EngineState& e = state.engine;
  // This becomes the parameter list of the DELETE below, so the two codes come first and one name
  // per asset follows. The five name placeholders there must agree with kNumAssets.
  std::vector<Cell> names_in_use = {Cell(CCode), Cell(SCode)};
  for (int16_t n = 1; n <= kNumAssets; ++n) {
    // Sorting by PeriodNum lets the first row be rewritten as period 1, the second as period 2 and
    // so on; rowid settles the order of rows with the same period.
    RecordSet rows = db.dynaset("WO_Capital", "WHERE CCode = ? And SCode = ? And AssetNum = ? ORDER BY PeriodNum, rowid",
                                {Cell(CCode), Cell(SCode), Cell(n)});
    // Rows beyond NumYrs are refreshed and not deleted. With 10 rows stored and NumYrs at 7,
    // periods 8 to 10 are rewritten from the record, so they carry the current method, rates and
    // name too.
    reconcile_rows(rows, state.company.NumYrs, Surplus::Rewrite,
                   [&](int16_t p) { Save_WO_Capital_Record(state, rows, CCode, SCode, n, p); });
    Save_WO_History_Table(db, CCode, SCode, e.Asset_Recs, n);
    names_in_use.emplace_back(asset_name(e.Asset_Recs[n]));
  }
  // A renamed asset's history would otherwise stay under its former name.
  db.execute("DELETE FROM WO_History_Table WHERE CCode = ? And SCode = ? And ItemName NOT IN (?, ?, ?, ?, ?)",
             names_in_use);
}

}  // namespace

// Finds the member behind a column name, ignoring case, for one of the two history tables. The
// names differ between them: "Years_Left" is found for an item, but for an asset it is
// "Stat_Years_Left", and the shorter name gives nullopt.
std::optional<HistoryMember> History_Column_Member(bool asset, std::string_view column) {
  const HistoryTable table = asset ? HistoryTable::Asset : HistoryTable::Item;
  for (const HistoryColumn& c : kHistoryColumns) {
    const char* name = column_of(c, table);
    if (name && same_text_any_case(name, column)) return c.member;
  }
  return std::nullopt;
}

// ------------------------------------------------------------------ loading

void Load_Capitalisation_Tables(AppState& state, int32_t CCode, int32_t SCode) {
  SharedConnection connection(state.company.CurrDB);  // the asset loader's open uses it too
  {
    // This scope ends the local Database before the asset loader opens its own, while the shared
    // connection above spans both.
    Database db = Database::open(state.company.CurrDB);
    for (int16_t item = 1; item <= 3; ++item)
      Load_WO_CapExpense_Table(state, db, state.engine.*item_of(item).record, CCode, SCode, item);
  }
  Load_WO_Capital_Table(state, CCode, SCode);
}

void Load_WO_CapExpense_Table(AppState& state, Database& db, CapExp_Record& record, int32_t CCode, int32_t SCode,
                              int16_t item) {
  // Also checks the item number, so a bad one raises before any query is run.
  const std::string code = item_of(item).code;
  // The first report row to fill: 7 * 1 - 5 = 2 for item 1. The months go there and the
  // amortisation two rows lower, in row 4, 11 or 18.
  const int base = 7 * item - 5;  // 2, 9, 16
  load_naming_table("WO_CapExpense", [&] {
    RecordSet rows = db.snapshot("SELECT * FROM WO_CapExpense " + kItemRows + " ORDER BY PeriodNum, rowid",
                                 item_key(CCode, SCode, code));
    // Leaves only the lambda: the record keeps its values, and the history below is still loaded.
    if (rows.record_count() == 0) return;
    rows.move_first();
    // Method, allocation, rate, TOS and RollOver are repeated in each period's row on saving, so
    // the first row is enough to restore them.
    record.Method = text_or(rows.field("Method"), kNoMethod);
    record.Allocation = text_or(rows.field("Allocation"), kDefaultAllocation);
    record.Percent_Dep = two_decimal_rate(rows.field("Percent_Dep"));
    record.TOS = stored_tos(rows.field("TOS"), code);
    record.RollOver = flag(rows.field("RollOver"));
    const bool straight_line = is_straight_line(record.Method);
    Table& cap = state.engine.Cap_Arr;
    for_each_period_row(rows, [&](int16_t p) {
      const Cell amortised = rows.field("VBA_Amort");
      record.WO_CapExp[p] = whole32(rows.field("WO_CapExp"));
      record.WO_Month[p] = whole16(rows.field("WO_Month"));
      // Straight-line amounts stay unrounded in the record, while the report cell is rounded for
      // any method. A stored 33.3333 under "SL" gives 33.3333 in VBA_Amort and 33.33 in Cap_Arr.
      record.VBA_Amort[p] = straight_line ? as_stored(amortised) : two_decimals(amortised);
      record.Years_To_Dep[p] = whole16(rows.field("Years_To_Dep"));
      cap(base, p) = Cell(record.WO_Month[p]);
      cap(base + 2, p) = Cell(two_decimals(amortised));
    });
  });
  Load_History_Table(db, CCode, SCode, record, std::to_string(item));
}

void Load_History_Table(Database& db, int32_t CCode, int32_t SCode, CapExp_Record& record, const std::string& item) {
  std::string code;
  // The item number comes as a single digit of text: '2' - '0' is 2, which leads to CAPEXP.
  if (item == "1" || item == "2" || item == "3") code = item_of(static_cast<int16_t>(item[0] - '0')).code;
  load_naming_table("History_Table", [&] {
    RecordSet rows = db.snapshot("SELECT * FROM History_Table " + kItemRows + " ORDER BY rowid",
                                 item_key(CCode, SCode, code));
    // History rows have no number of their own, so rowid order decides which entry a row becomes.
    // Entries without a stored row keep what they held.
    for_each_period_row(rows, [&](int16_t k) { read_entry(rows, HistoryTable::Item, record.History[k]); });
  });
}

void Load_WO_Capital_Table(AppState& state, int32_t CCode, int32_t SCode) {
  Database db = Database::open(state.company.CurrDB);
  for (int16_t n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = state.engine.Asset_Recs[n];
    load_naming_table("WO_Capital", [&] {
      RecordSet rows =
          db.snapshot("SELECT * FROM WO_Capital WHERE CCode = ? And SCode = ? And AssetNum = ? ORDER BY PeriodNum, rowid",
                      {Cell(CCode), Cell(SCode), Cell(n)});
      // Without rows the asset keeps its present record, and its present name is then used to look
      // for the history.
      if (rows.record_count() == 0) return;
      rows.move_first();
      a.Method = text_or(rows.field("Method"), kNoMethod);
      a.Allocation = text_or(rows.field("Allocation"), kDefaultAllocation);
      a.Stat_Percent_Dep = two_decimal_rate(rows.field("Stat_Percent_Dep"));
      a.VBA_Percent_Dep = two_decimal_rate(rows.field("VBA_Percent_Dep"));
      // Set before TOS, because stored_tos puts the name into its error message. A null name
      // becomes "ASSET 2" for the second asset.
      a.ItemName = text_or(rows.field("ItemName"), "ASSET " + std::to_string(n));
      a.TOS = stored_tos(rows.field("TOS"), a.ItemName);
      a.RollOver = flag(rows.field("RollOver"));
      for_each_period_row(rows, [&](int16_t p) {
        a.Cap_WO[p] = whole32(rows.field("Cap_WO"));
        a.Cap_DepWB[p] = two_decimals(rows.field("Cap_DepWB"));
        a.VBA_Dep[p] = two_decimals(rows.field("VBA_Dep"));
        a.Stat_Years_To_Dep[p] = whole16(rows.field("Stat_Years_To_Dep"));
        a.VBA_Years_To_Dep[p] = whole16(rows.field("VBA_Years_To_Dep"));
        // Must follow the assignments for period p, since the report cells are filled from the
        // record and not from the row.
        Copy_Asset_To_CapWO_Report(state, n, p);
      });
    });
    // Comes after the asset's rows because the history is keyed by the name they have just
    // supplied.
    Load_WO_History_Table(state, db, CCode, SCode, a.ItemName, std::to_string(n));
  }
}

void Load_WO_History_Table(AppState& state, Database& db, int32_t CCode, int32_t SCode, const std::string& name,
                           const std::string& asset) {
  // The asset number arrives as text, so "3" selects Asset_Recs[3].
  Asset_Record& a = state.engine.Asset_Recs[static_cast<int>(leading_number(asset))];
  load_naming_table("WO_History_Table", [&] {
    RecordSet rows = db.snapshot("SELECT * FROM WO_History_Table " + kItemRows + " ORDER BY rowid",
                                 item_key(CCode, SCode, name));
    for_each_period_row(rows, [&](int16_t k) { read_entry(rows, HistoryTable::Asset, a.History[k]); });
  });
}

void Copy_Asset_To_CapWO_Report(AppState& state, int16_t n, int16_t p) {
  EngineState& e = state.engine;
  const Asset_Record& a = e.Asset_Recs[n];
  // Each asset has four report rows and fills three: asset 2 writes 5, 6 and 7 and leaves row 8
  // alone.
  const int d = 4 * n - 3;
  e.Cap_WO_Arr(d, p) = Cell(a.Cap_WO[p]);
  e.Cap_WO_Arr(d + 1, p) = Cell(a.Cap_DepWB[p]);
  e.Cap_WO_Arr(d + 2, p) = Cell(a.VBA_Dep[p]);
  // The labels depend on the asset alone, so calling this for each period just writes the same
  // text again.
  e.Cap_WO_Labels(d) = a.ItemName;
  e.Cap_WO_Labels(d + 1) = "Depreciation W/B of " + a.ItemName;
  e.Cap_WO_Labels(d + 2) = "VBA Depreciation of " + a.ItemName;
}

// ------------------------------------------------------------------- saving

void Save_Capitalisation_Tables(AppState& state, int32_t CCode, int32_t SCode) {
  state.company.ErrorFlag = kFalse;
  // Says which half of the save a failure belongs to; it is switched just before the assets are
  // stored.
  int16_t failure_code = update_code::Capitalisation;
  std::exception_ptr failure;
  // Only a QvError is turned into a message here. An exception of another type passes on to the
  // caller.
  try {
    Database db = Database::open(state.company.CurrDB);
    // Declared after the database and so destroyed before it, which lets an unfinished transaction
    // end while its connection is still there.
    Transaction save(db);
    for (int16_t item = 1; item <= 3; ++item) {
      const Item& it = item_of(item);
      RecordSet rows = db.dynaset("WO_CapExpense", kItemRows + " ORDER BY PeriodNum, rowid",
                                  item_key(CCode, SCode, it.code));
      Save_WO_CapExpense_Table(state, db, rows, CCode, SCode, state.engine.*it.record, it.code);
    }
    failure_code = update_code::AssetDepreciation;
    store_assets(state, db, CCode, SCode);
    // A single commit covers items and assets, so a failure in the last asset also undoes the
    // items already written.
    save.commit();
    return;
  } catch (const QvError&) {
    failure = std::current_exception();  // rolled back and closed by now
  }
  report_failure(state, failure_code, failure);
}

void Save_WO_CapExpense_Table(AppState& state, Database& db, RecordSet& rows, int32_t CCode, int32_t SCode,
                              const CapExp_Record& record, const std::string& item) {
  // Item rows beyond NumYrs are deleted, unlike those of the assets: with 10 stored and NumYrs at
  // 7, the last 3 go.
  reconcile_rows(rows, state.company.NumYrs, Surplus::Delete,
                 [&](int16_t p) { Save_WO_CapExpense_Record(state, rows, CCode, SCode, record, item, p); });
  Save_History_Table(db, CCode, SCode, record, item);
}

void Save_WO_CapExpense_Record(AppState& state, RecordSet& rows, int32_t CCode, int32_t SCode,
                               const CapExp_Record& record, const std::string& item, int16_t p) {
  // The set must be in edit or add mode, as reconcile_rows leaves it before calling this. Values
  // of the whole record are written into each period's row next to those of period p.
  rows.set_field("CCode", Cell(CCode));
  rows.set_field("SCode", Cell(SCode));
  // The year is taken from the heading row of the profit and loss array, so those headings must be
  // filled before a save.
  rows.set_field("YearNum", state.engine.StatPLArr(pl::Heading, p));
  rows.set_field("PeriodNum", Cell(p));
  rows.set_field("ItemName", Cell(item));
  rows.set_field("Allocation", Cell(record.Allocation));
  rows.set_field("Method", Cell(record.Method));
  rows.set_field("Percent_Dep", Cell(record.Percent_Dep));
  rows.set_field("TOS", Cell(record.TOS));
  rows.set_field("RollOver", Cell(to_vb(record.RollOver != 0)));
  rows.set_field("Years_To_Dep", Cell(record.Years_To_Dep[p]));
  rows.set_field("WO_CapExp", Cell(record.WO_CapExp[p]));
  rows.set_field("WO_Month", Cell(record.WO_Month[p]));
  rows.set_field("VBA_Amort", Cell(record.VBA_Amort[p]));
  rows.update();
}

void Save_History_Table(Database& db, int32_t CCode, int32_t SCode, const CapExp_Record& record,
                        const std::string& item) {
  // Raises before a history row is changed. The item's period rows are already written by then,
  // and it is the caller's transaction that takes them back.
  require_tos(record.TOS, item);
  const std::string name = upper_case(item);
  RecordSet rows = db.dynaset("History_Table", kItemRows + " ORDER BY rowid", item_key(CCode, SCode, name));
  // TOS sets how many entries are kept: if it falls from 4 to 2, entries 1 and 2 are rewritten and
  // two rows deleted; at 0 none remain.
  reconcile_rows(rows, record.TOS, Surplus::Delete,
                 [&](int16_t k) { Save_History_Record(rows, CCode, SCode, record.History, name, k); });
}

void Save_History_Record(RecordSet& rows, int32_t CCode, int32_t SCode, const HistoryArray& history,
                         const std::string& item, int16_t k) {
  write_entry(rows, HistoryTable::Item, CCode, SCode, item, history[k]);
}

// Stores the assets on their own, with the same steps as the second half of
// Save_Capitalisation_Tables but in a transaction of its own.
void Save_WO_Capital_Table(AppState& state, int32_t CCode, int32_t SCode) {
  std::exception_ptr failure;
  try {
    Database db = Database::open(state.company.CurrDB);
    Transaction save(db);
    store_assets(state, db, CCode, SCode);
    save.commit();
    return;
  } catch (const QvError&) {
    failure = std::current_exception();  // rolled back and closed by now
  }
  report_failure(state, update_code::AssetDepreciation, failure);
}

void Save_WO_Capital_Record(AppState& state, RecordSet& rows, int32_t CCode, int32_t SCode, int16_t n, int16_t p) {
  const Asset_Record& a = state.engine.Asset_Recs[n];
  rows.set_field("CCode", Cell(CCode));
  rows.set_field("SCode", Cell(SCode));
  rows.set_field("YearNum", state.engine.StatPLArr(pl::Heading, p));
  rows.set_field("PeriodNum", Cell(p));
  rows.set_field("AssetNum", Cell(n));
  rows.set_field("Cap_WO", Cell(a.Cap_WO[p]));
  rows.set_field("Cap_DepWB", Cell(a.Cap_DepWB[p]));
  rows.set_field("VBA_Dep", Cell(a.VBA_Dep[p]));
  rows.set_field("Method", Cell(a.Method));
  rows.set_field("Allocation", Cell(a.Allocation));
  rows.set_field("Stat_Years_To_Dep", Cell(a.Stat_Years_To_Dep[p]));
  rows.set_field("Stat_Percent_Dep", Cell(a.Stat_Percent_Dep));
  rows.set_field("VBA_Years_To_Dep", Cell(a.VBA_Years_To_Dep[p]));
  rows.set_field("VBA_Percent_Dep", Cell(a.VBA_Percent_Dep));
  // Written in upper case to agree with the history rows, which the loader finds by this stored
  // name.
  rows.set_field("ItemName", Cell(asset_name(a)));
  rows.set_field("TOS", Cell(a.TOS));
  rows.set_field("RollOver", Cell(to_vb(a.RollOver != 0)));
  rows.update();
}

void Save_WO_History_Table(Database& db, int32_t CCode, int32_t SCode,
                           const BoundedArray<Asset_Record, 1, kNumAssets>& assets, int16_t n) {
  const Asset_Record& a = assets[n];
  // The message names the asset as the record holds it; the upper-case form is needed only for the
  // search and the stored rows.
  require_tos(a.TOS, a.ItemName);
  const std::string name = asset_name(a);
  RecordSet rows = db.dynaset("WO_History_Table", kItemRows + " ORDER BY rowid", item_key(CCode, SCode, name));
  reconcile_rows(rows, a.TOS, Surplus::Delete,
                 [&](int16_t k) { Save_WO_History_Record(rows, CCode, SCode, a.History, name, k); });
}

void Save_WO_History_Record(RecordSet& rows, int32_t CCode, int32_t SCode, const HistoryArray& history,
                            const std::string& name, int16_t k) {
  write_entry(rows, HistoryTable::Asset, CCode, SCode, name, history[k]);
}

void Clear_Capital_Rows(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  static const char* const kCapitalTables[] = {"WO_CapExpense", "History_Table", "WO_Capital", "WO_History_Table"};
  Database db = Database::open(CurrDB);
  for (const char* table : kCapitalTables)
    db.execute(std::string("DELETE FROM ") + table + " WHERE CCode = ? AND SCode = ?", {Cell(CCode), Cell(SCode)});
}

namespace {

// The leading space separates the clause from the ORDER BY text it is appended to. A limit of 1
// gives " LIMIT 1", and no limit gives an empty text, so all rows are returned.
std::string capital_rows_limit(std::optional<int> limit) {
  return limit ? " LIMIT " + std::to_string(*limit) : std::string();
}

// Returns one of two fixed texts, so joining it into the SQL brings in no outside value. By
// period, rowid still decides between rows of the same PeriodNum.
const char* capital_rows_order(RowOrder order) { return order == RowOrder::ByPeriod ? "PeriodNum, rowid" : "rowid"; }

}  // namespace

// Selects all columns and applies none of the loaders' rounding or defaults, so nulls and full
// decimals remain in the result.
StoredRows Read_Capital_Item_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& item,
                                  RowOrder order) {
  return StoredRows(session.database().snapshot(
      std::string("SELECT * FROM WO_CapExpense WHERE CCode = ? And SCode = ? And ItemName = ? ORDER BY ") +
          capital_rows_order(order),
      {Cell(CCode), Cell(SCode), Cell(item)}));
}

// Looks rows up by asset number and not by name, so a renamed asset is still found.
StoredRows Read_Asset_Rows(StoreSession& session, int32_t CCode, int32_t SCode, int16_t asset, RowOrder order) {
  return StoredRows(session.database().snapshot(
      std::string("SELECT * FROM WO_Capital WHERE CCode = ? And SCode = ? And AssetNum = ? ORDER BY ") +
          capital_rows_order(order),
      {Cell(CCode), Cell(SCode), Cell(asset)}));
}

// Uses the same rowid order as Load_History_Table, so row k here is the one loaded as entry k, and
// a limit keeps the earliest entries.
StoredRows Read_History_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& item,
                             std::optional<int> limit) {
  return StoredRows(session.database().snapshot(
      "SELECT * FROM History_Table WHERE CCode = ? And SCode = ? And ItemName = ? ORDER BY rowid" +
          capital_rows_limit(limit),
      {Cell(CCode), Cell(SCode), Cell(item)}));
}

// With any_case set, the name comparison uses SQLite's NOCASE, which treats only the ASCII letters
// A to Z as equal in both cases. Otherwise the comparison is left as the column defines it.
StoredRows Read_Asset_History_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& name,
                                   bool any_case, std::optional<int> limit) {
  return StoredRows(session.database().snapshot(
      std::string("SELECT * FROM WO_History_Table WHERE CCode = ? And SCode = ? And ItemName = ?") +
          (any_case ? " COLLATE NOCASE" : "") + " ORDER BY rowid" + capital_rows_limit(limit),
      {Cell(CCode), Cell(SCode), Cell(name)}));
}

}  // namespace qv
