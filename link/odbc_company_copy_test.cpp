#include "odbc_company_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_format.h"
#include "odbc_connection.h"

namespace qv {
namespace {

// Runs the commands on a data source of the test's own list.
void run(const std::string& dsn, const std::vector<std::string>& commands) {
  const auto c = OdbcConnection::connect(dsn, "", "");
  for (const std::string& sql : commands) c->query(sql, {}, 0);
}

std::vector<std::vector<std::string>> companies_of_demodb2() {
  const auto c = OdbcConnection::connect("DemoDB2", "", "");
  std::vector<std::vector<std::string>> out;
  for (const auto& row : c->query("SELECT CName, YearEnd FROM Companies ORDER BY rowid", {}, 100).Rows)
    out.push_back({cell_text(row[0]), cell_text(row[1])});
  return out;
}

void fresh_sources(const std::vector<std::string>& test97_companies) {
  run("Test97", {"DROP TABLE IF EXISTS Companies", "CREATE TABLE Companies (CName TEXT, CAccountMonth INTEGER)"});
  for (const std::string& values : test97_companies) run("Test97", {"INSERT INTO Companies VALUES " + values});
  run("DemoDB2", {"DROP TABLE IF EXISTS Companies", "CREATE TABLE Companies (CName TEXT, YearEnd TEXT)",
                  "INSERT INTO Companies VALUES ('Existing Ltd', 'Jun')"});
}

// The first company of Test97 is added to DemoDB2; a quote in its name is
// data, not part of the statement.
TEST(CopyODBCCompanies, FirstCompanyOfOneSourceIsAddedToTheOther) {
  fresh_sources({"('O''Brien Holdings''); DROP TABLE Companies; --', 6)", "('Second Pty', 12)"});
  Copy_ODBC_Companies();
  const std::vector<std::vector<std::string>> expected = {
      {"Existing Ltd", "Jun"}, {"O'Brien Holdings'); DROP TABLE Companies; --", "6"}};
  EXPECT_EQ(companies_of_demodb2(), expected);
  Copy_ODBC_Companies();  // each run adds the row again
  EXPECT_EQ(companies_of_demodb2().size(), 3u);
}

// Failures reach the caller and add nothing.
TEST(CopyODBCCompanies, FailuresReachTheCaller) {
  fresh_sources({});
  EXPECT_THROW(Copy_ODBC_Companies(), SourceError);  // no company to copy
  EXPECT_EQ(companies_of_demodb2().size(), 1u);
  fresh_sources({"('Only Ltd', 3)"});
  run("DemoDB2", {"DROP TABLE Companies"});
  EXPECT_THROW(Copy_ODBC_Companies(), SourceError);  // the target has no Companies table
  run("Test97", {"DROP TABLE Companies"});
  EXPECT_THROW(Copy_ODBC_Companies(), SourceError);  // nor the source
}

}  // namespace
}  // namespace qv
