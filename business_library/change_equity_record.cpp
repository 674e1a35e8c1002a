// Changes in shareholders' equity period records (US layout): ChangeSHEqty
// <-> ChangeEqtyArr, with the equity rows of the US balance sheet filled from
// the same fields on loading.

#include "change_equity_record.h"

#include "balance_sheet_maps.h"
#include "database.h"
#include "period_records.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

using period_records::AmountBlock;
using period_records::PeriodWriter;

constexpr const char* kChangeEquityTable = "ChangeSHEqty";

// The value fields of period column p, in the order of the item map.
void Save_ChangeSHEqty_Record(const Table& ChangeEqtyArr, int16_t p, std::vector<Cell>& values) {
  period_records::append_amounts(ChangeEqtyArr, change_equity::item_map(), p, values);
}

}  // namespace

int16_t Load_ChangeSHEqty_Details(Database& db, int32_t ComCode, int32_t SubCode, Table& BSArr, Table& ChangeEqtyArr,
                                  int16_t NumCol) {
  const AmountBlock blocks[] = {{change_equity::item_map(), &ChangeEqtyArr},
                                {change_equity::balance_sheet_mirror(), &BSArr}};
  return period_records::load_amount_blocks(db, kChangeEquityTable, {ComCode, SubCode}, NumCol, blocks).columns;
}

void QuarvelGenFunc::Update_ChangeSHEqty_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                                 const Table& StatPLArr, const Table& ChangeEqtyArr,
                                                 int16_t NumYrs) {
  Database db = Database::open(CurrDB);
  PeriodWriter writer(db, kChangeEquityTable, {ComCode, SubCode},
                      period_records::field_names_of({change_equity::item_map()}));
  writer.store(StatPLArr, NumYrs,
               [&](int16_t p, std::vector<Cell>& values) { Save_ChangeSHEqty_Record(ChangeEqtyArr, p, values); });
}

}  // namespace qv
