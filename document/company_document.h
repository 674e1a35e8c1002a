#pragma once
// The open company's document: the one writer of the statement figures the
// entry screens show, Qt Core only. It keeps no copy: it works on the
// balance sheet (BSArr) the program state holds, by catalogue item and
// period. An amount arrives already read (the grid's check refuses text that
// is no number); writing it runs the rules of every section of the layout
// that counts the line (section_rules.h), and of those that count a line so
// worked out (a schedule's result in its section), and tells the views which
// items of which periods changed. For now it covers the balance sheet and the rules
// section_rules.h names, and the profit and loss with the totals of its year
// column (profit_loss_rules.h), and the US changes in equity (put_cells).
//
// The commands that change the tables as a whole go through replace (or
// report through replaced), which tells the views to read everything again:
// adding and deleting the last period, the roll-over, an import over the
// open company, a run of the external data link, a consolidation into the
// open company, and a company opened, created or closed (also by another
// country or another working database). A save writes the tables the
// document works on (the document keeps no second copy), so it changes
// nothing and tells no one.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QList>
#include <QObject>

#include "app_state.h"
#include "au_retained_carry.h"
#include "changes_in_equity_rules.h"
#include "cost_record.h"
#include "document_change.h"
#include "period_months.h"
#include "reconciliation_postings.h"
#include "section_rules.h"
#include "statement_table.h"
#include "statement_writes.h"
#include "table.h"

namespace qv {

// A move of a period's cost-reconciliation record an edit holds
// (DocumentEdit::move_cost_record), numbered in the order the moves of every
// edit were made. It follows the P&L lines `follows` of its period: a commit
// of the edit writes it with them (with any commit when it names none).
struct HeldCostMove {
  uint64_t order;
  int16_t period;
  CostRecordChange change;
  std::vector<int16_t> follows;
};

// What the document asks of an edit that holds figures (document_edit.h):
// to commit them all, whole; and to write them inside a change the document
// runs and puts back (try_out), the edit left as it is. An edit may hold
// moves of the cost-reconciliation records too: the records shown are the
// document's as those moves leave them (shown_cost_record).
class OpenEdit {
 public:
  virtual void commit_all() = 0;
  virtual void write_held() = 0;
  virtual std::span<const HeldCostMove> held_cost_moves() const { return {}; }
  // Lets `written_over` amend each move the edit holds: what a commit of
  // another edit wrote over it.
  virtual void amend_cost_moves(const std::function<void(HeldCostMove&)>& /*written_over*/) {}

 protected:
  ~OpenEdit() = default;
};

// An amount to write to a statement line.
struct ItemValue {
  int16_t item;
  double value;
};

class CompanyDocument : public QObject, public ChangedDocument {
  Q_OBJECT

 public:
  explicit CompanyDocument(AppState& state, QObject* parent = nullptr);
  ~CompanyDocument() override;

  AppState& state() { return state_; }

  // The period's heading as the screens show it over its column.
  std::string heading(int16_t period) const;
  // The one writer of a period's heading (StatPLArr pl::Heading): the text
  // as given, announced with headings_changed when the table held anything
  // else.
  void set_heading(int16_t period, const std::string& text);
  // The balance-sheet amount of an item in a period as the table holds it (a
  // number, an empty cell as 0, text by its leading number); a null cell
  // raises 94.
  double amount(int16_t item, int16_t period) const;
  // The same as the whole amount a year column shows and adds (halves away
  // from zero; beyond the 32-bit range it reads 0).
  int32_t whole_amount(int16_t item, int16_t period) const;

  // Writes the amount and works out the period's totals of the sections
  // that count the item, and of those that count a total worked out so (the
  // summary counts the sections' totals), then emits changed. A total beyond
  // the 32-bit range raises 6 and leaves the table as it was.
  void set_amount(int16_t item, int16_t period, double value);
  // Works out the section's totals of the period from its lines as the table
  // holds them, as a section does when it closes, and the totals of the
  // sections that count them as set_amount does; emits changed.
  void work_out(SectionLines section, int16_t period);

