/*
 * Keeps the running totals in AccumCF_Calc from a single table, kTotals, whose rows name a total's
 * switch, country test, source cell and opening entry. Sum_Period_PL_Adjustments calls the summers
 * in turn; each hands its group to sum_entries, which walks the table, gets the amount from
 * period_amount and starts or extends the total. Because later periods add to what is already
 * there, running one of them twice counts its amount twice, while period 1 starts a total afresh.
 */
#include "working_totals.h"

#include <array>

#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "period_cells.h"
#include "row_names.h"
#include "whole_half_even.h"

namespace qv {
namespace {

// The group decides which public function sums an entry. Own entries have no function of their own
// and are summed directly by Sum_Period_PL_Adjustments.
enum class Summer : int8_t { OthInc, OthCost, ManAdj, UnrealRealLoss, Own };

// Which companies an entry's amount counts for; the amount is 0 elsewhere.
enum class Countries : int8_t { All, AusOnly, NotAus, UsOnly };

// Where the amount of a period comes from in one layout.
enum class TotalFrom : int8_t {
  Nothing,   // no amount in this layout
  StatPL,    // a statutory P&L item, negated for a negative item number
  Adj,       // an additional-adjustment item, read by its text
  WriteOff,  // a statutory write-off less the record's value-based amortisation
};

// What item indexes depends on from: a row of StatPLArr for StatPL and WriteOff, a row of AdjArr
// for Adj. Only the StatPL branch looks at negate.
struct Source {
  TotalFrom from = TotalFrom::Nothing;
  int16_t item = 0;
  bool negate = false;
};

enum class Record : int8_t { None, RESDEV, CAPEXP, FUREXP };

// One row of kTotals. The entry and the opening index different arrays and often differ: total 1
// starts from AccumCF_Arr entry 17, total 5 from entry 24.
struct TotalDef {
  int8_t entry;                // AccumCF_Calc item
  Summer summer;
  const SwitchDef* aus_switch; // the switch in the Australian layout
  const SwitchDef* us_switch;  // in the other layouts
  Countries countries;
  Source aus, us;
  Record record;               // the capitalised record of a write-off
  int8_t opening;              // the AccumCF_Arr entry the period-1 total starts from
};

// The minus sign on an item number is a flag, not arithmetic: pl_row(-9) becomes row 9 with negate
// set, so a cell of 7 there counts as -7.
consteval Source pl_row(int item) {
  return {TotalFrom::StatPL, static_cast<int16_t>(item < 0 ? -item : item), item < 0};
}
consteval Source adj(int item) { return {TotalFrom::Adj, static_cast<int16_t>(item), false}; }
consteval Source write_off(int item) { return {TotalFrom::WriteOff, static_cast<int16_t>(item), false}; }
constexpr Source none{};


// Uses one switch name for both layouts. Entry 15 is written out by hand in the table because its
// switch is ExtItems in the Australian layout and ExtInc in the others.
consteval TotalDef total(int entry, Summer summer, std::string_view sw, Countries countries, Source aus, Source us,
                         int opening, Record record = Record::None) {
  return {static_cast<int8_t>(entry), summer, require_switch(sw), require_switch(sw), countries, aus, us, record,
          static_cast<int8_t>(opening)};
}

using enum Summer;
using enum Countries;

// The size must match the number of rows: 1 to 20 and 26 to 48 make 43. A larger size would leave
// zeroed rows at the end, whose null switch pointer period_amount would dereference. Gains are
// mostly entered negated and losses as they stand, with tax on them the other way round: a gain of
// 500 taxed at 150 gives -500 in entry 43 and 150 in entry 47.
constexpr std::array<TotalDef, 43> kTotals{{
      total(1, OthCost, "Oth_Proj_WO", All, write_off(ap::Oth_Proj_WO), write_off(up::Oth_Proj_WO), 17, Record::CAPEXP),
      total(2, OthInc, "FEGains", All, pl_row(-ap::FEGains), pl_row(-up::FEGains), 2),
      total(3, OthInc, "OthIncAdj", All, pl_row(-ap::OthIncAdj), pl_row(-up::OthIncAdj), 1),
      total(4, OthCost, "FE_Losses_PL", All, pl_row(ap::FE_Losses_PL), pl_row(up::FE_Losses_PL), 5),
      total(5, OthInc, "ProfAsset", All, pl_row(-ap::ProfAsset), pl_row(-up::RealGain_PPE), 24),
      total(6, OthCost, "LossAsset", All, pl_row(ap::LossAsset), pl_row(up::RealLoss_PPE), 25),
      total(7, OthCost, "Gr_Abn_NR_Loss", AusOnly, pl_row(ap::Gr_Abn_NR_Loss), none, 6),
      total(8, OthCost, "Tax_Abn_NR_Loss", AusOnly, pl_row(-ap::Tax_Abn_NR_Loss), none, 7),
      total(9, OthInc, "RevalIncr", AusOnly, pl_row(-ap::RevalIncr), none, 3),
      total(10, OthCost, "RD_WO", All, write_off(ap::RD_WO), write_off(up::RD_WO), 16, Record::RESDEV),
      total(11, OthCost, "WOExp", All, write_off(ap::WOFurExp), write_off(up::WOFurExp), 18, Record::FUREXP),
      total(12, OthCost, "Rev_Decr_PL", All, pl_row(ap::Rev_Decr_PL), pl_row(up::Rev_Decr_PL), 8),
      total(13, ManAdj, "DecrFixExp_CA", All, adj(aa::DecrFixExp_CA), adj(ua::DecrFixExp_CA), 10),
      total(14, ManAdj, "DecrFixExp_NCA", All, adj(aa::DecrFixExp_NCA), adj(ua::DecrFixExp_NCA), 11),
      {15, Own, require_switch("ExtItems"), require_switch("ExtInc"), All, pl_row(-ap::NetExtItems_B),
       pl_row(-up::NetExtItems_B), Record::None, 15},
      total(16, Own, "OthExtInc", UsOnly, none, pl_row(-up::NetOthExtInc), 32),
      total(17, ManAdj, "MN_IncrARRRes", All, adj(aa::MN_IncrARRRes), adj(ua::MN_IncrARRRes), 14),
      total(18, ManAdj, "MN_IncrInc", All, adj(aa::MN_IncrInc), adj(ua::MN_IncrInc), 12),
      total(19, ManAdj, "MN_IncrARR", All, adj(aa::MN_IncrARR), adj(ua::MN_IncrARR), 13),
      total(20, OthInc, "CapInc", All, pl_row(-ap::CapInc), pl_row(-up::CapInc), 4),
      total(26, Own, "CapInt", All, pl_row(-ap::CapInt), pl_row(-up::CapInt), 9),
      total(27, ManAdj, "TransPrice", All, adj(aa::IncrOthDebtor), adj(ua::IncrOthRecv), 26),
      total(28, ManAdj, "TransPrice", All, adj(aa::IncrBank), adj(ua::IncrBank), 27),
      total(29, ManAdj, "TransPrice", All, adj(aa::IncrOthCred), adj(ua::IncrOthAccPay), 28),
      total(30, ManAdj, "TransPrice", All, adj(aa::DecrBank), adj(ua::DecrBank), 29),
      total(31, Own, "DepExp_OC", All, pl_row(ap::DepExpense), pl_row(up::DepExpense), 31),
      total(32, Own, "DepExp_COGS", All, pl_row(ap::DepCOS), pl_row(up::DepCOS), 30),
      total(33, OthInc, "UnrealGain_SecTrad", NotAus, none, pl_row(-up::UnrealGain_SecTrad), 33),
      total(34, OthInc, "RealGain_SecTrad", NotAus, none, pl_row(-up::RealGain_SecTrad), 34),
      total(35, OthInc, "RealGain_OthCA", NotAus, none, pl_row(-up::RealGain_OthCA), 35),
      total(36, OthInc, "RealGain_Inv", NotAus, none, pl_row(-up::RealGain_Inv), 36),
      total(37, UnrealRealLoss, "UnrealLoss_SecTrad", UsOnly, none, pl_row(up::UnrealLoss_SecTrad), 37),
      total(38, UnrealRealLoss, "UnrealLoss_PPE", UsOnly, none, pl_row(up::UnrealLoss_PPE), 38),
      total(39, UnrealRealLoss, "UnrealLoss_Inv", UsOnly, none, pl_row(up::UnrealLoss_Invest), 39),
      total(40, UnrealRealLoss, "RealLoss_SecTrad", UsOnly, none, pl_row(up::RealLoss_SecTrad), 40),
      total(41, UnrealRealLoss, "RealLoss_OthCA", UsOnly, none, pl_row(up::RealLoss_OthCA), 41),
      total(42, UnrealRealLoss, "RealLoss_Inv", UsOnly, none, pl_row(up::RealLoss_Invest), 42),
      total(43, Own, "GrssGainSaleDiscOper", UsOnly, none, pl_row(-up::GrossGainSaleDiscOper), 43),
      total(44, Own, "GrssLossSaleDiscOper", UsOnly, none, pl_row(up::GrossLossSaleDiscOper), 44),
      total(45, ManAdj, "DecrESOPCompExp_Var", NotAus, none, adj(ua::DecrESOPCompExp_Var), 47),
      total(46, ManAdj, "DecrESOPCompExp_Fix", NotAus, none, adj(ua::DecrESOPCompExp_Fix), 48),
      total(47, Own, "GrssGainSaleDiscOper", UsOnly, none, pl_row(up::TaxGrossGainSaleDiscOper), 45),
      total(48, Own, "GrssLossSaleDiscOper", UsOnly, none, pl_row(-up::TaxBenLossSaleDiscOper), 46),
}};

// The default branch serves FUREXP. None would land there too, but the three write-off rows of the
// table each name a record.
const CapExp_Record& record_of(const EngineState& e, Record r) {
  switch (r) {
    case Record::RESDEV: return e.CapExp_RESDEV;
    case Record::CAPEXP: return e.CapExp_CAPEXP;
    default: return e.CapExp_FUREXP;
  }
}

// The entry's amount of the period: 0 while its switch is off or its country
// test fails.
int32_t period_amount(const AppState& state, const TotalDef& def, int16_t period, bool aus, bool us) {
  // The country and switch tests come before the cell is read, so text that is not a number raises
  // nothing in an entry that does not count.
  switch (def.countries) {
    case All: break;
    case AusOnly: if (!aus) return 0; break;
    case NotAus: if (aus) return 0; break;
    case UsOnly: if (!us) return 0; break;
  }
  const EngineState& e = state.engine;
  // The arrow binds tighter than .*, so the switch definition yields a member pointer first, which
  // is then applied to Switches. A value other than 0 means on, be it 1 or -1.
  if (e.Switches.*(aus ? def.aus_switch : def.us_switch)->member == 0) return 0;
  const Source& src = aus ? def.aus : def.us;
  switch (src.from) {
    case TotalFrom::Nothing: return 0;
    case TotalFrom::StatPL: {
      // The negation is done in 64 bits because -2147483648 has no positive 32-bit counterpart; it
      // raises the overflow error instead of wrapping.
      const int32_t v = cell_to_int32(e.StatPLArr(src.item, period));
      return src.negate ? to_int32_checked(-static_cast<long long>(v)) : v;
    }
    case TotalFrom::Adj: {
      // A null cell is tested for first and counts as 0. Otherwise the number is rounded with
      // halves to even, so 12.5 gives 12.
      const Cell& c = e.AdjArr(src.item, period);
      return c.is_null() ? 0 : whole_half_even(adjustment_value(c));
    }
    case TotalFrom::WriteOff:
      // The amortisation keeps its fraction until the difference is rounded: 1000 less 100.4 is
      // 899.6 and gives 900.
      return whole_half_even(cell_to_int32(e.StatPLArr(src.item, period)) - record_of(e, def.record).VBA_Amort[period]);
  }
  return 0;
}

void sum_entries(AppState& state, Summer summer, int16_t period) {
  const std::string& country = state.company.CurrCountry;
  const bool aus = is_aus_any_case(country);
  const bool us = is_us_any_case(country);
  EngineState& e = state.engine;
  for (const TotalDef& def : kTotals) {
    if (def.summer != summer) continue;
    const int32_t amount = period_amount(state, def, period, aus, us);
    int32_t& item = e.AccumCF_Calc[def.entry];
    // Period 1 replaces the old total and takes the opening adjustment even when the amount is 0,
    // so a switched-off entry still carries its opening forward. The sum is rounded once, after
    // adding: an opening of 2.5 with no amount gives 2, one of 3.5 gives 4.
    item = period == 1 ? whole_half_even(amount + e.AccumCF_Arr[def.opening].Adjustment) : add32(item, amount);
  }
}

}  // namespace

void Sum_Period_PL_Adjustments(AppState& state, int16_t period) {
  Sum_OthInc_Adjustments(state, period);
  Sum_OthCost_Adjustments(state, period);
  Sum_ManAdj_Adjustments(state, period);
  // Outside the US, entries 37 to 42 are not touched at all, not even with their openings, so they
  // hold whatever Clear_AccumCF_Calc left. Calling that summer directly for another country would
  // load the openings, since sum_entries tests only the amounts by country.
  if (is_us_any_case(state.company.CurrCountry)) Sum_UnrealRealLoss_Adjustments(state, period);
  sum_entries(state, Own, period);
}

void Sum_OthInc_Adjustments(AppState& state, int16_t period) { sum_entries(state, OthInc, period); }
void Sum_OthCost_Adjustments(AppState& state, int16_t period) { sum_entries(state, OthCost, period); }
void Sum_ManAdj_Adjustments(AppState& state, int16_t period) { sum_entries(state, ManAdj, period); }
void Sum_UnrealRealLoss_Adjustments(AppState& state, int16_t period) { sum_entries(state, UnrealRealLoss, period); }

}  // namespace qv
