#include "price_tab.h"

#include <QLineEdit>

#include "number_format.h"
#include "price_run.h"
#include "price_tab_support.h"
#include "projection_tab.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "valuation_shell.h"

namespace qv {

bool PriceTab::Growth_Routine() {
  return shell_.price_run().Growth_Routine(shell_.settings().Growth_Value(),
                                           parse_numeric_text(shell_.projection().Constant_Periods_Text()));
}

bool PriceTab::wacc_limit_refuses(float w, QLineEdit& box) {
  SettingsTab& settings = shell_.settings();
  const std::optional<WACCLimit> limit =
      shell_.price_run().WACC_Limit(w, settings.Growth_End_Value(), settings.Growth_Value(),
                                    parse_numeric_text(shell_.projection().Constant_Periods_Text()));
  if (!limit) return false;
  price_tabs::edit_check("The maximum reduction in WACC % is  " + fixed_number_text(limit->max_reduction, 7) + "." +
                         limit->because);
  box.clear();
  box.setFocus();
  return true;
}

void PriceTab::Set_Price_Period_End_Date() {
  PriceTab& sensitivity = shell_.price_tab(kSensitivityTab);
  PriceTab& target = shell_.price_tab(kTargetTab);
  const std::string end = shell_.price_run().Price_Period_End_Date(sensitivity.Start_Date_Text(),
                                                                   target.Periods_Value(), sensitivity.Periods_Value());
  if (shell_.shown_tab() == kSensitivityTab)
    sensitivity.Show_End_Date(end);
  else
    target.Show_End_Date(end);
}

void PriceTab::start_price_periods(const QString& years) {
  shell_.projection().Set_Constant_Periods(years);
  Set_Price_Period_End_Date();
  Set_Base_Projection();
}

void PriceTab::Set_Base_Projection() {
  shell_.screen_work([this] {
    ProjectionTab& projection = shell_.projection();
    SettingsTab& settings = shell_.settings();
    state_.engine.ProjectionSettings.ProjectData = 1;
    projection.Choose_Constant();
    const bool on_sensitivity = shell_.shown_tab() == kSensitivityTab;
    if (on_sensitivity) shell_.price_tab(kSensitivityTab).Show_Base_Changes();
    const QString none = valuation_screen::q(format_number(0, kPicRate));
    projection.Set_Constant_Rates(none, none);
    projection.Process_Constant_Projection();
    settings.cboEndDate_Click();
    settings.cboStartDate_Click();
    if (on_sensitivity) {
      shell_.price_tab(kSensitivityTab).Show_Current_Price(settings.Share_Price_Text());
    } else {
      shell_.show_tab(kTargetTab);
      shell_.price_tab(kTargetTab).Show_Current_Price(settings.Share_Price_Text());
    }
  });
}

void PriceTab::Apply_Constant_Change(const QString& nopat, const QString& capital, const std::string& start,
                                     const std::string& end) {
  SettingsTab& settings = shell_.settings();
  shell_.projection().Set_Constant_Rates(nopat, capital);
  shell_.projection().Process_Constant_Projection();
  settings.Show_End_Date(end);
  settings.Show_Start_Date(start);
  settings.cboEndDate_Click();
  settings.cboStartDate_Click();
}

void PriceTab::Apply_Specific_Change() {
  shell_.screen_work([this] {
    const bool target_run = is_true(state_.engine.RunFlags.TargetWACCRun);
    ProjectionTab& projection = shell_.projection();
    projection.Choose_Specific(shell_.price_tab(target_run ? kTargetTab : kSensitivityTab).Periods_Text());
    projection.Process_Specific_Projection();
    shell_.settings().cboEndDate_Click();
    shell_.settings().cboStartDate_Click();
    shell_.show_tab(target_run ? kTargetTab : kSensitivityTab);
  });
}

}  // namespace qv
