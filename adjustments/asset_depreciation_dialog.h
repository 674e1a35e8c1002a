#pragma once
// The changes to asset depreciation dialog frmWOCap: for one of the five
// adjusted assets, per shown period the additional capital invested and the
// statutory and value-based straight-line years, and for the asset its
// method ("Straight Line", "Dim. Value" with a statutory and a value-based
// rate, "None"), the expense line that carries the depreciation, its
// adjustment switch and its name. Compute works out both depreciation
// schedules; Close rebuilds the asset report grid and the audit-trail
// captions, recalculates and redisplays the open report, graph or valuation
// screen. Shown without the modal flag, it disables the main window while it
// is loaded; "&Close" is the only way out.

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "write_off_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class DesignedCells;

struct AssetDialogHooks {
  // The recalculation chain over NumYrs, the statement cells it works out
  // written by the company's document (the opener hands it
  // document/recalculation.h's); run inside a command boundary.
  std::function<void(AppState&)> recalculate;
  // Redisplays the open screen from the engine tables, the window's one
  // route (ChildScreen::redisplay_after_dialog); called for the audit trail, the
  // report grids, the graphs and the valuation only.
  std::function<void(AppState&)> redisplay;
  // The history view of an asset with the name box's text; empty: frmHist,
  // modal.
  std::function<void(int16_t asset, const QString& name)> show_history;
};

// The four audit-trail captions of asset n (1-5) from its name:
// "Dep. of " + name + " Adjusted by", some with four leading blanks.
void Update_AuditTrail_Labels(AppState& state, const std::string& name, int16_t n);

// Every asset's periods 1 to NumYrs into the report grid Cap_WO_Arr with its
// captions, then its audit-trail captions.
void Save_Cap_WO_Arr(AppState& state);

class frmWOCap : public WriteOffDialog {
  Q_OBJECT
 public:
  // EditState values.
  static constexpr int16_t kEdited = 0;
  static constexpr int16_t kToCommit = 1;
  static constexpr int16_t kClean = 3;

  // main_window (may be null) is disabled while the dialog is loaded.
  frmWOCap(AppState& state, AssetDialogHooks hooks, QWidget* main_window);
  ~frmWOCap() override;

  int16_t CurrAssetNum() const { return asset_; }
  int16_t EditState() const { return edit_state_; }

  QLineEdit* WOCapExp(int k) const { return amount_[static_cast<size_t>(k)]; }
  QLineEdit* DepWB(int k) const { return dep_wb_[static_cast<size_t>(k)]; }
  QLineEdit* StatYr(int k) const { return stat_yr_[static_cast<size_t>(k)]; }
  QLineEdit* VBAYr(int k) const { return vba_yr_[static_cast<size_t>(k)]; }
  QLineEdit* VBACE(int k) const { return vbace_[static_cast<size_t>(k)]; }
  QComboBox* lstItem() const { return list_; }
  QLineEdit* txtItemName() const { return name_; }
  QLabel* lblItemDesc() const { return name_label_; }
  QCheckBox* chkAsset() const { return switch_box_; }
  QLineEdit* StatPercent() const { return stat_rate_; }
  QLineEdit* VBAPercent() const { return vba_rate_; }
  QRadioButton* optCESL() const { return opt_sl_; }
  QRadioButton* optCEDim() const { return opt_dim_; }
  QRadioButton* optCEFCOS() const { return opt_fcos_; }
  QRadioButton* optCEFC() const { return opt_fc_; }
  QPushButton* cmdCECompute() const { return compute_; }

  // Runs the check of a cell or box as leaving it does; true when accepted.
  bool leave(QLineEdit* box);
  // The arrow-key movement from tab position t (key codes 37 to 40); true
  // when the key is used up.
  bool GoToNextCntrl(int t, int16_t key_code);
  // The choice of list entry `index` (0 to 4) by the analyst.
  void lstItem_Click(int index);
  // Enter: the default button.
  void Command1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Asset_Record& asset();

  void Display_Column_States();
  void Display_LstItem();
  void Display_Details(int16_t n);
  void Display_Status_Details(int16_t n);
  void Enable_SL();
  void Disable_SL();
  void Enable_Dim();
  void Disable_Dim();
  void Enable_CapWO_Years();
  void Disable_CapWO_Years();
  bool isValidCapYear(QLineEdit& box);
  bool isValidDepRate(const QString& text);
  bool rate_question();
  bool amount_left(QLineEdit& box);
  bool stat_rate_left();
  bool vba_rate_left();
  void name_left();
  void require_storable_cells();
  void Save_WOCap_Details();
  void Save_Status_Details();
  void Process_New_Name();
  void show_asset_name(const QString& name);
  void method_pressed(QRadioButton* option);
  void Compute();
  void cmdClose_Click();
  void check_message(const std::string& text);
  void restore_main_window();

  AssetDialogHooks hooks_;
  QPointer<QWidget> main_window_;
  int16_t asset_ = 1;
  std::string curr_item_name_;
  int16_t edit_state_ = kClean;
  bool rate_changed_ = false;
  bool name_changed_ = false;
  bool consolidated_ = false;

  DesignedCells* cells_;
  std::array<QLineEdit*, kColumns> amount_{}, dep_wb_{}, stat_yr_{}, vba_yr_{}, vbace_{};
  QComboBox* list_;
  QLineEdit* name_;
  QLabel* name_label_;
  QCheckBox* switch_box_;
  QLineEdit *stat_rate_, *vba_rate_;
};

// Shows the dialog without the modal flag over the main window, which it
// disables until it closes; the dialog deletes itself when closed.
frmWOCap* Show_WOCap_Dialog(AppState& state, AssetDialogHooks hooks, QWidget* main_window);

}  // namespace qv
