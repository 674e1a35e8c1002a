#pragma once
// frmOthCost, "Other Expenses": the other expenses of the shown periods in
// nine lines and their total (StatPLArr aus::pl::DepExpense to WOFurExp and
// Oth_Costs), and the tax benefit (aus::pl::Tax_Abn_NR_Loss), which serves
// the value-based adjustments only and stays outside the total. Nine switch
// boxes beside the lines show the adjustment switches of the items; box 0
// switches the statutory depreciation trio. Info buttons explain two lines
// and open the capitalisation dialog for the three write-off lines. Opened
// modally from the expenses schedule.
//
// The lines are the section aus::pl::kOtherCosts (aus_pl_sections.h) shown
// through a StatementSectionModel over the company's document; the total
// shows as stored, and while the analyst types it shows what the section's
// rule makes of the typed figures. Close (and an info button that opens the
// capitalisation dialog) hands the document only the figures typed into each
// column (its own lines of the P&L screen's edit, when the expenses opened
// it from there), and it works out the period's total; the write-offs shown go into
// the capitalisation records and the boxes are stored. Nothing nobody typed
// is written to the tables, and no cell of the expenses schedule is written
// from here: it shows the total as the table holds it once this closes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "aus_pl_schedule.h"

class QToolButton;

namespace qv {

class DecidingCheckBox;
class DocumentEdit;

struct OthCostLinks {
  // Shows an explanation in the information box. Default: frmInfo, waiting.
  std::function<void(const std::string& text)> show_info{};
  // Shows the capitalisation dialog modally on item ItemType (1 research and
  // development, 2 other projects and capital, 3 further expenditure) with
  // the text of its item list. Default: the capitalisation dialog, modal.
  std::function<void(int16_t ItemType, const std::string& ItemList)> open_capital{};
};

class frmOthCost : public AusPLSchedule {
  Q_OBJECT

 public:
  // `parent`: the expenses schedule's grid, which this is shown over;
  // `window_edit`: the edit the expenses type into, which the figures typed
  // here go to as well (none: an edit of the schedule's own).
  frmOthCost(AppState& state, YearColumnGrid& parent, OthCostLinks links = {}, DocumentEdit* window_edit = nullptr);

  // Grid rows: the year heading, then the section's lines.
  static constexpr int kYear = 0;
  static constexpr int kNonCash2 = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::DepExpense);
  static constexpr int kOthInc = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::OthExpense);
  static constexpr int kGrossAbnLoss = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::Gr_Abn_NR_Loss);
  static constexpr int kLossAsset = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::LossAsset);
  static constexpr int kForExLoss = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::FE_Losses_PL);
  static constexpr int kRevalDecr = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::Rev_Decr_PL);
  static constexpr int kResDevWO = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::RD_WO);
  static constexpr int kOthProjWO = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::Oth_Proj_WO);
  static constexpr int kWOExp = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::WOFurExp);
  static constexpr int kTOC = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::Oth_Costs);
  static constexpr int kTaxBen = Section_Grid_Row(aus::pl::kOtherCosts, aus::pl::Tax_Abn_NR_Loss);

  QCheckBox* chkBox(int index) const;
  QToolButton* InfoBttn(int index) const { return InfoBttn_.at(static_cast<size_t>(index)); }

  void Display_OthCost_Details() { display(); }
  // The nine boxes from their switches, with their enabling.
  void Display_OthCost_Status();
  // The total of a column as typed (the section's rule).
  void Calc_TOC_Details(int col) { recompute_column(col); }
  // The figures typed into column col (from 1) to the document, which works
  // out the period's total; the write-offs shown into the capitalisation
  // records.
  void Save_OthCost_Details(int col, int16_t period);
  void Save_OthCost_Status();
  // A press on box 0 (mouse or keyboard): asks, then switches the trio.
  void chkBox0_Press();
  void InfoBttn_Click(int index);

 protected:
  void store_column(int col, int16_t period) override { Save_OthCost_Details(col + 1, period); }
  void finish_close() override;

 private:
  OthCostLinks links_;
  DecidingCheckBox* chkBox0_ = nullptr;
  std::array<QCheckBox*, 9> chkBox_{};
  std::array<QToolButton*, 5> InfoBttn_{};
};

}  // namespace qv
