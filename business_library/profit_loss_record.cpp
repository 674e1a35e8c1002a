// Profit and loss period records, the period count and the line labels. One
// call stores the P&L periods in StatPL, writes the period count of the
// company or subsidiary and the line labels in TabLabel, all in one
// transaction: either everything is written or nothing is.

#include <string>
#include <vector>

#include "country_code.h"
#include "database.h"
#include "database_schema.h"
#include "number_format.h"
#include "operating_profit_after_tax.h"
#include "period_records.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {
namespace {

using period_records::Owner;
using period_records::PeriodWriter;
using period_records::RowMap;
using profit_loss::LabelSet;
using profit_loss::Layout;

constexpr const char* kProfitLossTable = "StatPL";

// The value fields of period column p, in the order of stored_fields: the
// item-row fields, Dif_Costs, and the Australian OpProfAT_B.
void Save_StatPL_Record(const Table& StatPLArr, RowMap map, Layout layout, int16_t Disp_Before, int16_t p,
                        std::vector<Cell>& values) {
  period_records::append_amounts(StatPLArr, map, p, values);
  values.emplace_back(int32_t{0});
  if (layout == Layout::Aus) values.emplace_back(Operating_Profit_After_Tax_Stored(StatPLArr, p, Disp_Before));
}

// The period count is written to exactly one row: the company's or the
// subsidiary's with this country code (letter case ignored). Without such a
// row the save fails, so that no period added here is lost at the next open.
void require_period_row(int changed) {
  if (changed == 0) raise(kEngine, "Error occurred in updating period number.");
}

void Update_Company_Periods(Database& db, int32_t CCode, int16_t NumYrs, const std::string& country) {
  require_period_row(db.execute("UPDATE Companies SET Periods = ? WHERE CCode = ? AND Country = ? COLLATE NOCASE",
                                {Cell(int32_t{NumYrs}), Cell(CCode), Cell(country)}));
}

void Update_Subsidiary_Periods(Database& db, int32_t CCode, int32_t SCode, int16_t NumYrs,
                               const std::string& country) {
  require_period_row(
      db.execute("UPDATE Subsidiaries SET Periods = ? WHERE CCode = ? AND SCode = ? AND Country = ? COLLATE NOCASE",
                 {Cell(int32_t{NumYrs}), Cell(CCode), Cell(SCode), Cell(country)}));
}

// Writes one label set into the owner's TabLabel row of its type: the first
// such row is edited, or a row is added. Label fields beyond the set are not
// touched.
void Save_Labels(Database& db, Owner owner, const LabelSet& set, const TextTable& StatPL_Labels) {
  std::vector<Cell> labels;
  for (int k = 0; k < set.count; ++k) labels.emplace_back(profit_loss::stored_label(StatPL_Labels(set.first + k)));
  std::string assignments, columns, marks;
  for (int k = 1; k <= set.count; ++k) {
    const std::string field = "Label" + std::to_string(k);
    assignments += (k > 1 ? ", " : "") + field + " = ?";
    columns += ", " + field;
    marks += ", ?";
  }
  const std::vector<Cell> key = {Cell(owner.com_code), Cell(owner.sub_code), Cell(set.type)};
  RecordSet found = db.snapshot(
      "SELECT rowid AS row_id FROM TabLabel WHERE CCode = ? AND SCode = ? AND LType = ? COLLATE NOCASE "
      "ORDER BY rowid LIMIT 1",
      key);
  std::vector<Cell> params = labels;
  if (found.record_count() > 0) {
    params.push_back(found.field("row_id"));
    db.execute("UPDATE TabLabel SET " + assignments + " WHERE rowid = ?", params);
  } else {
    params.insert(params.begin(), key.begin(), key.end());
    db.execute("INSERT INTO TabLabel (CCode, SCode, LType" + columns + ") VALUES (?, ?, ?" + marks + ")", params);
  }
}

}  // namespace

void QuarvelGenFunc::Update_StatPL_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                           const Table& StatPLArr, const TextTable& StatPL_Labels,
                                           int16_t Disp_Before,
                                           const std::string& CurrCountry, int16_t NumYrs) {
  Database db = Database::open(CurrDB);
  const Owner owner{ComCode, SubCode};
  Transaction save(db);  // the store below runs as a savepoint of it
  add_missing_fields(db, kProfitLossTable);  // a file made before a field of the record was added

  const Layout layout = profit_loss::map_layout(CurrCountry);
  const RowMap map = profit_loss::stored_map(layout);
  PeriodWriter writer(db, kProfitLossTable, owner, profit_loss::stored_fields(layout));
  writer.store(StatPLArr, NumYrs, [&](int16_t p, std::vector<Cell>& values) {
    Save_StatPL_Record(StatPLArr, map, layout, Disp_Before, p, values);
  });

  if (SubCode != 0)
    Update_Subsidiary_Periods(db, ComCode, SubCode, NumYrs, CurrCountry);
  else
    Update_Company_Periods(db, ComCode, NumYrs, CurrCountry);

  Save_Labels(db, owner, profit_loss::extraordinary_labels(layout), StatPL_Labels);
  // The US label sets are written for the code "US" exactly, letter case included.
  if (is_us_exact(CurrCountry))
    for (const LabelSet& set : profit_loss::us_labels()) Save_Labels(db, owner, set, StatPL_Labels);

  save.commit();
}

}  // namespace qv
