#pragma once
// For tests: a database engine file layer over the system's own that keeps,
// beside each file, what a power loss would leave of it. Data reaches the
// disk only when the file is flushed; a new file's folder entry lasts once
// the file is flushed (the engine flushes the folder then for its journals
// and logs); a deletion lasts only when the engine asks for the folder to be
// flushed after it, otherwise the file comes back as last flushed. The
// engine's shared-memory index is left out: it is rebuilt from the log.
//
// While a PowerLossVfs lives it is the engine's default file layer, so that
// every connection the program opens goes through it; after each file
// operation it calls `after_operation`, which may write what a power loss
// would leave (`write_disk_image`) into another folder and look at it.

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace qv::testing {

class PowerLossVfs {
 public:
  explicit PowerLossVfs(std::function<void()> after_operation) : after_(std::move(after_operation)) {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "qv_power_loss";
    vfs_.pAppData = this;
    vfs_.xOpen = &PowerLossVfs::open;
    vfs_.xDelete = &PowerLossVfs::remove;
    methods_ = sqlite3_io_methods{};
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~PowerLossVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  PowerLossVfs(const PowerLossVfs&) = delete;
  PowerLossVfs& operator=(const PowerLossVfs&) = delete;

  // Writes the files of `folder` as a power loss now would leave them into
  // `image` (emptied first), under the same names.
  void write_disk_image(const std::string& folder, const std::string& image) const {
    namespace fs = std::filesystem;
    fs::remove_all(image);
    fs::create_directories(image);
    for (const auto& [path, disk] : disk_) {
      if (!disk.exists || fs::path(path).parent_path() != fs::path(folder)) continue;
      std::ofstream(fs::path(image) / fs::path(path).filename(), std::ios::binary) << disk.bytes;
    }
  }
  // The number of file operations seen, and of flushes among them (all, or
  // of the files of one folder).
  int operations() const { return operations_; }
  int flushes() const { return flushes_; }
  int flushes(const std::string& folder) const {
    const auto found = flushes_by_folder_.find(std::filesystem::path(folder));
    return found == flushes_by_folder_.end() ? 0 : found->second;
  }
  // Stops calling after_operation (while the test looks at an image).
  void pause(bool paused) { paused_ = paused; }

 private:
  struct Disk {
    bool exists = false;  // the folder entry survives a power loss
    std::string bytes;    // as last flushed
  };
  struct File {
    sqlite3_file base;
    PowerLossVfs* owner;
    std::string* path;  // "" for files without a name; owned
    bool tracked;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void operation() {
    ++operations_;
    if (after_ && !paused_) after_();
  }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    auto* self = static_cast<PowerLossVfs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    const std::string path = name ? std::string(name) : std::string();
    const bool tracked = !path.empty() && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL));
    struct stat st{};
    const bool existed = !path.empty() && ::stat(path.c_str(), &st) == 0;
    const int rc = self->real_->xOpen(self->real_, name, f->real(), flags, out);
    if (rc != SQLITE_OK) {
      f->base.pMethods = nullptr;
      return rc;
    }
    f->owner = self;
    f->path = new std::string(path);
    f->tracked = tracked;
    // The first open of an existing file: it is on the disk as it is.
    if (tracked && existed && !self->disk_.count(path)) self->disk_[path] = Disk{true, read_all(path)};
    if (tracked && !existed && !self->disk_.count(path)) self->disk_[path] = Disk{};
    self->install(f->real()->pMethods);
    f->base.pMethods = &self->methods_;
    return SQLITE_OK;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int sync_folder) {
    auto* self = static_cast<PowerLossVfs*>(vfs->pAppData);
    const int rc = self->real_->xDelete(self->real_, name, sync_folder);
    auto it = self->disk_.find(name);
    if (rc == SQLITE_OK && it != self->disk_.end() && sync_folder) it->second = Disk{};
    self->operation();
    return rc;
  }

  // The methods of the wrapped files: those of the system's layer, with the
  // writes, truncations, flushes and closes seen on the way.
  void install(const sqlite3_io_methods* real) {
    if (methods_.iVersion != 0) return;
    methods_ = *real;
    methods_.xClose = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      const int rc = f->real()->pMethods->xClose(f->real());
      delete f->path;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* file, void* buf, int n, sqlite3_int64 at) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xRead(f->real(), buf, n, at);
    };
    methods_.xWrite = [](sqlite3_file* file, const void* buf, int n, sqlite3_int64 at) {
      auto* f = reinterpret_cast<File*>(file);
      const int rc = f->real()->pMethods->xWrite(f->real(), buf, n, at);
      if (f->tracked) f->owner->operation();
      return rc;
    };
    methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
      auto* f = reinterpret_cast<File*>(file);
      const int rc = f->real()->pMethods->xTruncate(f->real(), size);
      if (f->tracked) f->owner->operation();
      return rc;
    };
    methods_.xSync = [](sqlite3_file* file, int flags) {
      auto* f = reinterpret_cast<File*>(file);
      const int rc = f->real()->pMethods->xSync(f->real(), flags);
      ++f->owner->flushes_;
      if (!f->path->empty()) ++f->owner->flushes_by_folder_[std::filesystem::path(*f->path).parent_path()];
      if (rc == SQLITE_OK && f->tracked) f->owner->disk_[*f->path] = Disk{true, read_all(*f->path)};
      if (f->tracked) f->owner->operation();
      return rc;
    };
    methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xFileSize(f->real(), size);
    };
    methods_.xLock = [](sqlite3_file* file, int lock) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xLock(f->real(), lock);
    };
    methods_.xUnlock = [](sqlite3_file* file, int lock) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xUnlock(f->real(), lock);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xCheckReservedLock(f->real(), out);
    };
    methods_.xFileControl = [](sqlite3_file* file, int op, void* arg) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xFileControl(f->real(), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xSectorSize(f->real());
    };
    methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xDeviceCharacteristics(f->real());
    };
    methods_.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xShmMap(f->real(), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* file, int offset, int n, int flags) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xShmLock(f->real(), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      f->real()->pMethods->xShmBarrier(f->real());
    };
    methods_.xShmUnmap = [](sqlite3_file* file, int remove_file) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xShmUnmap(f->real(), remove_file);
    };
    // Memory mapping would let writes pass by xWrite.
    methods_.iVersion = 2;
    methods_.xFetch = nullptr;
    methods_.xUnfetch = nullptr;
  }

  std::function<void()> after_;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3_io_methods methods_{};
  std::map<std::string, Disk> disk_;
  int operations_ = 0;
  int flushes_ = 0;
  std::map<std::filesystem::path, int> flushes_by_folder_;
  bool paused_ = false;
};

// Runs `command` through a PowerLossVfs and, after each of its file
// operations, writes what a power loss then would leave of the files of
// `folder` into `image` and calls `check` on it ("" when all is well).
// Returns the first failure, with the number of the state; "" when none.
// `states` receives the number of states looked at.
inline std::string check_every_power_loss_state(const std::string& folder, const std::string& image,
                                                const std::function<void()>& command,
                                                const std::function<std::string()>& check, int& states) {
  std::string failure;
  states = 0;
  PowerLossVfs* layer = nullptr;
  PowerLossVfs vfs([&] {
    layer->pause(true);
    layer->write_disk_image(folder, image);
    ++states;
    if (failure.empty())
      if (std::string failed = check(); !failed.empty()) failure = "state " + std::to_string(states) + ": " + failed;
    layer->pause(false);
  });
  layer = &vfs;
  command();
  return failure;
}

}  // namespace qv::testing
