// The Sensitivity tab's handlers: how the share price reacts to yearly
// changes of NOPAT, capital and WACC over a number of future periods (the
// routines the Target tab shares are the screen's, price_tab_routines.cpp),
// and what the screen shows and reads on the tab. Every price is the one
// the report shows for the valuation start (txtSharePrice(0)) after a
// revaluation.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "price_run.h"
#include "price_tab_support.h"
#include "range_dates.h"
#include "refusal.h"
#include "screen_support.h"
#include "sensitivity_tab.h"
#include "spin_button.h"
#include "statement_item.h"
#include "target_solver.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

using namespace price_tabs;

// ---- Messages ----

void SensitivityTab::Null_Period_Error2() {
  edit_check(
      "This feature is only enabled when figures are present in the 'Number of Periods' "
      "and 'Percent Change' boxes. ");
}

void SensitivityTab::Null_Period_Error3() {
  edit_check("This feature is only enabled when a figure is present in the 'Number of Periods' box ");
}

void SensitivityTab::bttnCostInfo_Click() {
  shell_.show_info(
      "For End Value Calculation, the Share Price Calculation "
      "also uses data from the Settings screen "
      "(eg: Method and WACC in Perpetuity figure.");
}

// ---- What the screen shows and reads ----

void SensitivityTab::Show_Base_Changes() {
  // With exactly one item flagged negative, the other item's box gets its starting change: 1 for
  // NOPAT or -1 for capital. With neither or both flagged, both item boxes are left blank.
  const bool nopat_alone = is_true(session_.NegativeNopat) && !is_true(session_.NegativeCapital);
  const bool capital_alone = is_true(session_.NegativeCapital) && !is_true(session_.NegativeNopat);
  set_text(*ui_.txtPercentChange, change_text(1));
  set_text(*ui_.txtWACCChange, change_text(-1));
  set_text(*ui_.txtNopatChange, capital_alone ? change_text(1) : "");
  set_text(*ui_.txtCapitalChange, nopat_alone ? change_text(-1) : "");
}

void SensitivityTab::Show_WACC_Price(const QString& price) { ui_.txtWACCInc->setText(price); }
void SensitivityTab::Show_End_Date(const std::string& date) { set_text(*ui_.txtEndDate, date); }
// A WACC box that yields no figure counts as no change, so callers get 0 instead of an empty
// optional.
double SensitivityTab::WACC_Change() const { return value_of(*ui_.txtWACCChange).value_or(0); }

void SensitivityTab::Apply_Nopat_Change() { apply_item_change(true); }

void SensitivityTab::Apply_Capital_Change() { apply_item_change(false); }

// Prices one item's change alone: the other item goes in as "0", so the price shown beside the box
// is the effect of this change only. The box is read before the run, and the price is taken from
// the session after it.
void SensitivityTab::apply_item_change(bool nopat) {
  shell_.screen_work([this, nopat] {
    const QString change = (nopat ? ui_.txtNopatChange : ui_.txtCapitalChange)->text();
    Apply_Constant_Change(nopat ? change : "0", nopat ? "0" : change, text_of(*ui_.txtStartDate),
                                 text_of(*ui_.txtEndDate));
    shell_.show_tab(kSensitivityTab);
    set_text(*(nopat ? ui_.txtNopatInc : ui_.txtCapitalInc), session_.SharePriceText);
  });
}

// Prices the capital change straight after a NOPAT run. That run passed "0" for capital, so if the
// engine still stands on such a constant projection, a trial with the two rates replaced is
// enough. Otherwise it falls back to the full run of Apply_Capital_Change.
void SensitivityTab::apply_capital_after_nopat() {
  shell_.screen_work([this] {
    const Projection_Settings& ps = state_.engine.ProjectionSettings;
    const QString change = ui_.txtCapitalChange->text();
    const std::optional<double> capital = parse_numeric_text(change.toStdString());
    // The trial needs a projection that covers the whole valuation: with 6 company years and 5
    // projected ones, NumValPeriods must be 11. Any other count, a capital rate other than 0 or
    // another method takes the full run.
    const bool seeded = ps.ProjectionMethod == 1 && ps.Capital == 0 &&
                        state_.engine.NumValPeriods == state_.company.NumYrs + ps.numprojyears;
    if (!capital || !seeded) return Apply_Capital_Change();
    // The trial bypasses Apply_Constant_Change, so the rates it prices are announced here.
    session_.events.constant_rates_set("0", change.toStdString());
    PriceRun& run = shell_.price_run();
    run.Constant_Trial(0, *capital);
    shell_.show_tab(kSensitivityTab);
    // The price comes from the trial itself, not from session_.SharePriceText, which the full run
    // uses.
    set_text(*ui_.txtCapitalInc, run.Price_Text());
  });
}

