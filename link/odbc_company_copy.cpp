/*
 * Copies the first company row from one data source to another through two connections. The source
 * connection closes before the target opens, and an empty source throws before anything is
 * written.
 */
#include "odbc_company_copy.h"

#include <string>
#include <vector>

#include "number_format.h"
#include "odbc_connection.h"

namespace qv {

void Copy_ODBC_Companies() {
  std::vector<Cell> company;
  {
    const auto source = OdbcConnection::connect("Test97", "", "");
    SourceRows rows = source->query("Select [CName], [CAccountMonth] From [Companies]", {}, 1);
    if (rows.Rows.empty()) throw SourceError({{"No current record.", 3021}});
    // Column order matters: the values bind to the two placeholders by position.
    for (const Cell& value : rows.Rows.front()) company.emplace_back(cell_text(value));
  }
  const auto target = OdbcConnection::connect("DemoDB2", "", "");
  target->query("Insert into [Companies] ([CName], [YearEnd]) Values(?, ?)", company, 0);
}

}  // namespace qv
