#pragma once
// The section and schedule dialogs built on the year-column grid: a modal
// dialog over its parent with the grid, its switch boxes and a "&Close"
// button, the only way out (Esc and the window's close do nothing).
//
// Loading: the screen's own preparations, the form sized and centred, the
// columns built, the screen's display, the switch boxes shown from their
// switches (ticked when not 0) and enabled unless the adjustments are locked
// (lock-exempt boxes stay enabled). A box the analyst changes marks
// DataChanged; the screen's own changes do not.
//
// Closing first looks for an entry cell whose text is refused: it refuses
// it (refusal.h), takes the focus there and stays open, storing nothing. A
// column whose total would leave the 32-bit range is refused the same way,
// before anything is stored, so no typed figure is dropped; so is a column
// whose store takes a total beyond the dialog past the range (a statement's
// total, a retained profit carried into later periods): the columns before
// it are stored, it keeps what was typed and the dialog stays open.
// Anything else that fails reaches the command boundary and the dialog stays.
// A close after only looking (nothing stored changed from a company that had
// no changes at the load) leaves DataChanged and FileChanged at 0.
// Otherwise, by the screen's close sequence, for every shown column:
// - Section: recompute, store, push into the parent; the boxes stored (1 or
//   0); DataChanged := 1.
// - Guarded: only when DataChanged is 1 or a cell was typed into (a figure
//   typed is never dropped): recompute, store, push; the boxes stored;
//   DataChanged := 0, FileChanged := 1.
// - Plain: recompute, store, push; the boxes stored; no flag changed.
// Then the screen's own last steps (finish_close) and the dialog closes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "change_marks.h"
#include "year_column_grid.h"

class QCheckBox;
class QPushButton;

namespace qv {

enum class CloseSequence { Section, Guarded, Plain };

class YearColumnDialog : public QDialog {
  Q_OBJECT

 public:
  YearColumnDialog(AppState& state, std::vector<GridRow> rows, CloseSequence sequence, QWidget* parent = nullptr);

  YearColumnGrid& grid() { return *grid_; }
  const YearColumnGrid& grid() const { return *grid_; }
  AppState& state() { return state_; }
  QPushButton* close_button() { return cmdClose_; }

  // The screen as designed: its object name and title, its grid's captions
  // `caption_width` twips wide and its first column `first_column_left`
  // twips from the grid's left edge.
  void set_design(const char* name, const QString& title, int caption_width, int first_column_left);

  // A switch box beside a row of the grid, showing the switch.
  QCheckBox* add_switch_box(const std::string& name, int16_t& switch_value, int row, bool lock_exempt = false);

  // Puts Close into the tab order here, after the controls added so far;
  // otherwise the load puts it after all of them.
  void close_in_tab_order();

  // The load sequence; the constructor of a screen calls it last.
  void Load();
  // The Close button. False when a refused cell kept the dialog open.
  virtual bool cmdClose_Click();

  // Shows the boxes from their switches; stores them (1 ticked, 0 clear).
  void Display_Switch_Boxes();
  void Save_Switch_Boxes();

 protected:
  // The screen's rules.
  virtual void prepare() {}
  virtual void display() = 0;                          // fill every shown column
  virtual void recompute_column(int col) = 0;          // column index from 0
  virtual void store_column(int /*col*/, int16_t /*period*/) {}
  virtual void push_column(int /*col*/) {}
  // What the screen's close does after its columns and boxes are stored,
  // before the dialog closes.
  virtual void finish_close() {}

  // Closes the dialog (the close sequences end with it).
  void Unload();

  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  struct SwitchBox {
    QCheckBox* box;
    int16_t* value;
    bool lock_exempt;
  };
  // False (nothing stored) when a column's recomputation was refused.
  bool store_and_push_all();

  AppState& state_;
  CloseSequence sequence_;
  YearColumnGrid* grid_;
  QPushButton* cmdClose_;
  std::vector<SwitchBox> boxes_;
  bool close_in_order_ = false;
  bool closing_ = false;
  // Taken at the load: a close that leaves every stored figure as it was
  // leaves the company unmarked.
  std::optional<ChangeMarksFollowTheFigures> marks_;
};

}  // namespace qv
