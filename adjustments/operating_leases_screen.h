#pragma once
// frmOpLeases, "Operating Leases": the main window's screen of code 5, in
// both layouts. One year column of 16 cells per shown period: the lease
// commitments in four maturity bands and a discount rate typed by the
// analyst; the band total, four discount factors, the total present value,
// the rate used, the lease outstanding and the period's interest charge
// worked out from them. The present values of the bands and their total go
// into AdjArr as soon as a column is computed (shown by frmPVOpLease); the
// other rows when the screen is stored. The box chkTPV sets both lease
// switches (Tot_PV_L, Int_Chrge) when the screen is stored.
//
// A rate of -100 or below leaves the factors undefined: the rate cell refuses
// it like text that is not a number, and a stored one computes factors 0,
// present values 0 and a charge of "0". A band total beyond 32 bits beeps and
// leaves the column and AdjArr as they were.

#include <cstdint>
#include <functional>

#include "adjustment_grid_screen.h"
#include "app_state.h"
#include "lease_values.h"

class QCheckBox;
class QPushButton;

namespace qv {

// True for a rate cell's acceptable text: blank, or a number above -100.
bool is_acceptable_rate(std::string_view text);

class OperatingLeasesScreen : public AdjustmentGridScreen {
  Q_OBJECT

 public:
  enum Row : int {
    kYear, kMonth, kPay1, kPay1to2, kPay2to5, kPay5, kTot, kDiscount, kCal1, kCal1to2, kCal2to5, kCal5, kTPV,
    kIntRate, kLease, kIntChrge
  };

  OperatingLeasesScreen(AppState& state, std::function<void(AppState&)> recalculate, QWidget* parent = nullptr);

  QCheckBox* chkTPV() const { return chkTPV_; }
  QPushButton* cmdY1PV() const { return cmdY1PV_; }

  void Display_Details() override;
  // Computes column k (from 0) and writes its present values into AdjArr.
  // False when a total left the 32-bit range (beeped, nothing changed).
  bool Calc_OpLease_Details(int k);
  void Calc_Discount_Factor(float rate, float& f1, float& f2, float& f3, float& f4, int k);
  // Recomputes every shown column, then stores them and the box. False (and
  // nothing stored) when a cell is refused.
  bool Save_OpLease_Details();
  void Save_OpLease_Status();
  void Disable_EditBoxes();
  void Enable_EditBoxes();
  // Shows the present-value view modally; the focus then goes to TPV(0).
  void cmdY1PV_Click();

  // The main window's hooks.
  void refresh(AppState&) { Display_Details(); }
  void show_switches(AppState&, int16_t ticked);
  void focus_first_year();

  // The box from its switch Tot_PV_L (the adjustment table), and its
  // enabling, its value kept (the lock dialogs).
  void Display_Switch_Boxes();
  void Enable_Switch_Boxes(bool enabled) override;

 private:
  int adj_row(int row) const;
  // The column computation; raises (6, 13) before changing anything.
  void compute_column(int k);
  bool own_key(int row, int col, QKeyEvent& event);
  bool own_leave(int row, int col);
  bool refuse_if_bad_cell() override;
  void store_column(int col) override;
  void store_switches() override { Save_OpLease_Status(); }

  QCheckBox* chkTPV_;
  QPushButton* cmdY1PV_;
};

}  // namespace qv
