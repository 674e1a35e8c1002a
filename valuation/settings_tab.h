#pragma once
// The "Settings" tab of the valuation screen: the frame "Valuations" (range,
// method, report title, end value, perpetuity WACC, growth, end values) and
// the frame "Report" (report type, share prices, summary and target-result
// boxes), with their handlers. Its files:
//   settings_tab.cpp          the controls, their events and the start-up;
//   settings_report_boxes.cpp the share prices, the summary boxes and the
//                             target results;
//   valuation_selectors.cpp   date lists, method, report title, report type;
//   valuation_end_values.cpp  the end-value method, perpetuity WACC, growth
//                             and realised end values, the current end
//                             values.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "valuation_tab.h"
#include "vb_bool.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qv {

struct Projection_Settings;
struct StoredTargetResults;

class SettingsTab : public ValuationTab {
 public:
  explicit SettingsTab(ValuationShell& shell);

  // ---- Start-up ----
  // The valuation method chosen (running its handler).
  void Choose_Method(int index);
  // The end-value method and the perpetuity WACC as loaded (their handlers
  // run; an overwritten WACC shows the nominated one, else the valuation's
  // at the end, revalued); the default perpetuity WACC kept.
  void Load_End_Value_Choices(uint8_t end_value_method, VbBool overwrite_wacc);
  // The growth box, the report type and the estimated end-value boxes, as
  // loaded.
  void Load_End_Values(uint8_t end_value_method);
  void Set_Help_Context_IDs(int selectors_topic);
  // The perpetuity WACC box: the nominated WACC when overwritten, else the
  // valuation's WACC at the end; PerpWACC := the box's number.
  void Show_Perp_WACC();

  // ---- Range, method, report title and report type ----
  void Display_Years_On_StartDate_List();
  void Display_Years_On_EndDate_List();
  void cboStartDate_Click();
  void cboEndDate_Click();
  void cboSWCMethod_Click();
  // The economic value of both blocks again over the screen's range, by the
  // method chosen (capital charge or spread); the free cash flows stand as
  // the last revaluation left them.
  void Value_Range_Economic_Value();
  void cboNameList_Click();
  void Display_Name_List();
  void optReportType_MouseDown(int index);
  void optReportType_LostFocus(int index);
  void cboStartDate_LostFocus();
  void cboEndDate_LostFocus();
  // The range shown in the date lists without running their handlers.
  void Show_Start_Date(const std::string& text);
  void Show_End_Date(const std::string& text);
  // The free-cash-flow method is the one shown.
  bool Shows_Free_Cash_Flow() const;

  // ---- Report boxes ----
  void Display_Report_Boxes();
  void Display_Share_Prices();
  QString Share_Price_Text() const;  // txtSharePrice(0)
  // The texts of the eight target-result boxes kept since the company was
  // opened, shown again.
  void Show_Target_Result_Texts(const std::vector<std::string>& texts);
  // The target results stored with the company in their boxes (kept as
  // the company's valuation results).
  void Show_Stored_Target_Results(const StoredTargetResults& stored);
  // The target results from the targeted price (nothing when blank), the
  // Target tab's number of periods and NOPAT change, kept as the company's
  // valuation results.
  void Show_Target_Results(const QString& targeted, const QString& periods, const QString& nopat_change);
  // The targeted price, with the results it cannot give "n/a", each saying
  // `why`, kept as the company's valuation results (the price alone).
  void Show_No_Target_Results(const QString& targeted, const QString& periods, const std::string& why);
  // Text1(7), the value of future growth, from the target price T and the
  // share price P0 (Text1(5) holds the number of shares).
  void Show_Target_VFG(double T, double P0);
  // Target results that no longer stand on the projection the valuation
  // stands on are cleared, from their boxes and from what the save keeps:
  // after the analyst's own projection (`projection_applied`) when its
  // number of shares, of projected periods or its method differs from
  // theirs, and otherwise when the number of shares they divide by has
  // changed (the company's figures). The runs of the Sensitivity and Target
  // tabs leave them (a targeted price replaces them). Results read from the
  // working database take the projection now shown as theirs.
  void Follow_Target_Results(bool projection_applied);
  // The company's periods or shares changed: target results shown are
  // cleared, saying why (the valuation steps cleared those the save keeps).
  void Follow_Company_Shape();

