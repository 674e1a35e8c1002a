#include "carried_forward_rollover.h"

#include <array>
#include <initializer_list>

#include "adjustment_switches.h"
#include "carried_forward.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {
namespace {

// Where an entry's period-1 amount comes from in one layout.
enum class Src : int8_t { None, PL, Adj };
struct Source {
  Src table = Src::None;
  int8_t sign = 0;  // +1 added, -1 subtracted
  int16_t row = 0;
};
struct Sources {
  Source aus, us;
};

constexpr Source pl(int sign, int row) { return {Src::PL, static_cast<int8_t>(sign), static_cast<int16_t>(row)}; }
constexpr Source adj(int sign, int row) { return {Src::Adj, static_cast<int8_t>(sign), static_cast<int16_t>(row)}; }
constexpr Source none() { return {}; }

// Entries 1 to 48 (index 0 unused); 16 to 23 have their own steps and only
// the statutory write-off row of 16 to 18 is kept here.
constexpr std::array<Sources, 49> kSources{{
    {},
    {pl(-1, 11), pl(-1, 129)},   {pl(-1, 9), pl(-1, 128)},    {pl(-1, 10), none()},        {pl(-1, 6), pl(-1, 127)},
    {pl(+1, 52), pl(+1, 86)},    {pl(+1, 50), none()},        {pl(-1, 60), none()},        {pl(+1, 53), pl(+1, 87)},
    {pl(-1, 31), pl(-1, 144)},   {adj(+1, 8), adj(+1, 6)},    {adj(+1, 2), adj(+1, 1)},    {adj(+1, 3), adj(+1, 2)},
    {adj(+1, 4), adj(+1, 3)},    {adj(+1, 5), adj(+1, 4)},    {pl(-1, 72), pl(-1, 188)},   {pl(+1, 54), pl(+1, 88)},
    {pl(+1, 55), pl(+1, 89)},    {pl(+1, 56), pl(+1, 90)},    {},                          {},
    {},                          {},                          {},                          {pl(-1, 8), pl(-1, 130)},
    {pl(+1, 51), pl(+1, 111)},   {adj(+1, 12), adj(+1, 17)},  {adj(+1, 13), adj(+1, 18)},  {adj(+1, 16), adj(+1, 21)},
    {adj(+1, 17), adj(+1, 22)},  {pl(+1, 21), pl(+1, 21)},    {pl(+1, 48), pl(+1, 60)},    {none(), pl(-1, 192)},
    {none(), pl(-1, 131)},       {none(), pl(-1, 132)},       {none(), pl(-1, 133)},       {none(), pl(-1, 134)},
    {none(), pl(+1, 104)},       {none(), pl(+1, 105)},       {none(), pl(+1, 106)},       {none(), pl(+1, 112)},
    {none(), pl(+1, 113)},       {none(), pl(+1, 114)},       {none(), pl(-1, 162)},       {none(), pl(+1, 173)},
    {none(), pl(+1, 163)},       {none(), pl(-1, 174)},       {none(), adj(+1, 9)},        {none(), adj(+1, 10)},
}};

bool aus_layout(const AppState& state) { return is_aus_exact(state.company.CurrCountry); }

int32_t whole32(double v) { return to_int32_checked(static_cast<long long>(round_half_even(v))); }

bool is_blank_text_cell(const Cell& c) { return c.text().find_first_not_of(' ') == std::string::npos; }

// A table cell of period 1 read as a 32-bit whole number; a blank text reads 0.
int32_t period1_amount(const Cell& c) {
  if (c.is_text() && is_blank_text_cell(c)) return 0;
  return cell_to_int32(c);
}


int32_t source_amount(const AppState& state, const Source& s) {
  const Table& t = s.table == Src::PL ? state.engine.StatPLArr : state.engine.AdjArr;
  return period1_amount(t(s.row, 1));
}

bool switch_on(const AppState& state, int entry) {
  return switch_ref(state.engine, *AccumCF_Entry_Def(entry).sw) != 0;
}

// Works out the entries' new amounts, then writes amounts and adjustments.
void roll_entries(AppState& state, std::initializer_list<int> entries) {
  const bool aus = aus_layout(state);
  std::array<int32_t, 49> result{};
  for (int entry : entries) {
    const Source& s = aus ? kSources[entry].aus : kSources[entry].us;
    if (s.table == Src::None) continue;
    const int32_t old = whole32(state.engine.AccumCF_Arr[entry].Amount);
    const int32_t amount = source_amount(state, s);
    result[entry] = s.sign > 0 ? add32(old, amount) : sub32(old, amount);
  }
  for (int entry : entries) {
    AccumCF_Entry& e = state.engine.AccumCF_Arr[entry];
    e.Amount = result[entry];
    if (switch_on(state, entry)) e.Adjustment = result[entry];
  }
}

}  // namespace

void Calc_AccumCF_OthInc(AppState& state) {
  roll_entries(state, {1, 2, 3, 4, 15, 24, 30, 32, 33, 34, 35, 36, 43, 44, 45, 46});
}

void Calc_AccumCF_OthCost(AppState& state) {
  roll_entries(state, {5, 6, 7, 8, 9, 25, 31, 37, 38, 39, 40, 41, 42});
}

void Calc_AccumCF_ManAdj(AppState& state) { roll_entries(state, {10, 11, 12, 13, 14, 26, 27, 28, 29, 47, 48}); }

void Calc_AccumCF_Capital(AppState& state) {
  EngineState& e = state.engine;
  const bool aus = aus_layout(state);
  const CapExp_Record* records[] = {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP};
  std::array<int32_t, 3> result{};
  for (int k = 0; k < 3; ++k) {
    const int entry = 16 + k;
    const Source& s = aus ? kSources[entry].aus : kSources[entry].us;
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

void Calc_AccumCF_CapWO(AppState& state) {
  EngineState& e = state.engine;
  std::array<int32_t, kNumAssets + 1> result{};
  for (int a = 1; a <= kNumAssets; ++a) {
    const Asset_Record& r = e.Asset_Recs[a];
    result[static_cast<size_t>(a)] = whole32(r.VBA_Dep[1] - r.Cap_DepWB[1] + e.AccumCF_Arr[18 + a].Amount);
  }
  for (int a = 1; a <= kNumAssets; ++a) {
    AccumCF_Entry& item = e.AccumCF_Arr[18 + a];
    item.Amount = result[static_cast<size_t>(a)];
    item.Adjustment = e.Asset_Recs[a].AssetAdjOn != 0 ? item.Amount : 0;
  }
}

void Calc_AccumCF_Details(AppState& state) {
  auto& totals = state.engine.AccumCF_Arr;
  const auto before = totals;
  try {
    for (AccumCF_Entry& item : totals) item.Adjustment = 0;
    Calc_AccumCF_OthInc(state);
    Calc_AccumCF_OthCost(state);
    Calc_AccumCF_ManAdj(state);
    Calc_AccumCF_Capital(state);
    Calc_AccumCF_CapWO(state);
  } catch (...) {
    totals = before;
    throw;
  }
}

}  // namespace qv
