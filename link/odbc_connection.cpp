// The ODBC driver manager through unixODBC.

#include "odbc_connection.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "number_format.h"

namespace qv {
namespace {

// Both sizes include the terminating null, so a longer name or description arrives cut short.
constexpr SQLSMALLINT kNameBuffer = 256;
constexpr SQLSMALLINT kDescriptionBuffer = 1024;

bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Collects the records of a handle, numbered from 1, until the driver manager has no more. A null
// handle gives an empty list; otherwise there is at least one entry, so an error has a text to
// show. It must run before the next ODBC call on the handle, which would discard the records.
std::vector<SourceDiagnostic> diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::vector<SourceDiagnostic> out;
  if (!handle) return out;
  for (SQLSMALLINT i = 1;; ++i) {
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR text[1024] = {};
    SQLSMALLINT length = 0;
    // A message longer than the buffer is cut and reported as success with information, which ok()
    // accepts, so the records after it are still read.
    if (!ok(SQLGetDiagRec(type, handle, i, state, &native, text, sizeof text, &length))) break;
    out.push_back({reinterpret_cast<const char*>(text), static_cast<int32_t>(native)});
  }
  if (out.empty()) out.push_back({"The data source reported an error.", 0});
  return out;
}

// A statement handle freed when it goes out of scope.
class Statement {
 public:
  explicit Statement(SQLHDBC dbc) {
    // Without a statement handle the reason is recorded on the connection, so the diagnostics are
    // read from there.
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_))) throw SourceError(diagnostics(SQL_HANDLE_DBC, dbc));
  }
  ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  SQLHSTMT get() const { return stmt_; }
  // SQL_NO_DATA is not a success here and would throw, so the fetch loops test for it before they
  // call this.
  void check(SQLRETURN rc) const {
    if (!ok(rc)) throw SourceError(diagnostics(SQL_HANDLE_STMT, stmt_));
  }

 private:
  SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

// The text of column `col` of the current row; nothing for NULL.
std::optional<std::string> text_of(const Statement& s, SQLUSMALLINT col) {
  // Long values arrive in pieces of at most 511 characters plus a terminating null. A value of
  // 1200 characters takes three calls that add 511, 511 and 178.
  std::string out;
  char buffer[512];
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(s.get(), col, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
    // The value has already been returned in full by the earlier calls.
    if (rc == SQL_NO_DATA) break;
    s.check(rc);
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    // The indicator tells what was left before this call, not what was copied. If it is unknown or
    // does not fit with its null, the buffer is full and 511 characters count: at 689 left 511 are
    // taken, at 178 all 178.
    const size_t got = (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof buffer))
                           ? sizeof buffer - 1
                           : static_cast<size_t>(indicator);
    out.append(buffer, got);
    // Success with information means that more of the value is waiting, so only plain success ends
    // the loop.
    if (rc == SQL_SUCCESS) break;
  }
  return out;
}

bool is_numeric_type(SQLSMALLINT type) {
  switch (type) {
    case SQL_NUMERIC: case SQL_DECIMAL: case SQL_INTEGER: case SQL_SMALLINT: case SQL_FLOAT:
    case SQL_REAL: case SQL_DOUBLE: case SQL_TINYINT: case SQL_BIGINT: case SQL_BIT: return true;
    default: return false;
  }
}

bool has_separator(const std::string& v) { return v.find_first_of(";{}") != std::string::npos; }

// A text as an argument of the driver manager.
SQLCHAR* arg(const std::string& v) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(v.c_str())); }

// Reads the result set to its end, taking one column by its number, counted from 1. A NULL becomes
// an empty text, so the list keeps one entry per row.
std::vector<std::string> first_column_text(const Statement& s, SQLUSMALLINT col) {
  std::vector<std::string> out;
  for (;;) {
    const SQLRETURN rc = SQLFetch(s.get());
    if (rc == SQL_NO_DATA) break;
    s.check(rc);
    out.push_back(text_of(s, col).value_or(""));
  }
  return out;
}

}  // namespace

