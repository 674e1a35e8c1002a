#pragma once
// The period-record frame: how the rows of the five period tables
// (StatBSheet, ChangeSHEqty, Adjustments, CostOfEqty, StatPL) move between
// the working database and the period columns of a statement table.
//
// A period table holds one row per period of a company or a subsidiary, its
// owner (CCode, and SCode, which is 0 for the company itself). Each row
// begins with the row header CCode, SCode, YearNum, Month, PeriodNum and goes
// on with the table's value fields. The k-th row of the owner in ascending
// PeriodNum order (rows of equal PeriodNum in the order stored) belongs to
// period column k of the statement table; a load goes by that order alone and
// reads neither YearNum, Month nor PeriodNum.
//
// The pieces:
//  * period query: period_query(table), the owner's rows by PeriodNum, with
//    the two codes bound.
//  * column fill (every load): PeriodReader::fill_columns reads the k-th row
//    into period column k, for at most NumCol columns; columns beyond the rows
//    or beyond NumCol keep what they held. load_amount_blocks does a whole
//    load of amount fields along row maps.
//  * row reconciliation (every store): PeriodWriter::store edits the owner's
//    stored rows in order as periods 1, 2, ..., adds the missing ones and
//    deletes the surplus ones, so exactly NumYrs rows remain, carrying
//    PeriodNum 1 to NumYrs. The whole store is one transaction (a savepoint
//    when the connection already has one open): on any error nothing of it
//    is kept and the error reaches the caller.
//  * row header: written on every stored row: CCode, SCode, YearNum :=
//    StatPLArr(pl::Heading, k) as text, Month := StatPLArr(pl::Months, k) as a
//    16-bit integer (half to even, numeric text by value, empty 0; null 94, other text 13,
//    beyond 16 bits 6; CostOfEqty takes it as a 32-bit integer),
//    PeriodNum := k.
//  * row maps: a RowMap lists (item row, field) pairs of one block of a
//    statement; the same map serves the load and the store. The country code
//    picks a map's layout (map_layout): "AUS" in any letter case the
//    Australian one, every other code the US one.
//
// Amounts: a store converts each cell to a 32-bit integer (cell_to_int32:
// half to even, numeric text by value, empty 0; null 94, other text 13,
// beyond 32 bits 6); a load copies the stored value into the cell, an empty
// field giving the 32-bit 0 so that the cell can be stored again.
//
// A load of a table whose fields are all amounts:
//
//   Database db = Database::open(CurrDB);
//   const AmountBlock blocks[] = {{kCostOfEqtyMap, &WACC_Arr}};
//   if (!load_amount_blocks(db, "CostOfEqty", {ComCode, SubCode}, NumCol, blocks).any_row) { ...no row... }
//
// and its store:
//
//   PeriodWriter writer(db, "CostOfEqty", {ComCode, SubCode}, field_names_of({kCostOfEqtyMap}));
//   writer.store(StatPLArr, NumYrs, [&](int16_t k, std::vector<Cell>& values) {
//     append_amounts(WACC_Arr, kCostOfEqtyMap, k, values);   // one value per field, in order
//   });
//
// Fields that are not amounts use PeriodReader::value (or number, at the
// precision stored) and their own conversion in the callbacks; rates pass
// through a number picture with picture_text / picture_value. Statements
// are prepared once per reader or writer and bound per row; codes are always
// bound parameters.
// Further writes that must stand or fall with a store (a period count, line
// labels) go inside a Transaction opened on the same Database before the
// store, which then runs as a savepoint of it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cell.h"
#include "lower_case.h"
#include "table.h"

namespace qv {
class Database;
class PreparedStatement;
}  // namespace qv

