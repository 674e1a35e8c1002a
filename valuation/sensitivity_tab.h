#pragma once
// The "Sensitivity" tab of the valuation screen: how the share price reacts
// to yearly changes of NOPAT, capital and WACC over a number of future
// periods, in four frames (title, range, the three changes, the prices),
// with their handlers (sensitivity_handlers.cpp).

#include <QString>
#include <cstdint>
#include <string>

#include "target_solver.h"
#include "price_tab.h"
#include "vb_bool.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class SpinButton;

class SensitivityTab : public PriceTab {
 public:
  explicit SensitivityTab(ValuationShell& shell);

  // The four change boxes of the tab and their spinners.
  enum class Box { Nopat, Capital, WACC, Percent };
  using SensBox = Box;

  void Null_Period_Error2();
  void Null_Period_Error3();
  void bttnCostInfo_Click();
  void txtNumberOfYears_KeyPress(int16_t& KeyAscii);
  void Sensitivity_Change_KeyPress(Box box, int16_t& KeyAscii);
  void Sensitivity_Change_Change(Box box);
  void Sensitivity_Change_LostFocus(Box box);
  void Sensitivity_Spin(Box box, bool up);
  void Apply_Nopat_Change();
  void Apply_Capital_Change();

  // ---- Start-up and the tab switch ----
  void Lock_Boxes();
  void Set_Help_Context_IDs(int topic);
  // The tab shown: the number of periods applied again when it holds one.
  void Shown();
  // The company's periods or shares changed: the prices and range end
  // worked out on it before are emptied, saying why, and the number of
  // periods waits to be applied again (the changes applied stay).
  void Follow_Company_Shape();

  // ---- What the screen shows and reads ----
  // The changes of a base projection: 1 % and -1 %, NOPAT and capital
  // only when the other is negative.
  void Show_Base_Changes() override;
  void Show_WACC_Price(const QString& price);
  void Show_End_Date(const std::string& date) override;
  double WACC_Change() const;    // the WACC change per year, 0 when it is no number

 protected:
  bool tab_event(QObject* watched, QEvent* event) override;
  TabBoxes range_boxes() const override;
  DriverBoxes driver_boxes(TargetDriver driver) const override;

 private:
  friend struct testing::ValuationTabControls;
  struct Controls {
    QLabel* lblTitle = nullptr;  // "Sensitivity on Price Using Value Based Data"
    QPushButton* bttnCostInfo = nullptr;
    QLineEdit* txtNumberOfYears = nullptr;
    QLineEdit* txtStartDate = nullptr;
    QLineEdit* txtEndDate = nullptr;
    QLineEdit* txtNopat1 = nullptr;  // opening data
    QLineEdit* txtCapital1 = nullptr;
    QLineEdit* txtWACC1 = nullptr;
    QLineEdit* txtNopatChange = nullptr;  // % change per year
    QLineEdit* txtCapitalChange = nullptr;
    QLineEdit* txtWACCChange = nullptr;
    SpinButton* spnNopatInc = nullptr;
    SpinButton* spnCapitalInc = nullptr;
    SpinButton* spnWACCInc = nullptr;
    QLineEdit* txtNopatInc = nullptr;  // new price of each change alone
    QLineEdit* txtCapitalInc = nullptr;
    QLineEdit* txtWACCInc = nullptr;
    QLineEdit* txtCurrentSharePrice = nullptr;
    QLineEdit* txtPercentChange = nullptr;
    SpinButton* spnGlobalInc = nullptr;
    QLineEdit* txtNewSharePrice = nullptr;
    QPushButton* cmdClose = nullptr;
  };
  // A change box with the change last applied and whether the analyst
  // applied the box since it changed.
  struct BoxRefs {
    QLineEdit* box;
    std::string* last;
    VbBool* entered;
  };
  BoxRefs refs_of(Box box);
  void connect_events();
  void apply_sensitivity_change(Box box, double v);
  void apply_global_change(double p, bool stepped);
  // Apply_Nopat_Change (true) or Apply_Capital_Change (false).
  void apply_item_change(bool nopat);
  // The capital change's pass right after the NOPAT change's: the constant
  // projection of the range stands, so that only the growth differs and the
  // pass runs on numbers, its price shown as a pass through the screen
  // shows it (the combined pass after it shows the rest).
  void apply_capital_after_nopat();

  Controls ui_;
};

}  // namespace qv
