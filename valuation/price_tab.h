#pragma once
// What the Sensitivity and Target tabs share: the routines that apply a
// change through the screen and show it (the base projection of the tab on
// show, the constant projection of one change, the period-by-period
// projection over the tab's number of periods, the range's end date) and
// the WACC limit a change meets. Their arithmetic is the price run's
// (price_run.h); every price is the one the report shows for the valuation
// start (txtSharePrice(0)) after a revaluation.

#include <QString>
#include <functional>
#include <string>

#include "target_solver.h"
#include "valuation_tab.h"

class QLineEdit;

namespace qv {

class SpinButton;

class PriceTab : public ValuationTab {
 public:
  using ValuationTab::ValuationTab;

  // The opening data of the drivers.
  void Show_Opening_Data(const QString& nopat, const QString& capital, const QString& wacc);
  // A negative opening NOPAT or capital marked (its boxes red, saying why,
  // its spinner off) or, no longer negative, unmarked.
  void Mark_Negative_Opening(TargetDriver driver, bool negative);

  // ---- What the routines show and read on either tab ----
  void Show_Current_Price(const QString& price);
  void Show_New_Share_Price(const QString& price);
  void Show_Start_Date(const QString& date);
  virtual void Show_End_Date(const std::string& date) = 0;
  std::string Start_Date_Text() const;
  QString Periods_Text() const;
  double Periods_Value() const;  // the number of periods, 0 when it is no number
  // The change boxes as a base projection leaves them (the Sensitivity
  // tab's; the Target tab has none to show).
  virtual void Show_Base_Changes() {}

 protected:
  // The tab's range and price boxes: the number of periods, the start and
  // end dates, the current and the new share price.
  struct TabBoxes {
    QLineEdit* periods;
    QLineEdit* start;
    QLineEdit* end;
    QLineEdit* current_price;
    QLineEdit* new_price;
  };
  virtual TabBoxes range_boxes() const = 0;
  // A driver's boxes on the tab: its opening figure, its change (one the
  // analyst types when `change_typed`, else one worked out), its price, and
  // its spinner.
  struct DriverBoxes {
    QLineEdit* opening;
    QLineEdit* change;
    QLineEdit* result;
    SpinButton* spinner;
    bool change_typed;
  };
  virtual DriverBoxes driver_boxes(TargetDriver driver) const = 0;
  // `handler` run as the screen runs an event's handler.
  std::function<void()> on(std::function<void()> handler);
  // The spinner's arrows run `spin(up)` so.
  void connect_spinner(SpinButton& spinner, std::function<void(bool up)> spin);

  // The base projection of the tab on show (constant, no change) revalued
  // over the range, its price shown as the tab's current price.
  void Set_Base_Projection();
  // The period-by-period projection over the tab's number of periods (the
  // Target tab's while its WACC run is up), with the WACC growth of the run.
  void Apply_Specific_Change();
  // The Sensitivity tab's WACC pass and combined pass over the tab's number
  // of periods, run on numbers by the price run; their prices shown, and
  // the confirmed projection revalued on the screen.
  void Show_Sensitivity_Passes();
  // The range's end date from its start and the tab's number of periods,
  // shown on the tab on show.
  void Set_Price_Period_End_Date();
  // A constant projection of the growth rates (texts as the Projection
  // tab's boxes take them) revalued over the range shown in the date lists.
  void Apply_Constant_Change(const QString& nopat, const QString& capital, const std::string& start,
                             const std::string& end);
  // The accepted number of periods as the constant projection's, the
  // range's end date, and the base projection's price.
  void start_price_periods(const QString& years);
  // True when a growth limit applies: GrowRate := the most negative WACC
  // change per year the growth end value allows.
  bool Growth_Routine();
  // True, after the message, with the box emptied and focused, when a WACC
  // change of w per year would take the WACC of the last projected period
  // to the growth rate of the growth end value or below it, or down to 0
  // (within kLowestPerpetuityWACC) under any end value: such a change never
  // reaches the projections, whose end value divides by the perpetuity WACC
  // (less the growth rate).
  bool wacc_limit_refuses(float w, QLineEdit& box);
};

}  // namespace qv