  // The same for either statement: the balance-sheet forms above, or the
  // profit and loss (StatPLArr). A P&L amount works out the period's totals
  // of the P&L sections that count it (section_rules.h), then its column's
  // totals (and moves the period's cost-reconciliation record when the sales
  // or the operating profit moved), and the column's follow-up: the US
  // retained earnings follow the net income to common shareholders
  // (announced as balance-sheet lines); in the Australian layout the retained
  // profit is carried from the period through the last and into the balance
  // sheet's equity (au_retained_carry.h). A total beyond the 32-bit range
  // raises 6 and leaves the tables and the record as they were.
  double amount(Statement statement, int16_t item, int16_t period) const;
  int32_t whole_amount(Statement statement, int16_t item, int16_t period) const;
  void set_amount(Statement statement, int16_t item, int16_t period, double value);
  // Works out the section's totals of the period as work_out does; a P&L
  // total that moves moves its column's totals as set_amount does, and only
  // the lines whose cells changed are announced. A total beyond the 32-bit
  // range raises 6 and leaves the tables as they were.
  void work_out(Statement statement, SectionLines section, int16_t period);
  // Writes several amounts of one period together (the figures typed into
  // a column) and works out what set_amount works out for any of them, all
  // before anything is written: a total beyond the 32-bit range raises 6
  // and leaves every amount, total and record as it was. Emits changed once
  // per statement written.
  void set_amounts(Statement statement, int16_t period, const std::vector<ItemValue>& amounts);
  // Works out the period's P&L column totals from its lines as the table
  // holds them, the cost-reconciliation record as it stands: what a schedule
  // that wrote its own line of the P&L asks for. Only the totals whose cells
  // changed are announced; a total beyond the 32-bit range raises 6 and
  // leaves the tables as they were.
  void work_out_column(int16_t period);

  // The cost-reconciliation record of a period (cost_record.h), and its one
  // writer: the record as its rule works it out of `change` (and the
  // detailed expenses into the P&L's total expenses when the change keeps
  // them there); a result beyond the 32-bit range raises 6 and writes
  // nothing. Returns the record written. Announces nothing: the screens
  // show the record as they work out their columns. Inside a
  // DocumentChange a refused change puts the record back with the tables.
  const CostRec& cost_record(int16_t period) const;
  const CostRec& set_cost_record(int16_t period, const CostRecordChange& change);
  // The record of a period as the screens show it while the analyst types:
  // the document's, moved by what every open edit holds
  // (DocumentEdit::move_cost_record), in the order the moves were made;
  // nothing is written. A move beyond the 32-bit range raises 6.
  CostRec shown_cost_record(int16_t period) const;
  // Whether the detailed and the automatic expenses of some period the
  // company holds differ in the records as shown (ExpensesNotReconciled
  // over shown_cost_record).
  bool shown_expenses_differ() const;
  // Held by an expenses screen that opened on expenses that disagree, for as
  // long as it is open: the P&L column rule then lets only the difference
  // follow the detailed expenses (the automatic expenses and the operating
  // profit stay), even once every period has come to agree.
  class ExpensesKeptApart {
   public:
    explicit ExpensesKeptApart(CompanyDocument& document) : document_(document) { ++document_.expenses_kept_apart_; }
    ~ExpensesKeptApart() { --document_.expenses_kept_apart_; }
    ExpensesKeptApart(const ExpensesKeptApart&) = delete;
    ExpensesKeptApart& operator=(const ExpensesKeptApart&) = delete;

   private:
    CompanyDocument& document_;
  };
  bool expenses_kept_apart() const { return expenses_kept_apart_ > 0; }

  // Puts a single blank into the line of the period (a line its statement
  // shows empty) and announces it when it held anything else.
  void set_blank(Statement statement, int16_t item, int16_t period);

