#pragma once
// A statement section shown in a year-column grid: a StatementSectionModel
// over the company's document for the periods of the grid's shown columns,
// and the YearColumnBinding that shows the model in the grid, each grid row
// matched to the section's line of the item it names. Both belong to
// `owner`.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <QPointer>

#include "document_edit.h"
#include "section_lines.h"
#include "section_rules.h"
#include "statement_item.h"

class QObject;

namespace qv {

struct AppState;
class StatementSectionModel;
class YearColumnBinding;
class YearColumnGrid;

struct BoundSection {
  StatementSectionModel* model = nullptr;
  YearColumnBinding* binding = nullptr;
};

// `item_of_row`: the statement item a grid row shows (0 for none; a row
// whose item is not a line of the section shows nothing of the model). The
// grid is told which rows show the section's lines (so that a refusal
// naming a line frames its cell).
BoundSection Bind_Section_Grid(AppState& state, YearColumnGrid& grid, Statement statement, SectionLines lines,
                               StatementItems catalogue, const std::function<int(int row)>& item_of_row,
                               QObject* owner);

// A section a schedule shows in its year-column grid through the company's
// document: the model, the binding and the open edit that holds the figures
// typed are made at the first show (all belong to the owner given then) and
// kept. A cell left hands its figure to the edit; the worked-out lines shown
// come from the edit; a column's store commits it. The model follows the
// figures every open edit holds (StatementSectionModel::follow_typing), so
// a section behind a schedule typed into shows what that typing leaves.
//
// A schedule opened from a statement window types into that window's edit
// instead (share): the window then works out its columns from the
// schedule's figures as they are typed, and the schedule's store commits
// only its own lines (and those it names) of the shared edit, checking that
// what the window holds besides still fits. A schedule that goes without
// storing drops its lines from the shared edit, as its own edit would have
// gone with it.
class ShownSection {
 public:
  ShownSection(Statement statement, SectionLines lines, StatementItems catalogue)
      : statement_(statement), lines_(lines), catalogue_(catalogue) {}
  ~ShownSection();
  ShownSection(const ShownSection&) = delete;
  ShownSection& operator=(const ShownSection&) = delete;

  // The figures typed into the section go to `window_edit`, the edit of the
  // statement window the schedule was opened from; before the first show.
  void share(DocumentEdit& window_edit);

  // Binds the section to the grid the first time (and again when the grid
  // shows other periods), each grid row showing the item `item_of_row`
  // names; then fills the grid from the model: totals show as stored,
  // nothing is worked out.
  void show(AppState& state, YearColumnGrid& grid, const std::function<int(int row)>& item_of_row, QObject* owner);
  // show, each grid row showing the Australian item it names
  // (GridRow::aus_row); then the grid's navigation bounds reset.
  void show_aus(AppState& state, YearColumnGrid& grid, QObject* owner);
  // Commits the edit's figures of the section's lines of column `col`'s
  // period (the cells typed and not yet left handed to it first), with those
  // of the lines `besides` the edit holds, and works out the section's lines
  // of the period, all or none: a refusal writes nothing and keeps the
  // figures typed and held. The section's rule runs once: in the commit when
  // a line of the section is written, else on its own.
  void store(AppState& state, int col, int16_t period, std::span<const int16_t> besides = {});
  // Commits only the edit's figures of column `col`, but for the grid rows
  // `held_back`.
  void commit(int col, std::span<const int> held_back = {});
  // Shows in column `col` what the section's rule of the company's layout
  // works out from the edit's figures of the period over what the document
  // holds, each line in the grid row `row_of_item` gives it; for the screen
  // only, nothing is written. Nothing when the section has no rule. Returns
  // the lines shown.
  std::vector<ItemAmount> show_worked_out(YearColumnGrid& grid, int col,
                                          const std::function<int(int16_t item)>& row_of_item);
  // The same in a grid whose rows are the section's lines in order below
  // the heading (Section_Grid_Row).
  std::vector<ItemAmount> show_worked_out(YearColumnGrid& grid, int col);
  // Hands the figures typed into column `col` to the edit and shows, in
  // every shown column, what committing the whole edit would leave in the
  // section's lines no figure is typed into (DocumentEdit::preview): the
  // totals, the periods a roll carries into. Nothing is written. A total
  // beyond the 32-bit range raises 6 and the cells stay as they were.
  void show_preview(YearColumnGrid& grid, int col, const std::function<int(int16_t item)>& row_of_item);
  // Commits every figure of the edit, those typed into the grid's columns
  // and not yet left handed to it first, then runs `then`, all in one
  // change: a refusal writes nothing and keeps the figures typed and held.
  // The grid then shows the document's figures.
  void commit_all(YearColumnGrid& grid, const std::function<void()>& then = {});
  StatementSectionModel& model() { return *bound_.model; }
  // The open edit that holds the figures typed into the section (made with
  // the model).
  DocumentEdit& edit() { return *edit_; }
  SectionLines lines() const { return lines_; }

 private:
  Statement statement_;
  SectionLines lines_;
  StatementItems catalogue_;
  BoundSection bound_;
  DocumentEdit* edit_ = nullptr;   // belongs to the owner given at the first show, or shared
  QPointer<DocumentEdit> shared_;  // the statement window's edit, while it lives
};

}  // namespace qv
