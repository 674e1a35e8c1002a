#pragma once
// The "Target" tab of the valuation screen: the price a number of future
// periods of yearly NOPAT, capital or WACC changes would reach, and the
// change each driver needs alone to reach a targeted price, with their
// handlers (target_handlers.cpp; the solvers in target_screen_solvers.cpp).

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "target_solver.h"
#include "price_tab.h"
#include "vb_bool.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class SpinButton;

class TargetTab : public PriceTab {
 public:
  explicit TargetTab(ValuationShell& shell);

  // The three drivers' boxes (opening, required, actual, individual result).
  enum class Box { Nopat, Capital, WACC };
  using TargetBox = Box;

  void Null_Period_Error();
  // The target results stored with the company (or those worked out since
  // it was opened) in the Settings tab's boxes.
  void Load_Projection_Table(int32_t CCode);
  void Refresh_Target_Results();
  void Calc_Target_VFG();
  void txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii);
  void txtTargetedPrice_KeyPress(int16_t& KeyAscii);
  void Target_Actual_KeyPress(Box box, int16_t& KeyAscii);
  void Target_Actual_Change(Box box);
  void Target_Actual_LostFocus(Box box);
  void Target_Spin(Box box, bool up);
  void Target_Change_DblClick(Box box);
  void Solve_Target_Nopat();
  void Solve_Target_Capital();
  void Solve_Target_WACC();
  void Apply_Target_Actual_Nopat();
  void Apply_Target_Actual_Capital();
  void Apply_Target_Actual_WACC();
  void Retarget_Nopat();
  void Retarget_Capital();
  void Retarget_WACC();
  void Project_Without_Nopat_Change();
  void Project_Without_Capital_Change();
  void Project_Without_WACC_Change();
  void Get_Proj_Details();
  void Revalue_Specific_Projection();
  void Revalue_Constant_Projection();
  // What a period-by-period trial through the screen leaves on it, shown
  // after trials on numbers: the date lists, the tab, the revaluation and
  // the range.
  void Show_Specific_Trial();
  void Clear_Nopat_Target_Result();
  void Clear_Capital_Target_Result();
  void Clear_WACC_Target_Result();

  // ---- Start-up and the tab switch ----
  void Lock_Boxes();
  void Clear_Target_Boxes();
  // The prices and changes the tab worked out emptied (its results no longer
  // stand on the valuation's projection); what the analyst typed stays.
  void Clear_Worked_Out_Boxes();
  // The company's periods or shares changed: the prices, range end and
  // changes worked out on it before are emptied, saying why, and the number
  // of periods waits to be applied again.
  void Follow_Company_Shape();
  // The tab shown: the opening data and their required changes marked by
  // sign; the number of periods applied again when the prices on the tab
  // are no longer the report's share price (`price`).
  void Shown(const QString& price);

  // ---- What the screen shows and reads ----
  void Show_End_Date(const std::string& date) override;
  double Actual_WACC() const;    // the actual WACC change per year, 0 when it is no number

 protected:
  bool tab_event(QObject* watched, QEvent* event) override;
  TabBoxes range_boxes() const override;
  DriverBoxes driver_boxes(TargetDriver driver) const override;

 private:
  friend struct testing::ValuationTabControls;
  struct Controls {
    QLabel* Label7 = nullptr;  // "Targeting Price Using Value Based Data"
    QLineEdit* txtTargetNumberOfYears = nullptr;
    QLineEdit* txtTargetStartDate = nullptr;
    QLineEdit* txtTargetEndDate = nullptr;
    QLineEdit* txtTargetCurrentPrice = nullptr;
    QLineEdit* txtTargetIncrement = nullptr;
    QLineEdit* txtTargetedPrice = nullptr;
    QLineEdit* txtTargetNewSharePrice = nullptr;
    QLineEdit* txtTargetOpenNopat = nullptr;  // opening data
    QLineEdit* txtTargetOpenCapital = nullptr;
    QLineEdit* txtTargetOpenWACC = nullptr;
    QLineEdit* txtTargetChangeNopat = nullptr;  // % change required
    QLineEdit* txtTargetChangeCapital = nullptr;
    QLineEdit* txtTargetChangeWACC = nullptr;
    QLineEdit* txtTargetActualNopat = nullptr;  // actual %
    QLineEdit* txtTargetActualCapital = nullptr;
    QLineEdit* txtTargetActualWACC = nullptr;
    SpinButton* spnNopatTarget = nullptr;
    SpinButton* spnCapitalTarget = nullptr;
    SpinButton* spnWACCTarget = nullptr;
    QLineEdit* txtTargetNopat = nullptr;  // individual result
    QLineEdit* txtTargetCapital = nullptr;
    QLineEdit* txtTargetWACC = nullptr;
    QPushButton* cmdExit = nullptr;
  };
  // A driver's boxes and its actual change last applied.
  struct ActualBoxRefs {
    QLineEdit* actual;
    QLineEdit* change;
    QLineEdit* opening;
    QLineEdit* individual;
    std::string* saved;
    VbBool* entered;
  };
  ActualBoxRefs actual_refs(Box box);
  // The boxes of what the tab worked out: the range's end, the prices and
  // the changes required and their results.
  std::vector<QLineEdit*> worked_out_boxes() const;
  void connect_events();
  // A driver's solve. `seeded`: the constant projection of the target range
  // has just been revalued through the screen (its periods, dates and range
  // stand), so that a NOPAT or capital solve's first trial may go on from
  // it on numbers.
  void solve_target(int driver, bool seeded = false);
  // The specific (false) or constant (true) projection of the target range
  // revalued through the screen, the range's start shown again when asked.
  void revalue_projection(bool constant);
  void apply_target_actual(Box box);
  void retarget(Box box);
  void project_without_change(Box box);
  // An actual change v applied, typed or stepped: its individual result,
  // the re-solve of the other drivers and the projection with every actual
  // change.
  void apply_actual_change(Box box, double v, bool typed);
  // The run's valued period holds no shares: no share price to target.
  bool no_shares() const;
  // A targeted price T without shares: the results it cannot give, each
  // saying why, and no solve.
  void show_no_target_results(double T);

  Controls ui_;
};

}  // namespace qv
