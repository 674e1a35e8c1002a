#pragma once
// frmOthCost, "Other Expenses": the other expenses of the shown periods in
// nine lines and their total (StatPLArr aus::pl::DepExpense to WOFurExp and
// Oth_Costs), and the tax benefit (aus::pl::Tax_Abn_NR_Loss), which serves
// the value-based adjustments only and stays outside the total. Nine switch
// boxes beside the lines show the adjustment switches of the items; box 0
// switches the statutory depreciation trio. Info buttons explain two lines
// and open the capitalisation dialog for the three write-off lines. Opened
// modally from the expenses schedule; its Close stores every shown column
// (the write-offs also into the capitalisation records), puts each total into
// the parent's OC cell and stores the boxes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "year_column_dialog.h"

class QToolButton;

namespace qv {

class DecidingCheckBox;

struct OthCostLinks {
  // Shows an explanation in the information box. Default: frmInfo, waiting.
  std::function<void(const std::string& text)> show_info{};
  // Shows the capitalisation dialog modally on item ItemType (1 research and
  // development, 2 other projects and capital, 3 further expenditure) with
  // the text of its item list. Default: the capitalisation dialog, modal.
  std::function<void(int16_t ItemType, const std::string& ItemList)> open_capital{};
};

class frmOthCost : public YearColumnDialog {
  Q_OBJECT

 public:
  // `parent`: the grid whose OC cells take the totals.
  frmOthCost(AppState& state, YearColumnGrid& parent, OthCostLinks links = {});

  enum Row : int {
    kYear, kNonCash2, kOthInc, kGrossAbnLoss, kLossAsset, kForExLoss, kRevalDecr,
    kResDevWO, kOthProjWO, kWOExp, kTOC, kTaxBen
  };

  QCheckBox* chkBox(int index) const;
  QToolButton* InfoBttn(int index) const { return InfoBttn_.at(static_cast<size_t>(index)); }

  void Display_OthCost_Details();
  // The nine boxes from their switches, with their enabling.
  void Display_OthCost_Status();
  void Calc_TOC_Details(int col);
  // Column col (from 1) into StatPLArr of the period, the write-offs into
  // the capitalisation records.
  void Save_OthCost_Details(int col, int16_t period);
  void Save_OthCost_Status();
  // A press on box 0 (mouse or keyboard): asks, then switches the trio.
  void chkBox0_Press();
  void InfoBttn_Click(int index);

 protected:
  void display() override { Display_OthCost_Details(); }
  void recompute_column(int col) override { Calc_TOC_Details(col); }
  void store_column(int col, int16_t period) override { Save_OthCost_Details(col + 1, period); }
  void push_column(int col) override;
  void finish_close() override;

 private:
  YearColumnGrid& parent_;
  OthCostLinks links_;
  DecidingCheckBox* chkBox0_ = nullptr;
  std::array<QCheckBox*, 9> chkBox_{};
  std::array<QToolButton*, 5> InfoBttn_{};
};

}  // namespace qv
