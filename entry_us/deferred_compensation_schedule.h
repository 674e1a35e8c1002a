#pragma once
// frmDefdComp_US, "Deferred Compensation Costs": the service cost and the
// interest of deferred compensation of the shown periods (StatPLArr
// us::pl::ServiceCost_DC and Interest_DC) and their total (TotDefCompCost),
// stored as 32-bit whole amounts. The box chkInterest beside the interest
// shows the adjustment of the deferred compensation liability
// (DefCompLiab_CL); a frame allocates the total to variable (DefCompAlloc 0)
// or fixed expenses (1). Box and options are disabled while the adjustments
// are locked; a change of the box marks DataChanged, a choice of option does
// not.
//
// Opened modally from the expenses summary. Its Close, only when
// DataChanged is 1, hands the document the figures typed into each shown
// column and has it work out the total (the summary's DefComp cell follows
// the document), then DataChanged := 0 and FileChanged := 1;
// the box and the allocation are stored on every close.

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

class QRadioButton;

namespace qv {

class AllocationOptions;

// The grid row that shows a line of the section.
constexpr int Deferred_Compensation_Grid_Row(int16_t item) {
  return Section_Grid_Row(us::pl::kDeferredCompensation, item);
}

class frmDefdComp_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmDefdComp_US(AppState& state, ExpenseParent& parent, QWidget* over);

  // The grid's rows: the year, then the section's lines in their order.
  static constexpr int kYear = 0;
  static constexpr int kServCost = Deferred_Compensation_Grid_Row(us::pl::ServiceCost_DC);
  static constexpr int kInterest = Deferred_Compensation_Grid_Row(us::pl::Interest_DC);
  static constexpr int kTotDefdComp = Deferred_Compensation_Grid_Row(us::pl::TotDefCompCost);

  QCheckBox* chkInterest() const { return chkInterest_; }
  AllocationOptions* Frame1() const { return frame_; }
  QRadioButton* Option1(int index) const;

 protected:
  void finish_close() override;

 private:
  QCheckBox* chkInterest_;
  AllocationOptions* frame_;
};

}  // namespace qv
