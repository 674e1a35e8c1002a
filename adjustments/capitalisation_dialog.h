#pragma once
// The capitalisation of expenditure dialog frmCapital, modal over the
// other-costs schedule that opens it: for one of the three capitalised items
// (1 research and development, 2 other project and capital, 3 further
// expenditure) the amounts spent per shown period (read-only), the months to
// the end of each year, the straight-line years, the method ("Straight
// Line", "Dim. Value" with its rate, "None") and the allocation. Compute
// stores the item and shows its value-based amortisation; Close stores it
// and recalculates the company. "&Close" is the only way out.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "write_off_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class DesignedCells;

struct CapitalDialogHooks {
  // Enables the other-costs schedule's switch box of that index (Australian
  // boxes 5 to 7, US 2 to 4, for items 1 to 3); empty: nothing to enable.
  std::function<void(int16_t box)> enable_schedule_box;
  // The recalculation chain over NumYrs, the statement cells it works out
  // written by the company's document (the opener hands it
  // document/recalculation.h's); run inside a command boundary.
  std::function<void(AppState&)> recalculate;
  // The history view of item 1-3 over the dialog; empty: frmHist, modal.
  std::function<void(int16_t item)> show_history;
};

class frmCapital : public WriteOffDialog {
  Q_OBJECT
 public:
  // ItemType 1 to 3 as the schedule's button sets it; any other value shows
  // no item.
  frmCapital(AppState& state, int16_t ItemType, CapitalDialogHooks hooks = {}, QWidget* parent = nullptr);
  ~frmCapital() override;

  int16_t ItemType() const { return item_; }
  int16_t MethodChanged() const { return method_changed_; }

  QComboBox* ItemList() const { return item_list_; }
  QLabel* lblItem() const { return lbl_item_; }
  QLabel* lblVBAAmort() const { return lbl_vba_amort_; }
  QLineEdit* CapExp(int k) const { return cap_exp_[static_cast<size_t>(k)]; }
  QLineEdit* RDMonth(int k) const { return rd_month_[static_cast<size_t>(k)]; }
  QLineEdit* CapYear(int k) const { return cap_year_[static_cast<size_t>(k)]; }
  QLineEdit* VBARD(int k) const { return vbard_[static_cast<size_t>(k)]; }
  QLineEdit* RDPercent() const { return rd_percent_; }
  QRadioButton* optRDSL() const { return opt_sl_; }
  QRadioButton* optRDDim() const { return opt_dim_; }
  QRadioButton* optRDFCOS() const { return opt_fcos_; }
  QRadioButton* optRDFC() const { return opt_fc_; }
  QPushButton* cmdRDCompute() const { return compute_; }

  // Runs the check of an entry cell or the rate box as leaving it does; true
  // when its text is accepted.
  bool leave(QLineEdit* box);
  // The arrow-key movement from the control at tab position t (key codes 37
  // to 40); true when the key is used up.
  bool GoToNextCntrl(int t, int16_t key_code);

  // The choice of list entry `index` (0 to 2) by the analyst.
  void ItemList_Click(int index);

 private:
  CapExp_Record& record();
  int cap_base() const;  // the item's first Cap_Arr row: 1, 8, 15

  void Display_Column_States();
  void Display_ItemList();
  void Display_Item_Details();
  void Display_Method_Details();
  void Display_VBA_Amort();
  void Display_SL_Years();
  void Save_Item_Details();
  void Save_Method_Details();
  void Enable_SL();
  void Disable_SL();
  void Enable_Dim();
  void Disable_Dim();
  bool isValidCapYear(QLineEdit& box);
  bool isValidCapMonth(QLineEdit& box, int k);
  bool isValidDepRate();
  bool rate_question();
  void require_storable_cells();

  void method_pressed(QRadioButton* option);
  bool entry_key(QLineEdit& box, QKeyEvent& event);
  bool rate_left();
  void cmdRDCompute_Click();
  void cmdClose_Click();
  void show_check_message(const std::string& text, const std::string& title);

  int16_t item_;
  CapitalDialogHooks hooks_;
  int16_t method_changed_ = 0;
  std::string curr_item_text_;
  bool rate_typed_ = false;
  bool consolidated_ = false;

  DesignedCells* cells_;
  std::array<QLineEdit*, kColumns> cap_exp_{}, rd_month_{}, cap_year_{}, vbard_{};
  QComboBox* item_list_;
  QLabel* lbl_item_;
  QLabel* lbl_vba_amort_;
  QLineEdit* rd_percent_;
};

// Shows the dialog for item 1-3 modally and returns when it is closed.
void Show_Capital_Dialog(AppState& state, int16_t ItemType, CapitalDialogHooks hooks = {}, QWidget* parent = nullptr);

}  // namespace qv
