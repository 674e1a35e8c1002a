#include "working_totals.h"

#include <array>

#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "period_cells.h"

namespace qv {
namespace {

enum class Summer : int8_t { OthInc, OthCost, ManAdj, UnrealRealLoss, Own };

// Which companies an entry's amount counts for; the amount is 0 elsewhere.
enum class Countries : int8_t { All, AusOnly, NotAus, UsOnly };

// Where the amount of a period comes from in one layout.
enum class From : int8_t {
  Nothing,   // no amount in this layout
  StatPL,    // a statutory P&L item, negated for a negative item number
  Adj,       // an additional-adjustment item, read by its text
  WriteOff,  // a statutory write-off less the record's value-based amortisation
};

struct Source {
  From from = From::Nothing;
  int16_t item = 0;
  bool negate = false;
};

enum class Record : int8_t { None, RESDEV, CAPEXP, FUREXP };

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

consteval Source pl(int item) { return {From::StatPL, static_cast<int16_t>(item < 0 ? -item : item), item < 0}; }
consteval Source adj(int item) { return {From::Adj, static_cast<int16_t>(item), false}; }
consteval Source write_off(int item) { return {From::WriteOff, static_cast<int16_t>(item), false}; }
constexpr Source none{};

consteval TotalDef total(int entry, Summer summer, std::string_view sw, Countries countries, Source aus, Source us,
                         int opening, Record record = Record::None) {
  return {static_cast<int8_t>(entry), summer, require_switch(sw), require_switch(sw), countries, aus, us, record,
          static_cast<int8_t>(opening)};
}

using enum Summer;
using enum Countries;

constexpr std::array<TotalDef, 43> kTotals{{
      total(1, OthCost, "Oth_Proj_WO", All, write_off(55), write_off(89), 17, Record::CAPEXP),
      total(2, OthInc, "FEGains", All, pl(-9), pl(-128), 2),
      total(3, OthInc, "OthIncAdj", All, pl(-11), pl(-129), 1),
      total(4, OthCost, "FE_Losses_PL", All, pl(52), pl(86), 5),
      total(5, OthInc, "ProfAsset", All, pl(-8), pl(-130), 24),
      total(6, OthCost, "LossAsset", All, pl(51), pl(111), 25),
      total(7, OthCost, "Gr_Abn_NR_Loss", AusOnly, pl(50), none, 6),
      total(8, OthCost, "Tax_Abn_NR_Loss", AusOnly, pl(-60), none, 7),
      total(9, OthInc, "RevalIncr", AusOnly, pl(-10), none, 3),
      total(10, OthCost, "RD_WO", All, write_off(54), write_off(88), 16, Record::RESDEV),
      total(11, OthCost, "WOExp", All, write_off(56), write_off(90), 18, Record::FUREXP),
      total(12, OthCost, "Rev_Decr_PL", All, pl(53), pl(87), 8),
      total(13, ManAdj, "DecrFixExp_CA", All, adj(8), adj(6), 10),
      total(14, ManAdj, "DecrFixExp_NCA", All, adj(2), adj(1), 11),
      {15, Own, require_switch("ExtItems"), require_switch("ExtInc"), All, pl(-72), pl(-188), Record::None, 15},
      total(16, Own, "OthExtInc", UsOnly, none, pl(-192), 32),
      total(17, ManAdj, "MN_IncrARRRes", All, adj(5), adj(4), 14),
      total(18, ManAdj, "MN_IncrInc", All, adj(3), adj(2), 12),
      total(19, ManAdj, "MN_IncrARR", All, adj(4), adj(3), 13),
      total(20, OthInc, "CapInc", All, pl(-6), pl(-127), 4),
      total(26, Own, "CapInt", All, pl(-31), pl(-144), 9),
      total(27, ManAdj, "TransPrice", All, adj(12), adj(17), 26),
      total(28, ManAdj, "TransPrice", All, adj(13), adj(18), 27),
      total(29, ManAdj, "TransPrice", All, adj(16), adj(21), 28),
      total(30, ManAdj, "TransPrice", All, adj(17), adj(22), 29),
      total(31, Own, "DepExp_OC", All, pl(48), pl(60), 31),
      total(32, Own, "DepExp_COGS", All, pl(21), pl(21), 30),
      total(33, OthInc, "UnrealGain_SecTrad", NotAus, none, pl(-131), 33),
      total(34, OthInc, "RealGain_SecTrad", NotAus, none, pl(-132), 34),
      total(35, OthInc, "RealGain_OthCA", NotAus, none, pl(-133), 35),
      total(36, OthInc, "RealGain_Inv", NotAus, none, pl(-134), 36),
      total(37, UnrealRealLoss, "UnrealLoss_SecTrad", UsOnly, none, pl(104), 37),
      total(38, UnrealRealLoss, "UnrealLoss_PPE", UsOnly, none, pl(105), 38),
      total(39, UnrealRealLoss, "UnrealLoss_Inv", UsOnly, none, pl(106), 39),
      total(40, UnrealRealLoss, "RealLoss_SecTrad", UsOnly, none, pl(112), 40),
      total(41, UnrealRealLoss, "RealLoss_OthCA", UsOnly, none, pl(113), 41),
      total(42, UnrealRealLoss, "RealLoss_Inv", UsOnly, none, pl(114), 42),
      total(43, Own, "GrssGainSaleDiscOper", UsOnly, none, pl(-162), 43),
      total(44, Own, "GrssLossSaleDiscOper", UsOnly, none, pl(173), 44),
      total(45, ManAdj, "DecrESOPCompExp_Var", NotAus, none, adj(9), 47),
      total(46, ManAdj, "DecrESOPCompExp_Fix", NotAus, none, adj(10), 48),
      total(47, Own, "GrssGainSaleDiscOper", UsOnly, none, pl(163), 45),
      total(48, Own, "GrssLossSaleDiscOper", UsOnly, none, pl(-174), 46),
}};

int32_t whole(double v) { return to_int32_checked(static_cast<long long>(round_half_even(v))); }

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
  switch (def.countries) {
    case All: break;
    case AusOnly: if (!aus) return 0; break;
    case NotAus: if (aus) return 0; break;
    case UsOnly: if (!us) return 0; break;
  }
  const EngineState& e = state.engine;
  if (e.Switches.*(aus ? def.aus_switch : def.us_switch)->member == 0) return 0;
  const Source& src = aus ? def.aus : def.us;
  switch (src.from) {
    case From::Nothing: return 0;
    case From::StatPL: {
      const int32_t v = cell_to_int32(e.StatPLArr(src.item, period));
      return src.negate ? to_int32_checked(-static_cast<long long>(v)) : v;
    }
    case From::Adj: {
      const Cell& c = e.AdjArr(src.item, period);
      return c.is_null() ? 0 : whole(adjustment_value(c));
    }
    case From::WriteOff:
      return whole(cell_to_int32(e.StatPLArr(src.item, period)) - record_of(e, def.record).VBA_Amort[period]);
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
    item = period == 1 ? whole(amount + e.AccumCF_Arr[def.opening].Adjustment) : add32(item, amount);
  }
}

}  // namespace

void Sum_Period_PL_Adjustments(AppState& state, int16_t period) {
  Sum_OthInc_Adjustments(state, period);
  Sum_OthCost_Adjustments(state, period);
  Sum_ManAdj_Adjustments(state, period);
  if (is_us_any_case(state.company.CurrCountry)) Sum_UnrealRealLoss_Adjustments(state, period);
  sum_entries(state, Own, period);
}

void Sum_OthInc_Adjustments(AppState& state, int16_t period) { sum_entries(state, OthInc, period); }
void Sum_OthCost_Adjustments(AppState& state, int16_t period) { sum_entries(state, OthCost, period); }
void Sum_ManAdj_Adjustments(AppState& state, int16_t period) { sum_entries(state, ManAdj, period); }
void Sum_UnrealRealLoss_Adjustments(AppState& state, int16_t period) { sum_entries(state, UnrealRealLoss, period); }

}  // namespace qv