// ---- Number of periods ----

void SensitivityTab::txtNumberOfYears_KeyPress(int16_t& KeyAscii) {
  if (!digit_box_enter(KeyAscii)) return;
  shell_.screen_work([this] {
    PriceRunHolds holds(shell_, state_, session_, true);
    EngineState& e = state_.engine;
    Valuation_Run_Flags& f = e.RunFlags;
    QLineEdit& years = *ui_.txtNumberOfYears;
    session_.events.start_date_shown(text_of(*ui_.txtStartDate));
    f.NumYearsTyped = kTrue;
    // The guard is given the flags before the period check, so the early return is covered as well
    // as the full run.
    RunGuard down(view_, {&f.NumYearsTyped, &f.SensitivityRun, &f.SensYearsChanged, &f.SensWACCRun});
    if (!accept_price_periods(years, *ui_.txtEndDate,
                              "The minimum/maximum period to project is 2 to 20. Please re-enter."))
      return;
    f.SensitivityRun = kTrue;
    f.SensYearsChanged = kTrue;
    f.SensWACCRun = kTrue;
    // Kept so that the change boxes can tell a period count that was applied from one merely
    // typed; see refuses_unapplied_periods in their handlers.
    session_.SensPeriodsApplied = number_in(years);
    start_price_periods(years.text());
    set_text(*ui_.txtPercentChange, change_text(1));
    // A new period count restarts every change from 1%: NOPAT takes 1, capital and WACC take -1.
    // An item flagged negative gets 0 and no run of its own.
    const double p = 1;
    if (is_true(session_.NegativeNopat)) {
      f.SensitivityNopatPct = 0;
    } else {
      ui_.txtNopatChange->setText(ui_.txtPercentChange->text());
      f.SensitivityNopatPct = number_in(*ui_.txtNopatChange);
      Apply_Nopat_Change();
    }
    if (is_true(session_.NegativeCapital)) {
      f.SensitivityCapitalPct = 0;
    } else {
      set_text(*ui_.txtCapitalChange, change_text(-p));
      f.SensitivityCapitalPct = number_in(*ui_.txtCapitalChange);
      // The shortcut relies on the NOPAT run just above. When that was skipped, capital needs its
      // own full run.
      if (is_true(session_.NegativeNopat))
        Apply_Capital_Change();
      else
        apply_capital_after_nopat();
    }
    // WACC has no percentage field among the run flags here. Its change stays in the box, where
    // WACC_Change reads it, so the box must be filled before Apply_Specific_Change.
    set_text(*ui_.txtWACCChange, change_text(-p));
    Apply_Specific_Change();
    // Filling the boxes from code also clears their entered flags, so a box left later is reset to
    // these texts. They must match what was just applied.
    session_.LastNopatChange = text_of(*ui_.txtNopatChange);
    session_.LastCapitalChange = text_of(*ui_.txtCapitalChange);
    session_.LastWACCChange = text_of(*ui_.txtWACCChange);
    session_.LastPercentChange = text_of(*ui_.txtPercentChange);
  });
}

// ---- Changes ----

SensitivityTab::BoxRefs SensitivityTab::refs_of(Box b) {
  // The result points into the controls and the session rather than copying them, so a write
  // through last or entered changes the session itself. Percent leaves the switch and is served by
  // the final return.
  ValuationSession& v = session_;
  switch (b) {
    case Box::Nopat: return {ui_.txtNopatChange, &v.LastNopatChange, &v.NopatChangeEntered};
    case Box::Capital: return {ui_.txtCapitalChange, &v.LastCapitalChange, &v.CapitalChangeEntered};
    case Box::WACC: return {ui_.txtWACCChange, &v.LastWACCChange, &v.WACCChangeEntered};
    case Box::Percent: break;
  }
  return {ui_.txtPercentChange, &v.LastPercentChange, &v.PercentChangeEntered};
}

