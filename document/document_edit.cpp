/*
 * Holds typed figures and cost-record moves aside until a commit writes them to the document.
 * Reading an amount takes the typed figure first, then the preview, then the totals last worked
 * out, then the document's own. Commits pick what to write by predicates, write moves before
 * figures inside one DocumentChange, and forget what they wrote only once that change is kept.
 * Previews and fit checks run the same writers in a trial, which the document undoes. After what
 * is held changes, note_open() drops the preview and tells the document whether the edit is open.
 */
#include "document_edit.h"

#include <algorithm>
#include <vector>

#include "company_document.h"
#include "document_change.h"
#include "number_format.h"
#include "passing_total.h"
#include "profit_loss_rules.h"
#include "qv_error.h"

namespace qv {

namespace {

// The figure typed into the line of the period among `typed`, if any.
template <typename Figures>
auto* typed_at(Figures& typed, Statement statement, int16_t item, int16_t period) {
  // The pointer returned leads into `typed`, so adding or erasing a figure may leave it dangling.
  const auto it = std::find_if(typed.begin(), typed.end(), [&](const auto& t) {
    return t.statement == statement && t.item == item && t.period == period;
  });
  return it == typed.end() ? nullptr : &*it;
}

}  // namespace

DocumentEdit::DocumentEdit(CompanyDocument& document, QObject* parent)
    : QObject(parent), document_(document), alive_(&document) {
  // What committing would leave differs once the figures under it change.
  connect(&document_, &CompanyDocument::changed, this, [this] { preview_.reset(); });
  connect(&document_, &CompanyDocument::reset, this, [this] { preview_.reset(); });
}

DocumentEdit::~DocumentEdit() {
  if (alive_) document_.edit_closed(this);
}

// Runs after what is held has changed, so is_open() answers for the new content. While figures
// remain, edit_opened gets the same edit again at each call; worked totals are cleared only when
// the edit closes.
void DocumentEdit::note_open() {
  preview_.reset();
  if (!is_open()) {
    worked_.clear();
    document_.edit_closed(this);
  } else {
    document_.edit_opened(this);
  }
  document_.edit_typed();
}


void DocumentEdit::set_amount(Statement statement, int16_t item, int16_t period, double value) {
  // Retyping replaces the figure in place, which keeps one entry per statement, line and period;
  // with two, typed_at would go on finding the older.
  if (Typed* it = typed_at(typed_, statement, item, period)) {
    it->new_amount = value;
  } else {
    typed_.push_back({statement, item, period, value});
  }
  note_open();
}

void DocumentEdit::drop(Statement statement, int16_t item, int16_t period) {
  std::erase_if(typed_, [&](const Typed& t) { return t.statement == statement && t.item == item && t.period == period; });
  note_open();
}

double DocumentEdit::amount(Statement statement, int16_t item, int16_t period) const {
  if (const Typed* t = typed_at(typed_, statement, item, period)) return t->new_amount;
  // The preview comes before worked_ because it was made with all the figures and moves held,
  // while worked_ has just the lines last worked out.
  if (preview_) return cell_leading_number(preview_->of(statement)(item, period));
  for (const Worked& w : worked_)
    if (w.statement == statement && w.line.item == item && w.period == period) return w.line.amount;
  return document_.amount(statement, item, period);
}

int32_t DocumentEdit::whole_amount(Statement statement, int16_t item, int16_t period) const {
  // As the document reads its own: the amount as its picture shows it.
  return whole_32(amount(statement, item, period)).value_or(0);
}

std::vector<ItemAmount> DocumentEdit::work_out(Statement statement, SectionLines section, int16_t period) {
  const SectionRule* rule = Rule_Of(statement, section, document_.state().company.CurrCountry);
  if (!rule) return {};
  // The rule reads its lines through whole_amount, so figures typed but not committed count. If it
  // raises, keep_worked is not reached and the earlier totals stay.
  const std::vector<ItemAmount> lines = Passing_In(statement, period, document_.heading(period), "", [&] {
    return rule->work_out([&](int16_t item) { return whole_amount(statement, item, period); });
  });
  keep_worked(statement, period, lines);
  return lines;
}

PLColumnWorked DocumentEdit::work_out_column(int16_t period, std::span<const int16_t> moved) {
  PLColumnWorked worked =
      Passing_In(Statement::ProfitLoss, period, document_.heading(period), "the profit and loss totals", [&] {
        return PL_Column_Totals(
            document_.state(), period, moved,
            [&](int16_t item) { return whole_amount(Statement::ProfitLoss, item, period); },
            [this](int16_t p) { return cost_record(p); }, {}, document_.expenses_kept_apart());
      });
  keep_worked(Statement::ProfitLoss, period, worked.lines);
  return worked;
}

void DocumentEdit::keep_worked(Statement statement, int16_t period, const std::vector<ItemAmount>& lines) {
  for (const ItemAmount& line : lines) {
    const auto it = std::find_if(worked_.begin(), worked_.end(), [&](const Worked& w) {
      return w.statement == statement && w.period == period && w.line.item == line.item;
    });
    if (it == worked_.end()) {
      worked_.push_back({statement, period, line});
    } else {
      it->line = line;
    }
  }
}

// Returns the record as it will show: {700, 700, 0} moved by automatic 800 gives {700, 800, -100}.
// `follows` lists the lines the move is committed with in commit_lines; an empty list lets it go
// with whichever commit comes first.
CostRec DocumentEdit::move_cost_record(int16_t period, const CostRecordChange& change,
                                       std::span<const int16_t> follows) {
  // Worked out before it is held: a record beyond the range holds nothing.
  const CostRec after = Cost_Record_After(cost_record(period), change);
  // The order number comes from the document, not the edit, so amend_held_moves can compare moves
  // made in different edits.
  cost_moves_.push_back({document_.next_cost_move(), period, change, {follows.begin(), follows.end()}});
  note_open();
  return after;
}

void DocumentEdit::drop_cost_moves_after(size_t count) {
  // Keeps the first `count` moves: of two held, a count of 1 drops the second. Typed figures stay.
  if (count >= cost_moves_.size()) return;
  cost_moves_.resize(count);
  note_open();
}

void DocumentEdit::write_cost_moves(const std::function<bool(const HeldCostMove&)>& written) {
  // Written in the order held, so where two moves of a period set the same figure, the later one
  // stands.
  for (const HeldCostMove& move : cost_moves_)
    if (written(move)) document_.set_cost_record(move.period, move.change);
}

bool DocumentEdit::holds(Statement statement, int16_t item, int16_t period) const {
  return typed_at(typed_, statement, item, period) != nullptr;
}

bool DocumentEdit::holds_besides(Statement statement, SectionLines section) const {
  // Periods play no part here: a figure counts as outside when its statement differs or its line
  // is not in the section.
  return std::any_of(typed_.begin(), typed_.end(), [&](const Typed& t) {
    return t.statement != statement ||
           std::none_of(section.begin(), section.end(), [&](const SectionLine& line) { return line.item == t.item; });
  });
}

void DocumentEdit::write_typed(const std::function<bool(const Typed&)>& committed) {
  std::vector<int16_t> periods;
  for (const Typed& t : typed_)
    if (committed(t) && std::find(periods.begin(), periods.end(), t.period) == periods.end())
      periods.push_back(t.period);
  // Periods are written in ascending order whatever the order typed: figures typed in 3, then 1,
  // go to 1 first. Within a statement and period they reach the document in a single set_amounts
  // call.
  std::sort(periods.begin(), periods.end());
  for (Statement statement : {Statement::BalanceSheet, Statement::ProfitLoss, Statement::ChangesInEquity}) {
    for (int16_t p : periods) {
      std::vector<ItemValue> amounts;
      for (const Typed& t : typed_)
        if (t.statement == statement && t.period == p && committed(t)) amounts.push_back({t.item, t.new_amount});
      if (!amounts.empty()) document_.set_amounts(statement, p, amounts);
    }
  }
}

void DocumentEdit::preview(std::optional<int16_t> column) {
  // Reset first, so a trial that raises leaves no stale preview behind. A given column is
  // previewed even with nothing held, and is worked out after the held figures are written, so it
  // takes them in.
  preview_.reset();
  if (!is_open() && !column) return;
  preview_ = document_.try_out([&] {
    write_held();
    if (column) document_.work_out_column(*column);
  });
}

// Without a period, everything held goes. With period 2, the figures typed in 2 go and those of
// period 1 stay, but a move of period 1 goes too if it follows no lines.
void DocumentEdit::commit(std::optional<int16_t> period, const std::function<void()>& then) {
  commit_typed(
      [&period](const Typed& t) { return !period || t.period == *period; },
      [&period](const HeldCostMove& move) { return move.follows.empty() || !period || move.period == *period; },
      [&period](int16_t p) { return !period || p == *period; }, then);
}

void DocumentEdit::commit_lines(Statement statement, int16_t period, std::span<const int16_t> items,
                                const std::function<void()>& then) {
  const auto listed = [items](int16_t item) { return std::find(items.begin(), items.end(), item) != items.end(); };
  commit_typed([&](const Typed& t) { return t.statement == statement && t.period == period && listed(t.item); },
               [&](const HeldCostMove& move) {
                 // A move that follows lines is written only if the commit is of the profit and
                 // loss, in the move's period, and lists at least one of those lines.
                 return move.follows.empty() || (statement == Statement::ProfitLoss && move.period == period &&
                                                 std::any_of(move.follows.begin(), move.follows.end(), listed));
               },
               [period](int16_t p) { return p == period; }, then);
}

void DocumentEdit::commit_typed(const std::function<bool(const Typed&)>& committed,
                                const std::function<bool(const HeldCostMove&)>& moves,
                                const std::function<bool(int16_t period)>& worked_anew,
                                const std::function<void()>& then) {
  // What the other open edits hold must still fit once these figures are
  // written, unless it did not fit before them either (their own commits
  // refuse it then).
  const bool others_fit = document_.others_fit(this);
  // So must the figures this edit keeps held in the periods committed (a
  // statement window's, when a schedule opened from it commits its own
  // lines of the window's edit).
  const auto kept = [&](const Typed& t) {
    return !committed(t) && std::any_of(typed_.begin(), typed_.end(),
                                        [&](const Typed& c) { return c.period == t.period && committed(c); });
  };
  // Asked before anything is written, as the answer is wanted for the figures as they stood. With
  // nothing kept in the committed periods there is nothing to try, and it counts as fitting.
  const bool kept_fit = std::none_of(typed_.begin(), typed_.end(), kept) || fits(kept);
  // The records as the moves written alone would leave them: what the
  // document's rules write besides them shows in what the commit leaves.
  const int16_t periods = document_.period_count();
  // Entry p - 1 is period p's stored record with just the chosen moves applied. It must be taken
  // before the writes below, or there would be nothing to compare the result with.
  std::vector<CostRec> moved_alone;
  for (int16_t p = 1; p <= periods; ++p) {
    CostRec record = document_.cost_record(p);
    for (const HeldCostMove& move : cost_moves_)
      if (move.period == p && moves(move)) record = Cost_Record_After(record, move.change);
    moved_alone.push_back(record);
  }
  DocumentChange change(document_);
  // Moves go first because the figures' columns are worked out from the record: with sales 1000,
  // automatic expenses moved to 800 and a tax of 20 typed, the income after tax comes to 180.
  write_cost_moves(moves);
  write_typed(committed);
  // `then` and both checks run before change.commit(), so an exception from them puts back the
  // tables and records, and the edit still holds its figures and moves.
  if (then) then();
  if (others_fit) document_.check_others(this);
  if (kept_fit && std::any_of(typed_.begin(), typed_.end(), kept)) document_.try_out([&] { write_typed(kept); });
  change.commit();
  std::vector<HeldCostMove> written;
  // The written moves leave cost_moves_ before amend_held_moves runs, so that it amends only those
  // still held; the copies in `written` keep their order numbers for it.
  std::erase_if(cost_moves_, [&](const HeldCostMove& move) {
    if (!moves(move)) return false;
    written.push_back(move);
    return true;
  });
  amend_held_moves(written, moved_alone);
  std::erase_if(typed_, committed);
  // What the periods committed work out to comes from the document now.
  std::erase_if(worked_, [&worked_anew](const Worked& w) { return worked_anew(w.period); });
  note_open();
}

void DocumentEdit::amend_held_moves(const std::vector<HeldCostMove>& written, const std::vector<CostRec>& moved_alone) {
  // The moves still held were made before the records were written now:
  // what was written stands over them, as if it had been written after them
  // (the difference as written is worked out again over theirs).
  const auto amend = [&](HeldCostMove& held) {
    if (held.period < 1 || held.period > static_cast<int16_t>(moved_alone.size())) return;
    // Only which fields are set in `over` matters: the held move gives up those figures and the
    // record as written shows through. Held {detailed 750, automatic 800} against a later written
    // automatic 900 keeps just the 750, and shows {750, 900, -150}.
    CostRecordChange over;
    for (const HeldCostMove& own : written) {
      // A written move older than the held one does not stand over it, since the held one was made
      // on top of it.
      if (own.period != held.period || own.order < held.order) continue;
      if (own.change.detailed) over.detailed = own.change.detailed;
      if (own.change.automatic) over.automatic = own.change.automatic;
    }
    const CostRec& before = moved_alone[static_cast<size_t>(held.period - 1)];
    const CostRec& after = document_.cost_record(held.period);
    // A figure that differs from moved_alone was written by something other than the moves, and it
    // stands over the held move whatever their order.
    if (after.Detailed != before.Detailed) over.detailed = after.Detailed;
    if (after.Automatic != before.Automatic) over.automatic = after.Automatic;
    if (!over.detailed && !over.automatic) return;
    CostRecordChange& move = held.change;
    if (over.detailed) {
      move.detailed.reset();
      // A shown total goes too; left in place, the difference would still be worked out against it
      // instead of the detailed expenses just written.
      move.shown_detailed.reset();
    }
    if (over.automatic) move.automatic.reset();
  };
  const std::vector<OpenEdit*>& open = document_.open_edits_;
  for (OpenEdit* edit : open) edit->amend_cost_moves(amend);
  // This edit is amended here only if the loop above did not already reach it through the open
  // ones.
  if (std::find(open.begin(), open.end(), this) == open.end()) amend_cost_moves(amend);
}

// Tries the figures and undoes them whether they fit or not. Only a QvError means they do not fit;
// another exception passes through to the caller.
bool DocumentEdit::fits(const std::function<bool(const Typed&)>& figures) {
  try {
    document_.try_out([&] { write_typed(figures); });
    return true;
  } catch (const QvError&) {
    return false;
  }
}

// Keeps the order of a commit, moves before figures, so that a preview works its columns out from
// the same records.
void DocumentEdit::write_held() {
  write_cost_moves([](const HeldCostMove&) { return true; });
  write_typed([](const Typed&) { return true; });
}

}  // namespace qv
