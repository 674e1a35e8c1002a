#pragma once
// A connection to an external database source as the link wizard uses it:
// the catalogue (tables and columns), the identifier quote, and prepared,
// forward-only, read-only queries with bound parameters. OdbcConnection is
// the real one; tests use recording fakes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "cell.h"

namespace qv {

// One data source of the machine: its name and its driver's description.
struct DataSourceEntry {
  std::string Name;
  std::string Driver;
  bool operator==(const DataSourceEntry&) const = default;
};

// One diagnostic record of the source: its message text and native number.
struct SourceDiagnostic {
  std::string Text;
  int32_t Number = 0;
};

// A failure of the source (connection refused, query rejected), with the
// source's diagnostics.
class SourceError : public std::runtime_error {
 public:
  explicit SourceError(std::vector<SourceDiagnostic> diagnostics)
      : std::runtime_error(diagnostics.empty() ? "source error" : diagnostics.front().Text),
        diagnostics_(std::move(diagnostics)) {}
  const std::vector<SourceDiagnostic>& diagnostics() const { return diagnostics_; }

 private:
  std::vector<SourceDiagnostic> diagnostics_;
};

// The rows a query returned: per row one cell per column in column order. A
// column the source describes as numeric gives numbers, any other text; a
// missing value (NULL) gives an empty cell.
struct SourceRows {
  std::vector<std::vector<Cell>> Rows;
};

class SourceConnection {
 public:
  virtual ~SourceConnection() = default;
  // The user tables, in the source's order (the engine's own tables left out).
  virtual std::vector<std::string> tables() = 0;
  // The columns of a table in the table's column order.
  virtual std::vector<std::string> columns(const std::string& table) = 0;
  // The quote that encloses identifiers ("" when the source has none).
  virtual std::string identifier_quote() = 0;
  // Runs the statement with its parameters (numbers as numbers, text as
  // text) and reads at most max_rows rows. Raises SourceError when the
  // source rejects it. A command without a result set gives no rows.
  virtual SourceRows query(const std::string& sql, const std::vector<Cell>& params, int max_rows) = 0;
};

}  // namespace qv
