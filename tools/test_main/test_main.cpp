// The main() of every test program. It runs the cases given to this process
// (all of them, or the shard CTest hands it) and ends the process without
// running static destructors: several cases share one process, and test files
// keep application objects and widgets alive for the whole process, so
// destroying them at exit in whatever order the runtime picks could crash
// after every case has passed.
#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::fflush(nullptr);
  _exit(result);
}