  // The months of the periods a statutory P&L screen shows, as typed there,
  // with what follows them (Apply_Period_Months, period_months.h).
  // Announces nothing: the screen shows the months as typed.
  void set_period_months(const std::vector<PeriodMonths>& months, const ScheduleReruns& reruns = {});

  // The Continue answer of the reconcile dialogs
  // (reconciliation_postings.h): every period's expense difference posted
  // into the P&L and its cost-reconciliation record (the periods posted
  // returned), or every period's balance-sheet difference posted to the bank
  // overdraft. Each announces the cells it posted, so every view and every
  // edit's preview follows them (the dialogs also show the closing screen
  // what they posted). The expense differences posted are those shown: the moves of
  // the records the open edits hold are written first, as the analyst's
  // answer to what was shown (an edit committing later moves them again to
  // the same automatic expenses, the difference staying posted).
  std::vector<ExpensePosting> post_expense_differences();
  void post_balance_differences();

  // Every change of the figures runs as one DocumentChange
  // (document_change.h), all or none: when it fails, every table the
  // document writes (the P&L, the balance sheet, the changes in equity) and
  // every cost-reconciliation record is put back as it was and nothing is
  // told; kept, it is announced once. Each of the writes above makes one; a
  // change that makes several of them (a schedule's lines, then the section
  // it feeds) makes one around them, which they join. A total beyond the
  // 32-bit range is raised as error 6 naming the total and its period
  // ("Total Current Liabilities, Dec - 2019,").

  // Runs a change of the tables as a whole (periods added or removed,
  // another company's figures), then emits reset, also when the change
  // fails part way: the tables may be changed by then. A replace run inside
  // another announces nothing of its own: the outer one emits reset once.
  void replace(const std::function<void()>& change);
  // The same for a command that fills the statement tables itself: the
  // document lends it its tables and records (statement_writes.h), and the
  // command hands them to the code that fills them.
  void replace(const std::function<void(const StatementWrites&)>& change);
  // Emits reset for a change already made by a command that reports it
  // afterwards (a dialog that says whether it replaced the company), unless
  // a replace is under way: that one emits reset when it ends.
  void replaced();
  // The number of periods the company holds (none when no company is open).
  int16_t period_count() const;

  // The US changes in equity (ChangeEqtyArr, us_equity_sections.h) are the
  // third statement: set_amounts of its lines writes them and works out
  // the period's sections that count them (the paid-in capital, the net
  // investment gains), rolls the retained earnings over every period when
  // one of theirs moved (Retained_Earnings_Rolled), copies the lines the
  // balance sheet mirrors into it and works out the balance-sheet sections
  // that count them, all or none; a refused total leaves every table as it
  // was. put_cells writes cells a rule of the statement worked out
  // (changes_in_equity_rules.h), of the Australian retained profit and its
  // follow-up (au_retained_profit_rules.h) or of the operating profit after
  // tax (profit_loss_rules.h), as they are given, all or none. Either
  // announces each statement's changed cells once.
  void put_cells(const StatementCells& cells);
  // The US statement's own screen as the document works it out for each of
  // `periods` from its lines as the table holds them: the sections that
  // count them (the paid-in capital), the balance sheet's copies of them and
  // the balance-sheet sections that count those, all or none, announced
  // once (inside a change under way, with it).
  void work_out_equity_statement(std::span<const int16_t> periods);

  // Edits (document_edit.h): figures typed and not yet written. A command
  // that changes the tables as a whole runs only with no edit open: replace
  // first commits every open edit, each whole; one refused raises its error
  // before anything is replaced, the edits kept as they were.
  // Whether an edit other than `edit` (none: any edit) is open.
  bool has_open_edit_besides(const OpenEdit* edit) const;
  void commit_open_edits();
  // Figures of one edit are committed while others stay open (a schedule's
  // over the section or the statement that opened it, still typed into):
  // what the others hold must fit together with them. others_fit tells
  // whether the figures every open edit but `committing` holds could be
  // written over the tables as they stand; check_others raises the refusal
  // of writing them (error 6 naming the total that would pass and its
  // period). Either is a try: nothing is kept or announced.
  bool others_fit(const OpenEdit* committing);
  void check_others(const OpenEdit* committing);

