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
// The lines are the section us::ce::kRetainedEarnings (us_equity_sections.h)
// of the changes in equity, shown through a StatementSectionModel over the
// company's document; a figure typed is held in an open edit of the
// document as its cell is left. Recomputing a column shows in every shown
// column what committing the edit would leave (DocumentEdit::preview: each
// period opening with the closing balance before adjustments of the one
// before); nothing is written while the analyst types. Close (only with
// DataChanged 1) commits the edit whole together with the roll of every
// period from period 1's opening (Roll_Retained_Earnings_Forward,
// retained_earnings_roll.h), all or none: the balance sheet's retained
// earnings, equity totals and difference follow. It stores the
// boxes, then DataChanged 0 and FileChanged 1. Close is the only way out.

#include <cstdint>

#include "section_binding.h"
#include "us_equity_sections.h"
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
  // The shown columns as committing the edit would leave them, the
  // figures typed into column `col` (from 0) handed to it first; writes
  // nothing and raises 6 (no cell changed) when a balance leaves 32 bits.
  void Calc_RetEarn_Details(int col);
  // Column colNo (from 1) into period n: the figures typed into it go to
  // the document (the net income is the P&L's, never typed here), which
  // rolls every period from them.
  void Save_RetEarn_Details(int colNo, int16_t n);

 protected:
  void display() override { Display_RetEarn_Details(); }
  void recompute_column(int col) override { Calc_RetEarn_Details(col); }
  void store_column(int col, int16_t period) override;

 private:
  QCheckBox* chkPoolInt_;
  QCheckBox* chkReorgAdj_;
  // What the commit writes besides the edit's figures: the roll of every
  // period (CalcOffScreenRetEarn's, when the screen holds edits or the
  // periods were just rolled over); 6 names the retained earnings.
  void roll_with_commit();
  ShownSection section_{Statement::ChangesInEquity, us::ce::kRetainedEarnings, us::ce::kItems};
};

}  // namespace qv
