// The one application object of a test program whose code has widgets. It is
// made before the first case and kept for the whole process (test_main.cpp
// ends the process without destroying it), so that every case, fixture and
// test helper shares it instead of making its own. The build links this file
// into each test program that links Qt Widgets.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class TestApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;  // a repeated run keeps the first one
    static int argc = 1;
    static char name[] = "quarvex_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kTestApplication =
    ::testing::AddGlobalTestEnvironment(new TestApplication);

}  // namespace