std::vector<DataSourceEntry> odbc_data_sources() {
  std::vector<DataSourceEntry> out;
  SQLHENV env = SQL_NULL_HENV;
  // Failure to get an environment shows as an empty list, not as an exception.
  if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return out;
  // The version must be set before the environment is used for anything else; the driver manager
  // refuses the calls otherwise.
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  for (;;) {
    SQLCHAR name[kNameBuffer] = {};
    SQLCHAR description[kDescriptionBuffer] = {};
    SQLSMALLINT name_len = 0, description_len = 0;
    const SQLRETURN rc =
        SQLDataSources(env, direction, name, kNameBuffer, &name_len, description, kDescriptionBuffer, &description_len);
    if (!ok(rc)) break;
    out.push_back({std::string(reinterpret_cast<const char*>(name)),
                   std::string(reinterpret_cast<const char*>(description))});
    // Without this step the first source would be fetched again and again.
    direction = SQL_FETCH_NEXT;
  }
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  return out;
}

std::unique_ptr<OdbcConnection> OdbcConnection::connect(const std::string& dsn, const std::string& uid,
                                                        const std::string& pwd) {
  if (has_separator(dsn)) throw SourceError({{"The data source name is not valid.", 0}});
  std::unique_ptr<OdbcConnection> c(new OdbcConnection());
  SQLHENV env = SQL_NULL_HENV;
  if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
    throw SourceError({{"The ODBC driver manager is not available.", 0}});
  // From here the object owns the environment, so a throw below releases it through the
  // destructor.
  c->env_ = env;
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLHDBC dbc = SQL_NULL_HDBC;
  if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) throw SourceError(diagnostics(SQL_HANDLE_ENV, env));
  c->dbc_ = dbc;
  // The name, user and password go as three arguments of their own: no
  // character of a user name or password can add or override a connection
  // setting, as it could inside a connection string whose parsing is up to
  // each driver.
  // Each goes with a 16-bit length; the message names the one that is over.
  constexpr size_t kMaxArgument = 32767;
  const std::pair<const std::string*, const char*> arguments[] = {
      {&dsn, "The data source name"}, {&uid, "The user name"}, {&pwd, "The password"}};
  // The check comes before the casts to a signed 16-bit length: 40000 characters would turn into
  // -25536.
  for (const auto& [text, what] : arguments)
    if (text->size() > kMaxArgument)
      throw SourceError({{std::string(what) + " is too long: at most " + std::to_string(kMaxArgument) +
                              " characters are allowed.",
                          0}});
  const SQLRETURN rc = SQLConnect(dbc, arg(dsn), static_cast<SQLSMALLINT>(dsn.size()), arg(uid),
                                  static_cast<SQLSMALLINT>(uid.size()), arg(pwd), static_cast<SQLSMALLINT>(pwd.size()));
  if (!ok(rc)) {
    // The diagnostics are taken first, since they vanish with the handle. The member is then
    // cleared so that the destructor does not disconnect and free the same handle again.
    auto d = diagnostics(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    c->dbc_ = nullptr;
    throw SourceError(std::move(d));
  }
  return c;
}

OdbcConnection::~OdbcConnection() {
  // The order is fixed by ODBC: disconnect, free the connection, then free the environment it was
  // allocated from. Either member may be null when connecting stopped halfway.
  if (dbc_) {
    SQLDisconnect(static_cast<SQLHDBC>(dbc_));
    SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
  }
  if (env_) SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(env_));
}

std::vector<std::string> OdbcConnection::tables() {
  Statement s(static_cast<SQLHDBC>(dbc_));
  // The type "TABLE" keeps views and system tables out of the result; the null arguments leave
  // catalog, schema and name open.
  s.check(SQLTables(s.get(), nullptr, 0, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(const_cast<char*>("TABLE")),
                    SQL_NTS));
  std::vector<std::string> out;
  // Column 3 of the SQLTables result is the table name. Names starting with "sqlite_" are reserved
  // for SQLite's own tables and are dropped.
  for (std::string& name : first_column_text(s, 3))
    if (name.rfind("sqlite_", 0) != 0) out.push_back(std::move(name));
  return out;
}

std::vector<std::string> OdbcConnection::columns(const std::string& table) {
  Statement s(static_cast<SQLHDBC>(dbc_));
  s.check(SQLColumns(s.get(), nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(const_cast<char*>(table.c_str())),
                     SQL_NTS, nullptr, 0));
  // Column 4 of the SQLColumns result is the column name.
  return first_column_text(s, 4);
}

std::string OdbcConnection::identifier_quote() {
  char quote[8] = {};
  SQLSMALLINT len = 0;
  // A driver that does not answer is taken to use the double quote of standard SQL.
  if (!ok(SQLGetInfo(static_cast<SQLHDBC>(dbc_), SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &len))) return "\"";
  const std::string q(quote);
  // A single blank is the ODBC answer for a driver without quoted identifiers, so the caller gets
  // an empty text.
  return q == " " ? std::string() : q;
}

