#pragma once
// Connections shared by several calls on this thread. While a
// SharedConnection lives, Database::open of the same file on the same thread
// uses its connection instead of opening the file again, and a Transaction
// begun inside another one runs as a savepoint of it. A save of a whole
// company therefore works as
//
//   SharedConnection shared(path);        // the file is opened once
//   Transaction save(shared.database());  // one transaction for the save
//   gen.Update_StatBS_Details(path, ...); // each store: a savepoint inside it
//   gen.Update_ChangeSHEqty_Details(path, ...);
//   save.commit();                        // or nothing is kept
//
// and the file is closed when `shared` goes out of scope.

#include <memory>
#include <string>

#include "database.h"

namespace qv {

// Keeps one connection to a database file open for a run of calls on this
// thread (the save of a whole company): Database::open of the same file (the
// same path, however written) gives a Database on this connection, whose
// close leaves it open. The file is closed when the SharedConnection and
// every Database using it are gone. A SharedConnection made while another of
// the same file lives uses that one's connection.
//
// The connection serves only the file it was opened on: once that file is
// deleted or another file takes its place under the path, opens of the path
// get a connection of their own. Nor does it serve, between transactions,
// once it needs reopening (needs_reopen): opens then get one of their own.
class SharedConnection {
 public:
  explicit SharedConnection(const std::string& path);
  SharedConnection(const SharedConnection&) = delete;
  SharedConnection& operator=(const SharedConnection&) = delete;
  ~SharedConnection();

  Database& database() { return db_; }
  // True while `path` names the very file this connection was opened on.
  bool serves(const std::string& path) const;
  // True when, between transactions, the connection cannot write what one
  // opened afresh could: the file was opened read-only and may be written
  // now, or a write failed with a read-only or input/output error.
  bool needs_reopen() const;

 private:
  Database db_;
  bool registered_ = false;  // false when the path could not be resolved
};

// The connection to the working database, kept open while that database is
// the current one, so that a load or a save does not open the file (and read
// its whole schema) again. It is a SharedConnection: every open of the file
// on this thread uses it, and a transaction begun on it is begun and ended by
// its caller as before.
//
// keep() follows the current database: it opens the named file, keeps the
// open connection while the path still names the file it was opened on, and
// opens the new one when the path or the file changed. A connection that
// was opened read-only on a file that may be written now, or whose write
// failed with a read-only or input/output error, is opened again too. A
// working database of an earlier build gets its company indexes and its
// save mark when its connection is opened (earlier_build_files.h). Close
// it before the file is compacted, deleted or replaced, and keep it again
// afterwards.
class KeptConnection {
 public:
  KeptConnection();
  // A copy of the state that holds one (kept to be put back after a failed
  // command) is no second holder: the copy keeps nothing, and assigning one
  // leaves the connection kept as it is.
  KeptConnection(const KeptConnection&);
  KeptConnection& operator=(const KeptConnection&);
  ~KeptConnection();

  // Keeps a connection to the file at `path` ("" closes it); true when one
  // is kept. A file that cannot be opened leaves none kept and raises
  // nothing: the caller's own open reports it.
  bool keep(const std::string& path);
  // Opens the kept connection of `path` again when it needs reopening (see
  // above); true when it did, so that a failed write may be tried once more.
  bool renew(const std::string& path);
  // Closes the kept connection; the file is closed once no Database that
  // uses it is left.
  void close();
  bool is_open() const { return shared_ != nullptr; }
  // The path of the kept file; "" when none is kept.
  const std::string& path() const { return path_; }

 private:
  std::unique_ptr<SharedConnection> shared_;
  std::string path_;
};

namespace detail {

// The connection of the SharedConnection of this thread made last that
// serves the file `path` names, when it may be used now; null when none
// does (Database::open then opens the file).
std::shared_ptr<Connection> find_shared(const std::string& path);

}  // namespace detail

}  // namespace qv
