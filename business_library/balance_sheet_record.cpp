// Balance-sheet period records: StatBSheet <-> BSArr through the six block
// maps, and, for the code "US", the changes in equity on loading.

#include "balance_sheet_record.h"

#include <span>
#include <vector>

#include "balance_sheet_maps.h"
#include "change_equity_record.h"
#include "country_code.h"
#include "database.h"
#include "database_schema.h"
#include "period_records.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

using balance_sheet::Section;
using period_records::AmountBlock;
using period_records::PeriodWriter;
using period_records::RowMap;

constexpr const char* kBalanceSheetTable = "StatBSheet";

// The fixed orders of the blocks: the post-retirement block is loaded before
// the equity block and stored after it.
constexpr Section kLoadOrder[] = {Section::CurrentAssets,         Section::NonCurrentAssets,
                                  Section::CurrentLiabilities,    Section::NonCurrentLiabilities,
                                  Section::PostRetirement,        Section::ShareholdersEquity};
constexpr Section kStoreOrder[] = {Section::CurrentAssets,         Section::NonCurrentAssets,
                                   Section::CurrentLiabilities,    Section::NonCurrentLiabilities,
                                   Section::ShareholdersEquity,    Section::PostRetirement};

// The block maps of a row in `order`; the post-retirement block only when
// `post_retirement` holds.
std::vector<RowMap> block_maps(std::span<const Section> order, const std::string& country, bool post_retirement) {
  const balance_sheet::Layout layout = balance_sheet::map_layout(country);
  std::vector<RowMap> maps;
  for (Section s : order)
    if (s != Section::PostRetirement || post_retirement) maps.push_back(balance_sheet::section_map(s, layout));
  return maps;
}

// The value fields of period column p of BSArr, block by block in store order.
void Save_StatBS_Record(const Table& BSArr, std::span<const RowMap> maps, int16_t p, std::vector<Cell>& values) {
  for (RowMap map : maps) period_records::append_amounts(BSArr, map, p, values);
}

}  // namespace

BalanceSheetFill Load_Balance_Sheet(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& BSArr,
                                    Table& ChangeEqtyArr, const std::string& CurrCountry, int16_t NumCol) {
  Database db = Database::open(CurrDB);
  // The US-only parts load for the code "US" exactly, letter case included.
  const bool us = is_us_exact(CurrCountry);
  std::vector<AmountBlock> blocks;
  for (RowMap map : block_maps(kLoadOrder, CurrCountry, us)) blocks.push_back({map, &BSArr});
  // A file made before a field of the record was added reads it empty.
  const auto fill = period_records::load_amount_blocks(db, kBalanceSheetTable, {ComCode, SubCode}, NumCol, blocks,
                                                       period_records::MissingField::ReadEmpty);
  if (!fill.any_row) period_records::show_no_record("Error. Statutory B/Sheet Record not found.");
  // The changes in equity load even without balance-sheet rows, so that a
  // later save does not write the reset values over stored ones.
  const int16_t equity = us ? Load_ChangeSHEqty_Details(db, ComCode, SubCode, BSArr, ChangeEqtyArr, NumCol) : 0;
  return {fill.columns, equity};
}

namespace {

// The rows of the blocks `country` loads.
std::vector<bool> block_rows(const std::string& country) {
  std::vector<bool> rows;
  for (RowMap map : block_maps(kLoadOrder, country, is_us_exact(country)))
    for (const period_records::RowField& f : map) period_records::mark_row(rows, f.row);
  return rows;
}

}  // namespace

std::vector<bool> Balance_Sheet_Load_Rows(const std::string& CurrCountry) {
  std::vector<bool> rows = block_rows(CurrCountry);
  if (is_us_exact(CurrCountry))
    for (const period_records::RowField& f : change_equity::balance_sheet_mirror())
      period_records::mark_row(rows, f.row, false);
  return rows;
}

std::vector<bool> Change_Equity_Load_Rows(const std::string& CurrCountry) {
  std::vector<bool> rows;
  if (is_us_exact(CurrCountry))
    for (const period_records::RowField& f : change_equity::item_map()) period_records::mark_row(rows, f.row);
  return rows;
}

std::vector<bool> Balance_Sheet_Mirror_Load_Rows(const std::string& CurrCountry) {
  std::vector<bool> mirrored;
  if (!is_us_exact(CurrCountry)) return mirrored;
  const std::vector<bool> blocks = block_rows(CurrCountry);
  for (const period_records::RowField& f : change_equity::balance_sheet_mirror())
    if (static_cast<size_t>(f.row) >= blocks.size() || !blocks[f.row]) period_records::mark_row(mirrored, f.row);
  return mirrored;
}

void QuarvelGenFunc::Load_StatBS_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& BSArr,
                                         Table& ChangeEqtyArr, const std::string& CurrCountry, int16_t NumCol) {
  Load_Balance_Sheet(CurrDB, ComCode, SubCode, BSArr, ChangeEqtyArr, CurrCountry, NumCol);
}

void QuarvelGenFunc::Update_StatBS_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                           const Table& BSArr, const Table& StatPLArr, const std::string& CurrCountry, int16_t NumYrs) {
  Database db = Database::open(CurrDB);
  Transaction save(db);  // the fields added and the store below stand or fall together
  add_missing_fields(db, kBalanceSheetTable);
  const std::vector<RowMap> maps = block_maps(kStoreOrder, CurrCountry, is_us_any_case(CurrCountry));
  PeriodWriter writer(db, kBalanceSheetTable, {ComCode, SubCode}, period_records::field_names_of(maps));
  writer.store(StatPLArr, NumYrs,
               [&](int16_t p, std::vector<Cell>& values) { Save_StatBS_Record(BSArr, maps, p, values); });
  save.commit();
}

}  // namespace qv
