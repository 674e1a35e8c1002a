#pragma once
// frmManAdj (Australian layout) and frmManAdj_US (any other country),
// "ADDITIONAL VALUE-BASED ACCOUNT ADJUSTMENT": the main window's screen of
// code 4. One year column per shown period holding the period's additional
// (manual) value-based adjustments, entered in whole currency units and
// stored in AdjArr, with a switch box beside each adjustment (or group).
//
// Australian: 12 cells a column, 7 boxes, amounts stored as text of whole
// units, every commit stores and recalculates. US: 15 cells, 10 boxes,
// amounts stored as numbers, a commit stores and recalculates only when the
// screen was edited; seven of its cells keep a number as typed.
//
// The boxes reach their switches only when the screen is stored (commit or
// the store before paging). A cell whose text is refused stops a commit: the
// screen beeps, focuses it and stores nothing (EntryRefused from the hooks).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <span>

#include "adjustment_grid_screen.h"
#include "app_state.h"

class QCheckBox;

namespace qv {

class AdditionalAdjustmentsScreen : public AdjustmentGridScreen {
  Q_OBJECT

 public:
  // Loads the screen for the layout of CurrCountry (CurrScreenType := 4).
  AdditionalAdjustmentsScreen(AppState& state, std::function<void(AppState&)> recalculate, QWidget* parent = nullptr);

  bool aus() const { return aus_; }
  // chkBox(index): 0 to 6 (Australian) or 0 to 9 (US).
  QCheckBox* chkBox(int index) const { return boxes_.at(static_cast<size_t>(index)).box; }
  int box_count() const { return static_cast<int>(boxes_.size()); }

  // Fills every shown column and the boxes; resets the navigation bounds.
  void Display_Details() override;
  // Each box from its switch (ticked when not 0).
  void Display_ManAdj_Status();
  // Writes the amount cells of the shown columns into AdjArr, then the boxes
  // into their switches; no recalculation, DataChanged untouched. False (and
  // nothing stored) when a cell is refused.
  bool Save_ManAdj_Details();
  void Save_ManAdj_Status();
  // Stores and runs the recalculation chain; DataChanged := 0, FileChanged :=
  // 1 (US: only when DataChanged is 1). False when a cell was refused.
  bool CommittHandler() override;

  // The main window's hooks (the adapter forwards to these).
  void refresh(AppState&) { Display_Details(); }
  void show_switches(AppState&, int16_t) { Display_ManAdj_Status(); }
  void focus_first_year();

  // The boxes' enabling, their values kept (the lock dialogs).
  void Enable_Switch_Boxes(bool enabled) override;

 private:
  struct Box {
    QCheckBox* box;
    int16_t* value;
  };
  bool keeps_typed_number(int row) const;
  bool own_leave(int row, int col);
  bool refuse_if_bad_cell() override;
  void store_column(int col) override;
  void store_switches() override { Save_ManAdj_Status(); }
  void add_box(int16_t& value, int top);

  std::vector<Box> boxes_;
  std::vector<int> adj_rows_;  // the AdjArr row of each grid row (0: Year, Month)
};

}  // namespace qv
