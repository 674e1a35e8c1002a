#pragma once
// frmWACC, "Weighted Average Cost Of Capital": a modal dialog over the main
// window with one column of 12 cells per shown period. The analyst enters the
// risk-free rate, market rate, risk index, interest on debt, tax on interest
// and target debt share; the dialog works out the cost of equity, the cost of
// debt and the WACC (in single precision), or the analyst types a WACC
// directly, which clears the period's other rates. Beside them stands the
// actual debt to capital of the value-based balance sheet, never stored.
//
// "&Close" is the only way out: it refuses any shown WACC not strictly
// between 0 and 100 (text that is no number included), then stores the shown
// periods into WACC_Arr and CostOfCapital, sets LastWACC, runs the last four
// steps of the recalculation chain, redisplays the value report, analysis or
// valuation screen when that one is open and sets WACCChanged. A column whose
// inputs changed since it was last computed is computed first, unless a WACC
// was typed into it after the change.

#include <functional>
#include <vector>

#include "year_column_dialog.h"

namespace qv {

class frmWACC : public YearColumnDialog {
  Q_OBJECT
 public:
  enum Row : int {
    kYear, kMonth, kRFRate, kMKRate, kRIndex, kCEqty, kIntDebt, kTaxIntDebt, kCDebt, kDbtToCap, kTgtDebt, kWACC
  };

  // `redisplay_open_screen` redisplays the open screen from the engine
  // tables, the window's one route (ChildScreen::redisplay_after_dialog); the
  // close calls it when CurrScreenType is 9, 13 or 15.
  explicit frmWACC(AppState& state, std::function<void()> redisplay_open_screen = {}, QWidget* parent = nullptr);

  // The help topic of the dialog (F1).
  static constexpr int kHelpTopic = 53;

  void Display_WACC_Details();
  void Calc_DbtToCap_Details();
  // Computes column c (from 0).
  void Calc_WACC(int c);
  // "0" into the eight rate cells of column c (not the debt to capital or the WACC).
  void Clear_Current_Year(int c);
  void Save_WACC_Array();
  bool cmdClose_Click() override;

 protected:
  void display() override { Display_WACC_Details(); }
  void recompute_column(int col) override { Calc_WACC(col); }

 private:
  bool own_key(int row, int col, QKeyEvent& event);
  bool own_leave(int row, int col);

  std::function<void()> redisplay_;
  std::vector<bool> inputs_changed_;  // per column: typed into since its last computation
};

}  // namespace qv
