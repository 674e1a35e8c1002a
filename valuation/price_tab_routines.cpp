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

namespace {

constexpr int kTargetTab = 6;

}  // namespace

bool frmValHist::Growth_Routine() {
  EngineState& e = state_.engine;
  const std::optional<double> g = settings_->Growth_Value();
  const std::optional<double> n = parse_numeric_text(projection_->Constant_Periods_Text());
  // Without a growth rate or a whole number of periods no limit applies.
  if (!g || !n || *n < 1 || *n > kMaxProjPeriods || *n != std::floor(*n)) return false;
  const float W = cell_to_single(valuation_cell(14, state_.company.NumYrs));
  e.GrowRate = Growth_Limit(W, *g, static_cast<int>(*n), e.GrowMonths, &e.GrowResult);
  e.GrowBase = W;
  return true;
}

bool frmValHist::wacc_limit_refuses(float w) {
  EngineState& e = state_.engine;
  const std::optional<double> g = settings_->Growth_Value();
  const bool growth_bound = settings_->Growth_End_Value() && g && *g + 0.001 >= kLowestPerpetuityWACC;
  std::string because;
  if (growth_bound && Growth_Routine()) {
    MaxWACCReduction = static_cast<float>(e.GrowRate);
    because = std::string(" This is because Perpetuity WACC % cannot be ") + "less than or equal to Growth %.";
  } else {
    const std::optional<double> n = parse_numeric_text(projection_->Constant_Periods_Text());
    if (!n || *n < 1 || *n > kMaxProjPeriods || *n != std::floor(*n)) return false;
    const float W = cell_to_single(valuation_cell(14, state_.company.NumYrs));
    MaxWACCReduction =
        static_cast<float>(Growth_Limit(W, 0, static_cast<int>(*n), e.GrowMonths, nullptr, kLowestPerpetuityWACC));
    because = " This is because the WACC % cannot come down to 0.";
  }
  if (!(w < MaxWACCReduction)) return false;
  edit_check("The maximum reduction in WACC % is  " + fixed_number_text(MaxWACCReduction, 7) + "." + because);
  return true;
}

void frmValHist::Set_Price_Period_End_Date() {
  const CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  const int16_t m = cell_to_int16(e.StatPLArr(pl::Months, c.NumYrs));
  e.GrowMonths = m;
  int k = m;
  if (is_true(e.RunFlags.TargetPeriodsTyped))
    k = cell_to_int16(Cell(target_->Periods_Value() * m - 1));
  else if (is_true(e.RunFlags.NumYearsTyped))
    k = cell_to_int16(Cell(sensitivity_->Periods_Value() * m - 1));
  const std::string end = Range_End_Date(sensitivity_->Start_Date_Text(), k);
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
