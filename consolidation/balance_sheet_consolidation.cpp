#include "balance_sheet_consolidation.h"

#include <string_view>
#include <vector>

#include "balance_sheet_maps.h"
#include "company_rows.h"
#include "consolidation_addition.h"
#include "country_code.h"
#include "progress_bar.h"
#include "prompter.h"
#include "slot_walk.h"

namespace qv::consolidation {
namespace {

using balance_sheet::Section;
using period_records::RowField;
using period_records::RowMap;

RowMap map_of(const AppState& state, Section section) {
  return balance_sheet::section_map(section, period_records::map_layout(state.company.CurrCountry));
}

// A stored field as the base load puts it: a field holding no value reads 0.
Cell loaded(const Cell& field) { return field.is_null() ? Cell(int32_t{0}) : field; }

// The US equity rows held by the changes in equity: (BSArr row, ChangeEqtyArr
// row), matched through the field each map gives them.
struct MirrorRow {
  int16_t bs_row;
  int16_t equity_row;
};
const std::vector<MirrorRow>& mirror_rows() {
  static const std::vector<MirrorRow> rows = [] {
    std::vector<MirrorRow> out;
    for (const RowField& bs : change_equity::balance_sheet_mirror())
      for (const RowField& eq : change_equity::item_map())
        if (std::string_view(bs.field) == eq.field) out.push_back({bs.row, eq.row});
    return out;
  }();
  return rows;
}

void copy_equity_rows(AppState& state, const StatementWrites& tables, int16_t i) {
  EngineState& e = state.engine;
  Table& bs = tables.bs;
  for (const MirrorRow& m : mirror_rows()) bs(m.bs_row, i) = e.ChangeEqtyArr(m.equity_row, i);
}

bool us_layout(const AppState& state) { return !is_aus_any_case(state.company.CurrCountry); }

// Whether a slot takes a company's rows as the base (each field as the base
// load puts it) or adds them to what it holds.
enum class Take { Load, Add };

// The row Rs stands on into slot i: the sections from the current assets to
// the equity (in the US layout, then, the equity rows the changes in equity
// hold, as they stand) and, for the country "US" exactly, the
// post-retirement items.
void take_row(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i, Take take) {
  Table& bs = tables.bs;
  const auto take_fields = [&](RowMap map) {
    for (const RowField& f : map) {
      if (take == Take::Load) {
        bs(f.row, i) = loaded(Rs.field(f.field));
      } else {
        add_stored_amount(bs(f.row, i), Rs.field(f.field));
      }
    }
  };
  for (Section section : {Section::CurrentAssets, Section::NonCurrentAssets, Section::CurrentLiabilities,
                          Section::NonCurrentLiabilities, Section::ShareholdersEquity})
    take_fields(map_of(state, section));
  if (us_layout(state)) copy_equity_rows(state, tables, i);
  if (is_us_exact(state.company.CurrCountry))
    take_fields(balance_sheet::section_map(Section::PostRetirement, period_records::Layout::Us));
}

// Walks the rows from FirstCol while slots remain, taking each into its slot.
void for_each_bs_slot(AppState& state, const StatementWrites& tables, StoredRows& rs, int16_t FirstCol, Take take) {
  rs.move_first();
  for (int16_t slot = FirstCol; !rs.eof() && slot <= kLastSlot; ++slot) {
    take_row(state, tables, rs, slot, take);
    rs.move_next();
  }
}

}  // namespace

StoredRows StatBS_Rows(StoreSession& db, int32_t CCode, int32_t SCode) {
  return Read_Period_Rows(db, "StatBSheet", CCode, SCode);
}

void Load_BS_Details(AppState& state, const StatementWrites& tables, MainWindowView& view, StoreSession& db,
                     int32_t CCode, int32_t SCode, int16_t FirstCol) {
  {
    StoredRows rs = StatBS_Rows(db, CCode, SCode);
    if (rs.record_count() > 0) for_each_bs_slot(state, tables, rs, FirstCol, Take::Load);
  }
  Advance_Progress_Bar(state.company, view, 5, kTrue);
}

void Consol_BS_Details(AppState& state, const StatementWrites& tables, StoreSession& db, int32_t CCode, int32_t SCode,
                       int16_t FirstCol, VbBool& Success) {
  StoredRows rs = StatBS_Rows(db, CCode, SCode);
  if (rs.record_count() == 0) {
    message_box("Error. Statutory B/Sheet records not found.", MsgButtons::Ok, MsgIcon::Critical,
                "Consolidation Error");
    Success = kFalse;
    return;
  }
  for_each_bs_slot(state, tables, rs, FirstCol, Take::Add);
}

}  // namespace qv::consolidation