// Runs on every change of the text, including those made by code. A handler that wants the flag up
// must therefore raise it after writing the box.
void SensitivityTab::Sensitivity_Change_Change(SensBox b) { *refs_of(b).entered = kFalse; }

void SensitivityTab::Sensitivity_Change_LostFocus(SensBox b) {
  const BoxRefs r = refs_of(b);
  // An entry typed but not applied is undone: with 3 typed over an applied 2, leaving the box
  // brings the 2 back.
  if (!is_true(*r.entered)) set_text(*r.box, *r.last);
}

void SensitivityTab::Sensitivity_Change_KeyPress(SensBox b, int16_t& KeyAscii) {
  if (!number_box_enter(KeyAscii)) return;
  shell_.screen_work([this, b] {
    PriceRunHolds holds(shell_, state_, session_, false);
    const BoxRefs r = refs_of(b);
    QLineEdit& box = *r.box;
    QLineEdit& years = *ui_.txtNumberOfYears;
    if (b == SensBox::Percent) {
      const std::optional<double> p = typed_figure(box);
      // Capital and WACC move against the %, so a typed 2 is tested as a WACC change of -2,
      // rounded by the change picture first.
      if (!p) return;
      // Every check before any box changes: a refused % changes no other box.
      if (wacc_limit_refuses(static_cast<float>(round_by_picture(-*p, kPicChange)), box)) return;
      if (blank(years)) {
        Null_Period_Error3();
        box.clear();
        years.setFocus();
        return;
      }
      if (refuses_unapplied_periods(years, session_.SensPeriodsApplied)) {
        // The raised flag makes Sensitivity_Change_LostFocus skip its restore when the analyst
        // goes to the periods box.
        session_.PercentChangeEntered = kTrue;  // the % typed stays in its box
        return;
      }
      // Together with the test of -p below, this keeps p between kSmallestAdjustment and its
      // negation, so the opposite changes stay in range too.
      if (*p < kSmallestAdjustment) {
        Show_Min_Adjustment_Message();
        box.clear();
        box.setFocus();
        return;
      }
      // Capital and WACC take -p.
      if (-*p < kSmallestAdjustment) return refuse(box, kLargestAdjustment);
      set_text(box, change_text(*p));  // shown as the changes it sets; accepted: no frame
      set_text(*ui_.txtWACCChange, change_text(-*p));
      // Raised after set_text, because a changed text clears the flag.
      session_.PercentChangeEntered = kTrue;
      apply_global_change(*p, false);
      return;
    }
    *r.entered = kTrue;
    if (blank(years)) {
      Null_Period_Error2();
      box.clear();
      years.setFocus();
      return;
    }
    if (refuses_unapplied_periods(years, session_.SensPeriodsApplied)) return;
    const std::optional<double> v = accepted_change(box);
    if (!v) return;
    if (b == SensBox::WACC && wacc_limit_refuses(static_cast<float>(*v), box)) return;
    apply_sensitivity_change(b, *v);
  });
}

