#pragma once
// A year-column grid shown from a table model whose columns are the grid's
// shown columns (a statement section over the company's document, say): the
// grid's cells show the model's display text, its period heading row the
// model's column headings, and a change of the model shows in the cells it
// touches, whoever made it, but for an entry cell whose text the analyst has
// changed and not yet committed: that stays as typed, and the screen's
// column recomputation then shows what the column's cells work out to. A
// reset of the model fills the grid again (a column the model no longer has
// shows empty). The grid keeps its own entry handling (the
// keys, the check that refuses text that is no number, the screen's
// column recomputation of what it shows while the analyst types); commit
// hands the figures typed into a column to the model, read once by the
// grid's own reading of an amount. A model that holds typed figures
// (HoldsTypedFigures, given by hold_typed_in) takes each figure when its
// cell is left, and a commit writes what it holds.

#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace qv {

class HoldsTypedFigures;
class YearColumnGrid;

class YearColumnBinding : public QObject {
  Q_OBJECT

 public:
  // `model_rows`: the model row each grid row shows, -1 for none (one per
  // grid row).
  YearColumnBinding(YearColumnGrid& grid, QAbstractItemModel& model, std::vector<int> model_rows);

  // Every shown cell and heading from the model; a grid column beyond the
  // model's columns shows empty.
  void fill();
  // The figures typed into column `col` (entry cells whose text is no
  // longer the model's) go to the model as their whole amounts: together
  // to a model that takes a column's figures so (TakesColumnFigures: all
  // or none), else one by one in row order; the cells then show what the
  // model holds. The grid rows `held_back` are left out (their text is the
  // screen's own).
  // With a holder of the typed figures (hold_typed_in), the column's figures
  // it does not hold yet are handed to it, then it writes them together with
  // what `then` works out besides, all or none; with rows `held_back`, it
  // writes only the column's other figures and keeps those rows' figures
  // held. Without a holder, `then` runs once the figures are written.
  void commit(int col, std::span<const int> held_back = {}, const std::function<void()>& then = {});
  // The model takes the typed figures as their cells are left: `holder` is
  // the model (which owns it).
  void hold_typed_in(HoldsTypedFigures& holder) { holder_ = &holder; }
  // The figures typed into column `col` that the holder does not hold as
  // they stand go to it (a figure typed and not yet left: Enter, Close); a
  // cell that shows the model's figure again holds none.
  void hand_column(int col, std::span<const int> held_back = {});
  // True when the entry cell's text is no longer what the model last showed
  // there: typed, and not yet committed.
  bool is_typed(int row, int col) const;

 private:
  void show_cells(const QModelIndex& top_left, const QModelIndex& bottom_right);
  // The heading rows of the columns first to last from the model's headings.
  void show_headings(Qt::Orientation orientation, int first, int last);
  // A refused store of column `col` (-1: any) was undone: the figures the
  // last commit handed on show again as typed.
  void put_back_handed(int col);
  // Puts the model's text into the cell and remembers it.
  void show(int row, int col, const QString& text);
  bool column_typed(int col) const;
  // Hands the holder the figure of a cell left (see hand_column).
  void hand(int row, int col);
  // commit through the holder.
  void commit_held(int col, std::span<const int> held_back, const std::function<void()>& then);
  // Notes the column's typed cells as the commit hands them on (put back
  // when the store is refused).
  void note_handed(int col);
  // Once handed on, the column's typed cells show the model's figures.
  void show_committed(int col);

  YearColumnGrid& grid_;
  QAbstractItemModel& model_;
  std::vector<int> model_rows_;
  std::vector<std::vector<QString>> shown_;  // [col][row]: the text last shown from the model
  bool committing_ = false;                  // a commit is handing figures to the model
  struct Handed {
    int row, col;
    QString text;
  };
  std::vector<Handed> handed_;  // the cells the last commit handed on, as typed
  HoldsTypedFigures* holder_ = nullptr;
  std::map<std::pair<int, int>, QString> held_;  // (row, col): the text whose figure the holder holds
};

}  // namespace qv
