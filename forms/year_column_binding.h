#pragma once
// A year-column grid shown from a statement section's model over the
// company's document (StatementSectionModel), whose columns are the grid's
// shown columns: the grid's cells show the model's display text, its period
// heading row the model's column headings, and a change of the model shows
// in the cells it touches, whoever made it, but for a cell typed and not yet
// committed: that stays as typed, and the screen's column recomputation then
// shows what the column's cells work out to. A reset of the model fills the
// grid again (a column the model no longer has shows empty). The model is a
// view: it writes nothing.
//
// A figure typed goes one way: the grid reads it once, when the analyst
// leaves the cell (or at read_entry, for a figure typed and not yet left),
// and the binding hands that whole amount to the section's open edit
// (DocumentEdit, given by hold_typed_in), which holds it until a commit
// writes it to the document. A cell is typed while the edit holds its
// figure or the grid holds an entry not yet read (any text but the model's
// figures the binding shows, YearColumnGrid::show_text). The grid keeps its
// own entry handling (the keys, the check that refuses text that is no
// number, the screen's column recomputation of what it shows while the
// analyst types).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <QObject>
#include <QString>

class QModelIndex;

namespace qv {

class DocumentEdit;
class StatementSectionModel;
class YearColumnGrid;

class YearColumnBinding : public QObject {
  Q_OBJECT

 public:
  // `model_rows`: the model row each grid row shows, -1 for none (one per
  // grid row).
  YearColumnBinding(YearColumnGrid& grid, StatementSectionModel& model, std::vector<int> model_rows);

  // Every shown cell and heading from the model; a grid column beyond the
  // model's columns shows empty. The cells shown so hold no typed figure:
  // the edit drops theirs.
  void fill();
  // The figures typed into the section go to `edit`, which holds them until
  // they are committed; the model shows the other open edits' typing
  // besides it.
  void hold_typed_in(DocumentEdit& edit);
  // The figures typed into column `col` and not yet left go to the edit (a
  // figure typed back to the document's own leaves it). The grid rows
  // `held_back` are left out (their text is the screen's own).
  void hand_column(int col, std::span<const int> held_back = {});
  // Hands the column's figures to the edit (hand_column), then the edit
  // writes them together with what `then` works out besides, all or none; a
  // refusal writes none of it and keeps the figures held. With rows
  // `held_back`, it writes only the column's other figures and keeps those
  // rows' figures held. The cells written then show the model's figures.
  // Without an edit, `then` runs.
  void commit(int col, std::span<const int> held_back = {}, const std::function<void()>& then = {});
  // commit of only the figures of the lines the grid shows, with those of
  // the lines `besides`: the edit's other figures (those of the window a
  // schedule shares the edit of) stay held.
  void commit_shown(int col, std::span<const int16_t> besides, const std::function<void()>& then = {});
  // True while the entry cell is typed and not yet committed: the edit
  // holds its figure, or the grid an entry not yet read.
  bool is_typed(int row, int col) const;

 private:
  // commit of the column: only the edit's figures of `items` when given,
  // else all of the period's.
  void commit_column(int col, std::span<const int> held_back, const std::optional<std::vector<int16_t>>& items,
                     const std::function<void()>& then);
  // The items of the lines the grid rows show, but for the rows `held_back`.
  std::vector<int16_t> shown_items(std::span<const int> held_back) const;
  void show_cells(const QModelIndex& top_left, const QModelIndex& bottom_right);
  // The heading rows of the columns first to last from the model's headings.
  void show_headings(Qt::Orientation orientation, int first, int last);
  // Whether the grid row shows a typed line of the model in an entry cell
  // of column `col` that the analyst may type into.
  bool takes_figures(int row, int col) const;
  // The edit takes the whole amount read from the cell (see hand_column).
  void hand(int row, int col, int32_t amount);
  // Whether the edit holds a figure for the cell.
  bool holds(int row, int col) const;
  bool column_typed(int col) const;
  // A refused store of column `col` (-1: any) was undone: the figures the
  // last commit handed on show again as typed, to be handed on again (not
  // over a cell typed into since).
  void put_back_handed(int col);
  // Notes the column's typed cells as the commit hands them on (put back
  // when the store is refused).
  void note_handed(int col, std::span<const int> held_back);
  // Once handed on, the column's cells the edit no longer holds show the
  // model's figures.
  void show_committed(int col);

  YearColumnGrid& grid_;
  StatementSectionModel& model_;
  std::vector<int> model_rows_;
  DocumentEdit* edit_ = nullptr;
  bool committing_ = false;  // a commit is handing figures to the document
  struct Handed {
    int row, col;
    QString text;
    int32_t amount;
  };
  std::vector<Handed> handed_;  // the cells the last commit handed on, as typed
};

}  // namespace qv
