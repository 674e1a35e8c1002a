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

void load_section(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i, Section section) {
  Table& bs = tables.bs;
  for (const RowField& f : map_of(state, section)) bs(f.row, i) = loaded(Rs.field(f.field));
}

void add_section(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i, Section section) {
  Table& bs = tables.bs;
  for (const RowField& f : map_of(state, section)) add_stored_amount(bs(f.row, i), Rs.field(f.field));
}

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

using SectionStep = void (*)(AppState&, const StatementWrites&, const StoredRows&, int16_t);

// Walks the rows from FirstCol while slots remain, running the steps on each.
void for_each_bs_slot(AppState& state, const StatementWrites& tables, StoredRows& rs, int16_t FirstCol,
                      std::initializer_list<SectionStep> steps, SectionStep post_retirement) {
  const bool with_post_retirement = is_us_exact(state.company.CurrCountry);
  rs.move_first();
  for (int16_t slot = FirstCol; !rs.eof() && slot <= kLastSlot; ++slot) {
    for (SectionStep step : steps) step(state, tables, rs, slot);
    if (with_post_retirement) post_retirement(state, tables, rs, slot);
    rs.move_next();
  }
}

}  // namespace

StoredRows StatBS_Rows(StoreSession& db, int32_t CCode, int32_t SCode) {
  return Read_Period_Rows(db, "StatBSheet", CCode, SCode);
}

void Load_StatBS_CA(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  load_section(state, tables, Rs, i, Section::CurrentAssets);
}
void Load_StatBS_NCA(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  load_section(state, tables, Rs, i, Section::NonCurrentAssets);
}
void Load_StatBS_CL(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  load_section(state, tables, Rs, i, Section::CurrentLiabilities);
}
void Load_StatBS_NCL(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  load_section(state, tables, Rs, i, Section::NonCurrentLiabilities);
}
void Load_StatBS_SE(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  load_section(state, tables, Rs, i, Section::ShareholdersEquity);
  if (us_layout(state)) copy_equity_rows(state, tables, i);
}
void Load_StatBS_PostRetBen(AppState&, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  Table& bs = tables.bs;
  for (const RowField& f : balance_sheet::section_map(Section::PostRetirement, period_records::Layout::Us))
    bs(f.row, i) = loaded(Rs.field(f.field));
}

void Add_BS_CA(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  add_section(state, tables, Rs, i, Section::CurrentAssets);
}
void Add_BS_NCA(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  add_section(state, tables, Rs, i, Section::NonCurrentAssets);
}
void Add_BS_CL(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  add_section(state, tables, Rs, i, Section::CurrentLiabilities);
}
void Add_BS_NCL(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  add_section(state, tables, Rs, i, Section::NonCurrentLiabilities);
}
void Add_BS_SE(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  add_section(state, tables, Rs, i, Section::ShareholdersEquity);
  if (us_layout(state)) copy_equity_rows(state, tables, i);
}
void Add_BS_PostRetBen(AppState&, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  Table& bs = tables.bs;
  for (const RowField& f : balance_sheet::section_map(Section::PostRetirement, period_records::Layout::Us))
    add_stored_amount(bs(f.row, i), Rs.field(f.field));
}

void Load_BS_Details(AppState& state, const StatementWrites& tables, MainWindowView& view, StoreSession& db,
                     int32_t CCode, int32_t SCode, int16_t FirstCol) {
  {
    StoredRows rs = StatBS_Rows(db, CCode, SCode);
    if (rs.record_count() > 0)
      for_each_bs_slot(state, tables, rs, FirstCol,
                       {Load_StatBS_CA, Load_StatBS_NCA, Load_StatBS_CL, Load_StatBS_NCL, Load_StatBS_SE},
                       Load_StatBS_PostRetBen);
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
  for_each_bs_slot(state, tables, rs, FirstCol, {Add_BS_CA, Add_BS_NCA, Add_BS_CL, Add_BS_NCL, Add_BS_SE},
                   Add_BS_PostRetBen);
}

}  // namespace qv::consolidation