  // The statements as a change would leave them, the change not kept: it
  // runs on the tables by the document's own rules as a trial
  // (DocumentChange), what it leaves is copied, then every table and
  // cost-reconciliation record is put back as it was and nothing is
  // announced. A refusal (a total beyond the 32-bit
  // range, error 6 naming it) goes on, the tables as they were. What a
  // screen previews of figures not yet committed (DocumentEdit::preview).
  using TriedFigures = DocumentFigures;
  TriedFigures try_out(const std::function<void()>& change);

  // What committing the figures every open edit holds would leave (try_out
  // of them all), for a view that shows no typing of its own: a summary
  // behind the sections and schedules typed into. None while no edit is
  // open, or while what they hold is refused (a total beyond the range).
  // Worked out again once the figures held or the document's change.
  const TriedFigures* open_edits_preview();

 signals:
  // Items (rows of the statement's table) of periods whose figures changed.
  void changed(const QList<int>& items, const QList<int>& periods, Statement statement = Statement::BalanceSheet);
  // The tables were replaced: any figure, heading or period may differ.
  void reset();
  // The headings of these periods changed (set_heading).
  void headings_changed(const QList<int>& periods);
  // The figures an open edit holds changed (typed, dropped, committed or
  // abandoned): open_edits_preview may differ.
  void typing_changed();

 private:
  // A rule's lines for a period, worked out from the table.
  std::vector<ItemAmount> run_rule(const SectionRule& rule, int16_t period) const;
  // Adds to `worked` what the statement's rules (the balance sheet's, or
  // the P&L's) work out once the `moved` lines of a period moved: every
  // rule that counts a moved line, reading the lines in `worked` as worked
  // out there and the others from the table; a line a rule works out (a
  // section's total the summary counts, a schedule's total the expenses
  // count) moves in turn. Nothing is written.
  void work_out_from(Statement statement, std::vector<int16_t> moved, int16_t period,
                     std::vector<ItemAmount>& worked) const;
  // set_amounts for the balance sheet and for the profit and loss.
  void set_balance_sheet_amounts(int16_t period, const std::vector<ItemValue>& amounts);
  void set_profit_loss_amounts(int16_t period, const std::vector<ItemValue>& amounts);
  // work_out of a P&L section's rule.
  void work_out_profit_loss(const SectionRule& rule, int16_t period);
  // Ends a replace: the outermost one emits reset.
  void end_replace();
  // Writes worked-out lines of a period and adds them to `items`.
  void write(const std::vector<ItemAmount>& worked, int16_t period, QList<int>& items);
  const Table& table(Statement statement) const;
  // The statement's table to write, with the document's key.
  Table& writable(Statement statement);
  // The P&L column totals of a period once the `moved` lines moved, each
  // line read from `worked` when worked out there, else from the table (may
  // move the period's cost-reconciliation record).
  std::vector<ItemAmount> column_totals(int16_t period, const std::vector<int16_t>& moved,
                                        const std::vector<ItemAmount>& worked);
  // The Australian P&L's follow-up of a period's column: the retained profit
  // carried from the period through the last, the period's lines read from
  // `worked` when worked out there (nothing in the US layout).
  std::vector<PeriodItemAmount> carried_retained_profit(int16_t period, const std::vector<ItemAmount>& worked) const;
  // Writes the carried lines (an unchanged one keeps its cell), then the
  // balance sheet's retained profit and equity totals; announces the cells
  // that changed.
  void write_carried(const std::vector<PeriodItemAmount>& carried);
  // What follows a P&L column about to take the worked lines (the US
  // retained earnings, changes_in_equity_rules.h), written: the cells.
  StatementCells follow_up(int16_t period, const std::vector<ItemAmount>& worked);
  // Writes worked-out P&L lines of a period; an unchanged one keeps its cell
  // as loaded and is not announced.
  void write_worked_out(const std::vector<ItemAmount>& worked, int16_t period);
  // Announces the cells a P&L column's follow-up wrote.
  void announce_follow_up(const StatementCells& cells);

