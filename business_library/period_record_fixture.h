#pragma once
// For tests of the period records: a new working database in a temporary
// folder with an Australian company, a US company (code 12) and a subsidiary
// of it, helpers to put period rows in and read them back, and statement
// tables of the layouts' sizes (marked_table.h marks every cell).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "aus_rows.h"
#include "database.h"
#include "marked_table.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "recording_notifier.h"
#include "table.h"
#include "test_dir.h"
#include "us_rows.h"
#include "working_db_schema.h"

namespace qv::testing {

// The balance sheet's table.
inline constexpr const char* kBS = "StatBSheet";

// A distinct amount for every (row, column).
inline Cell distinct(int row, int col) { return Cell(static_cast<int32_t>(row * 1000 + col)); }

// A stored period row: its rowid and every field by name.
struct StoredRow {
  long long rowid = 0;
  std::map<std::string, Cell> fields;
  const Cell& operator[](const std::string& f) const { return fields.at(f); }
};

class PeriodRecordTest : public ::testing::Test {
 protected:
  static constexpr int32_t kAus = 7;   // an Australian company
  static constexpr int32_t kUs = 12;   // a US company
  static constexpr int32_t kSub = 3;   // a subsidiary of the US company
  static constexpr int kCols = 44;
  static constexpr int kAusRows = aus::bs::kTableRows;
  static constexpr int kUsRows = us::bs::kTableRows;
  static constexpr int kEquityRows = 40;

  void SetUp() override {
    QuarvelDBase().Create_Database(path_);
    Database db = Database::open(path_);
    db.execute("INSERT INTO Companies (CCode, CName, Country, Periods) VALUES (?, 'OZ LTD', 'AUS', 3)", {Cell(kAus)});
    db.execute("INSERT INTO Companies (CCode, CName, Country, Periods) VALUES (?, 'US INC', 'US', 3)", {Cell(kUs)});
    db.execute("INSERT INTO Subsidiaries (CCode, SCode, SName, Country, Periods) VALUES (?, ?, 'US SUB', 'US', 3)",
               {Cell(kUs), Cell(kSub)});
  }

  // Adds a period row with the given fields; returns its rowid.
  long long insert_row(const std::string& table, int32_t ccode, int32_t scode, const Cell& period_num,
                       const std::map<std::string, Cell>& fields = {}) {
    Database db = Database::open(path_);
    std::string cols = "CCode, SCode, PeriodNum", marks = "?, ?, ?";
    std::vector<Cell> params = {Cell(ccode), Cell(scode), period_num};
    for (const auto& [name, value] : fields) {
      cols += ", \"" + name + "\"";
      marks += ", ?";
      params.push_back(value);
    }
    db.execute("INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")", params);
    return static_cast<long long>(db.snapshot("SELECT last_insert_rowid() AS id").field("id").number());
  }

  // Every value field of a table set to one value.
  static std::map<std::string, Cell> all_values(const std::string& table, const Cell& value) {
    std::map<std::string, Cell> fields;
    for (const std::string& f : value_fields(table)) fields[f] = value;
    return fields;
  }

  // The fields after the row header, from the schema.
  static std::vector<std::string> value_fields(const std::string& table) {
    std::vector<std::string> names = working_db::field_names(table);
    return {names.begin() + 5, names.end()};
  }

  // The owner's rows in period order, equal periods in the order stored.
  std::vector<StoredRow> rows(const std::string& table, int32_t ccode, int32_t scode) const {
    return query("SELECT rowid AS qv_rowid, * FROM " + table +
                     " WHERE CCode = ? AND SCode = ? ORDER BY PeriodNum, rowid",
                 {Cell(ccode), Cell(scode)});
  }

  // Every row of a table, by rowid.
  std::vector<StoredRow> all_rows(const std::string& table) const {
    return query("SELECT rowid AS qv_rowid, * FROM " + table + " ORDER BY rowid", {});
  }

  std::vector<StoredRow> query(const std::string& sql, const std::vector<Cell>& params) const {
    Database db = Database::open(path_);
    RecordSet rs = db.snapshot(sql, params);
    std::vector<StoredRow> out;
    for (; !rs.eof(); rs.move_next()) {
      StoredRow r;
      r.rowid = static_cast<long long>(rs.field("qv_rowid").number());
      for (const std::string& f : rs.field_names())
        if (f != "qv_rowid") r.fields[f] = rs.field(f);
      out.push_back(std::move(r));
    }
    return out;
  }

  // The declared type of a column of the file's table; "" when the table
  // lacks it.
  std::string column_type(const std::string& table, const std::string& field) const {
    Database db = Database::open(path_);
    RecordSet rs = db.snapshot("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                               {Cell(table), Cell(field)});
    return rs.eof() ? std::string() : rs.field("type").text();
  }

  // A file of an earlier version, made before the table had the field.
  void drop_column(const std::string& table, const std::string& field) const {
    Database::open(path_).execute("ALTER TABLE " + table + " DROP COLUMN " + field);
  }

  // Rows that must be exactly as they were: the same rowids and fields.
  static void expect_same_rows(const std::vector<StoredRow>& after, const std::vector<StoredRow>& before,
                               const std::string& what = "") {
    ASSERT_EQ(after.size(), before.size()) << what;
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].rowid, before[i].rowid) << what;
      EXPECT_EQ(after[i].fields, before[i].fields) << what;
    }
  }

  // Rows 1 (headings "2001", "2002", ...) and 2 (12 months) of the P&L table.
  static Table stat_pl() {
    Table t(2, kCols);
    for (int c = 1; c <= kCols; ++c) {
      t(1, c) = Cell(std::to_string(2000 + c));
      t(2, c) = Cell(int16_t{12});
    }
    return t;
  }

  TestDir dir_;
  std::string path_ = dir_.file("work.mdb");
  QuarvelGenFunc gen_;
  RecordingNotifier boxes_;
};

}  // namespace qv::testing