namespace qv::period_records {

// The layout of the row maps: Aus for the code "AUS" in any letter case, Us
// for every other code.
enum class Layout { Aus, Us };
Layout map_layout(std::string_view country);

// The company (sub_code 0) or subsidiary whose rows are read or written.
struct Owner {
  int32_t com_code = 0;
  int32_t sub_code = 0;
};

// One value field of a period table and the item row of the statement table
// that holds it in memory.
struct RowField {
  int16_t row;
  const char* field;
};
using RowMap = std::span<const RowField>;

// Sets `row` of a list of rows (true at the row's index) to `on`, the list
// growing to hold it; the rows a load fills are listed this way.
void mark_row(std::vector<bool>& rows, int row, bool on = true);

// The query of an owner's rows of a period table, in column order: "SELECT *
// FROM <table> WHERE CCode = ? And SCode = ? ORDER BY PeriodNum, rowid".
// The table name must be a plain name (letters, digits, "_").
std::string period_query(std::string_view table);

// The field names of maps, in order.
std::vector<std::string> field_names_of(std::initializer_list<RowMap> maps);
std::vector<std::string> field_names_of(std::span<const RowMap> maps);

// Appends the cells of period column `col` along `map`, converted to 32-bit
// amounts, to `values` (in map order).
void append_amounts(const Table& table, RowMap map, int16_t col, std::vector<Cell>& values);

// A rate, factor or charge through a number picture such as "##0.0#": the
// cell's value (numbers and numeric text by value, a single-precision number
// by the decimal text it shows, empty 0; null 94, other text 13) formatted
// with `picture` (half away from zero). picture_value reads that text back
// as a number.
std::string picture_text(const Cell& c, std::string_view picture);
double picture_value(const Cell& c, std::string_view picture);

// The box a load shows when the owner has no stored row: `text`, the
// critical icon, an OK button and the title "Quarvel".
void show_no_record(const std::string& text);

// What a column fill found.
struct ColumnFill {
  bool any_row = false;  // the owner has at least one stored row
  int16_t columns = 0;   // period columns filled
};

// How a load meets a value field of a row map that the file's table lacks:
// the engine error, or (a working database made before the program's
// schema had the field) the field reads empty, the 32-bit 0.
enum class MissingField { Raise, ReadEmpty };

// The period query of one owner run read-only (the load).
class PeriodReader {
 public:
  PeriodReader(Database& db, std::string_view table, Owner owner);
  PeriodReader(PeriodReader&&) noexcept;
  PeriodReader& operator=(PeriodReader&&) noexcept;
  ~PeriodReader();

  // The position of a field in the rows (letter case ignored); raises the
  // engine error when the table has no such field.
  int column(std::string_view field) const;
  // The positions of a map's fields; a missing field read empty is -1.
  std::vector<int> columns(RowMap map, MissingField missing = MissingField::Raise) const;

  // Column fill: stands on the owner's rows in turn and calls fill(col) for
  // period columns 1, 2, ... while rows remain and col <= num_col.
  ColumnFill fill_columns(int16_t num_col, const std::function<void(int16_t col)>& fill);

  // Fields of the row the fill stands on: as stored (an empty field is the
  // null value), or as an amount (an empty field is the 32-bit 0).
  Cell value(int column) const;
  Cell amount(int column) const;
  // A number field at the precision the file holds, whatever the column's
  // declared type (a Single column read by value() gives a float); an empty
  // field reads 0.
  double number(int column) const;

  // Copies the amounts of the current row along `map` (its fields at
  // `columns`, from columns(map); -1 reads 0) into period column `col` of
  // `table`.
  void load_amounts(RowMap map, const std::vector<int>& columns, Table& table, int16_t col) const;

 private:
  std::unique_ptr<PreparedStatement> query_;
  // The column of a field, or -1.
  int find(std::string_view field) const;

  std::vector<std::string> names_;  // the fields, in column order
  std::unordered_map<std::string, int, detail::AnyCaseHash, detail::AnyCaseEqual> index_;  // field name -> column
  // The column after the one last found: a map names its fields mostly in
  // the table's order, so that column is tried first.
  mutable size_t next_ = 0;
};

// A block of amount fields and the statement table it is loaded into.
struct AmountBlock {
  RowMap map;
  Table* table;
};

// A whole load of amount blocks: runs the column fill over the owner's rows
// and, for each row, copies the blocks in the order given.
ColumnFill load_amount_blocks(Database& db, std::string_view table, Owner owner, int16_t num_col,
                              std::span<const AmountBlock> blocks, MissingField missing = MissingField::Raise);

// How the row header's Month is stored: a 16-bit integer, or a 32-bit one
// (CostOfEqty).
enum class MonthWidth { Int16, Int32 };

// The row reconciliation of one owner in a period table (the store). The
// statements name the row header and `value_fields` only, so other fields
// keep their contents on an edited row and stay empty on an added one.
class PeriodWriter {
 public:
  PeriodWriter(Database& db, std::string_view table, Owner owner, std::vector<std::string> value_fields,
               MonthWidth month = MonthWidth::Int16);
  ~PeriodWriter();

  // Stores periods 1 to num_yrs (none when num_yrs <= 0) in one transaction.
  // For period k, values(k, v) appends the values of the value fields, in
  // order and already converted, to the empty vector v; the row header comes
  // from StatPLArr.
  void store(const Table& StatPLArr, int16_t num_yrs,
             const std::function<void(int16_t k, std::vector<Cell>& values)>& values);

 private:
  Database& db_;
  Owner owner_;
  size_t value_count_;
  MonthWidth month_;
  std::unique_ptr<PreparedStatement> rowids_;
  std::unique_ptr<PreparedStatement> update_;
  std::unique_ptr<PreparedStatement> insert_;
  std::unique_ptr<PreparedStatement> delete_;
};

}  // namespace qv::period_records
