#include "database_connection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

namespace qv::detail {

namespace {
thread_local std::vector<Connection*> live;
}  // namespace

const std::vector<Connection*>& live_connections() { return live; }

Connection::Connection(sqlite3* handle, std::string given, std::string opened)
    : db(handle), path(std::move(given)), file(std::move(opened)) {
  struct stat st{};
  if (::stat(file.c_str(), &st) == 0) file_id = {st.st_dev, st.st_ino};
  live.push_back(this);
}

Connection::~Connection() {
  statements.clear();
  if (log) {
    // The file goes back to the rollback journal as the last connection
    // that uses its log closes: the log is copied into it and removed. While
    // another connection still uses the log this fails at once.
    sqlite3_busy_handler(db, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(db);
  std::erase(live, this);
}

}  // namespace qv::detail
