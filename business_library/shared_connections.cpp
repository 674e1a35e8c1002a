#include "shared_connections.h"

#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "database_connection.h"
#include "earlier_build_files.h"
#include "qv_error.h"

namespace qv {

namespace {

// The canonical path of an existing file and which file it is; an empty key
// when the path cannot be resolved.
struct FileKey {
  std::string key;
  detail::FileId id;
};

FileKey file_key(const std::string& path) {
  std::error_code ec;
  auto canonical = std::filesystem::canonical(path, ec);
  if (ec) return {};
  struct stat st{};
  if (::stat(canonical.c_str(), &st) != 0) return {};
  return {canonical.string(), {st.st_dev, st.st_ino}};
}

// The connections SharedConnection objects of this thread keep open, one
// entry per object, by the canonical path and identity of their file.
struct SharedEntry {
  const SharedConnection* owner;
  std::string key;
  detail::FileId id;
  std::weak_ptr<detail::Connection> conn;
  std::string given;  // the path as the owner was given it
};
thread_local std::vector<SharedEntry> shared_entries;

// Which file `path` names, as the key and identity of the entries. The path
// an entry was given (the one every open of a run passes) needs only the
// file's identity; any other is made canonical.
FileKey entry_file_key(const SharedEntry& entry, const std::string& path) {
  if (path == entry.given) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {entry.key, {st.st_dev, st.st_ino}};
  }
  return file_key(path);
}

}  // namespace

namespace detail {

std::shared_ptr<detail::Connection> find_shared(const std::string& path) {
  if (shared_entries.empty()) return nullptr;
  std::optional<FileKey> resolved;  // made canonical once, when needed
  for (auto it = shared_entries.rbegin(); it != shared_entries.rend(); ++it) {
    FileKey file;
    if (path == it->given) {
      file = entry_file_key(*it, path);
    } else {
      if (!resolved) resolved = file_key(path);
      file = *resolved;
    }
    if (file.key.empty()) continue;
    if (it->key == file.key && it->id == file.id)
      if (auto conn = it->conn.lock()) {
        // Between transactions, a connection that cannot write what a fresh
        // one could is passed by: the caller opens the file afresh.
        if (conn->idle() && conn->needs_reopen(file.key)) continue;
        return conn;
      }
  }
  return nullptr;
}

}  // namespace detail

// ---------------------------------------------------------------- SharedConnection

SharedConnection::SharedConnection(const std::string& path) : db_(Database::open(path)) {
  const FileKey file = file_key(path);
  if (file.key.empty()) return;
  // Nested objects of one file each register the connection, so that it
  // stays shared for as long as any of them lives.
  shared_entries.push_back({this, file.key, file.id, db_.conn_, path});
  db_.shared_ = true;
  registered_ = true;
}

SharedConnection::~SharedConnection() {
  if (!registered_) return;
  for (auto it = shared_entries.rbegin(); it != shared_entries.rend(); ++it) {
    if (it->owner == this) {
      shared_entries.erase(std::next(it).base());
      break;
    }
  }
}

bool SharedConnection::serves(const std::string& path) const {
  if (!registered_) return false;
  for (const SharedEntry& e : shared_entries) {
    if (e.owner != this) continue;
    const FileKey file = entry_file_key(e, path);
    return !file.key.empty() && e.key == file.key && e.id == file.id;
  }
  return false;
}

bool SharedConnection::needs_reopen() const {
  const auto& conn = db_.conn_;
  return conn && conn->idle() && conn->needs_reopen(db_.path());
}

// ---------------------------------------------------------------- KeptConnection

KeptConnection::KeptConnection() = default;
KeptConnection::KeptConnection(const KeptConnection&) {}
KeptConnection& KeptConnection::operator=(const KeptConnection&) { return *this; }
KeptConnection::~KeptConnection() = default;

bool KeptConnection::keep(const std::string& path) {
  if (shared_ && !path.empty() && shared_->serves(path) && !shared_->needs_reopen()) {
    path_ = path;
    return true;
  }
  close();
  if (path.empty()) return false;
  try {
    shared_ = std::make_unique<SharedConnection>(path);
  } catch (const QvError&) {
    return false;
  }
  path_ = path;
  try {
    add_company_indexes(shared_->database());  // a file of an earlier build gets them once
  } catch (const QvError&) {
    // not a working database the indexes fit: it is used as it is
  }
  give_save_mark(shared_->database());  // and its save mark
  return true;
}

bool KeptConnection::renew(const std::string& path) {
  if (!shared_ || path.empty() || !shared_->serves(path) || !shared_->needs_reopen()) return false;
  return keep(path);
}

void KeptConnection::close() {
  shared_.reset();
  path_.clear();
}

}  // namespace qv
