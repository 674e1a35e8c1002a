/*
 * Rolls capitalised items and assets one year forward: the amount in period 1 goes into the
 * record's history, as a new stack entry for "SL" or into the pool in entry 1 for "DIM", and a
 * pass from TOS down to 1 then ages the entries. The roll-over charges the outgoing year itself
 * and sets count to 1, which tells the pass to skip that entry once. Assets carry a statutory and
 * a value-based side, both advanced by the same code through an EntrySide table.
 * History_Room_For_Roll_Over has to be asked first, because a push refused halfway through the
 * assets leaves the earlier ones already changed.
 */
#include "history_rollover.h"

#include "depreciation_schedules.h"
#include "entry_checks.h"
#include "int16.h"
#include "number_format.h"
#include "prompter.h"

namespace qv {
namespace {

void show_stack_full() { message_box("Stack is full.", MsgButtons::Ok, MsgIcon::Exclamation, ""); }

// At the limit the next push would need a place beyond the last entry of the history, so a TOS
// equal to the limit already counts as full.
bool stack_full(int16_t top) { return top >= kHistoryEntries; }

// Copies the entry onto the top of the record's stack (entry 2 of an empty
// history) and sets its TOS; a full stack is refused with the message.
template <typename Record, typename CopyFields>
bool push(const History_Entry& entry, Record& record, CopyFields copy_fields) {
  if (stack_full(record.TOS)) {
    show_stack_full();
    return false;
  }
  // Entry 1 is kept for the pool, so a TOS of 0 and a TOS of 1 both put the new entry in place 2.
  const int16_t top = record.TOS == 0 ? int16_t{2} : add16(record.TOS, 1);
  copy_fields(entry, record.History[top]);
  record.TOS = top;
  return true;
}

// The statutory or the value-based half of an asset entry, for the passes.
struct EntrySide {
  // Pointers to members let one function serve both sides: work.*side.count is count through
  // kStatHistory and VBA_count through kVBAHistory. The two rates are used for pools, the life and
  // the opposite side's years for straight-line entries.
  int16_t History_Entry::*count;
  int16_t History_Entry::*years_left;
  int16_t History_Entry::*other_years_left;
  int16_t History_Entry::*life;
  double History_Entry::*amount_amort;
  double History_Entry::*written_down;
  float History_Entry::*entry_rate;
  float Asset_Record::*own_rate;
  const char* part;
};
constexpr EntrySide kStatHistory{&History_Entry::count,        &History_Entry::Years_Left,
                                 &History_Entry::VBA_Years_Left, &History_Entry::Years_To_Dep,
                                 &History_Entry::Amount_Amort, &History_Entry::Open_WrittenDown,
                                 &History_Entry::Percent_Dep,  &Asset_Record::Stat_Percent_Dep,
                                 "STAT"};
constexpr EntrySide kVBAHistory{&History_Entry::VBA_count,        &History_Entry::VBA_Years_Left,
                                &History_Entry::Years_Left,       &History_Entry::VBA_Years_To_Dep,
                                &History_Entry::VBA_Amount_Amort, &History_Entry::VBA_Open_WrittenDown,
                                &History_Entry::VBA_Percent,      &Asset_Record::VBA_Percent_Dep,
                                "VBA"};

// Ages one side of a straight-line entry in the working copy and writes it back at the end. The
// early returns skip the write, so the history keeps its values. For 1200 over 4 years each
// charged pass adds 300 and takes one year off. A side at 0 years whose other side is not at 0 is
// charged nothing and goes to -1, where later passes stop at once.
void advance_asset_side(Asset_Record& asset, History_Entry& work, int16_t b, const EntrySide& side) {
  int16_t& count = work.*side.count;
  if (count == 1) {
    count = 2;
  } else {
    const int16_t years_left = work.*side.years_left;
    if (years_left < 0) return;
    if (years_left == 0 && work.*side.other_years_left == 0) return;
    const int16_t life = work.*side.life;
    const double charge = years_left == 0 || life == 0 ? 0.0 : static_cast<double>(work.Original_Val) / life;
    if (count >= 2) {
      work.*side.amount_amort += charge;
      // Recomputed from the original value and not reduced by the charge, so amortised and
      // written-down amounts add up to Original_Val.
      work.*side.written_down = work.Original_Val - work.*side.amount_amort;
      work.*side.years_left = sub16(years_left, 1);
      count = add16(count, 1);
    }
  }
  Copy_History_Part(work, asset.History[b], side.part);
}

void advance_asset_pool_side(Asset_Record& asset, const EntrySide& side) {
  History_Entry& pool = asset.History[1];
  int16_t& count = pool.*side.count;
  if (count == 1) {
    count = 2;
    return;
  }
  const float rate = pooled_rate(asset.*side.own_rate, pool.*side.entry_rate);
  // The charge is taken once from the old written-down value and applied to both totals: 800 at
  // 0.2 gives 160 and leaves 640.
  const double charge = pool.*side.written_down * rate;
  pool.*side.amount_amort += charge;
  pool.*side.written_down -= charge;
  count = add16(count, 1);
}

// Straight-line amortisation of an asset's outgoing year on one side: the
// whole year is charged.
void asset_outgoing_year(int32_t amount, int16_t life, double& amortised, int16_t& years_left) {
  // A life of 0 or less gives no charge and 0 years left. With both sides like that, the entry is
  // removed at the end of the same roll-over.
  if (life <= 0) {
    amortised = 0;
    years_left = 0;
  } else {
    amortised = static_cast<double>(amount) / life;
    years_left = sub16(life, 1);
  }
}

// The asset's roll-over up to its history pass; false when its push found
// the stack full.
bool roll_over_asset(Asset_Record& a, int16_t start_year) {
  const int32_t C = a.Cap_WO[1];
  const int16_t n = a.Stat_Years_To_Dep[1];
  const int16_t v = a.VBA_Years_To_Dep[1];
  History_Entry& pool = a.History[1];
  if (a.Method == "SL") {
    History_Entry e;
    e.Start_Yr = e.VBA_Start_Yr = start_year;
    e.Original_Val = C;
    asset_outgoing_year(C, n, e.Amount_Amort, e.Years_Left);
    asset_outgoing_year(C, v, e.VBA_Amount_Amort, e.VBA_Years_Left);
    e.Open_WrittenDown = C - e.Amount_Amort;
    e.VBA_Open_WrittenDown = C - e.VBA_Amount_Amort;
    e.Years_To_Dep = n;
    e.VBA_Years_To_Dep = v;
    e.Percent_Dep = a.Stat_Percent_Dep > 0 ? a.Stat_Percent_Dep : pool.Percent_Dep;
    e.VBA_Percent = a.VBA_Percent_Dep > 0 ? a.VBA_Percent_Dep : pool.VBA_Percent;
    e.Method = "SL";
    e.count = 1;
    e.VBA_count = 1;
    bool pushed = false;
    Push_Asset_History(e, a, pushed);
    if (!pushed) return false;
  } else if (a.Method == "DIM") {
    const float s = pooled_rate(a.Stat_Percent_Dep, pool.Percent_Dep);
    const float w = pooled_rate(a.VBA_Percent_Dep, pool.VBA_Percent);
    pool.Original_Val = add32(C, pool.Original_Val);
    // The pool's written-down value must still be last year's here, so it is recalculated only
    // after both amortised totals. With 1000 coming in at 0.2 on an empty pool this gives 200 and
    // leaves 800; with nothing coming in the next year it adds 160 and leaves 640.
    pool.Amount_Amort = static_cast<double>(C) * s + s * pool.Open_WrittenDown + pool.Amount_Amort;
    pool.VBA_Amount_Amort = static_cast<double>(C) * w + w * pool.VBA_Open_WrittenDown + pool.VBA_Amount_Amort;
    pool.Open_WrittenDown = pool.Original_Val - pool.Amount_Amort;
    pool.VBA_Open_WrittenDown = pool.Original_Val - pool.VBA_Amount_Amort;
    pool.Percent_Dep = s;
    pool.VBA_Percent = w;
    pool.Method = "DIM";
    // The year has just been charged above, so both counts go back to 1 and the pass below raises
    // them to 2 without charging again.
    pool.count = 1;
    pool.VBA_count = 1;
    // The pass starts at TOS, so an empty history needs a top of 1 for the pool to be reached. A
    // higher top is left alone to keep the stack.
    if (a.TOS == 0) a.TOS = 1;
  }
  for (int b = a.TOS; b >= 1; --b) {
    const auto entry = static_cast<int16_t>(b);
    if (a.History[b].Method == "SL") {
      History_Entry work = a.History[b];
      // Both calls share one copy, so the value-based side sees the statutory years just lowered.
      // With 1 statutory and 0 value-based years left, the first goes to 0 and the second then
      // stops at 0, which lets the entry be removed.
      Advance_SL_Asset_Entry_Stat(a, work, entry);
      Advance_SL_Asset_Entry_VBA(a, work, entry);
    } else if (a.History[b].Method == "DIM") {
      Advance_DIM_Asset_Pool(a);
    }
  }
  return true;
}

// Removes the straight-line entries whose two sides are both used up.
void remove_finished_entries(Asset_Record& a) {
  int16_t k = 2;
  while (k <= a.TOS) {
    const History_Entry& h = a.History[k];
    if (h.Years_Left == 0 && h.VBA_Years_Left == 0) {
      Remove_History_Entry(a.History, a.TOS, k);
      // Place k now holds the entry that was above it, so it must be looked at again. Starting
      // over from 2 does that, and it ends because each removal lowers TOS.
      k = 2;
    } else {
      ++k;
    }
  }
}

}  // namespace

int16_t Roll_Over_Start_Year(const Cell& heading) {
  return to_int16_checked(static_cast<long long>(round_half_even(leading_number(Get_Heading_Part(heading, 2)))));
}

bool History_Room_For_Roll_Over(AppState& state) {
  EngineState& e = state.engine;
  bool room = true;
  for (const CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP})
    if (r->Method == "SL" && stack_full(r->TOS)) room = false;
  for (const Asset_Record& a : e.Asset_Recs)
    if (a.Method == "SL" && stack_full(a.TOS)) room = false;
  // Shown after both loops, so several full histories still give one message.
  if (!room) show_stack_full();
  return room;
}

