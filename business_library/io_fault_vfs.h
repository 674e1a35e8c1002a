#pragma once
// For fault tests: a layer under SQLite, installed as its default file
// system while it lives, that passes every file operation on to the real
// one except those it is told to fail. Only connections opened while it is
// installed go through it.
//
// Two ways to fail:
//   - fail_next: the next write or the next flush to the medium fails once
//     with an input/output error, as a failing disk would;
//   - fail_from: every file operation from the n-th on fails, as a disk that
//     broke for good (an input/output error of every operation), filled up
//     (the writes and the making of new files fail, the disk is full) or
//     became read-only (the writes, truncations, deletions and the making
//     of new files fail, the medium is read-only).
//     The operations counted are the opens, the tests for a file, reads,
//     writes, truncations, flushes, size queries, lock calls and deletions;
//     a deletion asked to flush the folder after it counts twice: the
//     removal, then the folder's flush (which fails after the file is gone).
//     A failed operation does nothing, but for that flush.
// And a way to end: kill_at ends the process (SIGKILL) at the n-th
// operation counted, before it is done, as a kill of the program there.

#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace qv::testing {

class IoFaultVfs {
 public:
  enum class Op { Write, Sync };
  enum class Fault { InputOutput, DiskFull, ReadOnlyMedium };

  IoFaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "qv_io_fault";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &open;
    vfs_.xDelete = &remove;
    vfs_.xAccess = &access;
    vfs_.pAppData = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~IoFaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  IoFaultVfs(const IoFaultVfs&) = delete;
  IoFaultVfs& operator=(const IoFaultVfs&) = delete;

  // The next operation of that kind, on any file, fails once.
  void fail_next(Op op) { (op == Op::Write ? fail_write_ : fail_sync_) = true; }
  // How many operations were failed so far.
  int failed() const { return failed_; }

  // Counts operations from 1 again; every one from the n-th on fails with
  // `fault` (n 0: none fails).
  void fail_from(int n, Fault fault = Fault::InputOutput) {
    operations_ = 0;
    kill_at_ = 0;
    fail_from_ = n;
    fault_ = fault;
  }
  // Counts operations from 1 again; the process is killed at the n-th.
  void kill_at(int n) {
    operations_ = 0;
    fail_from_ = 0;
    kill_at_ = n;
  }
  // The operations counted since the last fail_from or kill_at.
  int operations() const { return operations_; }