void SensitivityTab::Sensitivity_Spin(SensBox b, bool up) {
  shell_.screen_work([this, b, up] {
    PriceRunHolds holds(shell_, state_, session_, false);
    const BoxRefs r = refs_of(b);
    QLineEdit& box = *r.box;
    QLineEdit& years = *ui_.txtNumberOfYears;
    auto refuse_floor = [&] {
      Show_Min_Adjustment_Message();
      box.clear();
      box.setFocus();
    };
    if (blank(box)) {
      edit_check(kValuePresent);
      box.setFocus();
      return;
    }
    if (blank(years)) {
      b == SensBox::Percent ? Null_Period_Error3() : Null_Period_Error2();
      box.clear();
      years.setFocus();
      return;
    }
    if (refuses_unapplied_periods(years, session_.SensPeriodsApplied)) return;
    const std::optional<double> current = value_of(box);
    if (!current) return refuse(box, kNotANumber);
    // The up arrow moves the figure the way that raises the share price.
    const bool adds = (b == SensBox::Nopat || b == SensBox::Percent) ? up : !up;
    // One step is one percentage point. For WACC the up arrow subtracts, so -0.5 becomes -1.5; for
    // NOPAT it adds, so 1 becomes 2.
    const double v = *current + (adds ? 1 : -1);
    if (b == SensBox::Percent) {
      // Each direction is tested only against the limits it can reach, and the box is not
      // rewritten until the step has passed.
      if (up) {
        if (wacc_limit_refuses(static_cast<float>(-v), box)) return;
        if (-v < kSmallestAdjustment) return refuse(box, kLargestAdjustment);
      } else if (v < kSmallestAdjustment) {
        return refuse_floor();
      }
      set_text(box, change_text(v));
      apply_global_change(v, true);
      return;
    }
    set_text(box, change_text(v));
    // Either arrow: a limit the growth rate or the period count moved since
    // may stand above the box's value.
    if (b == SensBox::WACC && wacc_limit_refuses(static_cast<float>(v), box)) return;
    // Stepping up lowers WACC and capital, so for these two it is the up arrow that can run into
    // the floor.
    if (up && (b == SensBox::WACC || b == SensBox::Capital) && v < kSmallestAdjustment) return refuse_floor();
    apply_sensitivity_change(b, v);
  });
}

// Applies one box's change. NOPAT and capital first get their own price from a constant run, while
// WACC has none; then Apply_Specific_Change prices all the changes together.
void SensitivityTab::apply_sensitivity_change(SensBox b, double v) {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.SensitivityRun = kTrue;
  f.SensWACCRun = kTrue;
  f.WACCChangeSet = kTrue;
  RunGuard down(view_, {&f.SensitivityRun, &f.SensWACCRun});
  const BoxRefs refs = refs_of(b);
  // If rewriting the box clears its entered flag, nothing is lost: the same text becomes the last
  // applied one on the next line.
  set_text(*refs.box, change_text(v));  // typed or stepped, shown as the other changes
  *refs.last = text_of(*refs.box);
  if (b == SensBox::Nopat) {
    f.SensitivityNopatPct = v;
    Apply_Nopat_Change();
  } else if (b == SensBox::Capital) {
    f.SensitivityCapitalPct = v;
    Apply_Capital_Change();
  }
  // The changes not being edited are read again from their boxes, so the combined run uses what
  // the tab shows. An item flagged negative counts as 0 whatever its box holds.
  if (b != SensBox::Nopat) f.SensitivityNopatPct = is_true(session_.NegativeNopat) ? 0 : number_in(*ui_.txtNopatChange);
  if (b != SensBox::Capital)
    f.SensitivityCapitalPct = is_true(session_.NegativeCapital) ? 0 : number_in(*ui_.txtCapitalChange);
  Apply_Specific_Change();
}

// Spreads one % over the three drivers: p = 2 gives NOPAT 2, capital -2 and WACC -2. Each item not
// flagged negative is priced alone before the combined run.
void SensitivityTab::apply_global_change(double p, bool stepped) {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.SensitivityRun = kTrue;
  f.SensWACCRun = kTrue;
  RunGuard down(view_, {&f.SensitivityRun, &f.SensWACCRun});
  if (is_true(session_.NegativeNopat)) {
    f.SensitivityNopatPct = 0;
  } else {
    set_text(*ui_.txtNopatChange, change_text(p));
    f.SensitivityNopatPct = p;
    Apply_Nopat_Change();
  }
  if (is_true(session_.NegativeCapital)) {
    f.SensitivityCapitalPct = 0;
  } else {
    set_text(*ui_.txtCapitalChange, change_text(-p));
    f.SensitivityCapitalPct = -p;
    if (is_true(session_.NegativeNopat))
      Apply_Capital_Change();
    else
      apply_capital_after_nopat();
  }
  // A typed % has already filled the WACC box in its key handler; a stepped one has not.
  if (stepped) set_text(*ui_.txtWACCChange, change_text(-p));
  Apply_Specific_Change();
  session_.LastPercentChange = text_of(*ui_.txtPercentChange);
  session_.LastNopatChange = text_of(*ui_.txtNopatChange);
  session_.LastCapitalChange = text_of(*ui_.txtCapitalChange);
  session_.LastWACCChange = text_of(*ui_.txtWACCChange);
}

}  // namespace qv