  // The items and periods written of each statement, to announce.
  struct Written {
    QList<int> items[3], periods[3];
  };
  // Writes each cell as given and notes it in `written`.
  void write_cells(const StatementCells& cells, Written& written);
  static void note_cell(const StatementCell& cell, Written& written);
  // Emits changed for the cells a command lent the tables wrote.
  void announce_cells(const StatementCells& cells);
  // Emits changed for each statement written.
  void announce(const Written& written);
  // set_amounts for the changes in equity, and work_out of one of its
  // sections' rules.
  void set_changes_in_equity_amounts(int16_t period, const std::vector<ItemValue>& amounts);
  // What follows the statement's lines of a period noted in `written` (the
  // lines moved): the sections that count them, the retained-earnings roll
  // when one of its lines moved, the balance sheet's copies and its sections
  // that count them; written and noted there, not announced.
  void follow_changes_in_equity(int16_t period, Written& written);
  void work_out_changes_in_equity(const SectionRule& rule, int16_t period);

  // Raises error 6 of `work` again as the total that passes in the
  // statement's period (passing_total.h): named `what` when `work` names
  // nothing, the period's heading added unless a period is named already.
  template <typename Work>
  auto naming_overflow(Statement statement, const std::string& what, int16_t period, Work&& work) const
      -> decltype(work());

  // Emits changed, or holds it for the commit of the change under way.
  void announce(const QList<int>& items, const QList<int>& periods,
                Statement statement = Statement::BalanceSheet) override;
  // The tables and records a change keeps, and putting them back.
  DocumentFigures figures() const override;
  void put_back(const DocumentFigures& kept) override;
  friend class DocumentEdit;  // opens and closes itself, and tells its typing
  void edit_opened(OpenEdit* edit);
  void edit_closed(OpenEdit* edit);
  void edit_typed();

  // The moves of the records every open edit holds, in the order they
  // were made.
  std::vector<const HeldCostMove*> held_cost_moves() const;
  // The state's statement tables and records, written with the key.
  StatementWrites writes();
  // The number of the next move of a cost-reconciliation record an edit holds.
  uint64_t next_cost_move() { return ++cost_moves_; }

  AppState& state_;
  FigureKey key_;  // leave to write the statement tables
  int replacing_ = 0;                  // replace calls under way
  std::vector<OpenEdit*> open_edits_;  // in the order they opened
  // open_edits_preview, once worked out: none (refused) or the figures.
  std::optional<std::optional<TriedFigures>> edits_preview_;
  uint64_t cost_moves_ = 0;  // moves of the records the edits were handed
  int expenses_kept_apart_ = 0;  // ExpensesKeptApart held
};

// The document over the state: the one it holds, made the first time.
CompanyDocument& company_document(AppState& state);

// A period's cost-reconciliation record as the screens show it (the
// document's shown_cost_record; CostRec_Arr while no document is made), and
// whether the detailed and automatic expenses of some period differ in the
// records so shown: what a window asks before it leaves the screens typed
// into, or tells the analyst which periods differ.
CostRec Shown_Cost_Record(const AppState& state, int16_t period);
bool Shown_Expenses_Differ(const AppState& state);

// The document's replace as the hook a screen or dialog below the document is
// handed (the companies' dialogs, the consolidation): it runs a change of the
// tables as a whole on the tables the document lends, and the views follow
// once.
ReplaceTables replace_hook(AppState& state);

}  // namespace qv
