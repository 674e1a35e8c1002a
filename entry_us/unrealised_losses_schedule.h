#pragma once
// frmUnreal_US, "Unrealized & Realized Losses": the unrealised losses of the
// shown periods on securities for trading, on property, plant and equipment
// and on investments (StatPLArr us::pl::UnrealLoss_SecTrad to
// UnrealLoss_Invest) and their total (TotUnrealLoss); the realised losses on
// property, plant and equipment, on securities for trading, on other current
// assets and on investments (RealLoss_PPE to RealLoss_Invest) and their
// total (TotRealLoss); and the grand total of both (TotUnrealRealLoss).
//
// Seven switch boxes beside the lines (chkBox(0) to (6): UnrealLoss_SecTrad,
// UnrealLoss_PPE, UnrealLoss_Inv, LossAsset, RealLoss_SecTrad,
// RealLoss_OthCA, RealLoss_Inv) are disabled while the adjustments are
// locked; a change of a box marks DataChanged.
//
// Opened modally from the expenses summary. Its Close, only when
// DataChanged is 1, hands the document the figures typed into each shown
// column and has it work out the three totals (the summary's UnrealRealLoss
// cell follows the document), stores the boxes and sets FileChanged; every
// close leaves DataChanged 0.

#include <array>

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

class QLabel;

namespace qv {

// The grid row that shows a line of the section.
constexpr int Unrealised_Losses_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kUnrealisedLosses, item); }

class frmUnreal_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmUnreal_US(AppState& state, ExpenseParent& parent, QWidget* over);

  // The grid's rows: the year, then the section's lines in their order.
  static constexpr int kYear = 0;
  static constexpr int kUnrealSecTrad = Unrealised_Losses_Grid_Row(us::pl::UnrealLoss_SecTrad);
  static constexpr int kUnrealPPE = Unrealised_Losses_Grid_Row(us::pl::UnrealLoss_PPE);
  static constexpr int kUnrealInvest = Unrealised_Losses_Grid_Row(us::pl::UnrealLoss_Invest);
  static constexpr int kTotUnrealLoss = Unrealised_Losses_Grid_Row(us::pl::TotUnrealLoss);
  static constexpr int kRealPPE = Unrealised_Losses_Grid_Row(us::pl::RealLoss_PPE);
  static constexpr int kRealSecTrad = Unrealised_Losses_Grid_Row(us::pl::RealLoss_SecTrad);
  static constexpr int kRealOthCA = Unrealised_Losses_Grid_Row(us::pl::RealLoss_OthCA);
  static constexpr int kRealInvest = Unrealised_Losses_Grid_Row(us::pl::RealLoss_Invest);
  static constexpr int kTotRealLoss = Unrealised_Losses_Grid_Row(us::pl::TotRealLoss);
  static constexpr int kTotUnrealRealLoss = Unrealised_Losses_Grid_Row(us::pl::TotUnrealRealLoss);

  QCheckBox* chkBox(int index) const;
  // The headings "Unrealized Losses :" (0) and "Realized Losses :" (1).
  QLabel* heading(int index) const { return headings_.at(static_cast<size_t>(index)); }

  // Recomputes the three totals of column col (from 0).
  void Calc_UnrealRealLoss_Details(int col) { Calc_Total(col); }

 protected:
  void finish_close() override;

 private:
  std::array<QCheckBox*, 7> chkBox_{};
  std::array<QLabel*, 2> headings_{};
};

}  // namespace qv
