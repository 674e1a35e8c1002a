#include "kept_connection.h"

#include <gtest/gtest.h>

#include "app_state.h"
#include "core_test_support.h"

namespace qv {
namespace {

using KeptWorkingConnection = testing::WorkingDbTest;

// A copy of the state, kept to be put back after a failed command, is no
// second holder of the connection; putting it back leaves the connection as
// it is.
TEST_F(KeptWorkingConnection, CopiesOfTheStateHoldNoConnection) {
  AppState state;
  ASSERT_TRUE(keep_working_connection(state.working_database, path()));
  AppState copy = state;
  EXPECT_FALSE(working_connection_open(copy.working_database));
  EXPECT_EQ(working_connection_path(copy.working_database), "");
  state = copy;
  EXPECT_TRUE(working_connection_open(state.working_database));
  EXPECT_EQ(working_connection_path(state.working_database), path());
  close_working_connection(state.working_database);
  EXPECT_FALSE(working_connection_open(state.working_database));
  EXPECT_FALSE(renew_working_connection(state.working_database, path()));  // nothing kept, nothing renewed
}

TEST_F(KeptWorkingConnection, AFileThatCannotBeOpenedLeavesNoneKept) {
  WorkingConnection held;
  EXPECT_FALSE(working_connection_open(held));
  EXPECT_FALSE(keep_working_connection(held, path() + ".missing"));
  EXPECT_FALSE(working_connection_open(held));
}

}  // namespace
}  // namespace qv