void Roll_Over_Capital_History(AppState& /*state*/, const Cell& heading, CapExp_Record& R) {
  const int16_t start_year = Roll_Over_Start_Year(heading);
  const int32_t A = R.WO_CapExp[1];
  const int16_t m = R.WO_Month[1];
  const int16_t Y = R.Years_To_Dep[1];
  History_Entry& pool = R.History[1];
  if (R.Method == "SL") {
    History_Entry e;
    e.Start_Yr = start_year;
    e.Original_Val = A;
    e.Years_To_Dep = Y;
    e.Mnth = m;
    e.Method = "SL";
    e.count = 1;
    if (m <= 0) {
      e.Open_WrittenDown = A;
      e.Years_Left = Y;
    } else {
      // With a part first year the missing months are made up at the end, so the full life stays
      // as years left. For 12000 over 3 years with 6 months used, 2000 is charged now, then 4000,
      // 4000 and a final 2000.
      e.MnthRem = m < 12 ? static_cast<float>(12 - m) / 12 : 0.0f;
      e.Years_Left = m < 12 ? Y : sub16(Y, 1);
      e.Amount_Amort = Y == 0 ? 0.0 : static_cast<double>(A) / Y * (m / 12.0);
      e.Open_WrittenDown = A - e.Amount_Amort;
    }
    bool pushed = false;
    Push_Capital_History(e, R, pushed);
    if (!pushed) return;
  } else if (R.Method == "DIM") {
    const float rate = pooled_rate(R.Percent_Dep, pool.Percent_Dep);
    // The outgoing amount was charged m/12 of a year in its own period.
    const double first_year = m >= 12 ? static_cast<double>(A) * rate
                              : m <= 0 ? 0.0
                                       : m / 12.0 * A * rate;
    pool.Original_Val = add32(pool.Original_Val, A);
    // Uses the written-down value from before this amount came in, so it must run before the next
    // line replaces it.
    pool.Amount_Amort = rate * pool.Open_WrittenDown + pool.Amount_Amort + first_year;
    pool.Open_WrittenDown = pool.Original_Val - pool.Amount_Amort;
    pool.Percent_Dep = rate;
    pool.Method = "DIM";
    pool.count = 1;
    if (R.TOS == 0) R.TOS = 1;
  }
  // Going down matters because advancing an entry may remove it, which moves the ones above into
  // its place. Those have been advanced already and are not visited twice.
  for (int b = R.TOS; b >= 1; --b) {
    History_Entry& h = R.History[b];
    if (h.Method == "SL") Advance_SL_Capital_Entry(R, h, h.Years_To_Dep, static_cast<int16_t>(b));
    else if (h.Method == "DIM") Advance_DIM_Capital_Pool(R);
  }
}

