// The Settings tab's selectors: the start and end of the valuation range,
// the valuation method, the report title and the report type.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "busy_cursor.h"
#include "end_date_choice.h"
#include "number_format.h"
#include "price_run.h"
#include "prompter.h"
#include "range_dates.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "tab_controls.h"
#include "text_case.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "valuation_session.h"
#include "valuation_shell.h"
#include "valuation_table.h"

namespace qv {

using namespace valuation_screen;
using valuation_tabs::refill;

namespace {

std::string trimmed(const QString& s) { return std::string(trim_blanks(s.toStdString())); }

// The list's entry equal to the text (any letter case); -1 when none.
int entry_of(const QComboBox& list, const std::string& text) {
  // The search runs from the top, so with duplicate entries the lowest position is returned.
  for (int i = 0; i < list.count(); ++i)
    if (same_text_any_case(list.itemText(i).toStdString(), text)) return i;
  return -1;
}

// The whole number at the start of a text.
int whole_number(const std::string& text) { return static_cast<int>(round_half_even(leading_number(text))); }

}  // namespace

bool isInComboList(const QComboBox& list, const std::string& text) { return entry_of(list, text) >= 0; }

// Signals are blocked while the text is shown, so the list's handlers do not run and a caller may
// use this from inside one. A text that matches no entry goes into an editable list's box; a fixed
// list keeps its current choice.
void Show_List_Text(QComboBox& list, const std::string& text) {
  const QSignalBlocker quiet(&list);
  const int at = entry_of(list, text);
  if (at >= 0)
    list.setCurrentIndex(at);
  else if (list.isEditable())
    list.setEditText(q(text));
}

// ---- Date lists ----

void SettingsTab::Display_Years_On_StartDate_List() {
  EngineState& e = state_.engine;
  const Table& dates = e.Valuation_Dates;
  QComboBox& list = *ui_.cboStartDate;
  // The last period is left out because a valuation needs a period after its start: six periods
  // give five starts. The clamp keeps the row loops inside the table and makes a count below zero
  // an empty list.
  const int count = std::clamp(e.NumValPeriods - 1, 0, dates.rows());
  QStringList entries;
  for (int row = 1; row <= count; ++row) entries << q(cell_text(dates(row, 2)));
  refill(list, entries);

  // The saved start is a column 1 label, while the list shows column 2: "Dec - 2002" selects "Jan
  // - 2003". A match returns early and leaves StartYearInd and CurrStartYear as they were.
  const std::string saved = cell_text(e.ProjectionSettings.StartYear);
  for (int row = 1; row <= count; ++row) {
    if (same_text_any_case(cell_text(dates(row, 1)), saved)) {
      Show_List_Text(list, cell_text(dates(row, 2)));
      return;
    }
  }
  if (count > 0) Show_List_Text(list, list.itemText(0).toStdString());
  if (dates.rows() < 1) return;
  state_.company.CurrStartYear = dates(1, 1);
  session_.StartYearInd = Get_Period_Index(state_, state_.company.CurrStartYear);
}

// Entry 0 is the period after StartYearInd, so StartYearInd must be current before this runs. With
// the start at 2 and four periods, the list holds periods 3 and 4.
void SettingsTab::Display_Years_On_EndDate_List() {
  EngineState& e = state_.engine;
  QComboBox& list = *ui_.cboEndDate;
  QStringList entries;
  for (int p = std::max(session_.StartYearInd + 1, 1); p <= std::min<int>(e.NumValPeriods, kValuationCols); ++p)
    entries << q(cell_text(e.ValuationArr(valuation::kLabel, p)));
  refill(list, entries);

  const std::string saved = cell_text(e.ProjectionSettings.EndYear);
  if (isInComboList(list, saved)) {
    Show_List_Text(list, saved);
    return;
  }
  std::string choice;
  if (list.count() < 2) {
    message_box("There is only one period, so it will not be graphed.", MsgButtons::Ok, MsgIcon::None, "Quarvex");
    if (list.count() == 1) choice = trimmed(list.itemText(0));
  } else {
    // The second entry lies two periods after the start: a start at 1 gives period 3.
    // ProjectionSettings.EndYear is not rewritten here; only CurrEndYear and EndYearInd take the
    // replacement.
    choice = trimmed(list.itemText(1));
  }
  Show_List_Text(list, choice);
  state_.company.CurrEndYear = Cell(choice);
  session_.EndYearInd = Get_Period_Index(state_, state_.company.CurrEndYear);
}

// ---- Date picks ----

void SettingsTab::cboStartDate_Click() {
  shell_.screen_work([this] {
    EngineState& e = state_.engine;
    Projection_Settings& ps = e.ProjectionSettings;
    const Valuation_Run_Flags& flags = e.RunFlags;
    QComboBox& list = *ui_.cboStartDate;
    const Cell kept = ps.StartYear;

    int k = list.currentIndex();
    if (is_true(flags.TargetPeriodsTyped) || is_true(flags.NumYearsTyped)) {
      // The range starts at the year-end when txtNumYears holds the projected periods.
      Show_List_Text(list, is_true(flags.TargetPeriodsTyped) ? session_.TargetStartDate : session_.SensStartDate);
      // The start is counted back from the end of the list: five entries and 2 constant periods
      // give position 3, the fourth entry.
      k = list.count() - whole_number(session_.ConstantPeriodsText);
    }
    // No choice gives -1, and a period count of 0 gives k equal to the list's count. Both skip the
    // date change, but the method step below still runs.
    if (k >= 0 && k < list.count() && k < e.Valuation_Dates.rows()) {
      const Cell label = e.Valuation_Dates(k + 1, 1);
      const int16_t s = Get_Period_Index(state_, label);
      // At least two periods must lie between start and end. With the end at 4, a start at 2
      // passes (2 < 3) and a start at 3 is refused.
      if (s < session_.EndYearInd - 1) {
        session_.StartYearInd = s;
        ps.StartYear = label;
        // The end list is built from StartYearInd, so it can only follow the assignment above. A
        // sensitivity run keeps its end list as it is.
        if (!is_true(flags.SensitivityRun)) Display_Years_On_EndDate_List();
        shell_.Update_Details();
      } else {
        // A refused pick returns to the saved start; the 1 taken off turns a table row into a list
        // position.
        shell_.select_entry(list, Get_Date_Index(state_, kept, 1) - 1);
      }
    }
    cboSWCMethod_Click();
  });
}

void SettingsTab::cboEndDate_Click() {
  shell_.screen_work([this] {
    QComboBox& list = *ui_.cboEndDate;
    if (const std::optional<int> e = End_Date_Position(state_, list.count(), list.currentIndex())) {
      Set_End_Date(state_, session_, list.itemText(*e).toStdString());
      shell_.Update_Details();
    } else {
      // A refused pick goes back to the saved end or, when the list no longer holds it, to
      // position 1, two periods after the start.
      const int saved = entry_of(list, cell_text(state_.engine.ProjectionSettings.EndYear));
      shell_.select_entry(list, saved >= 0 ? saved : 1);
    }
    cboSWCMethod_Click();
  });
}

void SettingsTab::cboStartDate_LostFocus() {
  if (trim_blanks(ui_.cboStartDate->currentText().toStdString()).empty()) ui_.cboStartDate->setFocus();
}

void SettingsTab::cboEndDate_LostFocus() {
  if (trim_blanks(ui_.cboEndDate->currentText().toStdString()).empty()) ui_.cboEndDate->setFocus();
}

// ---- Method ----

void SettingsTab::cboSWCMethod_Click() {
  shell_.screen_work([this] {
    QComboBox& list = *ui_.cboSWCMethod;
    // The first letter of the shown text, in capitals, overrides the list's index. The index
    // counts only when the text starts with none of the three letters.
    const QString shown = list.currentText();
    int index = list.currentIndex();
    if (shown.startsWith('C'))
      index = 0;
    else if (shown.startsWith('S'))
      index = 1;
    else if (shown.startsWith('F'))
      index = 2;

    // With no method chosen (index -1) the method is 0: nothing is
    // recomputed and the report shows the economic-value rows as they stand.
    HourglassGuard hourglass;
    EngineState& e = state_.engine;
    // List positions count from 0 and methods from 1, so "Spread" at position 1 is method 2. Both
    // copies are set before the recalculation so that it works with the new method.
    session_.SWCMethodInd = static_cast<int16_t>(index + 1);
    e.ProjectionSettings.ValuationMethod = static_cast<uint8_t>(index + 1);
    Value_Range_Economic_Value();
    shell_.Load_Report_Grid_Data();
    shell_.show_report();
  });
}

void SettingsTab::Value_Range_Economic_Value() { shell_.price_run().Value_Range_Economic_Value(); }

// ---- Report title ----

void SettingsTab::cboNameList_Click() {
  QComboBox& list = *ui_.cboNameList;
  const int at = list.currentIndex();
  if (at < 0 || at >= list.count()) return;
  std::string& label = state_.engine.GraphSeries.EcnV_Label;
  label = trimmed(list.itemText(at));
  // Under free cash flow, captions 14 to 16 name other rows, so the label is stored but the
  // captions and grid stay.
  if (session_.SWCMethodInd == 3) return;
  const std::array<std::string, 3> captions = Economic_Value_Captions(label, session_.SWCMethodInd);
  for (int i = 0; i < 3; ++i) session_.report.ReportCaptions(14 + i) = captions[static_cast<size_t>(i)];
  shell_.Display_Report_Grid();
  session_.events.value_name_changed();
}

void SettingsTab::Display_Name_List() {
  const EngineState& e = state_.engine;
  QStringList names;
  for (int i = 1; i <= std::min(5, e.GRP_Labels.size()); ++i) names << q(e.GRP_Labels(i));
  refill(*ui_.cboNameList, names);
  Show_List_Text(*ui_.cboNameList, e.GraphSeries.EcnV_Label);
}

// ---- Report type ----

void SettingsTab::optReportType_MouseDown(int index) {
  HourglassGuard hourglass;
  session_.ReportTypeInd = static_cast<int16_t>(index + 1);
  state_.engine.ProjectionSettings.ReportType = static_cast<uint8_t>(index + 1);
  shell_.Load_Report_Grid_Data();
  shell_.Display_Report_Grid();
  Display_Share_Prices();
  // Qt checks a radio button on release, while this handler runs on the press, so the button is
  // checked here to agree with the report already drawn.
  ui_.optReportType.at(static_cast<size_t>(index))->setChecked(true);
}

// The graph and print lists wait until the focus leaves the option; a pick alone does not refill
// them.
void SettingsTab::optReportType_LostFocus(int /*index*/) { shell_.Fill_Graph_Print_Lists(session_.ReportTypeInd); }

// ---- What the other tabs show in the lists ----

void SettingsTab::Show_Start_Date(const std::string& text) { Show_List_Text(*ui_.cboStartDate, text); }

void SettingsTab::Show_End_Date(const std::string& text) { Show_List_Text(*ui_.cboEndDate, text); }

bool SettingsTab::Shows_Free_Cash_Flow() const { return ui_.cboSWCMethod->currentText().startsWith('F'); }

}  // namespace qv
