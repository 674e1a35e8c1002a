// Points the ODBC driver manager of the test program at the test-local
// driver and data-source lists before any test runs, so only the test data
// sources show and none of the machine's.

#include <cstdlib>

namespace {

const bool kOdbcTestEnvironment = [] {
  setenv("ODBCSYSINI", QV_ODBC_DIR, 1);
  setenv("ODBCINI", QV_ODBC_DIR "/user_odbc.ini", 1);
  return true;
}();

}  // namespace
