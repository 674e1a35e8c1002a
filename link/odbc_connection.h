#pragma once
// The ODBC driver manager: the machine's data sources, and a connection to
// one of them.

#include <memory>
#include <string>
#include <vector>

#include "source_connection.h"

namespace qv {

// The data sources of the driver manager in its order. A call that returns
// success with information still gives its record; the list ends at the
// first other result.
std::vector<DataSourceEntry> odbc_data_sources();

class OdbcConnection final : public SourceConnection {
 public:
  // Connects to the data source (its own database) with user and password,
  // given to the driver manager as separate arguments (SQLConnect), never
  // inside a connection string. A name holding ";", "{" or "}" is refused.
  // Raises SourceError with the driver manager's diagnostics when the
  // connection fails.
  static std::unique_ptr<OdbcConnection> connect(const std::string& dsn, const std::string& uid,
                                                 const std::string& pwd);
  ~OdbcConnection() override;
  OdbcConnection(const OdbcConnection&) = delete;
  OdbcConnection& operator=(const OdbcConnection&) = delete;

  std::vector<std::string> tables() override;
  std::vector<std::string> columns(const std::string& table) override;
  std::string identifier_quote() override;
  SourceRows query(const std::string& sql, const std::vector<Cell>& params, int max_rows) override;

 private:
  OdbcConnection() = default;
  void* env_ = nullptr;
  void* dbc_ = nullptr;
};

}  // namespace qv
