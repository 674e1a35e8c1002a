/*
 * Reads one Projection_Table row into optional figures and narrows them to the four that the
 * company state keeps. Without a row the whole result is empty; with a row, gaps show only in the
 * single figures.
 */
#include "stored_target_results.h"

#include "company_rows.h"
#include "number_format.h"

namespace qv {

namespace {

// A number is returned as it is and a text goes through parse_numeric_text. A missing field, or a
// cell that is neither, gives no value.
std::optional<double> number_field(const RecordSet& row, const std::string& name) {
  if (!row.has_field(name)) return std::nullopt;
  const Cell c = row.field(name);
  if (c.is_number()) return c.number();
  if (c.is_text()) return parse_numeric_text(c.text());
  return std::nullopt;
}

}  // namespace

std::optional<StoredTargetResults> Load_Stored_Target_Results(const std::string& CurrDB, int32_t CCode,
                                                              int32_t SCode) {
  const std::string table = "Projection_Table";
  std::optional<StoredTargetResults> result;
  Database db = Database::open(CurrDB);
  load_naming_table(table, [&] {
    RecordSet row = select_company_rows(db, table, CCode, SCode);
    // Leaves only the lambda; result stays empty and is returned below.
    if (row.record_count() == 0) return;
    row.move_first();
    StoredTargetResults r;
    r.tgprice = number_field(row, "tgprice");
    r.vfg = number_field(row, "vfg");
    r.MVA = number_field(row, "MVA");
    r.vfgpercent = number_field(row, "vfgpercent");
    r.NoOfPeriods = number_field(row, "NoOfPeriods");
    r.nopatinc = number_field(row, "nopatinc");
    r.capgrprempercent = number_field(row, "capgrprempercent");
    r.MarketValue = number_field(row, "MarketValue");
    result = r;
  });
  return result;
}

ValuationResults Saved_Valuation_Results(const std::optional<StoredTargetResults>& stored) {
  if (!stored) return {};
  return ValuationResults{.tgprice = stored->tgprice, .vfg = stored->vfg, .vfgpercent = stored->vfgpercent,
                          .MVA = stored->MVA};
}

}  // namespace qv
