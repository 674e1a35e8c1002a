/*
 * Carries values between the boxes of the Sensitivity and Target tabs, the session's events and
 * the price run, which does the arithmetic. The derived tabs hand over their boxes through
 * range_boxes and driver_boxes, so one routine serves both tabs. A projection runs as a sequence
 * of events: its rates or periods are set, the projection is asked for, then the end date and the
 * start date are chosen. A price read from the session is current only after that sequence. The
 * tab on show or the engine's run flags decide which tab a result goes to.
 */
#include "price_tab.h"

#include <QLineEdit>
#include <functional>
#include <optional>

#include "form_helpers.h"
#include "number_format.h"
#include "price_run.h"
#include "price_tab_reasons.h"
#include "price_tab_support.h"
#include "screen_support.h"
#include "spin_button.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

std::function<void()> PriceTab::on(std::function<void()> handler) {
  return [this, handler] { shell_.on_event(handler); };
}

// The tab is the context object of both connections, so Qt drops them when the tab is destroyed
// and the captured pointer is not used afterwards.
void PriceTab::connect_spinner(SpinButton& spinner, std::function<void(bool up)> spin) {
  connect(&spinner, &SpinButton::SpinUp, this, on([spin] { spin(true); }));
  connect(&spinner, &SpinButton::SpinDown, this, on([spin] { spin(false); }));
}

void PriceTab::Show_Current_Price(const QString& price) { range_boxes().current_price->setText(price); }
void PriceTab::Show_New_Share_Price(const QString& price) { range_boxes().new_price->setText(price); }
void PriceTab::Show_Start_Date(const QString& date) { range_boxes().start->setText(date); }
std::string PriceTab::Start_Date_Text() const { return price_tabs::text_of(*range_boxes().start); }
QString PriceTab::Periods_Text() const { return range_boxes().periods->text(); }
double PriceTab::Periods_Value() const { return price_tabs::number_in(*range_boxes().periods); }

void PriceTab::Show_Opening_Data(const QString& nopat, const QString& capital, const QString& wacc) {
  driver_boxes(TargetDriver::Nopat).opening->setText(nopat);
  driver_boxes(TargetDriver::Capital).opening->setText(capital);
  driver_boxes(TargetDriver::WACC).opening->setText(wacc);
}

void PriceTab::Mark_Negative_Opening(TargetDriver driver, bool negative) {
  const DriverBoxes b = driver_boxes(driver);
  if (negative) {
    const std::string why = price_tabs::Negative_Opening_Reason(driver);
    for (QLineEdit* box : {b.opening, b.change, b.result}) Lock_TextBox_Red(*box, why);
  } else {
    Lock_TextBox(*b.opening);
    Lock_TextBox(*b.result);
    b.change_typed ? Unlock_TextBox(*b.change) : Lock_TextBox(*b.change);
  }
  b.spinner->setEnabled(!negative);
}

bool PriceTab::Growth_Routine() {
  return shell_.price_run().Growth_Routine(session_.Growth_Value(), session_.Constant_Periods());
}

// Nothing is touched while no limit comes back. On a refusal the message comes first, then the box
// is emptied and focused for a new entry.
bool PriceTab::wacc_limit_refuses(float w, QLineEdit& box) {
  const std::optional<WACCLimit> limit =
      shell_.price_run().WACC_Limit(w, session_.GrowthEndValue, session_.Growth_Value(), session_.Constant_Periods());
  if (!limit) return false;
  price_tabs::edit_check("The maximum reduction in WACC % is  " + fixed_number_text(limit->max_reduction, 7) + "." +
                         limit->because);
  box.clear();
  box.setFocus();
  return true;
}

// Both tabs' period counts are passed, since the price run picks one by the run flags. The tab on
// show only decides where the date appears.
void PriceTab::Set_Price_Period_End_Date() {
  const std::string end = shell_.price_run().Price_Period_End_Date(session_.SensStartDate, session_.Target_Periods(),
                                                                   session_.Sens_Periods());
  session_.events.price_end_date_changed(shell_.shown_tab() == kSensitivityTab ? kSensitivityTab : kTargetTab, end);
}

// The number of periods and the end date must stand before the base projection, which revalues
// over them.
void PriceTab::start_price_periods(const QString& years) {
  session_.events.constant_periods_set(years.toStdString());
  Set_Price_Period_End_Date();
  Set_Base_Projection();
}

void PriceTab::Set_Base_Projection() {
  shell_.screen_work([this] {
    ValuationEvents& events = session_.events;
    state_.engine.ProjectionSettings.ProjectData = 1;
    events.constant_chosen();
    // Read once, before the events run, so that the price goes to the tab the run began on.
    const bool on_sensitivity = shell_.shown_tab() == kSensitivityTab;
    if (on_sensitivity) events.base_changes_set();
    const std::string none = format_number(0, kPicRate);
    events.constant_rates_set(none, none);
    events.constant_projection_asked();
    events.end_date_chosen();
    events.start_date_chosen();
    if (!on_sensitivity) shell_.show_tab(kTargetTab);
    events.current_price_changed(on_sensitivity ? kSensitivityTab : kTargetTab, session_.SharePriceText);
  });
}

void PriceTab::Apply_Constant_Change(const QString& nopat, const QString& capital, const std::string& start,
                                     const std::string& end) {
  ValuationEvents& events = session_.events;
  events.constant_rates_set(nopat.toStdString(), capital.toStdString());
  events.constant_projection_asked();
  events.end_date_shown(end);
  events.start_date_shown(start);
  events.end_date_chosen();
  events.start_date_chosen();
}

void PriceTab::Apply_Specific_Change() {
  shell_.screen_work([this] {
    const Valuation_Run_Flags& f = state_.engine.RunFlags;
    const bool target_run = is_true(f.TargetWACCRun);
    ValuationEvents& events = session_.events;
    events.specific_chosen(target_run ? session_.TargetPeriodsText : session_.SensPeriodsText);
    // With both run flags up the target run wins, and the passes are left out.
    if (!target_run && is_true(f.SensWACCRun) && is_true(session_.ProjectFromTab))
      Show_Sensitivity_Passes();
    else
      events.specific_projection_asked();
    events.end_date_chosen();
    events.start_date_chosen();
    shell_.show_tab(target_run ? kTargetTab : kSensitivityTab);
  });
}

void PriceTab::Show_Sensitivity_Passes() {
  PriceRun& run = shell_.price_run();
  const std::optional<int16_t> n = run.Specific_Periods();
  if (!n) return;  // not 1 to 20 periods: nothing is projected
  const SensitivityPrices prices =
      run.Sensitivity_Passes(*n, session_.Sens_WACC_Change(), session_.Target_Actual_WACC(), run.Data_Type());
  ValuationEvents& events = session_.events;
  // A pass that gave no price leaves the price shown before it.
  if (prices.wacc) events.wacc_price_changed(*prices.wacc);
  if (prices.combined) events.new_price_changed(kSensitivityTab, *prices.combined);
  // Anything but 1 means the projection was not confirmed, so there is nothing to revalue on the
  // screen.
  if (session_.UserAction != 1) return;
  shell_.show_tab(kSensitivityTab);
  // The end date chosen next revalues the screen, when the list holds a
  // valid choice.
  const int chosen = session_.EndDatePosition;
  // Position 0 counts as no choice. With four entries, positions 1 to 3 are left to the end date
  // event that Apply_Specific_Change raises next, while 0 or 4 revalues here.
  if (chosen < 1 || chosen >= static_cast<int>(session_.EndDates.size())) shell_.Update_Details();
}

}  // namespace qv
