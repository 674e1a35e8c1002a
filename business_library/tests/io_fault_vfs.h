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
//
// The opens can also fail beneath the engine's own file layer, in the
// system's open of a file for writing, as on a disk: that layer then tries
// the file again read-only and keeps no error of the first try, so the
// program has to know the error from the open itself:
//   - fail_from with Opens::Beneath: from the n-th operation on, every open
//     for writing fails so (with the fault's error, a full disk included);
//     an open for reading goes through;
//   - fail_opens_for_writing: every open for writing of a file whose name
//     ends so (a journal: "-journal") fails with the fault's error.

#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine_open_errors.h"

namespace qv::testing {

class IoFaultVfs {
 public:
  enum class Op { Write, Sync };
  enum class Fault { InputOutput, DiskFull, ReadOnlyMedium };

  // Where the opens fail (fail_from): in this layer, as the engine sees
  // them, or beneath the engine's own file layer (see above).
  enum class Opens { InThisLayer, Beneath };

  IoFaultVfs() {
    // The system's open beneath the engine's file layer, with the
    // program's record of failed opens put back over it.
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    system->xSetSystemCall(system, "open", nullptr);
    system_open_ = reinterpret_cast<OpenCall>(system->xGetSystemCall(system, "open"));
    system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(&open_beneath));
    active_ = this;
    qv::detail::record_failed_opens();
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
    active_ = nullptr;
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    system->xSetSystemCall(system, "open", nullptr);
    qv::detail::record_failed_opens();
  }
  IoFaultVfs(const IoFaultVfs&) = delete;
  IoFaultVfs& operator=(const IoFaultVfs&) = delete;

  // The next operation of that kind, on any file, fails once.
  void fail_next(Op op) { (op == Op::Write ? fail_write_ : fail_sync_) = true; }
  // How many operations were failed so far.
  int failed() const { return failed_; }

  // Counts operations from 1 again; every one from the n-th on fails with
  // `fault` (n 0: none fails).
  void fail_from(int n, Fault fault = Fault::InputOutput, Opens opens = Opens::InThisLayer) {
    first_write_of_.clear();
    operations_ = 0;
    kill_at_ = 0;
    fail_from_ = n;
    fault_ = fault;
    opens_ = opens;
  }
  // Counts operations from 1 again; every one from the first write of a
  // file whose name ends with `ending` on (that write included) fails with
  // `fault`, the opens as `opens` says.
  void fail_from_first_write_of(const std::string& ending, Fault fault, Opens opens = Opens::Beneath) {
    fail_from(0, fault, opens);
    first_write_of_ = ending;
  }
  // Every open for writing of a file whose name ends with `ending` fails
  // beneath the engine's file layer with the fault's error, until
  // stop_failing_opens.
  void fail_opens_for_writing(const std::string& ending, Fault fault) {
    failing_ending_ = ending;
    failing_error_ = error_of(fault);
  }
  void stop_failing_opens() { failing_error_ = 0; }
  // Counts operations from 1 again; the process is killed at the n-th.
  void kill_at(int n) {
    first_write_of_.clear();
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
    const char* name;    // as the engine opened it (it keeps the name until the file is closed); null for none
  };
  static bool ends_with(const char* name, const std::string& ending) {
    if (!name) return false;
    const size_t size = std::strlen(name);
    return size >= ending.size() && std::memcmp(name + size - ending.size(), ending.data(), ending.size()) == 0;
  }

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
    Opens,    // opens a file for writing beneath the engine's layer: fails for every fault
  };
  // What the system's error number tells of a fault.
  static int error_of(Fault fault) {
    return fault == Fault::DiskFull ? ENOSPC : fault == Fault::ReadOnlyMedium ? EROFS : EIO;
  }
  // Counts an operation; true when it is to fail.
  bool fails(Change change) {
    ++operations_;
    if (kill_at_ > 0 && operations_ == kill_at_) ::kill(::getpid(), SIGKILL);
    if (fail_from_ <= 0 || operations_ < fail_from_) return false;
    if (fault_ == Fault::DiskFull && change != Change::Grows && change != Change::Opens) return false;
    if (fault_ == Fault::ReadOnlyMedium && change == Change::None) return false;
    ++failed_;
    errno = error_of(fault_);
    return true;
  }

  using OpenCall = int (*)(const char*, int, int);
  // The system's open as the engine's file layer calls it: an open for
  // writing fails as it was told.
  static int open_beneath(const char* name, int flags, int mode) {
    IoFaultVfs* self = active_;
    if (self && name && (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0) {
      int error = self->pending_open_error_;
      if (self->failing_error_ != 0 && ends_with(name, self->failing_ending_)) error = self->failing_error_;
      if (error != 0) {
        errno = error;
        return -1;
      }
    }
    return system_open_(name, flags, mode);
  }
  int failure(int io_code) const { return fault_ == Fault::DiskFull ? SQLITE_FULL : io_code; }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    auto* self = static_cast<IoFaultVfs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    std::memset(f, 0, sizeof(File));
    f->owner = self;
    f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    f->name = name;
    const bool makes_a_file = name && (flags & SQLITE_OPEN_CREATE) && ::access(name, F_OK) != 0;
    if (self->opens_ == Opens::Beneath && (flags & SQLITE_OPEN_READWRITE)) {
      if (self->fails(Change::Opens)) self->pending_open_error_ = errno;  // the system's open fails so
    } else if (self->fails(makes_a_file ? Change::Grows : Change::None)) {
      return SQLITE_CANTOPEN;
    }
    const int rc = self->real_->xOpen(self->real_, name, f->real, flags, out_flags);
    self->pending_open_error_ = 0;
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
    IoFaultVfs& self = owner(f);
    if (!self.first_write_of_.empty() && ends_with(reinterpret_cast<File*>(f)->name, self.first_write_of_)) {
      self.fail_from_ = self.operations_ + 1;  // this write on
      self.first_write_of_.clear();
    }
    if (self.fails(Change::Grows)) return failed_on(f, self.failure(SQLITE_IOERR_WRITE));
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
  Opens opens_ = Opens::InThisLayer;
  int pending_open_error_ = 0;  // of the system's opens for writing under way
  std::string failing_ending_;
  int failing_error_ = 0;
  std::string first_write_of_;  // the failures begin at the first write of a file whose name ends so
  static inline IoFaultVfs* active_ = nullptr;
  static inline OpenCall system_open_ = nullptr;
};

}  // namespace qv::testing
