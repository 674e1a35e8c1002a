#pragma once
// frmPVOpLease, "PRESENT VALUE OF OPERATING LEASES": a read-only view, modal
// over the lease screen, of the present values of the four maturity bands
// and their total for each period of the shown page, as the lease screen
// last computed them (AdjArr). Enter or "&Close" closes it.

#include "year_column_dialog.h"

namespace qv {

class frmPVOpLease : public YearColumnDialog {
  Q_OBJECT
 public:
  enum Row : int { kYear, kPV1, kPV1to2, kPV2to5, kPV5, kTPV };

  explicit frmPVOpLease(AppState& state, QWidget* parent = nullptr);

  void Display_PVOpLease_Details();

 protected:
  void display() override { Display_PVOpLease_Details(); }
  void recompute_column(int) override {}
};

}  // namespace qv