SourceRows OdbcConnection::query(const std::string& sql, const std::vector<Cell>& params, int max_rows) {
  Statement s(static_cast<SQLHDBC>(dbc_));
  // The rows are read once from front to back and not changed. The results of both settings are
  // ignored, so a driver that declines one still runs the query.
  SQLSetStmtAttr(s.get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY), 0);
  SQLSetStmtAttr(s.get(), SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
  s.check(SQLPrepare(s.get(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS));
  // Parameter buffers live until the statement has run.
  std::deque<double> numbers;
  // Binding stores addresses that are read only at SQLExecute. A deque leaves its elements in
  // place when more are added at the end, whereas a growing vector would move them and leave the
  // bound addresses dangling.
  std::deque<SQLINTEGER> wholes;
  std::deque<std::string> texts;
  std::deque<SQLLEN> lengths;
  for (size_t i = 0; i < params.size(); ++i) {
    const SQLUSMALLINT n = static_cast<SQLUSMALLINT>(i + 1);
    const Cell& p = params[i];
    // Whole numbers go as integers: a source comparing them with a text
    // column (years kept as text) sees "2001", not "2001.0".
    const double v = p.is_number() ? p.number() : 0.0;
    // The range test protects the cast to 32 bits: 2001 goes as an integer, while 2001.5 and
    // 3000000000 go as doubles.
    if (p.is_number() && v == std::trunc(v) && v >= INT32_MIN && v <= INT32_MAX) {
      wholes.push_back(static_cast<SQLINTEGER>(v));
      lengths.push_back(0);
      s.check(SQLBindParameter(s.get(), n, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &wholes.back(), 0,
                               &lengths.back()));
    } else if (p.is_number()) {
      numbers.push_back(p.number());
      lengths.push_back(0);
      s.check(SQLBindParameter(s.get(), n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &numbers.back(), 0,
                               &lengths.back()));
    } else {
      // Whatever is not a number goes as its text. The declared size is at least 1 even for an
      // empty text, because a driver may refuse a size of 0; the true length travels separately.
      texts.push_back(cell_text(p));
      lengths.push_back(static_cast<SQLLEN>(texts.back().size()));
      s.check(SQLBindParameter(s.get(), n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                               std::max<SQLULEN>(texts.back().size(), 1), 0, texts.back().data(),
                               static_cast<SQLLEN>(texts.back().size()), &lengths.back()));
    }
  }
  // The bound values are read now, so all parameters must be in place by this point.
  s.check(SQLExecute(s.get()));
  SQLSMALLINT ncols = 0;
  s.check(SQLNumResultCols(s.get(), &ncols));
  SourceRows out;
  if (ncols == 0) return out;  // a command: no result set to read
  std::vector<bool> numeric(static_cast<size_t>(ncols));
  for (SQLSMALLINT c = 1; c <= ncols; ++c) {
    SQLCHAR name[256];
    SQLSMALLINT name_len = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    s.check(SQLDescribeCol(s.get(), static_cast<SQLUSMALLINT>(c), name, sizeof name, &name_len, &type, &size, &digits,
                           &nullable));
    // The type is noted once per column, as the values themselves are all fetched as text.
    numeric[static_cast<size_t>(c - 1)] = is_numeric_type(type);
  }
  // The limit is applied while fetching and the statement is left as given. With a max_rows of 0 a
  // query still runs but gives no rows.
  while (static_cast<int>(out.Rows.size()) < max_rows) {
    const SQLRETURN rc = SQLFetch(s.get());
    if (rc == SQL_NO_DATA) break;
    s.check(rc);
    std::vector<Cell> row;
    // Columns are read from left to right, the order that drivers may insist on for SQLGetData.
    for (SQLSMALLINT c = 1; c <= ncols; ++c) {
      const auto text = text_of(s, static_cast<SQLUSMALLINT>(c));
      if (!text) {
        // NULL becomes a default-constructed cell and so stays distinct from an empty text.
        row.emplace_back();
      } else if (numeric[static_cast<size_t>(c - 1)]) {
        const auto v = parse_numeric_text(*text);
        // A text from a numeric column that does not parse as a number is kept as text, so the
        // value is not lost.
        row.push_back(v ? Cell(*v) : Cell(*text));
      } else {
        row.emplace_back(*text);
      }
    }
    out.Rows.push_back(std::move(row));
  }
  return out;
}

}  // namespace qv
