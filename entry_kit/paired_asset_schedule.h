#pragma once
// frmIntang: the paired asset schedule, one dialog for five kinds of
// non-current asset carried gross less a provision (FormName, set by the
// opener: 1 intangibles and goodwill, 2 deferred expenditure and charges,
// 3 patents and trade marks, 4 receivables, 5 investments). The kind gives
// the caption, the switch and the section of the kind's lines
// (kPairedAssets of the Australian layout when the country is exactly
// "AUS", of the US one otherwise), shown over the company's document.
//
// Its Close (guarded: only while DataChanged is 1) hands the document the
// figures typed into each column; the document stores them and works out
// the kind's net and the non-current (US: other) assets that count it,
// which their section shows. The switch is stored. Nothing nobody typed is
// written.

#include <cstdint>

#include "section_grid_rows.h"
#include "section_schedule.h"
#include "us_balance_sections.h"

class QCheckBox;

namespace qv {

class frmIntang : public SectionSchedule {
  Q_OBJECT

 public:
  // FormName is read from the company state; a kind other than 1 to 5 is
  // error 9. `over`: the non-current assets section that carries it.
  explicit frmIntang(AppState& state, QWidget* over = nullptr);

  // The grid rows, the same for every kind and layout.
  static constexpr int kYear = 0;
  static constexpr int kTotIntang = Section_Grid_Row(us::bs::kIntangibles, us::bs::Intang);
  static constexpr int kProvAmort = Section_Grid_Row(us::bs::kIntangibles, us::bs::Prov_Amort);
  static constexpr int kNetIntang = Section_Grid_Row(us::bs::kIntangibles, us::bs::Net_Intang);

  int16_t FormName() const { return FormName_; }
  QCheckBox* chkProvAmort() { return chkProvAmort_; }

  // NetIntang := TotIntang - ProvAmort (column from 0), as typed, for the
  // screen; marks DataChanged.
  void Calc_Intang_Details(int col);

 protected:
  void recompute_column(int col) override { Calc_Intang_Details(col); }

 private:
  int16_t FormName_;
  QCheckBox* chkProvAmort_;
};

}  // namespace qv
