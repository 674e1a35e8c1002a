#pragma once
// frmPenRet_US, "Pension & Retirement Costs": the five cost components of
// the pension and retirement cost of the shown periods (StatPLArr
// us::pl::ServiceCost_PR to us::pl::UnrecPriorNetObligAmort), their
// unlabelled subtotal (us::pl::TotPenRetCosts), the actual return on plan
// assets (us::pl::PlanAssetRet) and the net cost, the subtotal less the
// return (us::pl::NetPenRetCosts). A frame allocates the
// net cost to variable (PenRetAlloc 0) or fixed expenses (1); the options
// are disabled while the adjustments are locked, and a press on them marks
// DataChanged.
//
// Opened modally from the expenses summary. Every Close hands the document
// the figures typed into each shown column and has it work out the subtotal
// and the net cost (the summary's PenRetCost cell follows the document),
// then stores the allocation; it changes no flag.

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

class QRadioButton;

namespace qv {

class AllocationOptions;

// The grid row that shows a line of the section.
constexpr int Pension_Retirement_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kPensionRetirement, item); }

class frmPenRet_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmPenRet_US(AppState& state, ExpenseParent& parent, QWidget* over);

  // The grid's rows: the year, then the section's lines in their order.
  static constexpr int kYear = 0;
  static constexpr int kServCost = Pension_Retirement_Grid_Row(us::pl::ServiceCost_PR);
  static constexpr int kIntProjBenOblig = Pension_Retirement_Grid_Row(us::pl::ProjBenObligInt);
  static constexpr int kUnrecPriorServCost = Pension_Retirement_Grid_Row(us::pl::UnrecPriorSerCostAmort);
  static constexpr int kUnrecGains = Pension_Retirement_Grid_Row(us::pl::UnrecGainsAmort);
  static constexpr int kUnrecPriorNetOblig = Pension_Retirement_Grid_Row(us::pl::UnrecPriorNetObligAmort);
  static constexpr int kTotal1 = Pension_Retirement_Grid_Row(us::pl::TotPenRetCosts);
  static constexpr int kRetPlanAsset = Pension_Retirement_Grid_Row(us::pl::PlanAssetRet);
  static constexpr int kNetPenRetCost = Pension_Retirement_Grid_Row(us::pl::NetPenRetCosts);

  AllocationOptions* Frame1() const { return frame_; }
  QRadioButton* Option1(int index) const;

  // Recomputes column col (from 0): the subtotal and the net cost.
  void Calc_PenRetCost_Details(int col) { Calc_Total(col); }

 protected:
  void finish_close() override;

 private:
  AllocationOptions* frame_;
};

}  // namespace qv
