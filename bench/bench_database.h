#pragma once
// For benchmarks: a new working database in a temporary folder, removed with
// the object.

#include <string>

#include "quarvel_dbase.h"
#include "test_dir.h"

namespace qv::bench {

class BenchDatabase {
 public:
  BenchDatabase() { QuarvelDBase().Create_Database(path_); }
  const std::string& path() const { return path_; }

 private:
  testing::TestDir folder_;
  std::string path_ = folder_.file("work.mdb");
};

}  // namespace qv::bench
