/*
 * Thin functions over the connection holder in the program state, each passing its call to a
 * KeptConnection that the first keep creates. Until then there is nothing to forward to: the close
 * does nothing and the others answer false or an empty path.
 */
#include "kept_connection.h"

#include "database.h"
#include "lock_wait.h"
#include "shared_connections.h"

namespace qv {

bool keep_working_connection(WorkingConnection& held, const std::string& path) {
  // Made once and reused: closing leaves the object in the holder, so a later keep works on the
  // same one.
  if (!held.kept) held.kept = std::make_shared<KeptConnection>();
  return held.kept->keep(path);
}

bool renew_working_connection(WorkingConnection& held, const std::string& path) {
  return held.kept && held.kept->renew(path);
}

void close_working_connection(WorkingConnection& held) {
  if (held.kept) held.kept->close();
}

bool working_connection_open(const WorkingConnection& held) { return held.kept && held.kept->is_open(); }

std::string working_connection_path(const WorkingConnection& held) { return held.kept ? held.kept->path() : ""; }

std::function<void()> set_database_wait_pump(std::function<void()> pump) { return set_lock_wait_pump(std::move(pump)); }

bool database_work_under_way() { return database_work_in_progress(); }

}  // namespace qv
