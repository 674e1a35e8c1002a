#pragma once
// An open edit of the company's document: the figures the analyst typed into
// an entry screen and left, not yet written. While it is
// open the screen shows the edit's figures, and the totals the document's
// rules (section_rules.h) work out from them over what the document holds;
// committing writes every figure of the edit (or of one period) to the
// document together, all or none, and the document announces the change
// once. The moves of the cost-reconciliation records the screen works out
// as the analyst types (the automatic expenses of a typed operating profit,
// the detailed expenses of a typed expense) are the edit's too: the screens
// show the records as they leave them (CompanyDocument::shown_cost_record),
// and a commit writes them with the figures. An edit holding figures or
// moves is open: the document commits it before a command replaces its
// tables (CompanyDocument::replace). An edit destroyed drops its figures
// and moves: the document is left as it is.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <QObject>
#include <QPointer>

#include "company_document.h"
#include "cost_record.h"
#include "profit_loss_rules.h"
#include "section_lines.h"
#include "section_rules.h"

namespace qv {

class DocumentEdit : public QObject, public OpenEdit {
  Q_OBJECT

 public:
  explicit DocumentEdit(CompanyDocument& document, QObject* parent = nullptr);
  ~DocumentEdit() override;
  DocumentEdit(const DocumentEdit&) = delete;
  DocumentEdit& operator=(const DocumentEdit&) = delete;

  CompanyDocument& document() { return document_; }

  // Takes the figure typed into the line of the period (typed again: the
  // latest counts); the edit is open.
  void set_amount(Statement statement, int16_t item, int16_t period, double value);
  // The line shows what the document holds again: its figure leaves the edit.
  void drop(Statement statement, int16_t item, int16_t period);

  // The amount of a line as the edit shows it: the figure typed, else what
  // committing the edit would leave there (preview), else the amount
  // worked out from the figures typed (work_out), else the document's;
  // whole as a year column shows and adds it.
  double amount(Statement statement, int16_t item, int16_t period) const;
  int32_t whole_amount(Statement statement, int16_t item, int16_t period) const;

  // The section's worked-out lines of the period by the document's rule of
  // the company's layout, from the lines as the edit shows them; kept as the
  // edit's until it ends. Nothing is written; none when the section has no
  // rule. A total beyond the 32-bit range raises 6 naming it and its
  // period, and the edit stays as it was.
  std::vector<ItemAmount> work_out(Statement statement, SectionLines section, int16_t period);
  // The P&L column of the period by the document's rule (PL_Column_Totals,
  // profit_loss_rules.h) from the lines as the edit shows them, `moved` the
  // lines whose change sets it going; its lines kept as the edit's until it
  // ends. Nothing is written; a total beyond the 32-bit range raises 6
  // naming it and its period.
  PLColumnWorked work_out_column(int16_t period, std::span<const int16_t> moved = {});
  // Whether the edit holds a figure typed into the line of the period.
  bool holds(Statement statement, int16_t item, int16_t period) const;
  // Whether the edit holds a figure typed into a line not of `section`.
  bool holds_besides(Statement statement, SectionLines section) const;

  // Works out what committing every figure of the edit would leave in each
  // statement, by the document's own rules (CompanyDocument::try_out):
  // every total of every section, the periods a retained profit or
  // earnings roll carries into, the lines the balance sheet mirrors. Kept
  // until a figure typed changes or the edit ends; nothing is written. A
  // total beyond the 32-bit range raises 6 naming it, and the edit keeps
  // its figures with no preview. The preview goes when the document's
  // figures change. Given a period, its P&L column is worked
  // out too as the document works out a column (work_out_column), typed in
  // or not.
  void preview(std::optional<int16_t> column = std::nullopt);

  bool is_open() const { return !typed_.empty() || !cost_moves_.empty(); }

