#pragma once
// For tests of the company data access: a fresh working database with every
// table, a program state pointing at it and a scripted prompter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_state.h"
#include "database.h"
#include "quarvel_dbase.h"
#include "scripted_prompter.h"
#include "test_dir.h"

namespace qv::testing {

using FieldValues = std::vector<std::pair<std::string, Cell>>;

class WorkingDbTest : public ::testing::Test {
 protected:
  WorkingDbTest() {
    QuarvelDBase().Create_Database(path());
    state_->company.CurrDB = path();
  }

  std::string path() const { return dir_.file("work.mdb"); }
  AppState& state() { return *state_; }
  EngineState& engine() { return state_->engine; }
  CompanyState& company() { return state_->company; }

  // Adds a row holding the given fields.
  void insert(const std::string& table, const FieldValues& values) {
    Database db = Database::open(path());
    RecordSet rs = db.dynaset(table);
    rs.add_new();
    for (const auto& [name, value] : values) rs.set_field(name, value);
    rs.update();
  }

  // The rows of the codes, first written first.
  RecordSet rows(const std::string& table, int32_t ccode, int32_t scode, const std::string& order = "rowid") {
    Database db = Database::open(path());
    return db.snapshot("SELECT * FROM " + table + " WHERE CCode = ? AND SCode = ? ORDER BY " + order,
                       {Cell(ccode), Cell(scode)});
  }

  // Makes the database refuse every change of that kind ("INSERT", "UPDATE"
  // or "DELETE") to the table.
  void refuse(const std::string& table, const std::string& change) {
    Database db = Database::open(path());
    db.execute("CREATE TRIGGER refuse_" + change + "_" + table + " BEFORE " + change + " ON " + table +
               " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }

  TestDir dir_;
  std::unique_ptr<AppState> state_ = std::make_unique<AppState>();
  ScriptedPrompter prompter_;
};

}  // namespace qv::testing