  // ---- End value, perpetuity WACC and growth ----
  void Display_End_Values();
  void optPerpetuity_Click(int index);
  void chkOverwriteWACC_Click();
  void txtPerpWACC_GotFocus();
  void txtPerpWACC_KeyPress(int16_t& KeyAscii);
  void txtPerpWACC_LostFocus();
  void txtGrowth_GotFocus();
  void txtGrowth_KeyPress(int16_t& KeyAscii);
  void txtGrowth_LostFocus();
  void txtValEV_KeyPress(int16_t& KeyAscii);
  void txtStatEV_KeyPress(int16_t& KeyAscii);
  void txtStatNominatedSWC_GotFocus();
  void txtStatNominatedSWC_KeyDown();
  void txtStatNominatedSWC_LostFocus();
  // The end-value method chosen (0..3; 0 when none is).
  int End_Value_Method() const;
  bool End_Value_Chosen(int index) const;
  // The end-value method chosen (running its handler when it was not).
  void Select_End_Value_Method(int index);
  bool Growth_End_Value() const;  // "Growth in perpetuity (%)" chosen
  // The growth box read whole; nothing when it is no number.
  std::optional<double> Growth_Value() const;
  std::string Growth_Text() const;
  void Show_Growth(const std::string& text);
  // A growth box a refused rate left empty shows the rate in force.
  void Refill_Empty_Growth();
  void Clear_And_Focus_Growth();
  std::string Perp_WACC_Text() const;

 protected:
  bool tab_event(QObject* watched, QEvent* event) override;

 private:
  friend struct testing::ValuationTabControls;
  struct Controls {
    QGroupBox* fraValuations = nullptr;
    QComboBox* cboStartDate = nullptr;  // editable lists
    QComboBox* cboEndDate = nullptr;
    QComboBox* cboSWCMethod = nullptr;  // "Capital Charge", "Spread", "Free Cash Flow (FCF)"
    QComboBox* cboNameList = nullptr;   // editable
    std::array<QRadioButton*, 4> optPerpetuity{};
    QButtonGroup* perpetuity_group = nullptr;
    QGroupBox* fraPerpWACC = nullptr;
    QLineEdit* txtPerpWACC = nullptr;
    QCheckBox* chkOverwriteWACC = nullptr;
    QLineEdit* txtGrowth = nullptr;
    QLineEdit* txtVBANominatedSWC = nullptr;  // current end values
    QLineEdit* txtStatNominatedSWC = nullptr;
    QLineEdit* txtValEV = nullptr;  // estimated end values
    QLineEdit* txtStatEV = nullptr;

    QGroupBox* fraReport = nullptr;
    std::array<QRadioButton*, 3> optReportType{};
    QButtonGroup* report_type_group = nullptr;
    std::array<QLineEdit*, 2> txtSharePrice{};
    std::array<QLabel*, 2> lblSharePrice{};  // Label1(4), Label1(5)
    std::array<QLineEdit*, 12> Text1{};
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
  };
  void build_valuations_frame();
  void build_report_frame();
  void connect_events();
  bool end_value_event(QObject* watched, QEvent* event);
  void apply_perp_wacc();
  // A rate typed into `box` kept as `setting` when it is a valid percentage:
  // the box shows it as a rate and the details are worked out again. False
  // when it is refused.
  bool accept_rate(QLineEdit& box, float rate, float& setting);
  // The eight target-result boxes in the order their texts are kept.
  std::array<QLineEdit*, 8> target_result_boxes() const;
  // The target results shown, kept as the company's valuation results.
  void keep_target_results();
  // The target-result boxes emptied, each saying why, as the status bar does.
  void clear_target_results(const char* why);
  void end_value_enter(bool value_based);

  Controls ui_;
};

}  // namespace qv
