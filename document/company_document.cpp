/*
 * Takes typed amounts into the statement tables and brings everything that depends on them up to
 * date. A setter opens a DocumentChange, puts the amounts in their cells, works out the totals
 * that count them from a list of pending results, writes those and announces the cells by
 * statement. While a change is open the announcements are held in it, and a refusal before its
 * commit puts the tables back. Open edits register here and are written only inside a trial
 * change, whose figures are kept as a preview until a figure or an edit changes. Replacing whole
 * tables commits those edits first and ends in a single reset.
 */
#include "company_document.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "au_retained_profit_rules.h"
#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "country_code.h"
#include "number_format.h"
#include "passing_total.h"
#include "profit_loss_rules.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "retained_profits.h"
#include "statement_item.h"
#include "us_equity_sections.h"
#include "us_rows.h"

namespace qv {

namespace {

// Puts the amounts into their cells of one period; returns the items put,
// in their order.
std::vector<int16_t> put_amounts(Table& table, int16_t period, const std::vector<ItemValue>& amounts) {
  // The items match the amounts one for one. An item given twice keeps the later value in its cell
  // and appears twice here, so callers check for it before adding it to what they announce.
  std::vector<int16_t> items;
  for (const ItemValue& amount : amounts) {
    table(amount.item, period) = Cell(amount.value);
    items.push_back(amount.item);
  }
  return items;
}

}  // namespace

// The heading is read before the work starts and goes to Passing_In with the statement and the
// period, so that a refusal can say where it arose. Callers leave `what` empty where they have no
// wording of their own to add.
template <typename Work>
auto CompanyDocument::naming_overflow(Statement statement, const std::string& what, int16_t period, Work&& work) const
    -> decltype(work()) {
  return Passing_In(statement, period, heading(period), what, std::forward<Work>(work));
}

CompanyDocument::CompanyDocument(AppState& state, QObject* parent) : QObject(parent), state_(state) {
  // What the open edits would leave differs once the figures under them
  // change (connected first: the views read it again after).
  connect(this, &CompanyDocument::changed, this, [this] { edits_preview_.reset(); });
  // Replacing the tables emits reset and not changed, so the preview has to be dropped on this
  // signal as well.
  connect(this, &CompanyDocument::reset, this, [this] { edits_preview_.reset(); });
}

CompanyDocument::~CompanyDocument() = default;

// A blank is a cell holding one space as text, not a zero. A cell that already holds it is left
// alone and nothing is announced; no total is worked out from the blank here.
void CompanyDocument::set_blank(Statement statement, int16_t item, int16_t period) {
  Table& t = writable(statement);
  const Cell blank(std::string(" "));
  if (t(item, period) == blank) return;
  t(item, period) = blank;
  announce({item}, {period}, statement);
}

void CompanyDocument::set_period_months(const std::vector<PeriodMonths>& months, const ScheduleReruns& reruns) {
  Apply_Period_Months(state_, writes(), months, reruns);
}

// The cost moves held by open edits go into the records first, in their order, so the differences
// are posted from records that include them. Both steps share one change, so a refusal while
// posting takes the moves back too.
std::vector<ExpensePosting> CompanyDocument::post_expense_differences() {
  DocumentChange change(*this);
  for (const HeldCostMove* move : held_cost_moves()) set_cost_record(move->period, move->change);
  ExpensePostings posted = Post_Expense_Differences(state_, writes());
  // announce_cells only notes and announces; it writes nothing. The cells must already be in their
  // tables by this point.
  announce_cells(posted.cells);
  change.commit();
  return std::move(posted.periods);
}

void CompanyDocument::post_balance_differences() {
  DocumentChange change(*this);
  announce_cells(Post_Balance_Differences(state_, writes()));
  change.commit();
}

// Takes the same four parts that put_back assigns. A table added to one must be added to the
// other, or putting back would leave it as the change made it.
DocumentFigures CompanyDocument::figures() const {
  const EngineState& e = state_.engine;
  return DocumentFigures{e.StatPLArr.table(), e.BSArr.table(), e.ChangeEqtyArr.table(), e.CostRec_Arr};
}

void CompanyDocument::put_back(const DocumentFigures& kept) {
  EngineState& e = state_.engine;
  e.StatPLArr.write(key_) = kept.pl;
  e.BSArr.write(key_) = kept.bs;
  e.ChangeEqtyArr.write(key_) = kept.equity;
  e.CostRec_Arr.write(key_) = kept.costs;
}

// The document is made on the first call and kept in the state, so later calls return the same
// one. The two functions below test the pointer instead of calling this, because they take a const
// state and asking for a figure should not create a document.
CompanyDocument& company_document(AppState& state) {
  if (!state.document.document) state.document.document = std::make_shared<CompanyDocument>(state);
  return *state.document.document;
}

// Open edits register with a document, so without one no cost move can be held and the engine's
// own record is the one to show.
CostRec Shown_Cost_Record(const AppState& state, int16_t period) {
  if (!state.document.document) return state.engine.CostRec_Arr[period];
  return state.document.document->shown_cost_record(period);
}

bool Shown_Expenses_Differ(const AppState& state) {
  if (!state.document.document) return is_true(ExpensesNotReconciled(state));
  return state.document.document->shown_expenses_differ();
}

// The hook keeps a reference to the state, so the state must outlive it. The document is looked up
// when the hook is called, not when it is made.
ReplaceTables replace_hook(AppState& state) {
  return
      [&state](const std::function<void(const StatementWrites&)>& change) { company_document(state).replace(change); };
}

// The headings are kept in the profit and loss table alone; a refusal in the balance sheet or the
// changes in equity is named with the heading from here too.
std::string CompanyDocument::heading(int16_t period) const {
  return cell_text(state_.engine.StatPLArr(pl::Heading, period));
}

// The signal goes out at once and does not pass through announce, so an open change does not hold
// it. Setting the text already there emits nothing.
void CompanyDocument::set_heading(int16_t period, const std::string& text) {
  Cell& cell = state_.engine.StatPLArr.write(key_)(pl::Heading, period);
  const Cell heading(text);
  if (cell == heading) return;
  cell = heading;
  emit headings_changed({period});
}

double CompanyDocument::amount(int16_t item, int16_t period) const {
  return amount(Statement::BalanceSheet, item, period);
}

int32_t CompanyDocument::whole_amount(int16_t item, int16_t period) const {
  return whole_amount(Statement::BalanceSheet, item, period);
}

const Table& CompanyDocument::table(Statement statement) const {
  if (statement == Statement::ChangesInEquity) return state_.engine.ChangeEqtyArr;
  return statement == Statement::ProfitLoss ? state_.engine.StatPLArr : state_.engine.BSArr;
}

Table& CompanyDocument::writable(Statement statement) {
  EngineState& e = state_.engine;
  if (statement == Statement::ChangesInEquity) return e.ChangeEqtyArr.write(key_);
  return statement == Statement::ProfitLoss ? e.StatPLArr.write(key_) : e.BSArr.write(key_);
}

double CompanyDocument::amount(Statement statement, int16_t item, int16_t period) const {
  return cell_leading_number(table(statement)(item, period));
}

// An amount that whole_32 gives no value for counts as 0, so the rules always receive a 32-bit
// integer.
int32_t CompanyDocument::whole_amount(Statement statement, int16_t item, int16_t period) const {
  // The amount as its picture shows it, then read back.
  return whole_32(amount(statement, item, period)).value_or(0);
}

std::vector<ItemAmount> CompanyDocument::run_rule(const SectionRule& rule, int16_t period) const {
  return rule.work_out([this, period](int16_t item) { return whole_amount(item, period); });
}

// Items are noted whether or not their cell changed, and the announcement is left to the caller.
// The profit and loss counterpart, write_worked_out, notes only the cells that did change.
void CompanyDocument::write(const std::vector<ItemAmount>& worked, int16_t period, QList<int>& items) {
  Table& bs = state_.engine.BSArr.write(key_);
  for (const ItemAmount& line : worked) {
    // An unchanged total keeps the cell as loaded: working out writes nothing new.
    store_figure(bs(line.item, period), Cell(static_cast<double>(line.amount)));
    if (!items.contains(line.item)) items.append(line.item);
  }
}

void CompanyDocument::set_amount(int16_t item, int16_t period, double value) {
  set_amounts(Statement::BalanceSheet, period, {{item, value}});
}

// The typed amounts go into the table before any rule runs, because work_out_from reads from the
// table every line it has not worked out itself. That is why this needs a change already open
// around it: a refusal comes after the first write.
void CompanyDocument::set_balance_sheet_amounts(int16_t period, const std::vector<ItemValue>& amounts) {
  const std::vector<int16_t> moved = put_amounts(state_.engine.BSArr.write(key_), period, amounts);
  // A total beyond the range is refused by the change this runs in.
  std::vector<ItemAmount> worked;
  work_out_from(Statement::BalanceSheet, moved, period, worked);
  QList<int> items;
  for (int16_t item : moved)
    if (!items.contains(item)) items.append(item);
  write(worked, period, items);
  announce(items, {period});
}

// Treats `moved` as a queue. Each item runs the rules that count it, and a total that is new or
// has changed joins the end, so totals of totals follow to any depth. Results stay in `worked`,
// one entry per item, and nothing is written to the table here.
void CompanyDocument::work_out_from(Statement statement, std::vector<int16_t> moved, int16_t period,
                                    std::vector<ItemAmount>& worked) const {
  // Pending results come before the table. Without this a rule that counts a subtotal would add up
  // the old figure still in its cell.
  auto whole = [this, statement, period, &worked](int16_t line) {
    const auto it = std::find_if(worked.begin(), worked.end(), [line](const ItemAmount& w) { return w.item == line; });
    return it == worked.end() ? whole_amount(statement, line, period) : it->amount;
  };
  const std::string_view country = state_.company.CurrCountry;
  // The callers here pass the profit and loss or the balance sheet. The changes in equity are
  // worked out by follow_changes_in_equity, which comes here only for the balance sheet that
  // follows them.
  const std::span<const SectionRule> rules =
      statement == Statement::ProfitLoss ? Profit_Loss_Rules(country) : Balance_Sheet_Rules(country);
  // The loop goes by index and copies the item because `moved` grows inside it, and growing a
  // vector can invalidate iterators and references into it.
  for (size_t next = 0; next < moved.size(); ++next) {
    const int16_t item = moved[next];
    for (const SectionRule& rule : rules) {
      // A rule also lists the lines it works out. Those are passed over, or a total that moved
      // would set off the very rule that produced it.
      const bool counts = std::any_of(rule.lines.begin(), rule.lines.end(), [item](const SectionLine& line) {
        return line.item == item && line.kind != LineKind::WorkedOut;
      });
      if (!counts) continue;
      // A line worked out moves the rules that count it in turn, once more
      // whenever it moves again.
      const std::vector<ItemAmount> lines =
          naming_overflow(statement, "", period, [&] { return rule.work_out(whole); });
      for (const ItemAmount& line : lines) {
        const auto it =
            std::find_if(worked.begin(), worked.end(), [&line](const ItemAmount& w) { return w.item == line.item; });
        // Suppose a subtotal is first worked out as 500 and queued. If another line later brings
        // it to 650, it is replaced and queued again, so the rules that count it run once more. If
        // it comes out at 650 again it is not queued, which is what lets the loop end.
        if (it == worked.end()) {
          worked.push_back(line);
        } else if (it->amount != line.amount) {
          it->amount = line.amount;
        } else {
          continue;
        }
        moved.push_back(line.item);
      }
    }
  }
}

void CompanyDocument::replace(const std::function<void()>& change) {
  replace([&change](const StatementWrites&) { change(); });
}

StatementWrites CompanyDocument::writes() {
  EngineState& e = state_.engine;
  return {e.StatPLArr.write(key_), e.BSArr.write(key_), e.ChangeEqtyArr.write(key_), e.CostRec_Arr.write(key_)};
}

// Replacing can nest. Open edits are committed only at the outermost call, before the count goes
// up, so a refusal from one of them leaves the count at 0 and the tables not yet replaced.
void CompanyDocument::replace(const std::function<void(const StatementWrites&)>& change) {
  if (replacing_ == 0) commit_open_edits();
  ++replacing_;
  try {
    change(writes());
  } catch (...) {
    // Nothing is put back here, so `change` may have altered part of the tables before it threw.
    // The count must still come down and, at the outermost level, the views must be told to read
    // again.
    end_replace();
    throw;
  }
  end_replace();
}

// Inside a replace the reset is left to end_replace, so the views get one reset and not two.
void CompanyDocument::replaced() {
  if (replacing_ == 0) emit reset();
}

void CompanyDocument::end_replace() {
  if (--replacing_ == 0) emit reset();
}

int16_t CompanyDocument::period_count() const { return state_.company.NumYrs; }

// A country whose layout has no such section returns before a change is opened, so nothing is
// written or announced.
void CompanyDocument::work_out(SectionLines section, int16_t period) {
  const SectionRule* rule = Rule_Of(section, state_.company.CurrCountry);
  if (!rule) return;
  DocumentChange change(*this);
  // The rules that count the section's worked-out lines follow, all before
  // anything is written.
  std::vector<ItemAmount> worked =
      naming_overflow(Statement::BalanceSheet, "", period, [&] { return run_rule(*rule, period); });
  // Every line of the section is queued here, even one that kept its amount; work_out_profit_loss
  // queues only those that differ from the table.
  std::vector<int16_t> moved;
  for (const ItemAmount& line : worked) moved.push_back(line.item);
  work_out_from(Statement::BalanceSheet, std::move(moved), period, worked);
  QList<int> items;
  write(worked, period, items);
  announce(items, {period});
  change.commit();
}

void CompanyDocument::set_amount(Statement statement, int16_t item, int16_t period, double value) {
  set_amounts(statement, period, {{item, value}});
}

// An empty list returns before a change is opened. Otherwise the commit comes only after the
// statement's own setter has returned, so an exception from it leaves the change uncommitted and
// the typed amounts go back with the totals.
void CompanyDocument::set_amounts(Statement statement, int16_t period, const std::vector<ItemValue>& amounts) {
  if (amounts.empty()) return;
  if (statement == Statement::BalanceSheet) {
    DocumentChange change(*this);
    set_balance_sheet_amounts(period, amounts);
    change.commit();
    return;
  }
  if (statement == Statement::ChangesInEquity) {
    DocumentChange change(*this);
    set_changes_in_equity_amounts(period, amounts);
    change.commit();
    return;
  }
  DocumentChange change(*this);
  set_profit_loss_amounts(period, amounts);
  change.commit();
}

void CompanyDocument::set_profit_loss_amounts(int16_t period, const std::vector<ItemValue>& amounts) {
  Table& pl = state_.engine.StatPLArr.write(key_);
  const std::vector<int16_t> typed = put_amounts(pl, period, amounts);
  std::vector<int16_t> moved = typed;
  // The sections that count the lines work out their totals, and those that
  // count a total so worked out theirs (a schedule's total in the expenses),
  // then the column follows the lines and those totals, all before anything
  // is written (a refusal puts back the change this runs in).
  std::vector<ItemAmount> worked;
  // The typed list is copied into the queue, so the totals found along the way do not come back in
  // it; they are picked out of `worked` below.
  work_out_from(Statement::ProfitLoss, typed, period, worked);
  // Only totals that move set the column going.
  for (const ItemAmount& line : worked)
    if (line.amount != whole_amount(Statement::ProfitLoss, line.item, period)) moved.push_back(line.item);
  // The table still holds the old totals, which is what makes the comparison above work: a total
  // stored as 900 and worked out as 900 stays out of `moved`, while one worked out as 950 goes in
  // and moves the column.
  const std::vector<ItemAmount> column = column_totals(period, moved, worked);
  // The column's lines go on the end, so an item already in `worked` can now appear twice. The
  // loop that stores them goes front to back, which leaves the column's figure in the cell.
  worked.insert(worked.end(), column.begin(), column.end());
  const std::vector<PeriodItemAmount> carried = carried_retained_profit(period, worked);
  // follow_up writes its cells in the other statements at once, before the profit and loss totals
  // are stored, which is why it is handed `worked`. Only its announcement waits for the end of the
  // method.
  const StatementCells followed = follow_up(period, worked);
  QList<int> items;
  for (int16_t item : typed)
    if (!items.contains(item)) items.append(item);
  for (const ItemAmount& line : worked) {
    // An unchanged total keeps the cell as loaded.
    store_figure(pl(line.item, period), Cell(static_cast<double>(line.amount)));
    if (!items.contains(line.item)) items.append(line.item);
  }
  announce(items, {period}, Statement::ProfitLoss);
  write_carried(carried);
  announce_follow_up(followed);
}

// Gives PL_Column_Totals the totals just worked out ahead of those in the table, and two readings
// of a cost record: the one stored and the one shown, which includes what open edits hold.
std::vector<ItemAmount> CompanyDocument::column_totals(int16_t period, const std::vector<int16_t>& moved,
                                                       const std::vector<ItemAmount>& worked) {
  return naming_overflow(Statement::ProfitLoss, "the profit and loss totals", period, [&] {
    const PLColumnWorked column = PL_Column_Totals(
        state_, period, moved,
        [this, period, &worked](int16_t line) {
          const auto it =
              std::find_if(worked.begin(), worked.end(), [line](const ItemAmount& w) { return w.item == line; });
          return it == worked.end() ? whole_amount(Statement::ProfitLoss, line, period) : it->amount;
        },
        [this](int16_t p) { return cost_record(p); }, [this](int16_t p) { return shown_cost_record(p); },
        expenses_kept_apart());
    // Working out the column can also change the period's cost record, and that is stored straight
    // away, ahead of the lines returned. A caller therefore needs a change open before it asks for
    // the totals.
    if (column.record) set_cost_record(period, *column.record);
    return column.lines;
  });
}

const CostRec& CompanyDocument::cost_record(int16_t period) const { return state_.engine.CostRec_Arr[period]; }

// The held moves are applied to a copy, each to the result of the one before, so the stored record
// stays as it is until an edit commits.
CostRec CompanyDocument::shown_cost_record(int16_t period) const {
  CostRec record = cost_record(period);
  for (const HeldCostMove* move : held_cost_moves())
    if (move->period == period) record = Cost_Record_After(record, move->change);
  return record;
}

// The pointers refer to moves the edits hold, so they are for use at once, before an edit changes
// its moves or closes.
std::vector<const HeldCostMove*> CompanyDocument::held_cost_moves() const {
  std::vector<const HeldCostMove*> moves;
  for (const OpenEdit* edit : open_edits_)
    for (const HeldCostMove& move : edit->held_cost_moves()) moves.push_back(&move);
  // Order runs across edits, not within each: if one edit holds moves 1 and 4 and another holds 2,
  // they are applied as 1, 2, 4.
  std::sort(moves.begin(), moves.end(),
            [](const HeldCostMove* a, const HeldCostMove* b) { return a->order < b->order; });
  return moves;
}

bool CompanyDocument::shown_expenses_differ() const {
  return is_true(ExpensesNotReconciled(state_, [this](int16_t p) { return shown_cost_record(p); }));
}

// The new record is worked out in full before the old one is assigned, so an exception from
// Cost_Record_After leaves the record untouched.
const CostRec& CompanyDocument::set_cost_record(int16_t period, const CostRecordChange& change) {
  CostRec& record = state_.engine.CostRec_Arr.write(key_)[period];
  const CostRec after = Cost_Record_After(record, change);
  record = after;
  // The detailed amount goes into the statement only when the change asks for it and carries one.
  // The row of total expenses depends on the layout, and the cell is not announced from here.
  if (change.detailed_in_statement && change.detailed) {
    const int16_t total_expenses = is_aus_exact(state_.company.CurrCountry) ? aus::pl::Tot_Costs : us::pl::Tot_Costs;
    state_.engine.StatPLArr.write(key_)(total_expenses, period) = Cell(static_cast<double>(*change.detailed));
  }
  return record;
}

void CompanyDocument::work_out(Statement statement, SectionLines section, int16_t period) {
  if (statement == Statement::BalanceSheet) {
    work_out(section, period);
    return;
  }
  const SectionRule* rule = Rule_Of(statement, section, state_.company.CurrCountry);
  if (!rule) return;
  if (statement == Statement::ChangesInEquity) {
    DocumentChange change(*this);
    work_out_changes_in_equity(*rule, period);
    change.commit();
    return;
  }
  DocumentChange change(*this);
  work_out_profit_loss(*rule, period);
  change.commit();
}

// `whole` reads the table alone, so it gives the figure before this change, against which each
// total is compared. The new amounts live in `worked` until write_worked_out.
void CompanyDocument::work_out_profit_loss(const SectionRule& rule, int16_t period) {
  auto whole = [this, period](int16_t line) { return whole_amount(Statement::ProfitLoss, line, period); };
  std::vector<ItemAmount> worked =
      naming_overflow(Statement::ProfitLoss, "", period, [&] { return rule.work_out(whole); });
  // Only totals that move set the column going, with the totals of the
  // sections that count them (a schedule's total in the expenses).
  std::vector<int16_t> moved;
  for (const ItemAmount& line : worked)
    if (line.amount != whole(line.item)) moved.push_back(line.item);
  StatementCells followed;
  if (!moved.empty()) {
    work_out_from(Statement::ProfitLoss, moved, period, worked);
    // work_out_from queued its finds in a copy, so the list is built again from `worked`, which
    // now also has the totals of the sections further up. One that was worked out but came to the
    // stored figure drops out.
    moved.clear();
    for (const ItemAmount& line : worked)
      if (line.amount != whole(line.item)) moved.push_back(line.item);
    const std::vector<ItemAmount> column = column_totals(period, moved, worked);
    worked.insert(worked.end(), column.begin(), column.end());
    followed = follow_up(period, worked);
  }
  // The carry runs even when no total moved. The amounts in `worked` then equal those in the
  // table, and only retained profits that were out of step with them change.
  const std::vector<PeriodItemAmount> carried = carried_retained_profit(period, worked);
  write_worked_out(worked, period);
  write_carried(carried);
  announce_follow_up(followed);
}

void CompanyDocument::write_worked_out(const std::vector<ItemAmount>& worked, int16_t period) {
  // An unchanged total keeps the cell as loaded and is not announced.
  Table& pl = state_.engine.StatPLArr.write(key_);
  QList<int> items;
  for (const ItemAmount& line : worked) {
    Cell& cell = pl(line.item, period);
    // store_figure may leave the cell as it was, so comparing it before and after is how this
    // knows whether there is anything to announce.
    const Cell before = cell;
    store_figure(cell, Cell(static_cast<double>(line.amount)));
    if (!(cell == before) && !items.contains(line.item)) items.append(line.item);
  }
  if (!items.isEmpty()) announce(items, {period}, Statement::ProfitLoss);
}

// Returns nothing unless is_aus_exact holds for the country. The amounts are only worked out here;
// write_carried stores them once every period has passed.
std::vector<PeriodItemAmount> CompanyDocument::carried_retained_profit(int16_t period,
                                                                       const std::vector<ItemAmount>& worked) const {
  if (!is_aus_exact(state_.company.CurrCountry)) return {};
  // Period by period, so that a retained profit beyond the range is named
  // with the period it passes in.
  std::vector<PeriodItemAmount> carried;
  auto amount = [this, period, &worked, &carried](int16_t line, int16_t p) {
    if (p == period) {
      // The search runs from the back because `worked` can hold an item twice, from a section and
      // then from the column, and the later entry is the one that ends up in the cell.
      const auto it =
          std::find_if(worked.rbegin(), worked.rend(), [line](const ItemAmount& w) { return w.item == line; });
      if (it != worked.rend()) return it->amount;
    }
    for (const PeriodItemAmount& c : carried)
      if (c.item == line && c.period == p) return c.amount;
    return whole_amount(Statement::ProfitLoss, line, p);
  };
  // With four periods and a change in period 2, this runs for 2, 3 and 4 and leaves 1 alone. Each
  // result joins `carried` before the next period starts, so period 3 reads what period 2 was just
  // given and not the old figure in the table.
  for (int16_t p = period; p <= state_.company.NumYrs; ++p) {
    const std::vector<PeriodItemAmount> lines = naming_overflow(Statement::ProfitLoss, "", p, [&] {
      return Named_Line(Statement::ProfitLoss, aus::pl::kStatement, aus::pl::Ret_Prof_EYr,
                        [&] { return AU_Retained_Profit_Carry(p, p, amount); });
    });
    carried.insert(carried.end(), lines.begin(), lines.end());
  }
  return carried;
}

void CompanyDocument::write_carried(const std::vector<PeriodItemAmount>& carried) {
  if (carried.empty()) return;
  Table& pl = state_.engine.StatPLArr.write(key_);
  // Items and periods are gathered in separate lists, so the announcement covers each item in each
  // period. If one line moved in period 2 and another in period 3, both lines are announced for
  // both periods.
  QList<int> items, periods;
  for (const PeriodItemAmount& line : carried) {
    Cell& cell = pl(line.item, line.period);
    const Cell before = cell;
    store_figure(cell, Cell(static_cast<double>(line.amount)));
    if (cell == before) continue;
    if (!items.contains(line.item)) items.append(line.item);
    if (!periods.contains(line.period)) periods.append(line.period);
  }
  if (!items.isEmpty()) announce(items, periods, Statement::ProfitLoss);
  // This comes after the carried amounts are stored because it works from the state. It runs even
  // where none of them moved, but not where there was nothing to carry.
  put_cells(Retained_Profit_Aligned(state_));
}

// With no moved lines and no pending totals, the column is worked out from the figures the table
// holds.
void CompanyDocument::work_out_column(int16_t period) {
  DocumentChange change(*this);
  const std::vector<ItemAmount> worked = column_totals(period, {}, {});
  const std::vector<PeriodItemAmount> carried = carried_retained_profit(period, worked);
  const StatementCells followed = follow_up(period, worked);
  write_worked_out(worked, period);
  write_carried(carried);
  announce_follow_up(followed);
  change.commit();
}

// The whole list is worked out before the first cell is written, so a refusal leaves none of these
// cells changed. The cells are returned so that the caller can announce them after its own lines.
StatementCells CompanyDocument::follow_up(int16_t period, const std::vector<ItemAmount>& worked) {
  const StatementCells cells = naming_overflow(Statement::ChangesInEquity, "the retained earnings carried forward",
                                               period, [&] { return PL_Column_Follow_Up(state_, period, worked); });
  Written written;
  write_cells(cells, written);
  return cells;
}

void CompanyDocument::announce_follow_up(const StatementCells& cells) {
  // The balance sheet's lines, as the P&L's views have always been told; a
  // view of the changes in equity reads them again when its screen opens.
  Written written;
  for (const StatementCell& cell : cells) {
    if (cell.statement != Statement::BalanceSheet) continue;
    const auto s = static_cast<size_t>(cell.statement);
    if (!written.items[s].contains(cell.item)) written.items[s].append(cell.item);
    if (!written.periods[s].contains(cell.period)) written.periods[s].append(cell.period);
  }
  announce(written);
}

// Each value is assigned as given, without store_figure, and each cell is noted even if it already
// held that value.
void CompanyDocument::write_cells(const StatementCells& cells, Written& written) {
  for (const StatementCell& cell : cells) {
    Table& t = writable(cell.statement);
    t(cell.item, cell.period) = cell.value;
    note_cell(cell, written);
  }
}

// Written keeps one list of items and one of periods for each statement, indexed by the
// statement's enum value, and neither holds duplicates.
void CompanyDocument::note_cell(const StatementCell& cell, Written& written) {
  const auto s = static_cast<size_t>(cell.statement);
  if (!written.items[s].contains(cell.item)) written.items[s].append(cell.item);
  if (!written.periods[s].contains(cell.period)) written.periods[s].append(cell.period);
}

void CompanyDocument::announce_cells(const StatementCells& cells) {
  Written written;
  for (const StatementCell& cell : cells) note_cell(cell, written);
  announce(written);
}

// A statement with no items is passed over, and one with several cells is announced once. The
// changes in equity go ahead of the balance sheet that follows from them.
void CompanyDocument::announce(const Written& written) {
  for (Statement statement : {Statement::ChangesInEquity, Statement::ProfitLoss, Statement::BalanceSheet}) {
    const auto s = static_cast<size_t>(statement);
    if (!written.items[s].isEmpty()) announce(written.items[s], written.periods[s], statement);
  }
}

void CompanyDocument::put_cells(const StatementCells& cells) {
  if (cells.empty()) return;
  DocumentChange change(*this);
  Written written;
  write_cells(cells, written);
  announce(written);
  change.commit();
}

void CompanyDocument::work_out_changes_in_equity(const SectionRule& rule, int16_t period) {
  // The lines that move are set as typed lines are: what counts them follows.
  auto whole = [this, period](int16_t line) { return whole_amount(Statement::ChangesInEquity, line, period); };
  std::vector<ItemValue> moved;
  for (const ItemAmount& line :
       naming_overflow(Statement::ChangesInEquity, "", period, [&] { return rule.work_out(whole); }))
    if (line.amount != whole(line.item)) moved.push_back({line.item, static_cast<double>(line.amount)});
  // When no total moves, nothing is set, and the balance sheet's copies are not written again
  // either.
  if (!moved.empty()) set_changes_in_equity_amounts(period, moved);
}

// The typed items are noted before follow_changes_in_equity is called because it takes the lines
// that moved from `written` and adds to the same lists what it works out.
void CompanyDocument::set_changes_in_equity_amounts(int16_t period, const std::vector<ItemValue>& amounts) {
  constexpr auto kEquity = static_cast<size_t>(Statement::ChangesInEquity);
  Written written;
  for (int16_t item : put_amounts(state_.engine.ChangeEqtyArr.write(key_), period, amounts))
    if (!written.items[kEquity].contains(item)) written.items[kEquity].append(item);
  written.periods[kEquity].append(period);
  follow_changes_in_equity(period, written);
  announce(written);
}

// One change spans all the periods, so a refusal in a later one takes back the earlier ones too.
// `written` starts afresh for each period, so that lines noted for one do not count as moved in
// the next.
void CompanyDocument::work_out_equity_statement(std::span<const int16_t> periods) {
  constexpr auto kEquity = static_cast<size_t>(Statement::ChangesInEquity);
  DocumentChange change(*this);
  for (int16_t period : periods) {
    // Every line of the statement a section counts or the balance sheet
    // copies, as the table holds it.
    Written written;
    for (const SectionLine& line : us::ce::kEquityStatement)
      if (line.kind != LineKind::WorkedOut) written.items[kEquity].append(line.item);
    written.periods[kEquity].append(period);
    follow_changes_in_equity(period, written);
    announce(written);
  }
  change.commit();
}

// For example, BalBegYr 600 less ReOrgAdj 100 gives AddPaidInCap 500. The balance sheet copies
// that and CommonShares 1000, and with 400 of retained earnings already there Total_SE comes to
// 1900; TreasuryShares of 50 then leaves TSE at 1850.
void CompanyDocument::follow_changes_in_equity(int16_t period, Written& written) {
  constexpr auto kEquity = static_cast<size_t>(Statement::ChangesInEquity);
  constexpr auto kBalance = static_cast<size_t>(Statement::BalanceSheet);
  // Each stage is written before the next reads it; a refusal puts every
  // table back (the change this runs in).
  const CompanyState& c = state_.company;
  write_cells(naming_overflow(Statement::ChangesInEquity, "", period,
                              [&] {
                                return Changes_In_Equity_Worked_Out(state_.engine, c.CurrCountry, period,
                                                                    written.items[kEquity]);
                              }),
              written);
  // The first stage has added its totals to the list, so they are tested along with the typed
  // lines. With 300 of net income in each of three periods, an opening 1000 and 100 of dividends
  // in the first, the roll closes them at 1200, 1500 and 1800. It reaches later periods, while the
  // copies below are made for `period` alone.
  if (Moves_Retained_Earnings(written.items[kEquity]))
    write_cells(naming_overflow(Statement::ChangesInEquity, "", period,
                                [&] { return Retained_Earnings_Rolled(state_.engine, c.NumYrs, {}); }),
                written);
  // The balance sheet's copies of the period's lines, then its sections
  // that count them.
  const StatementCells mirrored = Balance_Sheet_Mirror_Of(state_.engine, written.items[kEquity], period);
  write_cells(mirrored, written);
  std::vector<int16_t> moved;
  for (const StatementCell& cell : mirrored) moved.push_back(cell.item);
  std::vector<ItemAmount> lines;
  // Only the copied cells start the balance sheet's rules. If no line that moved has a copy there,
  // the queue is empty and no total is worked out.
  work_out_from(Statement::BalanceSheet, std::move(moved), period, lines);
  write(lines, period, written.items[kBalance]);
  if (!lines.empty() && !written.periods[kBalance].contains(period)) written.periods[kBalance].append(period);
}

// While a change is open the announcement is held in it, so views do not read tables that are only
// partly written.
void CompanyDocument::announce(const QList<int>& items, const QList<int>& periods, Statement statement) {
  if (change_) {
    change_->hold(items, periods, statement);
    return;
  }
  emit changed(items, periods, statement);
}

// The figures are taken while the trial is still open; the tables go back when `trial` is
// destroyed, after the result has been made. An exception from `change` ends the trial the same
// way and reaches the caller.
CompanyDocument::TriedFigures CompanyDocument::try_out(const std::function<void()>& change) {
  // A change never committed: what it announces is dropped, the tables go back.
  const DocumentChange trial(*this, DocumentChange::Kind::Trial);
  change();
  return figures();
}

// The list holds plain pointers and owns none of them, so an edit must report itself closed before
// it is destroyed. Opening one twice lists it once, and the list keeps the order of opening, in
// which the preview writes them.
void CompanyDocument::edit_opened(OpenEdit* edit) {
  if (std::find(open_edits_.begin(), open_edits_.end(), edit) == open_edits_.end()) open_edits_.push_back(edit);
}

// An edit that is not listed changes nothing, so closing twice leaves the preview in place.
void CompanyDocument::edit_closed(OpenEdit* edit) {
  if (std::erase(open_edits_, edit) > 0) edits_preview_.reset();
}

void CompanyDocument::edit_typed() {
  edits_preview_.reset();
  emit typing_changed();
}

// The preview has three states: not worked out yet, worked out, and refused. Null means either
// that no edit is open or that the edits together were refused. The pointer leads into the kept
// preview, so it holds good only until a change, a reset or more typing drops it.
const CompanyDocument::TriedFigures* CompanyDocument::open_edits_preview() {
  if (open_edits_.empty()) return nullptr;
  if (!edits_preview_) {
    try {
      edits_preview_.emplace(try_out([this] {
        for (OpenEdit* edit : open_edits_) edit->write_held();
      }));
    } catch (const QvError&) {
      // The refusal is remembered as well, so asking again does not repeat the trial until
      // something drops the preview.
      edits_preview_.emplace(std::nullopt);
    }
  }
  return *edits_preview_ ? &**edits_preview_ : nullptr;
}

bool CompanyDocument::has_open_edit_besides(const OpenEdit* edit) const {
  return std::any_of(open_edits_.begin(), open_edits_.end(), [edit](const OpenEdit* open) { return open != edit; });
}

// Turns a refusal into false; an exception other than QvError still passes through.
bool CompanyDocument::others_fit(const OpenEdit* committing) {
  try {
    check_others(committing);
    return true;
  } catch (const QvError&) {
    return false;
  }
}

// The other edits are written together in one trial, since figures that fit one by one may pass
// the range when combined. The figures are dropped; the call matters for the exception it lets
// through.
void CompanyDocument::check_others(const OpenEdit* committing) {
  std::vector<OpenEdit*> others;
  for (OpenEdit* edit : open_edits_)
    if (edit != committing) others.push_back(edit);
  if (others.empty()) return;
  try_out([&others] {
    for (OpenEdit* edit : others) edit->write_held();
  });
}

// Each commit has to take its edit off the list, or the loop would never end. The front is read
// afresh each time because the list shrinks. If one edit is refused, the exception leaves the loop
// with those behind it still open.
void CompanyDocument::commit_open_edits() {
  // Each edit commits whole; committing closes it.
  while (!open_edits_.empty()) open_edits_.front()->commit_all();
}

}  // namespace qv
