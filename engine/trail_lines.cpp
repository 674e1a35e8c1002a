/*
 * Turns tables of trail lines into amounts for one period and writes them to the target table. A
 * run picks the row and item of the layout in use, fetches the source amount, applies the line's
 * sign or difference and appends an entry to a buffer; write() then stores the entries. Later
 * lines can read earlier entries through amount() and total(), so line order matters. The plain
 * run searches the buffer by row, while the prepared one mostly goes straight to known positions.
 */
#include "trail_lines.h"

#include <bit>

#include "number_format.h"
#include "period_cells.h"

namespace qv {

// aus_ chooses between the two row and item columns of a line, us_ answers its country test; they
// are asked separately and stay fixed for the step.
TrailStep::TrailStep(AppState& state, int16_t p, Table& target)
    : engine_(state.engine),
      target_(target),
      p_(p),
      aus_(uses_aus_rows(state.company)),
      us_(runs_us_steps(state.company)) {}

inline const Cell& TrailStep::cell_at(From from, int item, int period) const {
  switch (from) {
    case From::StatPL: return engine_.StatPLArr(item, period);
    case From::BS: return engine_.BSArr(item, period);
    case From::Equity: return engine_.ChangeEqtyArr(item, period);
    case From::AdjNumber: return engine_.AdjArr(item, period);
    case From::Trail: return engine_.AuditArr(item, period);
    // Sources that are not cells of a period end here, so a Change or Fall of a Given or Working
    // amount raises too: it has no previous period to read.
    default: raise(kInvalidCall);  // not a table of the period
  }
}

inline int32_t TrailStep::whole_at(From from, int item, int period) const {
  return cell_to_int32(cell_at(from, item, period));
}

// With 100 last period and 120 now, Change gives 20 and Fall gives -20; a Loss of -5 gives 5, and
// a Gain of -5 gives 0.
inline int32_t TrailStep::taken(const TrailLine& line, int item, int32_t now) const {
  switch (line.take) {
    case Take::Value: return now;
    case Take::Minus: return neg32(now);
    case Take::Change: return sub32(now, whole_at(line.from, item, p_ - 1));
    case Take::Fall: return sub32(whole_at(line.from, item, p_ - 1), now);
    case Take::Gain: return now > 0 ? now : 0;
    case Take::Loss: return now < 0 ? neg32(now) : 0;
    case Take::Copy: break;
  }
  raise(kInvalidCall);
}

int32_t TrailStep::take(const TrailLine& line, int item, std::span<const int32_t> given) const {
  if (line.from == From::AdjText) {
    // The text values are taken as the line says and only then made whole.
    auto text_value = [&](int period) { return adjustment_value(engine_.AdjArr(item, period)); };
    switch (line.take) {
      case Take::Value: return whole_amount(text_value(p_));
      case Take::Minus: return whole_amount(-text_value(p_));
      // Subtracting before making whole keeps the fractions in play: 1.5 less 0.5 is exactly 1,
      // with neither side rounded on the way.
      case Take::Change: return whole_amount(text_value(p_) - text_value(p_ - 1));
      case Take::Fall: return whole_amount(text_value(p_ - 1) - text_value(p_));
      default: raise(kInvalidCall);
    }
  }

  const int row = aus_ ? line.aus_row : line.us_row;
  int32_t now = 0;
  switch (line.from) {
    case From::Working: now = engine_.AccumCF_Calc[item]; break;
    case From::Given:
      // Items of the given amounts count from 0, so three amounts allow 0 to 2. A run called
      // without any raises for such a line.
      if (item < 0 || static_cast<size_t>(item) >= given.size()) raise(kSubscript);
      now = given[static_cast<size_t>(item)];
      break;
    case From::Line: now = amount(item); break;
    case From::Lines: now = total(item, row - 1); break;
    default: now = whole_at(line.from, item, p_); break;
  }
  return taken(line, item, now);
}


inline void TrailStep::add(int row, int32_t amount, bool combine) {
  if (combine) {
    // Combining needs an entry to add to; the callers ask for it only when the line before went to
    // the same row in the same run.
    Entry& last = entries_[n_ - 1];
    last.amount = add32(last.amount, amount);
    return;
  }
  if (n_ == entries_.size()) raise(kSubscript);
  entries_[n_++] = Entry{static_cast<int16_t>(row), -1, amount};
}

void TrailStep::add_copy(int row, From from, const Cell& cell) {
  if (n_ == entries_.size()) raise(kSubscript);
  // A cell of another table stays as it is until the step has written, so
  // the step reads it in place; one of the target table is copied, as the
  // step's own writes could change it. The copies never move: there are at
  // most as many as entries.
  const Cell* source = &cell;
  if (from == From::Trail && &target_ == &engine_.AuditArr) {
    if (copies_.capacity() == 0) copies_.reserve(entries_.size());
    copies_.push_back(cell);
    source = &copies_.back();
  }
  sources_[n_copies_] = source;
  // The entry keeps an index into sources_ instead of an amount. There are never more copies than
  // entries, so the check on entries_ covers sources_ as well.
  entries_[n_++] = Entry{static_cast<int16_t>(row), static_cast<int16_t>(n_copies_++), 0};
}

void TrailStep::run(std::span<const TrailLine> lines, std::span<const int32_t> given) {
  // Starting from 0 in each run keeps its first line from adding into an entry of an earlier run,
  // even for the same row.
  int previous_row = 0;
  bool previous_copy = false;
  for (const TrailLine& line : lines) {
    const int row = aus_ ? line.aus_row : line.us_row;
    // A skipped line leaves previous_row alone, so lines on either side of it can still add up
    // into one row.
    if (row == 0) continue;
    const int item = aus_ ? line.aus_item : line.us_item;
    // A line after a copied item never adds into it.
    const bool combine = row == previous_row && !previous_copy && line.take != Take::Copy;
    previous_row = row;
    previous_copy = line.take == Take::Copy;
    if (line.take == Take::Copy) {
      add_copy(row, line.from, cell_at(line.from, item, p_));
      continue;
    }
    // The two flags are compared for difference: a switch that is on counts with while_off false,
    // and a switch at 0 counts with while_off true.
    const bool counts = (line.sw == nullptr || ((engine_.Switches.*line.sw != 0) != line.while_off)) &&
                        (line.only == Only::Any || us_);
    // A line that does not count never reads its source, so a bad cell there cannot stop the step.
    add(row, counts ? take(line, item, given) : 0, combine);
  }
}

void TrailStep::run_prepared(std::span<const LayoutLine> lines, std::span<const int32_t> given) {
  // The entries of earlier runs come before this run's, whose places the
  // prepared lines know.
  const size_t base = n_;
  for (const LayoutLine& l : lines) {
    const TrailLine& line = *l.line;
    if (line.take == Take::Copy) {
      add_copy(l.row, line.from, cell_at(line.from, l.item, p_));
      continue;
    }
    const bool counts = (line.sw == nullptr || ((engine_.Switches.*line.sw != 0) != line.while_off)) &&
                        (line.only == Only::Any || us_);
    int32_t amount = 0;
    if (counts) {
      if (line.from == From::Line) {
        int32_t now;
        // The prepared position counts from this run's first entry, hence the base.
        if (l.entry >= 0) {
          now = value(entries_[base + static_cast<size_t>(l.entry)]);
        } else {
          // The row was not taken in this run, so the earlier runs are searched from the newest
          // entry back.
          size_t i = base;
          while (i > 0 && entries_[i - 1].row != l.item) --i;
          if (i == 0) raise(kSubscript);
          now = value(entries_[i - 1]);
        }
        amount = taken(line, l.item, now);
      } else if (line.from == From::Lines) {
        int32_t now = 0;
        // Earlier runs are unknown to the prepared lines, so their entries are picked by row, from
        // the item up to the row before this one.
        for (size_t i = 0; i < base; ++i)
          if (entries_[i].row >= l.item && entries_[i].row < l.row) now = add32(now, value(entries_[i]));
        // Clearing the lowest set bit each time visits just the marked entries: bits 1011 read
        // entries 0, 1 and 3.
        for (uint64_t bits = l.entries; bits != 0; bits &= bits - 1)
          now = add32(now, value(entries_[base + static_cast<size_t>(std::countr_zero(bits))]));
        amount = taken(line, l.item, now);
      } else {
        amount = take(line, l.item, given);
      }
    }
    add(l.row, amount, l.combine);
  }
}

int32_t TrailStep::amount(int row) const {
  // Searching from the end finds the latest entry of a row, the same one that remains in the table
  // after write().
  for (size_t i = n_; i-- > 0;)
    if (entries_[i].row == row) return value(entries_[i]);
  raise(kSubscript);
}

int32_t TrailStep::total() const {
  int32_t sum = 0;
  // Copied cells are converted as they are added, so a copied text that is no number raises here.
  // A row taken in two runs is added twice.
  for (size_t i = 0; i < n_; ++i) sum = add32(sum, value(entries_[i]));
  return sum;
}

int32_t TrailStep::total(int first, int last) const {
  int32_t sum = 0;
  for (size_t i = 0; i < n_; ++i)
    if (entries_[i].row >= first && entries_[i].row <= last) sum = add32(sum, value(entries_[i]));
  return sum;
}

void TrailStep::write() const {
  for (size_t i = 0; i < n_; ++i) {
    const Entry& e = entries_[i];
    Cell& to = target_(e.row, p_);
    // A copied cell is stored as it is, text included, with no conversion. Of two entries for one
    // row, the later one stays.
    if (e.copy >= 0)
      to = *sources_[static_cast<size_t>(e.copy)];
    else
      to = Cell(e.amount);
  }
}

void write_trail_lines(AppState& state, int16_t p, std::span<const TrailLine> lines) {
  // From::Trail reads what earlier calls have written; rows still in this step's buffer are
  // reached through From::Line.
  TrailStep step(state, p, state.engine.AuditArr);
  step.run(lines);
  step.write();
}

}  // namespace qv
