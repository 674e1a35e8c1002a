#pragma once
// A fresh temporary folder per test, removed afterwards, and a file's bytes
// read back.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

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
  // A folder in memory (/dev/shm) where there is one, else in the temporary
  // folder: for tests that write and flush files many times (a flush to a
  // disk shared with other work can take long) and that need no disk.
  static std::filesystem::path memory_base() {
    std::error_code ec;
    const std::filesystem::path shm("/dev/shm");
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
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

// Every byte of a file ("" when there is none).
inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qv::testing
