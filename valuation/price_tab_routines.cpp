// The routines the Sensitivity and Target tabs share, run by the screen:
// the base projection of the tab on show, the period-by-period projection
// over the tab's number of periods, the range's end date, the constant
// projection of one change, and the WACC growth limit. Every price is the
// one the report shows for the valuation start (txtSharePrice(0)) after a
// revaluation.

#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "number_format.h"
#include "price_tab_support.h"
#include "projection_tab.h"
#include "range_dates.h"
#include "screen_support.h"
#include "sensitivity_tab.h"
#include "settings_tab.h"
#include "statement_item.h"
#include "target_solver.h"
#include "target_tab.h"
#include "valuation_screen.h"

namespace qv {

using namespace price_tabs;
using valuation_screen::q;

bool frmValHist::Growth_Routine() {
  return price_run_.Growth_Routine(settings_->Growth_Value(), parse_numeric_text(projection_->Constant_Periods_Text()));
}

bool frmValHist::wacc_limit_refuses(float w) {
  const std::optional<WACCLimit> limit =
      price_run_.WACC_Limit(w, settings_->Growth_End_Value(), settings_->Growth_Value(),
                            parse_numeric_text(projection_->Constant_Periods_Text()));
  if (!limit) return false;
  edit_check("The maximum reduction in WACC % is  " + fixed_number_text(limit->max_reduction, 7) + "." +
             limit->because);
  return true;
}

void frmValHist::Set_Price_Period_End_Date() {
  const std::string end = price_run_.Price_Period_End_Date(sensitivity_->Start_Date_Text(), target_->Periods_Value(),
                                                           sensitivity_->Periods_Value());
  if (SSTab1->currentIndex() == kSensitivityTab)
    sensitivity_->Show_End_Date(end);
  else
    target_->Show_End_Date(end);
}

void frmValHist::start_price_periods(const QString& years) {
  projection_->Set_Constant_Periods(years);
  Set_Price_Period_End_Date();
  Set_Base_Projection();
}

void frmValHist::Set_Base_Projection() {
  screen_work([this] {
    state_.engine.ProjectionSettings.ProjectData = 1;
    projection_->Choose_Constant();
    const bool on_sensitivity = SSTab1->currentIndex() == kSensitivityTab;
    if (on_sensitivity) sensitivity_->Show_Base_Changes();
    const QString none = q(format_number(0, kPicRate));
    projection_->Set_Constant_Rates(none, none);
    Process_Constant_Projection();
    cboEndDate_Click();
    cboStartDate_Click();
    if (on_sensitivity) {
      sensitivity_->Show_Current_Price(share_price_text());
    } else {
      SSTab1->setCurrentIndex(kTargetTab);
      rethrow_pending();
      target_->Show_Current_Price(share_price_text());
    }
  });
}

void frmValHist::Apply_Constant_Change(const QString& nopat, const QString& capital, const std::string& start,
                                       const std::string& end) {
  projection_->Set_Constant_Rates(nopat, capital);
  Process_Constant_Projection();
  settings_->Show_End_Date(end);
  settings_->Show_Start_Date(start);
  cboEndDate_Click();
  cboStartDate_Click();
}

void frmValHist::Apply_Specific_Change() {
  screen_work([this] {
    const bool target_run = is_true(state_.engine.RunFlags.TargetWACCRun);
    projection_->Choose_Specific(target_run ? target_->Periods_Text() : sensitivity_->Periods_Text());
    Process_Specific_Projection();
    cboEndDate_Click();
    cboStartDate_Click();
    SSTab1->setCurrentIndex(target_run ? kTargetTab : kSensitivityTab);
    rethrow_pending();
  });
}

}  // namespace qv
