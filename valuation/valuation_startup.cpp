// The valuation screen's start-up: its Load handler, the set-up of every tab
// from the projection settings and the opening data, the help topics and
// the locked boxes of the Sensitivity and Target tabs.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "country_code.h"
#include "form_helpers.h"
#include "number_format.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "range_dates.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "spin_button.h"
#include "valuation_periods.h"
#include "valuation_screen.h"

namespace qv {

using namespace valuation_screen;

ValuationHelpTopics Valuation_Help_Topics(bool aus) {
  return aus ? ValuationHelpTopics{72, 73, 75, 76, 77} : ValuationHelpTopics{77, 78, 80, 81, 82};
}

// ---- Start-up ----

void frmValHist::Form_Load() {
  screen_work([this] {
    CompanyState& c = state_.company;
    LastNopatChange.clear();
    LastCapitalChange.clear();
    LastWACCChange.clear();
    Initialise_Valuation_Screen();
    Load_Report_Grid_Data();
    Display_Years_On_StartDate_List();
    Display_Years_On_EndDate_List();
    SSTab1->setCurrentIndex(0);
    rethrow_pending();
    // The free-cash-flow entry stays chosen; the valuation follows the list.
    if (settings_->Shows_Free_Cash_Flow()) settings_->Choose_Method(2);
    if (!is_true(c.Importing)) Load_Projection_Table(c.CurrComCode);
    cboEndDate_Click();
    c.ValHist_Loaded = kTrue;
    loaded_ = true;
  });
}

void frmValHist::Initialise_Valuation_Screen() {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Projection_Settings& ps = e.ProjectionSettings;

  c.CurrScreenType = 15;
  Set_Help_Context_IDs();
  report.ReportData.dimension(kReportRows, e.NumValPeriods + 1);
  report.ReportCaptions.dimension(kReportCaptions);
  c.CurrStartYear = ps.StartYear;
  c.CurrEndYear = ps.EndYear;
  SWCMethodInd = ps.ValuationMethod;
  // The settings as loaded: the handlers run below may change them.
  const uint8_t end_value_method = ps.EndValueMethod;
  const uint8_t project_data = ps.ProjectData;
  const uint8_t projection_method = ps.ProjectionMethod;
  const VbBool overwrite_wacc = ps.OverwriteDefaultWACC;

  if (is_true(c.Importing) && !is_true(c.FileOpened) && c.FileChanged != 1) {
    const QString start = q(Month_After(cell_text(c.CurrStartYear)).value_or(std::string()));
    sensitivity_->Show_Start_Date(start);
    target_->Show_Start_Date(start);
  } else {
    Set_Range_Start_Dates(c.CurrComCode);
  }
  Lock_Sensitivity_Target_Boxes();

  StartYearInd = Get_Period_Index(state_, c.CurrStartYear);
  if (StartYearInd == 0) StartYearInd = 1;
  EndYearInd = Get_Period_Index(state_, c.CurrEndYear);
  if (EndYearInd == 0) EndYearInd = c.NumYrs;
  ReportTypeInd = ps.ReportType;

  Display_Years_On_StartDate_List();
  Display_Years_On_EndDate_List();
  Fill_Graph_Print_Lists(ReportTypeInd);
  settings_->Display_Name_List();

  // Only "Value Data" until a report-type option loses the focus.
  print_->Load_Choices();

  settings_->Choose_Method(SWCMethodInd - 1);
  projection_->Choose_Projection_Data(project_data);
  settings_->Load_End_Value_Choices(end_value_method, overwrite_wacc);
  Display_End_Values();
  settings_->Load_End_Values(end_value_method);
  projection_->Load_Method(projection_method, ps);

  // Opening data of the Sensitivity and Target tabs.
  const QString nopat = q(format_number(c.ValRep_Nopat, kPicRate));
  const QString capital = q(format_number(c.ValRep_Capital, kPicRate));
  const QString wacc = q(format_number(c.ValRep_WACC, kPicRate));
  sensitivity_->Show_Opening_Data(nopat, capital, wacc);
  target_->Show_Opening_Data(nopat, capital, wacc);
  // A negative opening figure cannot be varied: its boxes turn red, its spinners off.
  Mark_Negative_Openings(c.ValRep_Nopat < 0, c.ValRep_Capital < 0);
}

void frmValHist::Set_Help_Context_IDs() {
  const ValuationHelpTopics topics = Valuation_Help_Topics(is_aus_exact(state_.company.CurrCountry));
  setProperty(kHelpProperty, topics.screen);
  settings_->Set_Help_Context_IDs(topics.selectors);
  projection_->Set_Help_Context_IDs(topics.projection);
  print_->Set_Help_Context_IDs(topics.print_list);
  sensitivity_->Set_Help_Context_IDs(topics.range);
}

void frmValHist::Lock_Sensitivity_Target_Boxes() {
  sensitivity_->Lock_Boxes();
  target_->Lock_Boxes();
}

}  // namespace qv