void Roll_Over_Asset_History(AppState& state, const Cell& heading) {
  const int16_t start_year = Roll_Over_Start_Year(heading);
  EngineState& e = state.engine;
  for (Asset_Record& a : e.Asset_Recs)
    if (!roll_over_asset(a, start_year)) return;
  for (Asset_Record& a : e.Asset_Recs) remove_finished_entries(a);
}

bool History_Stack_Full(const CapExp_Record& record) { return stack_full(record.TOS); }

void Push_Capital_History(const History_Entry& entry, CapExp_Record& record, bool& success) {
  success = push(entry, record, [](const History_Entry& from, History_Entry& h) {
    h.Start_Yr = from.Start_Yr;
    h.Original_Val = from.Original_Val;
    h.Amount_Amort = from.Amount_Amort;
    h.Open_WrittenDown = from.Open_WrittenDown;
    h.Years_Left = from.Years_Left;
    h.Years_To_Dep = from.Years_To_Dep;
    h.Mnth = from.Mnth;
    h.MnthRem = from.MnthRem;
    h.Percent_Dep = from.Percent_Dep;
    h.Method = from.Method;
    h.count = from.count;
  });
}

void Push_Asset_History(const History_Entry& entry, Asset_Record& asset, bool& success) {
  success = push(entry, asset, [](const History_Entry& from, History_Entry& h) {
    // Saved before the whole entry is overwritten, so the place keeps its own month fields.
    const History_Entry kept = h;
    h = from;
    h.Mnth = kept.Mnth;
    h.MnthRem = kept.MnthRem;
    h.VBA_Mnth = kept.VBA_Mnth;
    h.VBA_MnthRem = kept.VBA_MnthRem;
  });
}

