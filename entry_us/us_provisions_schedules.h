#pragma once
// The two provisions schedules of the US balance sheet, on the provisions
// schedule of both layouts (provisions_schedule.h), each shown modally over
// its liabilities section, which stays enabled beneath it:
// - frmOthFund_US "CURRENT LIABILITIES - Provision" over the current
//   liabilities: ten lines (BSArr 98-107) and their total TOF (109); six
//   switch boxes chkBox(0-5) on the lines 102-107 (PostEmpBen_CL,
//   Prov_Empl_CL, Prov_Oth_CL, WarrantyProv, ProvCOSRet, AccruedCOPRet);
//   "..." cmdProvIncTax between the accrued income tax's label and cell; a
//   small default button "Command1" under the first heading cell;
// - frmProvision_US "PROVISIONS - Other Liabilities" over the other
//   liabilities: seven lines (130-136) and their total TotProv (138); the
//   boxes chkPostEmpBen, chkProvEmpEnt and chkOthProv (PostEmpBen_NCL,
//   Prov_Empl_NCL, Prov_Oth_NCL); "..." Command2 beside the accrued income
//   tax.
// "..." opens the income-tax allocation choice (AllocType 0); it and the
// boxes are disabled while the adjustments are locked. The lines are the
// sections us::bs::kCurrentProvisions and kOtherProvisions shown over the
// company's document. Close, every time: the figures typed into each shown
// column handed to the document, which stores them and works out the total
// and the liabilities that count it (their section shows them); the
// switches stored. Nothing nobody typed is written.
// DataChanged is marked by any key in a line, not by Close; FileChanged is
// left to the section's commit. F1 opens the section's help topic.

#include "balance_sheet_parents.h"
#include "provisions_schedule.h"

namespace qv {

class frmOthFund_US : public ProvisionsSchedule {
  Q_OBJECT

 public:
  frmOthFund_US(AppState& state, CurrentLiabilitiesParent& parent, QWidget* over = nullptr);

  enum Row : int {
    kYear, kProvDiv, kAccPrefDiv, kProvIncTax, kDeffTax, kPostEmpBen, kProvEmplEnt, kOthProvs, kWarrProv,
    kProvCostSaleRet, kAccCPRS, kTOF
  };

  QPushButton* cmdProvIncTax() { return allocation_button(); }
  QCheckBox* chkBox(int index) { return box(index); }
  QPushButton* Command1() { return command1_; }

  void Calc_TOF(int col) { Calc_Total(col); }

 private:
  QPushButton* command1_;
};

class frmProvision_US : public ProvisionsSchedule {
  Q_OBJECT

 public:
  frmProvision_US(AppState& state, NonCurrentLiabilitiesParent& parent, QWidget* over = nullptr);

  enum Row : int {
    kYear, kDivPayable, kAccPrefDiv, kPostEmpBen, kProvEmpEnt, kOthProv, kProvIncTax, kProvDefTax, kTotProv
  };

  QPushButton* Command2() { return allocation_button(); }
  QCheckBox* chkPostEmpBen() { return box(0); }
  QCheckBox* chkProvEmpEnt() { return box(1); }
  QCheckBox* chkOthProv() { return box(2); }

  void Calc_Tot_Prov(int col) { Calc_Total(col); }
};

}  // namespace qv
