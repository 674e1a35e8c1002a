#pragma once
// The program state's hold on the connection to the working database that
// the store keeps open while that database is the current one. The state
// only carries it: the store opens, renews and closes it
// (store/kept_connection.h), so the state needs no database header.

#include <memory>

namespace qv {

class KeptConnection;

struct WorkingConnection {
  WorkingConnection() = default;
  // A copy of the state (kept to be put back after a failed command) is no
  // second holder: the copy holds nothing, and assigning one leaves the
  // connection held as it is.
  WorkingConnection(const WorkingConnection&) noexcept {}
  WorkingConnection& operator=(const WorkingConnection&) noexcept { return *this; }
  ~WorkingConnection() = default;

  // Made by the store when it first keeps a connection.
  std::shared_ptr<KeptConnection> kept;
};

}  // namespace qv