  // Moves the period's cost-reconciliation record as `change` says
  // (cost_record.h), held as the edit's until it commits; the document's
  // record stays. Returns the record as shown then (cost_record). A record
  // beyond the 32-bit range raises 6 and the edit stays as it was. What the
  // change keeps in the statement (detailed_in_statement) is written with
  // the record at the commit. The move follows the P&L lines `follows` of
  // the period (the lines whose figures it comes of): it is written by the
  // commit that writes them, so a schedule sharing a window's edit writes
  // its own moves and the window its own. Following no line, any commit of
  // the edit writes it.
  CostRec move_cost_record(int16_t period, const CostRecordChange& change, std::span<const int16_t> follows = {});
  // The period's record as shown: the document's, moved by what this edit
  // and the other open ones hold (CompanyDocument::shown_cost_record).
  CostRec cost_record(int16_t period) const { return document_.shown_cost_record(period); }
  // How many moves the edit holds, and dropping those made after the first
  // `count` of them (a screen's attempt refused part way).
  size_t cost_moves_held() const { return cost_moves_.size(); }
  void drop_cost_moves_after(size_t count);
  std::span<const HeldCostMove> held_cost_moves() const override { return cost_moves_; }
  void amend_cost_moves(const std::function<void(HeldCostMove&)>& written_over) override {
    for (HeldCostMove& move : cost_moves_) written_over(move);
  }

  // Writes the figures typed (of `period` only, when given) to the document
  // together, then runs `then` (what the screen's store works out besides),
  // all in one change: a refusal (a total beyond the 32-bit range, error 6
  // naming it) puts every table back, raises the error and keeps the edit
  // as it was. So does a commit that would leave a total beyond the range
  // with the figures the other open edits hold (the section a schedule was
  // opened from, still typed into), when those fit without it. The
  // document announces once. The figures written leave the edit; with none
  // left the edit is closed.
  void commit(std::optional<int16_t> period = std::nullopt, const std::function<void()>& then = {});
  // commit of only the figures typed into the statement's `items` of the
  // period; the edit's other figures stay held.
  void commit_lines(Statement statement, int16_t period, std::span<const int16_t> items,
                    const std::function<void()>& then = {});
  // A commit writes the moves of the records it takes first, in the order
  // they were made: those following no line, and those following a line it
  // commits (of the period, when given). The moves it leaves held and the
  // other open edits' are amended where it wrote over them.
  // commit of every figure (the document's commit of its open edits).
  void commit_all() override { commit(); }
  // Writes every figure typed to the document without committing it: what a
  // try of the document's (CompanyDocument::try_out) runs.
  void write_held() override;

 private:
  // A figure typed: the line and the amount typed.
  struct Typed {
    Statement statement;
    int16_t item;
    int16_t period;
    double new_amount;
  };
  // Tells the document whether the edit holds figures.
  void note_open();
  // Writes the figures typed of the periods `committed` takes to the
  // document, each statement's of a period together, the periods in order.
  void write_typed(const std::function<bool(const Typed&)>& committed);
  // Writes the moves of the records the edit holds (those `written` takes)
  // to the document.
  void write_cost_moves(const std::function<bool(const HeldCostMove&)>& written);
  // Amends the moves every open edit still holds that `written`, just
  // written over the records `moved_alone` (as those moves alone would
  // leave them), wrote over: what was written stands as if written after
  // them.
  void amend_held_moves(const std::vector<HeldCostMove>& written, const std::vector<CostRec>& moved_alone);
  // Whether writing the figures `figures` takes would leave every total
  // within the range; nothing is written.
  bool fits(const std::function<bool(const Typed&)>& figures);
  // Keeps worked-out lines of a period as the edit's.
  void keep_worked(Statement statement, int16_t period, const std::vector<ItemAmount>& lines);
  // commit of the figures `committed` and the moves `moves` take, the
  // worked-out lines of the periods `worked_anew` takes then read from the
  // document again.
  void commit_typed(const std::function<bool(const Typed&)>& committed,
                    const std::function<bool(const HeldCostMove&)>& moves,
                    const std::function<bool(int16_t period)>& worked_anew, const std::function<void()>& then);

  CompanyDocument& document_;
  QPointer<CompanyDocument> alive_;  // the document, until it goes
  std::vector<Typed> typed_;
  struct Worked {
    Statement statement;
    int16_t period;
    ItemAmount line;
  };
  std::vector<Worked> worked_;
  std::optional<CompanyDocument::TriedFigures> preview_;
  std::vector<HeldCostMove> cost_moves_;  // in the order they were made
};

}  // namespace qv
