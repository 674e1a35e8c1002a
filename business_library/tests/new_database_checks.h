#pragma once
// For tests of the making of a new database file: what a kill or a power
// loss left at its name is nothing, or the whole file.

#include <filesystem>
#include <string>

#include "database.h"
#include "number_format.h"
#include "qv_error.h"
#include "test_dir.h"

namespace qv::testing {

// "" when nothing has the name `path`, or when the file there opens as the
// program opens it, with no journal beside it and nothing set aside in its
// folder, passes the engine's integrity check and gives `expected` for
// `count_query` (a query of one number); otherwise what is wrong.
inline std::string nothing_or_whole_database(const std::string& path, const std::string& count_query, int expected) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return "";
  const fs::path folder = fs::path(path).parent_path();
  const std::string name = fs::path(path).filename().string();
  if (fs::exists(path + "-journal", ec)) return "a journal lies beside the file";
  try {
    Database db = Database::open(path);
    const std::string check = cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check"));
    if (check != "ok") return "the file is damaged: " + check;
    RecordSet counted = db.snapshot(count_query);
    const int found = cell_to_int32(counted.field(counted.field_names().front()));
    if (found != expected)
      return "the file holds " + std::to_string(found) + " where it should hold " + std::to_string(expected);
  } catch (const QvError& e) {
    return std::string("the file does not open: ") + e.what();
  }
  if (!names_beginning(folder, name + "-journal.set-aside").empty()) return "its own journal was set aside";
  return "";
}

}  // namespace qv::testing
