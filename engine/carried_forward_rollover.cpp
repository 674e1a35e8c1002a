/*
 * Takes the amounts of period 1 into the accumulated carried-forward totals. For most entries a
 * table gives the source row and sign in each country layout; the capitalised expenses and the
 * assets are worked out from their records instead. Each step computes all its new amounts before
 * it stores one, then copies them to the adjustments where the switch is on. Calc_AccumCF_Details
 * runs the five steps as a unit and puts the old totals back if one of them raises. A second run
 * would add period 1 again.
 */
#include "carried_forward_rollover.h"

#include <array>
#include <initializer_list>

#include "adjustment_switches.h"
#include "carried_forward.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "qv_error.h"
#include "row_names.h"

namespace qv {
namespace {

// Where an entry's period-1 amount comes from in one layout.
enum class Src : int8_t { None, PL, Adj };
// The defaults describe an entry without a source in that layout, which is what an empty
// initialiser in the table below gives.
struct OpeningSource {
  Src table = Src::None;
  int8_t sign = 0;  // +1 added, -1 subtracted
  int16_t row = 0;
};
struct Sources {
  OpeningSource aus, us;
};

// The casts are needed because brace initialisation refuses to narrow an int parameter to the
// smaller fields.
constexpr OpeningSource opening_pl(int sign, int row) {
  return {Src::PL, static_cast<int8_t>(sign), static_cast<int16_t>(row)};
}
constexpr OpeningSource opening_adj(int sign, int row) {
  return {Src::Adj, static_cast<int8_t>(sign), static_cast<int16_t>(row)};
}
constexpr OpeningSource no_opening() { return {}; }


// Entries 1 to 48 (index 0 unused); 16 to 23 have their own steps and only
// the statutory write-off row of 16 to 18 is kept here.
constexpr std::array<Sources, 49> kSources{{
    {},
    {opening_pl(-1, ap::OthIncAdj), opening_pl(-1, up::OthIncAdj)},              // 1
    {opening_pl(-1, ap::FEGains), opening_pl(-1, up::FEGains)},                  // 2
    {opening_pl(-1, ap::RevalIncr), no_opening()},                               // 3
    {opening_pl(-1, ap::CapInc), opening_pl(-1, up::CapInc)},                    // 4
    {opening_pl(+1, ap::FE_Losses_PL), opening_pl(+1, up::FE_Losses_PL)},        // 5
    {opening_pl(+1, ap::Gr_Abn_NR_Loss), no_opening()},                          // 6
    {opening_pl(-1, ap::Tax_Abn_NR_Loss), no_opening()},                         // 7
    {opening_pl(+1, ap::Rev_Decr_PL), opening_pl(+1, up::Rev_Decr_PL)},          // 8
    {opening_pl(-1, ap::CapInt), opening_pl(-1, up::CapInt)},                    // 9
    {opening_adj(+1, aa::DecrFixExp_CA), opening_adj(+1, ua::DecrFixExp_CA)},    // 10
    {opening_adj(+1, aa::DecrFixExp_NCA), opening_adj(+1, ua::DecrFixExp_NCA)},  // 11
    {opening_adj(+1, aa::MN_IncrInc), opening_adj(+1, ua::MN_IncrInc)},          // 12
    {opening_adj(+1, aa::MN_IncrARR), opening_adj(+1, ua::MN_IncrARR)},          // 13
    {opening_adj(+1, aa::MN_IncrARRRes), opening_adj(+1, ua::MN_IncrARRRes)},    // 14
    {opening_pl(-1, ap::NetExtItems_B), opening_pl(-1, up::NetExtItems_B)},      // 15
    {opening_pl(+1, ap::RD_WO), opening_pl(+1, up::RD_WO)},                      // 16
    {opening_pl(+1, ap::Oth_Proj_WO), opening_pl(+1, up::Oth_Proj_WO)},          // 17
    {opening_pl(+1, ap::WOFurExp), opening_pl(+1, up::WOFurExp)},                // 18
    {},                                                                          // 19
    {},                                                                          // 20
    {},                                                                          // 21
    {},                                                                          // 22
    {},                                                                          // 23
    {opening_pl(-1, ap::ProfAsset), opening_pl(-1, up::RealGain_PPE)},           // 24
    {opening_pl(+1, ap::LossAsset), opening_pl(+1, up::RealLoss_PPE)},           // 25
    {opening_adj(+1, aa::IncrOthDebtor), opening_adj(+1, ua::IncrOthRecv)},      // 26
    {opening_adj(+1, aa::IncrBank), opening_adj(+1, ua::IncrBank)},              // 27
    {opening_adj(+1, aa::IncrOthCred), opening_adj(+1, ua::IncrOthAccPay)},      // 28
    {opening_adj(+1, aa::DecrBank), opening_adj(+1, ua::DecrBank)},              // 29
    {opening_pl(+1, ap::DepCOS), opening_pl(+1, up::DepCOS)},                    // 30
    {opening_pl(+1, ap::DepExpense), opening_pl(+1, up::DepExpense)},            // 31
    {no_opening(), opening_pl(-1, up::NetOthExtInc)},                            // 32
    {no_opening(), opening_pl(-1, up::UnrealGain_SecTrad)},                      // 33
    {no_opening(), opening_pl(-1, up::RealGain_SecTrad)},                        // 34
    {no_opening(), opening_pl(-1, up::RealGain_OthCA)},                          // 35
    {no_opening(), opening_pl(-1, up::RealGain_Inv)},                            // 36
    {no_opening(), opening_pl(+1, up::UnrealLoss_SecTrad)},                      // 37
    {no_opening(), opening_pl(+1, up::UnrealLoss_PPE)},                          // 38
    {no_opening(), opening_pl(+1, up::UnrealLoss_Invest)},                       // 39
    {no_opening(), opening_pl(+1, up::RealLoss_SecTrad)},                        // 40
    {no_opening(), opening_pl(+1, up::RealLoss_OthCA)},                          // 41
    {no_opening(), opening_pl(+1, up::RealLoss_Invest)},                         // 42
    {no_opening(), opening_pl(-1, up::GrossGainSaleDiscOper)},                   // 43
    {no_opening(), opening_pl(+1, up::GrossLossSaleDiscOper)},                   // 44
    {no_opening(), opening_pl(+1, up::TaxGrossGainSaleDiscOper)},                // 45
    {no_opening(), opening_pl(-1, up::TaxBenLossSaleDiscOper)},                  // 46
    {no_opening(), opening_adj(+1, ua::DecrESOPCompExp_Var)},                    // 47
    {no_opening(), opening_adj(+1, ua::DecrESOPCompExp_Fix)},                    // 48
}};

// Every code that is not exactly the Australian one uses the US rows.
bool aus_layout(const AppState& state) { return is_aus_exact(state.company.CurrCountry); }

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; the result then passes the
// checked conversion to 32 bits.
int32_t whole32(double v) { return to_int32_checked(static_cast<long long>(round_half_even(v))); }

// An empty text counts as blank too, because the search then finds no character either.
bool is_blank_text_cell(const Cell& c) { return c.text().find_first_not_of(' ') == std::string::npos; }

// A table cell of period 1 read as a 32-bit whole number; a blank text reads 0.
int32_t period1_amount(const Cell& c) {
  // Tables hold blank texts where there is no amount, and these have to count as zero instead of
  // reaching the number conversion.
  if (c.is_text() && is_blank_text_cell(c)) return 0;
  return cell_to_int32(c);
}


// The caller must rule out Src::None first: anything but PL is read from AdjArr, and a default
// source would point to row 0. Entries 16 to 18 may come here unchecked because they have a source
// in both layouts.
int32_t source_amount(const AppState& state, const OpeningSource& s) {
  const Table& t = s.table == Src::PL ? state.engine.StatPLArr : state.engine.AdjArr;
  return period1_amount(t(s.row, 1));
}

// The entry's definition must have a switch, since the pointer is followed without a test. The
// asset entries 19 to 23 do not come through here; they use the AssetAdjOn flag of their record.
bool switch_on(const AppState& state, int entry) {
  return switch_ref(state.engine, *AccumCF_Entry_Def(entry).sw) != 0;
}

// Works out the entries' new amounts, then writes amounts and adjustments.
void roll_entries(AppState& state, std::initializer_list<int> entries) {
  const bool aus = aus_layout(state);
  // Starts at zero, which is also the final result for entries that the next loop skips.
  std::array<int32_t, 49> result{};
  for (int entry : entries) {
    const OpeningSource& s = aus ? kSources[entry].aus : kSources[entry].us;
    // No source in this layout: the result stays 0 and the second loop stores it, so under the
    // Australian layout entry 32, for instance, ends with an amount of 0 whatever it held before.
    if (s.table == Src::None) continue;
    const int32_t old = whole32(state.engine.AccumCF_Arr[entry].Amount);
    const int32_t amount = source_amount(state, s);
    // The checked 32-bit sum may raise, but nothing has been stored yet. With 500 accumulated and
    // 40 in period 1, a source of sign -1 gives 460 and one of sign +1 gives 540.
    result[entry] = s.sign > 0 ? add32(old, amount) : sub32(old, amount);
  }
  for (int entry : entries) {
    AccumCF_Entry& e = state.engine.AccumCF_Arr[entry];
    e.Amount = result[entry];
    // With the switch off the adjustment keeps its value, which is why Calc_AccumCF_Details clears
    // them all beforehand.
    if (switch_on(state, entry)) e.Adjustment = result[entry];
  }
}

}  // namespace

// Together with the next two functions and the two record-based steps this covers entries 1 to 48
// once each. An entry put in two lists would take in period 1 twice.
void Calc_AccumCF_OthInc(AppState& state) {
  roll_entries(state, {1, 2, 3, 4, 15, 24, 30, 32, 33, 34, 35, 36, 43, 44, 45, 46});
}

void Calc_AccumCF_OthCost(AppState& state) {
  roll_entries(state, {5, 6, 7, 8, 9, 25, 31, 37, 38, 39, 40, 41, 42});
}

// Entries 47 and 48 have a source in the US layout alone.
void Calc_AccumCF_ManAdj(AppState& state) { roll_entries(state, {10, 11, 12, 13, 14, 26, 27, 28, 29, 47, 48}); }

// Carries forward the statutory write-off less the value-based amortisation of period 1. Entries
// 16, 17 and 18 match the records by position, so the order of the array below must follow the
// source table.
void Calc_AccumCF_Capital(AppState& state) {
  EngineState& e = state.engine;
  const bool aus = aus_layout(state);
  const CapExp_Record* records[] = {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP};
  std::array<int32_t, 3> result{};
  for (int k = 0; k < 3; ++k) {
    const int entry = 16 + k;
    const OpeningSource& s = aus ? kSources[entry].aus : kSources[entry].us;
    // The sum is made in double so that only the final amount has to fit 32 bits, and the
    // amortisation keeps its fraction until then: 100 + 20 - 13.5 = 106.5, stored as 106.
    const double sum = static_cast<double>(whole32(e.AccumCF_Arr[entry].Amount)) +
                       static_cast<double>(source_amount(state, s)) - records[k]->VBA_Amort[1];
    result[static_cast<size_t>(k)] = whole32(sum);
  }
  for (int k = 0; k < 3; ++k) {
    AccumCF_Entry& item = e.AccumCF_Arr[16 + k];
    item.Amount = result[static_cast<size_t>(k)];
    if (switch_on(state, 16 + k)) item.Adjustment = item.Amount;
  }
}

// The assets have no source row: the difference between the two period 1 figures of the record is
// added to the amount. With 300 in VBA_Dep, 120 in Cap_DepWB and 1000 accumulated the new amount
// is 1180.
void Calc_AccumCF_CapWO(AppState& state) {
  EngineState& e = state.engine;
  std::array<int32_t, kNumAssets + 1> result{};
  for (int a = 1; a <= kNumAssets; ++a) {
    const Asset_Record& r = e.Asset_Recs[a];
    result[static_cast<size_t>(a)] = whole32(r.VBA_Dep[1] - r.Cap_DepWB[1] + e.AccumCF_Arr[18 + a].Amount);
  }
  for (int a = 1; a <= kNumAssets; ++a) {
    // Asset a belongs to entry 18 + a, directly after the three capitalised expenses.
    AccumCF_Entry& item = e.AccumCF_Arr[18 + a];
    item.Amount = result[static_cast<size_t>(a)];
    // Unlike in the other steps, an asset that is switched off gets an adjustment of 0 here rather
    // than keeping the old one.
    item.Adjustment = e.Asset_Recs[a].AssetAdjOn != 0 ? item.Amount : 0;
  }
}

void Calc_AccumCF_Details(AppState& state) {
  auto& totals = state.engine.AccumCF_Arr;
  // A full copy, not a reference, since the steps change the totals in place.
  const auto before = totals;
  try {
    // Needed before the steps, because most of them leave the adjustment of a switched-off entry
    // untouched and an old figure would remain.
    for (AccumCF_Entry& item : totals) item.Adjustment = 0;
    Calc_AccumCF_OthInc(state);
    Calc_AccumCF_OthCost(state);
    Calc_AccumCF_ManAdj(state);
    Calc_AccumCF_Capital(state);
    Calc_AccumCF_CapWO(state);
  } catch (...) {
    // A step protects only its own entries when it raises; the earlier steps have already stored
    // theirs, and the cleared adjustments are lost as well. Restoring everything lets the caller
    // correct the input and run again without counting period 1 twice.
    totals = before;
    throw;
  }
}

}  // namespace qv
