#pragma once
// A fresh temporary folder per test, removed afterwards, a file's bytes read
// back, and the files of a folder by the start of their names.

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace qv::testing {

class TestDir {
 public:
  TestDir() : TestDir(std::filesystem::temp_directory_path()) {}
  // A fresh folder under `base`.
  explicit TestDir(const std::filesystem::path& base) {
    std::random_device rd;
    path_ = base / ("qv_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  // A folder in memory (/dev/shm) where there is one with room to spare,
  // else in the temporary folder: for tests that write and flush files many
  // times (a flush to a disk shared with other work can take long) and that
  // need no disk. Containers often give /dev/shm only 64 MB, shared by the
  // tests running at the same time: then the temporary folder is used.
  static std::filesystem::path memory_base() {
    constexpr unsigned long long kRoomNeeded = 512ull << 20;
    std::error_code ec;
    const std::filesystem::path shm("/dev/shm");
    struct statvfs fs {};
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0 &&
        ::statvfs(shm.c_str(), &fs) == 0 &&
        static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= kRoomNeeded)
      return shm;
    return std::filesystem::temp_directory_path();
  }
  ~TestDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The names of the files of `folder` whose names begin with `prefix`, in
// their order.
inline std::vector<std::string> names_beginning(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Every byte of a file ("" when there is none).
inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qv::testing
