#pragma once
// frmStock "STOCK": the stock of the shown periods broken down into raw
// material, work in progress, finished goods and other stocks, their total,
// the allowance for obsolete stock and the net stock. It serves both
// layouts: the section aus::bs::kStock when the country is exactly "AUS"
// (the allowance captioned "Prov. for Obsolescence"), us::bs::kStock
// otherwise, shown through a StatementSectionModel over the company's
// document. While the analyst types, the column's total and net show what
// the section's rule makes of the typed figures.
//
// Its Close (guarded: only while DataChanged is 1) hands the figures typed
// into each column to the document, which stores them and works out the
// period's total and net stock and the current assets that count it; the
// current assets section it is shown over shows them from the document. The
// switch ProvObs is stored. Nothing nobody typed is written.

#include <cstdint>

#include "section_grid_rows.h"
#include "section_schedule.h"
#include "us_balance_sections.h"

class QCheckBox;

namespace qv {

class frmStock : public SectionSchedule {
  Q_OBJECT

 public:
  // `over`: the current assets section that carries the schedule.
  explicit frmStock(AppState& state, QWidget* over = nullptr);

  // The grid rows, the same in both layouts.
  static constexpr int kYear = 0;
  static constexpr int kRawMatrl = Section_Grid_Row(us::bs::kStock, us::bs::RM);
  static constexpr int kWIP = Section_Grid_Row(us::bs::kStock, us::bs::WIP);
  static constexpr int kFinGoods = Section_Grid_Row(us::bs::kStock, us::bs::FG);
  static constexpr int kOthStock = Section_Grid_Row(us::bs::kStock, us::bs::Oth_Stock);
  static constexpr int kStock = Section_Grid_Row(us::bs::kStock, us::bs::Tot_Stock);
  static constexpr int kProvObs = Section_Grid_Row(us::bs::kStock, us::bs::ProvObs);
  static constexpr int kNetStock = Section_Grid_Row(us::bs::kStock, us::bs::NetStock);

  QCheckBox* chkProvObs() { return chkProvObs_; }

  // Stock := the four stocks; NetStock := Stock - ProvObs (column from 0),
  // as typed, for the screen only.
  void Calc_NetStock(int col) { work_out_column(col); }

 private:
  QCheckBox* chkProvObs_;
};

}  // namespace qv
