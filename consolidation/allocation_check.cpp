/*
 * Turns allocation choices held in several tables into one row of small integers per company, so
 * that two companies can be compared position by position. Each loader fills its own stretch of
 * the row, and the position constants tie loading, message names and restoring together. The
 * shared state is Alloc_Flags: clear it, load the base into row 1 and a further company into row
 * 2, compare, and restore from row 1. A loader that finds no record leaves its positions as they
 * were, so earlier contents then take part in the comparison.
 */
#include "allocation_check.h"

#include <array>

#include "capitalisation_tables.h"
#include "company_rows.h"
#include "country_code.h"
#include "number_format.h"
#include "progress_bar.h"
#include "prompter.h"
#include "text_compare.h"

namespace qv::consolidation {
namespace {

using Row = BoundedArray<int16_t, 1, kAllocSettings>;
using Switch = int16_t AdjustmentSwitches::*;

constexpr int16_t kMark = 1;  // an allocation other than "FC"

// Positions of the settings in a row.
constexpr int kPLSettings = 1;       // 1-4: DiscontOperAlloc, PenRetAlloc, DefCompAlloc, AccumEffAlloc
constexpr int kCapExpMarks = 5;      // 5-7: 'RESDEV', 'CAPEXP', 'FUREXP'
constexpr int kBSSettings = 8;       // 8-10: TreasuryAlloc, PrepaidAlloc_Stat, EmpCompAlloc_Stat
constexpr int kProvIncTax = 11;      // ProvIncTax_OthFund
constexpr int kAssetMarks = 12;      // 12-16: assets 1 to 5

// Entry k belongs to row position kPLSettings + k for both loading and restoring, so reordering
// the entries moves settings to other positions and breaks the match with the names in
// setting_name.
constexpr std::array<std::pair<Switch, const char*>, 4> kPL{{
    {&AdjustmentSwitches::DiscontOperAlloc, "DiscontOperAlloc"},
    {&AdjustmentSwitches::PenRetAlloc, "PenRetAlloc"},
    {&AdjustmentSwitches::DefCompAlloc, "DefCompAlloc"},
    {&AdjustmentSwitches::AccumEffAlloc, "AccumEffAlloc"},
}};
constexpr std::array<std::pair<Switch, const char*>, 3> kBS{{
    {&AdjustmentSwitches::TreasuryAlloc, "TreasuryAlloc"},
    {&AdjustmentSwitches::PrepaidAlloc_Stat, "PrepaidAlloc_Stat"},
    {&AdjustmentSwitches::EmpCompAlloc_Stat, "EmpCompAlloc_Stat"},
}};
constexpr std::array<CapExp_Record EngineState::*, 3> kItems{&EngineState::CapExp_RESDEV, &EngineState::CapExp_CAPEXP,
                                                            &EngineState::CapExp_FUREXP};
constexpr std::array<const char*, 3> kItemCodes{"RESDEV", "CAPEXP", "FUREXP"};

// i is the position in the row, counted from 1, hence kNames[i - 1]. The empty entry keeps the
// assets in place: position 11 gets its name from the country, and position 12 still finds "Asset1
// Depreciation".
std::string setting_name(const AppState& state, int i) {
  static constexpr const char* kNames[kAllocSettings] = {
      "Discontinued Operations", "Pension & Retirement Costs", "Deferred Compensation",
      "Net Cumm. Effect Prior Yr", "Research & Development", "W/Off of Other Project & Capitals",
      "W/Off of Further Expenditure", "Treasury Stock", "Prepaid Pension Cost - Statutory",
      "Employee Compensation Benefit - Statutory", "", "Asset1 Depreciation", "Asset2 Depreciation",
      "Asset3 Depreciation", "Asset4 Depreciation", "Asset5 Depreciation"};
  if (i == kProvIncTax)
    return is_aus_any_case(state.company.CurrCountry) ? "Prov. for Income Tax (CL & NCL)"
                                                       : "Accrued Income Tax (Tax Prov. - CL & OL)";
  return kNames[i - 1];
}

// Null counts as 0, so a null column and a stored 0 compare as equal.
int16_t setting(const Cell& c) { return c.is_null() ? int16_t{0} : cell_to_int16(c); }

void not_found(const char* text) { message_box(text, MsgButtons::Ok, MsgIcon::Critical, "Quarvex"); }

// The mark of the first row's Allocation, when the query finds one.
void read_mark(const StoredRows& rs, int16_t& mark) {
  if (rs.eof()) return;
  // Only FC or not FC survives: "fc" gives 0 and "FCOS" gives 1, and two different texts other
  // than FC would both give 1 and compare as equal.
  mark = equals_ignoring_case(cell_text(rs.field("Allocation")), "FC") ? int16_t{0} : kMark;
}

void Load_PL_Alloc_Flags(AppState& state, StoreSession& db, int32_t c, int32_t s, Row& row) {
  // For other codes positions 1 to 4 stay as cleared in both rows, so they cannot differ.
  if (!is_us_exact(state.company.CurrCountry)) return;
  StoredRows rs = Read_Company_Rows(db, "StatPLStatus", c, s);
  if (rs.eof()) return not_found("Statutory P/Loss allocation details not found.");
  for (size_t k = 0; k < kPL.size(); ++k) row[kPLSettings + static_cast<int>(k)] = setting(rs.field(kPL[k].second));
}

void Load_BS_Alloc_Flags(AppState& state, StoreSession& db, int32_t c, int32_t s, Row& row) {
  StoredRows rs = Read_Company_Rows(db, "StatBSStatus", c, s);
  // Leaving here skips position 11 as well as 8 to 10, so all four keep their earlier values.
  if (rs.eof()) return not_found("Statutory B/Sheet allocation details not found.");
  if (is_us_exact(state.company.CurrCountry))
    for (size_t k = 0; k < kBS.size(); ++k) row[kBSSettings + static_cast<int>(k)] = setting(rs.field(kBS[k].second));
  // Read for every country, unlike the three settings above.
  row[kProvIncTax] = setting(rs.field("ProvIncTax_OthFund"));
}

void Load_CapExp_Alloc_Flags(StoreSession& db, int32_t c, int32_t s, Row& row) {
  for (size_t k = 0; k < kItemCodes.size(); ++k)
    read_mark(Read_Capital_Item_Rows(db, c, s, kItemCodes[k], RowOrder::Written),
              row[kCapExpMarks + static_cast<int>(k)]);
}

void Load_Asset_Alloc_Flags(StoreSession& db, int32_t c, int32_t s, Row& row) {
  // Assets count from 1, so asset 3 lands on position 12 + 3 - 1 = 14.
  for (int a = 1; a <= kNumAssets; ++a)
    read_mark(Read_Asset_Rows(db, c, s, static_cast<int16_t>(a), RowOrder::Written), row[kAssetMarks + a - 1]);
}

// The stored text is not kept in the row, so a set mark comes back as "FCOS" whatever the record
// said.
const char* allocation(int16_t mark) { return mark != 0 ? "FCOS" : "FC"; }

}  // namespace

void Clear_Allocation_Flags(AppState& state) {
  for (Row& row : state.company.Alloc_Flags) row.fill(0);
}

void Load_Allocation_Flags(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                           int16_t Row) {
  // The parameter Row hides the alias Row inside this function, which is why the type is left to
  // auto.
  auto& row = state.company.Alloc_Flags[Row];
  Load_PL_Alloc_Flags(state, db, CCode, SCode, row);
  Load_BS_Alloc_Flags(state, db, CCode, SCode, row);
  Load_CapExp_Alloc_Flags(db, CCode, SCode, row);
  Load_Asset_Alloc_Flags(db, CCode, SCode, row);
  Advance_Progress_Bar(state.company, view, 5, kTrue);
}

VbBool isAllocationConsistent(AppState& state) {
  const auto& flags = state.company.Alloc_Flags;
  for (int i = 1; i <= kAllocSettings; ++i) {
    // The numbers must match exactly: -1 and 1 differ although both are nonzero. The first
    // difference ends the search, so one message is shown at most.
    if (flags[1][i] == flags[2][i]) continue;
    message_box("The allocations of " + setting_name(state, i) +
                    " for the two files are inconsistent. Make sure all of the allocations are consistent for the "
                    "two files before attempting to consolidate.",
                MsgButtons::Ok, MsgIcon::Critical, "Consolidation Terminated");
    return kFalse;
  }
  return kTrue;
}

void Restore_Base_Allocations(AppState& state) {
  const Row& base = state.company.Alloc_Flags[1];
  EngineState& e = state.engine;
  AdjustmentSwitches& sw = e.Switches;
  // Settings that were not read for the country are written too: after a clear they hold 0, and
  // that 0 replaces whatever the switch held.
  for (size_t k = 0; k < kPL.size(); ++k) sw.*kPL[k].first = base[kPLSettings + static_cast<int>(k)];
  for (size_t k = 0; k < kBS.size(); ++k) sw.*kBS[k].first = base[kBSSettings + static_cast<int>(k)];
  sw.ProvIncTax_OthFund = base[kProvIncTax];
  for (size_t k = 0; k < kItems.size(); ++k)
    (e.*kItems[k]).Allocation = allocation(base[kCapExpMarks + static_cast<int>(k)]);
  for (int a = 1; a <= kNumAssets; ++a) e.Asset_Recs[a].Allocation = allocation(base[kAssetMarks + a - 1]);
}

}  // namespace qv::consolidation