 private:
  struct File {
    sqlite3_file base;
    IoFaultVfs* owner;
    sqlite3_file* real;  // the real file, right after this one
    int last_errno;      // of the last operation failed on it, as the system's file layer keeps it
  };

  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static IoFaultVfs& owner(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }
  bool take(bool& armed) {
    if (!armed) return false;
    armed = false;
    ++failed_;
    return true;
  }
  // What an operation does to the file system.
  enum class Change {
    None,     // reads or asks
    Grows,    // writes or makes a file: fails on a full disk too
    Changes,  // truncates or deletes: fails on a read-only medium too
  };
  // Counts an operation; true when it is to fail.
  bool fails(Change change) {
    ++operations_;
    if (kill_at_ > 0 && operations_ == kill_at_) ::kill(::getpid(), SIGKILL);
    if (fail_from_ <= 0 || operations_ < fail_from_) return false;
    if (fault_ == Fault::DiskFull && change != Change::Grows) return false;
    if (fault_ == Fault::ReadOnlyMedium && change == Change::None) return false;
    ++failed_;
    // what the system's error number tells
    errno = fault_ == Fault::DiskFull ? ENOSPC : fault_ == Fault::ReadOnlyMedium ? EROFS : EIO;
    return true;
  }
  int failure(int io_code) const { return fault_ == Fault::DiskFull ? SQLITE_FULL : io_code; }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    auto* self = static_cast<IoFaultVfs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    std::memset(f, 0, sizeof(File));
    f->owner = self;
    f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    const bool makes_a_file = name && (flags & SQLITE_OPEN_CREATE) && ::access(name, F_OK) != 0;
    if (self->fails(makes_a_file ? Change::Grows : Change::None)) return SQLITE_CANTOPEN;
    const int rc = self->real_->xOpen(self->real_, name, f->real, flags, out_flags);
    if (rc != SQLITE_OK) {
      if (f->real->pMethods) f->real->pMethods->xClose(f->real);
      return rc;
    }
    f->base.pMethods = &kMethods;
    return SQLITE_OK;
  }
  static int remove(sqlite3_vfs* vfs, const char* name, int sync_folder) {
    auto* self = static_cast<IoFaultVfs*>(vfs->pAppData);
    if (self->fails(Change::Changes)) return SQLITE_IOERR_DELETE;
    const int rc = self->real_->xDelete(self->real_, name, 0);
    if (rc != SQLITE_OK || !sync_folder) return rc;
    if (self->fails(Change::None)) return SQLITE_IOERR_DIR_FSYNC;
    std::string folder(name);
    folder = folder.rfind('/') == std::string::npos ? "." : folder.substr(0, folder.rfind('/') + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      const int synced = ::fsync(fd);
      ::close(fd);
      if (synced != 0) return SQLITE_IOERR_DIR_FSYNC;
    }
    return SQLITE_OK;
  }
  static int access(sqlite3_vfs* vfs, const char* name, int what, int* out) {
    auto* self = static_cast<IoFaultVfs*>(vfs->pAppData);
    if (self->fails(Change::None)) return SQLITE_IOERR_ACCESS;
    return self->real_->xAccess(self->real_, name, what, out);
  }

  static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
  // Fails an operation on the file: `code` returned, the error number kept.
  static int failed_on(sqlite3_file* f, int code) {
    reinterpret_cast<File*>(f)->last_errno = errno;
    return code;
  }
  static int read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    if (owner(f).fails(Change::None)) return failed_on(f, SQLITE_IOERR_READ);
    return real(f)->pMethods->xRead(real(f), p, n, at);
  }
  static int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (owner(f).take(owner(f).fail_write_)) return failed_on(f, SQLITE_IOERR_WRITE);
    if (owner(f).fails(Change::Grows)) return failed_on(f, owner(f).failure(SQLITE_IOERR_WRITE));
    return real(f)->pMethods->xWrite(real(f), p, n, at);
  }
  static int truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (owner(f).fails(Change::Changes)) return failed_on(f, SQLITE_IOERR_TRUNCATE);
    return real(f)->pMethods->xTruncate(real(f), size);
  }
  static int sync(sqlite3_file* f, int flags) {
    if (owner(f).take(owner(f).fail_sync_)) return failed_on(f, SQLITE_IOERR_FSYNC);
    if (owner(f).fails(Change::None)) return failed_on(f, SQLITE_IOERR_FSYNC);
    return real(f)->pMethods->xSync(real(f), flags);
  }
  static int file_size(sqlite3_file* f, sqlite3_int64* size) {
    if (owner(f).fails(Change::None)) return failed_on(f, SQLITE_IOERR_FSTAT);
    return real(f)->pMethods->xFileSize(real(f), size);
  }
  static int lock(sqlite3_file* f, int level) {
    if (owner(f).fails(Change::None)) return failed_on(f, SQLITE_IOERR_LOCK);
    return real(f)->pMethods->xLock(real(f), level);
  }
  static int unlock(sqlite3_file* f, int level) {
    if (owner(f).fails(Change::None)) return failed_on(f, SQLITE_IOERR_UNLOCK);
    return real(f)->pMethods->xUnlock(real(f), level);
  }
  static int check_reserved(sqlite3_file* f, int* out) {
    if (owner(f).fails(Change::None)) return failed_on(f, SQLITE_IOERR_CHECKRESERVEDLOCK);
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
  }
  static int file_control(sqlite3_file* f, int op, void* arg) {
    if (op == SQLITE_FCNTL_LAST_ERRNO && reinterpret_cast<File*>(f)->last_errno != 0) {
      *static_cast<int*>(arg) = reinterpret_cast<File*>(f)->last_errno;
      return SQLITE_OK;
    }
    return real(f)->pMethods->xFileControl(real(f), op, arg);
  }
  static int sector_size(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
  static int device_characteristics(sqlite3_file* f) {
    // Without memory mapping every page goes through read and write.
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
  }
  static int shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, p);
  }
  static int shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
  }
  static void shm_barrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
  static int shm_unmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }

  static constexpr sqlite3_io_methods kMethods = {
      2,      &close,        &read,      &write,      &truncate,          &sync,
      &file_size, &lock,     &unlock,    &check_reserved, &file_control,  &sector_size,
      &device_characteristics, &shm_map, &shm_lock, &shm_barrier,      &shm_unmap,
      nullptr, nullptr};

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  bool fail_write_ = false;
  bool fail_sync_ = false;
  int failed_ = 0;
  int operations_ = 0;
  int fail_from_ = 0;
  int kill_at_ = 0;
  Fault fault_ = Fault::InputOutput;
};

}  // namespace qv::testing
