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

#include "us_expense_schedule.h"

class QRadioButton;

namespace qv {

class AllocationOptions;

class frmPenRet_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmPenRet_US(AppState& state, ExpenseParent& parent, QWidget* over);

  enum Row : int {
    kYear, kServCost, kIntProjBenOblig, kUnrecPriorServCost, kUnrecGains, kUnrecPriorNetOblig, kTotal1,
    kRetPlanAsset, kNetPenRetCost
  };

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