void Remove_History_Entry(HistoryArray& history, int16_t& top, int16_t k) {
  if (top == 0) return;
  // The place to clear is the one the top had before it dropped. With top 4 and k 2, entries 3 and
  // 4 move to 2 and 3, top becomes 3 and place 4 is cleared.
  const int16_t old_top = top;
  if (top > 1) {
    for (int j = k; j < top; ++j) history[j] = history[j + 1];
    top = sub16(top, 1);
  }
  history[old_top] = History_Entry{};
}

void Advance_SL_Capital_Entry(CapExp_Record& record, History_Entry& entry, int16_t life, int16_t b) {
  if (entry.count == 1) {
    entry.count = 2;
    return;
  }
  if (entry.Years_Left == 0) {
    // In the roll-over pass the entry is itself a place in this history, so after the removal it
    // holds a different entry and must not be touched again.
    Remove_History_Entry(record.History, record.TOS, b);
    return;
  }
  // An entry made with no life stays below 0 years, never charged.
  if (entry.Years_Left < 0) return;
  double charge = life == 0 ? 0.0 : static_cast<double>(entry.Original_Val) / life;
  // MnthRem is the part of a year left over from the first one: 4000 a year with 0.5 gives a last
  // charge of 2000.
  if (entry.Years_Left == 1 && entry.MnthRem > 0) charge *= entry.MnthRem;
  if (entry.count >= 2) {
    entry.Amount_Amort += charge;
    entry.Open_WrittenDown = entry.Original_Val - entry.Amount_Amort;
    entry.Years_Left = sub16(entry.Years_Left, 1);
    entry.count = add16(entry.count, 1);
  }
}

void Advance_DIM_Capital_Pool(CapExp_Record& record) {
  History_Entry& pool = record.History[1];
  if (pool.count == 1) {
    pool.count = 2;
    return;
  }
  const float rate = pooled_rate(record.Percent_Dep, pool.Percent_Dep);
  const double charge = pool.Open_WrittenDown * rate;
  pool.Amount_Amort += charge;
  pool.Open_WrittenDown -= charge;
  pool.count = add16(pool.count, 1);
}

void Advance_SL_Asset_Entry_Stat(Asset_Record& asset, History_Entry& work, int16_t b) {
  advance_asset_side(asset, work, b, kStatHistory);
}

void Advance_SL_Asset_Entry_VBA(Asset_Record& asset, History_Entry& work, int16_t b) {
  advance_asset_side(asset, work, b, kVBAHistory);
}

void Advance_DIM_Asset_Pool(Asset_Record& asset) {
  advance_asset_pool_side(asset, kStatHistory);
  advance_asset_pool_side(asset, kVBAHistory);
}

void Copy_History_Part(const History_Entry& source, History_Entry& target, std::string_view part) {
  // Shared by both sides. Method, start years, lives and rates are not copied for either part, so
  // writing back a working copy leaves them as they were in the history.
  target.Original_Val = source.Original_Val;
  if (part == "STAT") {
    target.Amount_Amort = source.Amount_Amort;
    target.Open_WrittenDown = source.Open_WrittenDown;
    target.Years_Left = source.Years_Left;
    target.Mnth = source.Mnth;
    target.MnthRem = source.MnthRem;
    target.count = source.count;
  } else {
    target.VBA_Amount_Amort = source.VBA_Amount_Amort;
    target.VBA_Open_WrittenDown = source.VBA_Open_WrittenDown;
    target.VBA_Years_Left = source.VBA_Years_Left;
    target.VBA_count = source.VBA_count;
    target.VBA_Mnth = source.Mnth;
    target.VBA_MnthRem = source.MnthRem;
  }
}

}  // namespace qv
