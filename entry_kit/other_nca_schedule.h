#pragma once
// frmOthNCA "Other Non Current Assets" (Australian layout): inventories,
// prepayments, other non-current assets and unearned income of the shown
// periods and their total (all four lines added), the section
// aus::bs::kOtherNonCurrentAssets shown over the company's document. Its
// Close (plain: every time) hands the document the figures typed into each
// column; the document stores them and works out the total and the
// non-current assets that count it, which their section shows. The switch
// UnearnInc_NCA is stored. Nothing nobody typed is written.

#include "aus_balance_sections.h"
#include "section_grid_rows.h"
#include "section_schedule.h"

class QCheckBox;

namespace qv {

class frmOthNCA : public SectionSchedule {
  Q_OBJECT

 public:
  // `over`: the non-current assets section that carries it.
  explicit frmOthNCA(AppState& state, QWidget* over = nullptr);

  static constexpr int kYear = 0;
  static constexpr int kInvent = Section_Grid_Row(aus::bs::kOtherNonCurrentAssets, aus::bs::Invent);
  static constexpr int kPrepay = Section_Grid_Row(aus::bs::kOtherNonCurrentAssets, aus::bs::Prepay);
  static constexpr int kOthNCA = Section_Grid_Row(aus::bs::kOtherNonCurrentAssets, aus::bs::OthNCA);
  static constexpr int kUnearnInc = Section_Grid_Row(aus::bs::kOtherNonCurrentAssets, aus::bs::UnearnInc_NCA);
  static constexpr int kTNCA = Section_Grid_Row(aus::bs::kOtherNonCurrentAssets, aus::bs::TONCA);

  QCheckBox* chkUnInc() { return chkUnInc_; }

  // TNCA := the four lines (column from 0), as typed, for the screen; marks
  // DataChanged.
  void Calc_OthNCA_Details(int col);

 protected:
  void recompute_column(int col) override { Calc_OthNCA_Details(col); }

 private:
  QCheckBox* chkUnInc_;
};

}  // namespace qv
