#pragma once
// What the additional-adjustment and lease screens share: a grid of year
// columns holding what the analyst typed, stored column by column into the
// adjustment table with the screen's switch boxes, the recalculation chain
// run on a commit, and the close that commits an edited screen first.

#include <functional>
#include <string>
#include <string_view>

#include <QWidget>

#include "app_state.h"
#include "screen_code.h"
#include "year_column_grid.h"

class QCheckBox;

namespace qv {

class AdjustmentGridScreen : public QWidget {
  Q_OBJECT

 public:
  YearColumnGrid& grid() { return *grid_; }

  // Fills every shown column and the boxes.
  virtual void Display_Details() = 0;
  // The boxes' enabling, their values kept (the lock dialogs).
  virtual void Enable_Switch_Boxes(bool enabled) = 0;

  // A refused cell stops it (false). Otherwise, under the hourglass: the
  // screen stored, the recalculation chain at the command boundary,
  // DataChanged := 0 and FileChanged := 1 (true).
  virtual bool CommittHandler();
  // The unload: commits when edited (false: a cell was refused and the
  // screen stays), then FormUnloaded := True.
  bool Form_QueryUnload();

  // The main window's hooks (the adapter forwards to these).
  void commit(AppState& state);
  void unload(AppState& state);

 protected:
  // `recalculate` runs the recalculation chain with the statement cells it
  // works out written by the company's document (document/recalculation.h,
  // as the main window hands it); a commit runs it inside a command boundary.
  AdjustmentGridScreen(AppState& state, std::function<void(AppState&)> recalculate, QWidget* parent);

  // Form_Load, once the grid is built: the grid filling the screen through a
  // scroll area, CurrScreenType := `code`, the columns and boxes shown, the
  // boxes enabled unless the adjustments are locked.
  void load(ScreenCode code);

  // Any click on `box` marks the screen edited.
  void mark_edited_by(QCheckBox* box);

  // The first cell refused: the grid's own rule, then the cells `refused`
  // names, column by column from the top (framed with `reason` and focused).
  bool refuse_first_cell(const std::function<bool(int row, int col)>& refused, const std::string& reason);

  // A cell left: blank becomes "0", text `accepts` takes stays (its frame
  // cleared), anything else is framed with `rule` (false).
  bool leave_cell(int row, int col, bool (*accepts)(std::string_view), const char* rule);

  // Stores each shown column (`store_column`) and then the boxes
  // (`store_switches`) under the hourglass; no recalculation, DataChanged
  // untouched. False (and nothing stored) when a cell is refused.
  bool save_details();

  AppState& state_;
  std::function<void(AppState&)> recalculate_;
  bool aus_;
  YearColumnGrid* grid_ = nullptr;

 private:
  // The first editable cell whose text is refused: beeps, focuses it.
  virtual bool refuse_if_bad_cell() = 0;
  virtual void store_column(int col) = 0;
  virtual void store_switches() = 0;
};

}  // namespace qv
