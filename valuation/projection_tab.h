#pragma once
// The " Projection" tab of the valuation screen: what is projected (NOPAT or
// EcRoce), the constant or the period-by-period projection with their boxes,
// and the Project button, with their handlers (projection_handlers.cpp).

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "valuation_tab.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

struct Projection_Settings;

class ProjectionTab : public ValuationTab {
 public:
  explicit ProjectionTab(ValuationShell& shell);

  void optProjection_Click(int index);
  void cmdProject_Click();
  // Applies the constant projection of the session's periods and rates (as
  // typed in the boxes, or as a run set them): refused with "Invalid
  // Constant Projection data." when one is not a number, or with the
  // "Invalid Year" message when the periods do not fit (0 to 20, and no more
  // than 44 periods in all); otherwise revalues.
  void Process_Constant_Projection();
  // The period-by-period projection: the shares and WACC seeded, the WACC
  // growth of a sensitivity or target run set, then the projection screen,
  // shown (modal) or unseen; when it was confirmed, revalues. Cancelled or
  // closed without saving, the projection settings are as they were.
  void Process_Specific_Projection();
  // The valuation columns after the last valuation period emptied.
  void Clear_Projected_Valuation_Columns();
  void optProjectionMethod_MouseDown(int index);

  // ---- What the other tabs set through the screen ----
  // What is projected, as loaded (running its handler).
  void Choose_Projection_Data(uint8_t project_data);
  // The projection method and its boxes, as loaded.
  void Load_Method(uint8_t projection_method, const Projection_Settings& ps);
  void Set_Help_Context_IDs(int topic);
  // NOPAT chosen as what is projected (running its handler when it was not).
  void Choose_Nopat_Projection();
  // The constant projection chosen, with these growth rates (% a period).
  void Choose_Constant();
  // The growth rates the constant projection takes: kept in the session,
  // and shown in the boxes (a rate no box accepts, shown again as typed,
  // stays marked). While the screen holds its redraws (a run setting rates
  // trial after trial) the boxes show them once, at Show_Constant_Rates.
  void Set_Constant_Rates(const QString& nopat, const QString& capital);
  // The boxes show the rates set while redraws were held, when any were.
  void Show_Constant_Rates();
  // The constant projection's number of periods.
  void Set_Constant_Periods(const QString& years);
  std::string Constant_Periods_Text() const;
  // The period-by-period projection chosen over this many periods.
  void Choose_Specific(const QString& years);
  // The period-by-period projection's number of periods (1 to 20, fitting
  // the valuation table); nothing when the box holds no such number.
  std::optional<int16_t> Specific_Periods() const;
  // What is projected: 1 NOPAT, 2 EcRoce.
  int16_t Data_Type() const;

 protected:
  bool tab_event(QObject* watched, QEvent* event) override;

 private:
  friend struct testing::ValuationTabControls;
  struct Controls {
    QPushButton* cmdProject = nullptr;
    QGroupBox* fraProjectionOf = nullptr;
    std::array<QRadioButton*, 2> optProjection{};  // "Nopat", "EcRoce"
    QButtonGroup* projection_group = nullptr;
    QGroupBox* fraMethod = nullptr;
    std::array<QRadioButton*, 2> optProjectionMethod{};  // constant, period by period
    QButtonGroup* method_group = nullptr;
    QLineEdit* txtNumYears = nullptr;
    QLineEdit* txtNopat = nullptr;
    QLabel* Label1_3 = nullptr;  // "Nopat %"
    QLineEdit* txtCapital = nullptr;
    QLineEdit* txtNumYearToProject = nullptr;
    QPushButton* cmdDummy = nullptr;  // takes the focus; never shown
  };
  void connect_projection_events();
  // The tab's boxes: focus, key filters and leaving checks. True when the
  // event is used up.
  bool projection_box_event(QObject* watched, QEvent* event);
  bool leave_years_box(QLineEdit& box);
  bool leave_rate_box(QLineEdit& box);
  // A rate the box refused, shown again as typed in it, stays marked.
  void mark_refused_rate(QLineEdit& box, const std::string& typed);

  Controls ui_;
  bool rates_owed_ = false;  // the boxes have yet to show the session's rates
};

}  // namespace qv
