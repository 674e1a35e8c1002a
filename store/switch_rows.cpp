/*
 * Copies a range of locked switches into one company row within a single transaction.
 */
#include "switch_rows.h"

#include <string>

#include "adjustment_switches.h"
#include "company_rows.h"
#include "database.h"

namespace qv {

bool Write_Locked_Switch_Row(CompanyState& company, const char* table, int16_t failure_code, int first, int last,
                             int32_t ComCode, int32_t SubCode) {
  return store_in_transaction(company, failure_code, [&](Database& db) {
    RecordSet rows = update_company_rows(db, table, ComCode, SubCode);
    edit_or_add_company_row(rows, ComCode, SubCode);
    // Both ends are included. k indexes the switch definitions and Locked_Status_Arr alike, so the
    // two must keep the same numbering.
    for (int k = first; k <= last; ++k)
      rows.set_field(std::string(switch_entry(k).name), Cell(company.Locked_Status_Arr[k]));
    rows.update();
  });
}

}  // namespace qv
