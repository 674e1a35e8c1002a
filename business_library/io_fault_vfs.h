#pragma once
// For fault tests: a layer under SQLite, installed as its default file
// system while it lives, that passes every file operation on to the real
// one except those it is told to fail: the next write or the next flush to
// the medium then fails with an input/output error, as a failing disk would.
// Only connections opened while it is installed go through it.

#include <sqlite3.h>

#include <cstring>

namespace qv::testing {

class IoFaultVfs {
 public:
  enum class Op { Write, Sync };

  IoFaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "qv_io_fault";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &open;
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

 private:
  struct File {
    sqlite3_file base;
    IoFaultVfs* owner;
    sqlite3_file* real;  // the real file, right after this one
  };

  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static IoFaultVfs& owner(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }
  bool take(bool& armed) {
    if (!armed) return false;
    armed = false;
    ++failed_;
    return true;
  }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    auto* self = static_cast<IoFaultVfs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    std::memset(f, 0, sizeof(File));
    f->owner = self;
    f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    const int rc = self->real_->xOpen(self->real_, name, f->real, flags, out_flags);
    if (rc != SQLITE_OK) {
      if (f->real->pMethods) f->real->pMethods->xClose(f->real);
      return rc;
    }
    f->base.pMethods = &kMethods;
    return SQLITE_OK;
  }

  static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
  static int read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return real(f)->pMethods->xRead(real(f), p, n, at);
  }
  static int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (owner(f).take(owner(f).fail_write_)) return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), p, n, at);
  }
  static int truncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
  static int sync(sqlite3_file* f, int flags) {
    if (owner(f).take(owner(f).fail_sync_)) return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
  }
  static int file_size(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
  static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
  static int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
  static int check_reserved(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
  }
  static int file_control(sqlite3_file* f, int op, void* arg) {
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
};

}  // namespace qv::testing
