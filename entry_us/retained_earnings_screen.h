#pragma once
// frmRetEarn_US, "Retained Earnings": the retained-earnings roll-forward of
// a US company, shown modally by the statement of changes in shareholders'
// equity. One column of nine cells per shown period: the balance at the
// beginning of the year (typed only in the first column of a page from
// period 1; otherwise the previous column's balance before adjustments),
// the net income to common shareholders (from the P&L, never written here),
// dividends declared, other changes, the balance at the end of the year
// before adjustments, the pooling-of-interest adjustment, the adjustment
// for re-organisation and the balance after adjustments. Two switch boxes
// carry PoolInt and ReorgAdj_EYr.
//
// Recomputing a column works the shown columns out from it on, then rolls
// every period of the tables forward when the screen holds edits
// (CalcOffScreenRetEarn, retained_earnings_roll.h), with the opening
// balance typed here on a page from period 1; leaving an opening cell does
// the same. Close (only with DataChanged 1) stores the shown columns and
// the boxes, rolls every period once more from the stored rows, sets the
// balance sheet's retained earnings (156) and difference (169) of every
// period, then DataChanged 0 and FileChanged 1. Close is the only way out.

#include <cstdint>
#include <optional>

#include "year_column_dialog.h"

class QCheckBox;

namespace qv {

class frmRetEarn_US : public YearColumnDialog {
  Q_OBJECT

 public:
  explicit frmRetEarn_US(AppState& state, QWidget* parent = nullptr);

  enum Row : int {
    kYear, kBalBegYr, kNetInc, kDivDeclared, kOthChanges, kRetEarnEYrBefAdj, kPoolIntAdj, kAdjReOrg,
    kRetEarnEYrAfterAdj
  };

  // chkBox(0) PoolInt, (1) ReorgAdj_EYr.
  QCheckBox* chkBox(int index) const { return index == 0 ? chkPoolInt_ : chkReorgAdj_; }

  // Fills the shown columns from the tables as stored; the first opening
  // balance is typed only on a page from period 1.
  void Display_RetEarn_Details();
  // The shown columns from column `col` (from 0) on, then the roll of every
  // period; raises 6 (no cell changed) when a balance leaves 32 bits.
  void Calc_RetEarn_Details(int col);
  // CalcOffScreenRetEarn with the opening balance of BalBegYr(0) on a page
  // from period 1 (a cell that is not a number leaves period 1's stored
  // opening).
  void CalcOffScreenRetEarn();
  // Column colNo (from 1) into period n: ChangeEqtyArr 14, 16, 17, 19, 21,
  // 22 and 24 as whole numbers; 15 is the P&L's.
  void Save_RetEarn_Details(int colNo, int16_t n);

 protected:
  void display() override { Display_RetEarn_Details(); }
  void recompute_column(int col) override { Calc_RetEarn_Details(col); }
  void store_column(int col, int16_t period) override;
  void finish_close() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<int32_t> typed_opening();

  QCheckBox* chkPoolInt_;
  QCheckBox* chkReorgAdj_;
  bool stored_ = false;  // Close stored the shown columns
};

}  // namespace qv
