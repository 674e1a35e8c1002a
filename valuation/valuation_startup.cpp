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
#include "range_dates.h"
#include "screen_support.h"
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
    if (settings.cboSWCMethod->currentText().startsWith('F')) select_entry(*settings.cboSWCMethod, 2);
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
    sensitivity.txtStartDate->setText(start);
    target.txtTargetStartDate->setText(start);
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
  Display_Name_List();

  // Only "Value Data" until a report-type option loses the focus.
  print.optPrint[1]->setChecked(true);
  {
    const QSignalBlocker quiet(print.cboPrintData);
    print.cboPrintData->clear();
    print.cboPrintData->addItem("Value Data");
    print.cboPrintData->setCurrentIndex(-1);
  }
  select_entry(*print.cboPrintData, 0);

  select_entry(*settings.cboSWCMethod, SWCMethodInd - 1);
  if (project_data >= 1 && project_data <= 2) select_option(*projection.optProjection[project_data - 1u]);
  if (end_value_method >= 1 && end_value_method <= 4)
    select_option(*settings.optPerpetuity[end_value_method - 1u]);

  QLineEdit& perp_wacc = *settings.txtPerpWACC;
  if (is_true(overwrite_wacc)) {
    WACCOverwritten = kTrue;
    perp_wacc.setText(q(format_number(ps.NominatedWacc, kPicPercent)));
    SettingWACCOption = kTrue;
    try {
      set_ticked(*settings.chkOverwriteWACC, true);
    } catch (...) {
      SettingWACCOption = kFalse;
      throw;
    }
    SettingWACCOption = kFalse;
  } else {
    perp_wacc.setText(q(format_cell(valuation_cell(14, EndYearInd), kPicPercent)));
    set_ticked(*settings.chkOverwriteWACC, false);
    Lock_TextBox(perp_wacc);
    Update_Details();
  }
  DefaultPerpWACC = parse_numeric_text(format_cell(valuation_cell(14, EndYearInd), kPicPercent)).value_or(0);

  Display_End_Values();
  settings.txtGrowth->setText(q(format_number(ps.GrowthRate, kPicPercent)));
  LastGrowth = ps.GrowthRate;  // the rate in force, which an emptied box shows again
  if (ReportTypeInd >= 1 && ReportTypeInd <= 3) settings.optReportType[ReportTypeInd - 1u]->setChecked(true);

  if (end_value_method == 4) {
    settings.txtValEV->setText(q(number_text(ps.VBANomSWC)));
    settings.txtStatEV->setText(q(number_text(ps.StatNomSWC)));
    Unlock_TextBox(*settings.txtValEV);
    Unlock_TextBox(*settings.txtStatEV);
  } else {
    for (QLineEdit* box : {settings.txtValEV, settings.txtStatEV}) {
      Lock_TextBox(*box);
      box->setText("0");
    }
  }
  if (settings.optPerpetuity[3]->isChecked()) Lock_TextBox(perp_wacc);

  if (projection_method >= 1 && projection_method <= 2)
    projection.optProjectionMethod[projection_method - 1u]->setChecked(true);
  if (projection_method == 1) {
    projection.txtNumYears->setText(QString::number(ps.numprojyears));
    projection.txtNopat->setText(q(number_text(ps.Nopat)));
    projection.txtCapital->setText(q(number_text(ps.Capital)));
  } else if (projection_method == 2) {
    projection.txtNumYearToProject->setText(QString::number(ps.numprojyears));
  }

  // Opening data of the Sensitivity and Target tabs.
  const QString nopat = q(format_number(c.ValRep_Nopat, kPicRate));
  const QString capital = q(format_number(c.ValRep_Capital, kPicRate));
  const QString wacc = q(format_number(c.ValRep_WACC, kPicRate));
  sensitivity.txtNopat1->setText(nopat);
  target.txtTargetOpenNopat->setText(nopat);
  sensitivity.txtCapital1->setText(capital);
  target.txtTargetOpenCapital->setText(capital);
  sensitivity.txtWACC1->setText(wacc);
  target.txtTargetOpenWACC->setText(wacc);
  // A negative opening figure cannot be varied: its boxes turn red, its spinners off.
  auto mark_negative = [](std::initializer_list<QLineEdit*> boxes, std::initializer_list<SpinButton*> spinners) {
    for (QLineEdit* box : boxes) Lock_TextBox_Red(*box);
    for (SpinButton* spinner : spinners) spinner->setEnabled(false);
  };
  if (c.ValRep_Nopat < 0) {
    NegativeNopat = kTrue;
    mark_negative({sensitivity.txtNopat1, sensitivity.txtNopatChange, sensitivity.txtNopatInc,
                   target.txtTargetOpenNopat, target.txtTargetChangeNopat, target.txtTargetNopat},
                  {sensitivity.spnNopatInc, target.spnNopatTarget});
  }
  if (c.ValRep_Capital < 0) {
    NegativeCapital = kTrue;
    mark_negative({sensitivity.txtCapital1, sensitivity.txtCapitalChange, sensitivity.txtCapitalInc,
                   target.txtTargetOpenCapital, target.txtTargetChangeCapital, target.txtTargetCapital},
                  {sensitivity.spnCapitalInc, target.spnCapitalTarget});
  }
}

void frmValHist::Set_Help_Context_IDs() {
  const ValuationHelpTopics topics = Valuation_Help_Topics(is_aus_exact(state_.company.CurrCountry));
  setProperty(kHelpProperty, topics.screen);
  for (QWidget* w : std::initializer_list<QWidget*>{settings.cboStartDate, settings.cboEndDate,
                                                    settings.cboSWCMethod, settings.txtVBANominatedSWC,
                                                    settings.txtStatNominatedSWC})
    w->setProperty(kHelpProperty, topics.selectors);
  for (QWidget* w : {projection.txtNumYears, projection.txtNopat, projection.txtCapital,
                     projection.txtNumYearToProject})
    w->setProperty(kHelpProperty, topics.projection);
  print.cboPrintData->setProperty(kHelpProperty, topics.print_list);
  for (QWidget* w : {sensitivity.txtNumberOfYears, sensitivity.txtStartDate, sensitivity.txtEndDate,
                     sensitivity.txtCurrentSharePrice, sensitivity.txtPercentChange, sensitivity.txtNewSharePrice})
    w->setProperty(kHelpProperty, topics.range);
}

void frmValHist::Lock_Sensitivity_Target_Boxes() {
  for (QLineEdit* box :
       {sensitivity.txtStartDate, sensitivity.txtEndDate, sensitivity.txtCurrentSharePrice,
        sensitivity.txtNewSharePrice, sensitivity.txtNopat1, sensitivity.txtNopatInc, sensitivity.txtCapital1,
        sensitivity.txtCapitalInc, sensitivity.txtWACC1, sensitivity.txtWACCInc, target.txtTargetStartDate,
        target.txtTargetEndDate, target.txtTargetCurrentPrice, target.txtTargetIncrement, target.txtTargetOpenNopat,
        target.txtTargetOpenCapital, target.txtTargetOpenWACC, target.txtTargetNopat, target.txtTargetCapital,
        target.txtTargetWACC, target.txtTargetChangeNopat, target.txtTargetChangeCapital,
        target.txtTargetChangeWACC, target.txtTargetNewSharePrice})
    Lock_TextBox(*box);
}

}  // namespace qv
