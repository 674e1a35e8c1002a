// The Target tab's solvers on the valuation screen: each trial writes the
// driver's change where the projections read it, has the engine revalue and
// reads the share price from the valuation table (what txtSharePrice(0)
// then shows); the report grid and the graphs are redrawn once, when the
// solve ends. The bracketing and bisection are target_solver.h's. With them
// the re-solves after an "Actual %", the starting projections and the
// projection with every actual change.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>
#include <string>

#include "busy_cursor.h"
#include "form_helpers.h"
#include "price_run.h"
#include "price_tab_reasons.h"
#include "price_tab_support.h"
#include "progress_bar.h"
#include "screen_support.h"
#include "target_solver.h"
#include "target_tab.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

using namespace price_tabs;

// ---- One trial ----

void TargetTab::Revalue_Specific_Projection() { revalue_projection(false); }

void TargetTab::Revalue_Constant_Projection() { revalue_projection(true); }

// Asks for the projection first and then chooses the end date and the start date again, in that
// order, so both dates are taken on the projection just asked for. Solver trials come through here
// whenever they cannot run on numbers alone.
void TargetTab::revalue_projection(bool constant) {
  shell_.screen_work([this, constant] {
    if (constant) {
      session_.events.constant_projection_asked();
    } else {
      session_.events.specific_projection_asked();
    }
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    // RestoreTargetStart is a one-time request: the tab's own start date goes to the session
    // before the dates are chosen, and the flag is cleared at the end so that the next trial does
    // not hand it over again.
    if (is_true(f.RestoreTargetStart)) session_.events.start_date_shown(text_of(*ui_.txtTargetStartDate));
    session_.events.end_date_chosen();
    session_.events.start_date_chosen();
    f.RestoreTargetStart = kFalse;
  });
}

// Brings the screen up to a trial that was worked out on numbers only. It raises no projection
// event, so the figures of that trial stand; solve_target calls it once, after the solve, when the
// last period-by-period trial was such a quick one.
void TargetTab::Show_Specific_Trial() {
  shell_.screen_work([this] {
    {
      // The inner braces end the guard's life here, before Update_Details runs.
      HourglassGuard hourglass;
      session_.events.periods_changed();
      shell_.show_tab(kTargetTab);
    }
    shell_.Update_Details();
    session_.events.end_date_chosen();
    session_.events.start_date_chosen();
  });
}

// ---- Not reachable ----

void TargetTab::Clear_Nopat_Target_Result() {
  const std::string why = Unreachable_Reason(TargetDriver::Nopat);
  Lock_TextBox_Red(*ui_.txtTargetOpenNopat, why);
  Lock_TextBox_Red(*ui_.txtTargetChangeNopat, why);
  // The empty box is also a signal: retarget reads an empty change box as "not reachable" and
  // keeps the red lock with its reason, while a solved driver leaves a text here.
  ui_.txtTargetChangeNopat->clear();
}

// Both boxes carry the same reason. A later capital solve that is met or accepted calls
// Lock_TextBox on the same two boxes in solve_target.
void TargetTab::Clear_Capital_Target_Result() {
  const std::string why = Unreachable_Reason(TargetDriver::Capital);
  Lock_TextBox_Red(*ui_.txtTargetOpenCapital, why);
  Lock_TextBox_Red(*ui_.txtTargetChangeCapital, why);
  ui_.txtTargetChangeCapital->clear();
}

void TargetTab::Clear_WACC_Target_Result() {
  const std::string why = Unreachable_Reason(TargetDriver::WACC);
  Lock_TextBox_Red(*ui_.txtTargetOpenWACC, why);
  Lock_TextBox_Red(*ui_.txtTargetChangeWACC, why);
  ui_.txtTargetChangeWACC->clear();
}

// ---- The solvers ----

void TargetTab::Solve_Target_Nopat() { solve_target(static_cast<int>(TargetDriver::Nopat)); }
void TargetTab::Solve_Target_Capital() { solve_target(static_cast<int>(TargetDriver::Capital)); }
void TargetTab::Solve_Target_WACC() { solve_target(static_cast<int>(TargetDriver::WACC)); }

// Solves one driver and writes the outcome to the tab. `which` is cast to TargetDriver here and to
// TargetBox for project_without_change, so the two enums must number the drivers alike. `seeded`
// says that a constant projection may already stand, which can spare the first full trial.
void TargetTab::solve_target(int which, bool seeded) {
  shell_.screen_work([this, which, seeded] {
    ValuationShell::RedrawOnce once(shell_);
    const auto driver = static_cast<TargetDriver>(which);
    CompanyState& c = state_.company;
    EngineState& e = state_.engine;
    Valuation_Run_Flags& f = e.RunFlags;
    QLineEdit* change = ui_.txtTargetChangeNopat;
    QLineEdit* individual = ui_.txtTargetNopat;
    QLineEdit* others[2] = {ui_.txtTargetActualCapital, ui_.txtTargetActualWACC};
    if (driver == TargetDriver::Capital) {
      change = ui_.txtTargetChangeCapital;
      individual = ui_.txtTargetCapital;
      others[0] = ui_.txtTargetActualNopat;
    } else if (driver == TargetDriver::WACC) {
      change = ui_.txtTargetChangeWACC;
      individual = ui_.txtTargetWACC;
      others[0] = ui_.txtTargetActualNopat;
      others[1] = ui_.txtTargetActualCapital;
    }
    // The shortcut below needs the other two drivers' actual changes to be 0 as well: with T at 5
    // and an actual capital change of 2, NOPAT is solved again even when its own box already shows
    // 5.
    const double T = number_in(*ui_.txtTargetedPrice);
    // The result for this target already stands.
    if (leading_number(text_of(*individual)) == T && leading_number(text_of(*others[0])) == 0 &&
        leading_number(text_of(*others[1])) == 0)
      return;
    // These are set only after the shortcut, so a result that already stands leaves the run flags
    // alone. The growth_limit hook takes WACCChangeSet off again.
    if (driver == TargetDriver::WACC) {
      f.SensitivityRun = kFalse;
      f.WACCChangeSet = kTrue;
      f.TargetWACCRun = kTrue;
    }
    const auto price = [this] { return shell_.price_run().Price(); };
    double start = 0;
    // In a run on actual changes the start price must hold the other drivers' changes but not this
    // one's, so it is projected afresh. Otherwise the current price box already gives it.
    if (is_true(f.TargetActualRun)) {
      project_without_change(static_cast<TargetBox>(which));
      start = price();
    } else {
      start = number_in(*ui_.txtTargetCurrentPrice);
    }

    PriceRun& run = shell_.price_run();
    const Projection_Settings& seed = e.ProjectionSettings;
    // A seeded solve skips the full first trial only if the constant method stands and the period
    // count fits: 3 actual years and 5 projected ones need NumValPeriods to be 8.
    bool constant_set = seeded && seed.ProjectionMethod == 1 && e.NumValPeriods == c.NumYrs + seed.numprojyears;
    bool last_constant_quick = false;
    // A period-by-period trial goes on from the one before on numbers once
    // a trial through the screen has set the projection's periods.
    bool specific_set = false;
    bool last_specific_quick = false;
    const auto specific_trial = [&](bool wacc) {
      // The number of periods is asked for at every trial, because a trial through the screen may
      // have changed it; without one the trial takes the full route.
      const std::optional<int16_t> n = run.Specific_Periods();
      if (specific_set && n && run.Specific_Trial_On_Numbers()) {
        last_specific_quick = true;
        return run.Specific_Trial(*n, session_.Sens_WACC_Change(), Actual_WACC(), run.Data_Type());
      }
      if (wacc)
        Apply_Specific_Change();
      else
        Revalue_Specific_Projection();
      last_specific_quick = false;
      const Projection_Settings& ps = e.ProjectionSettings;
      // Read back after each full trial instead of assumed: only if the projection took the
      // specific method with exactly n periods may the next trial go on numbers. Otherwise the
      // next one is a full trial again.
      specific_set = n && session_.UserAction == 1 && ps.ProjectionMethod == 2 && ps.numprojyears == *n &&
                     e.NumValPeriods == c.NumYrs + *n;
      return price();
    };
    TargetSolverHooks hooks;
    // The solver sees only a change going in and a price coming out. WACC trials and trials on
    // actual changes use the period-by-period projection, the others the constant one; each route
    // keeps its own quick flag so that the screen can be caught up after the solve.
    hooks.trial = [&, driver](double x) {
      if (driver == TargetDriver::WACC) {
        e.GrowRate = x;
        return specific_trial(true);
      }
      const bool nopat = driver == TargetDriver::Nopat;
      // The trial's change is the constant projection's rate (the
      // Projection tab's boxes show the last trial's when the solve ends).
      const std::string rate = exact_text(x);
      // The other driver's rate goes in as "0", so a trial moves one driver at a time: a NOPAT
      // trial of 2.5 sets the rates 2.5 and 0.
      session_.events.constant_rates_set(nopat ? rate : "0", nopat ? "0" : rate);
      if (is_true(f.TargetActualRun)) {
        (nopat ? f.TargetNopatPct : f.TargetCapitalPct) = x;
        return specific_trial(false);
      } else if (!constant_set) {
        // The first trial sets the projection's periods, dates and range;
        // the later ones go on from it once it has taken the change.
        Revalue_Constant_Projection();
        const Projection_Settings& ps = e.ProjectionSettings;
        // The rates are compared exactly, so the text made by exact_text has to read back as the
        // same number. If the projection did not take the change, the next trial goes through the
        // screen once more.
        constant_set = ps.ProjectionMethod == 1 && ps.Nopat == (nopat ? x : 0) && ps.Capital == (nopat ? 0 : x);
      } else {
        last_constant_quick = true;
        return run.Constant_Trial(nopat ? x : 0, nopat ? 0 : x);
      }
      last_constant_quick = false;
      return price();
    };
    hooks.progress = [&](float k) { Advance_Progress_Bar(c, view_, k, kTrue); };
    hooks.wacc_floor = [&](bool at) { f.TargetWACCFloor = to_vb(at); };
    // Growth_Routine leaves its limit in GrowRate, which is passed on from there. The solver then
    // uses it as its next trial, and that trial writes the same value back to GrowRate.
    hooks.growth_limit = [&]() -> std::optional<double> {
      f.WACCChangeSet = kFalse;
      if (!Growth_Routine()) return std::nullopt;
      session_.MaxWACCReduction = static_cast<float>(e.GrowRate);
      return e.GrowRate;
    };
    // The hooks hold references to the locals above, which is sound because they are used only
    // during this call. When it returns, the engine stands at the last trial, the one whose change
    // the solution reports.
    const TargetSolution s = Solve_Target({driver, T, start, session_.GrowthEndValue}, hooks);
    // The last trial once more in full: the screen's boxes and lists as that
    // trial leaves them.
    if (last_constant_quick) Revalue_Constant_Projection();
    // After a trial on numbers, the screen shows what its last trial left.
    if (last_specific_quick) Show_Specific_Trial();

    // Returns before any result text is written, and leaves TargetWACCRun and TargetActualRun as
    // they are.
    if (s.outcome == TargetOutcome::Unreachable) {
      if (driver == TargetDriver::Nopat) Clear_Nopat_Target_Result();
      if (driver == TargetDriver::Capital) Clear_Capital_Target_Result();
      if (driver == TargetDriver::WACC) Clear_WACC_Target_Result();
      return;
    }
    set_text(*change, s.text);
    const bool met = s.outcome == TargetOutcome::Met;
    if (driver == TargetDriver::Capital) {
      Lock_TextBox(*ui_.txtTargetOpenCapital);
      Lock_TextBox(*ui_.txtTargetChangeCapital);
    }
    // Past the return above, a result that is not met can only be an accepted one. For NOPAT and
    // capital the driver's own box then takes the target's text, which the shortcut at the top
    // compares with T on a later call.
    if (!met && driver != TargetDriver::WACC) individual->setText(ui_.txtTargetedPrice->text());
    if (driver == TargetDriver::WACC || (!met && driver == TargetDriver::Capital)) f.TargetWACCRun = kFalse;
    // A met WACC target ends the run on actual changes. Re-solves that follow it need the flag
    // back, and retarget sets it when called for NOPAT.
    if (met && driver == TargetDriver::WACC) f.TargetActualRun = kFalse;
  });
}

// ---- Starting projections ----

void TargetTab::project_without_change(TargetBox b) {
  // Prepares the starting point of a solve: the driver named by b gets a change of 0, the other
  // two keep their actual changes, and the WACC grows from LastActualWACC again. The caller reads
  // the price afterwards.
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.TargetNopatPct = b == TargetBox::Nopat ? 0 : number_in(*ui_.txtTargetActualNopat);
  f.TargetCapitalPct = b == TargetBox::Capital ? 0 : number_in(*ui_.txtTargetActualCapital);
  e.GrowRate = b == TargetBox::WACC ? 0 : number_in(*ui_.txtTargetActualWACC);
  e.GrowBase = session_.LastActualWACC;
  session_.events.specific_projection_asked();
}

void TargetTab::Project_Without_Nopat_Change() { project_without_change(TargetBox::Nopat); }
void TargetTab::Project_Without_Capital_Change() { project_without_change(TargetBox::Capital); }
void TargetTab::Project_Without_WACC_Change() { project_without_change(TargetBox::WACC); }

void TargetTab::Get_Proj_Details() {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.TargetProjRun = kTrue;
  f.TargetNopatPct = number_in(*ui_.txtTargetActualNopat);
  f.TargetCapitalPct = number_in(*ui_.txtTargetActualCapital);
  const double a = number_in(*ui_.txtTargetActualWACC);
  if (!ui_.txtTargetActualWACC->text().isEmpty() && a != 0) {
    // GrowBase already carries one period's change. With LastActualWACC 10, a change of -2 and
    // GrowMonths 6 it becomes (-0.02 x 6 / 12 + 1) x 10 = 9.9; a blank or zero change leaves it at
    // 10.
    e.GrowBase = (a / 100 * e.GrowMonths / 12 + 1) * session_.LastActualWACC;
    e.GrowRate = a;
  } else {
    e.GrowRate = 0;
    e.GrowBase = session_.LastActualWACC;
  }
  session_.events.specific_projection_asked();
}

// ---- Re-solving after an "Actual %" ----

void TargetTab::apply_target_actual(TargetBox b) {
  // The run has three stages: a projection with all actual changes, a base projection without b's
  // change, then a solve for b and re-solves for the other two drivers. TargetActualRun must be on
  // throughout, since solve_target takes its start price by it.
  ValuationShell::RedrawOnce once(shell_);
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  auto progress = [&](float k) { Advance_Progress_Bar(c, view_, k, kTrue); };
  // Returns a reference, so the same helper serves for writing a driver's change where the
  // projections read it.
  auto change_of = [&](TargetBox d) -> double& {
    if (d == TargetBox::Nopat) return f.TargetNopatPct;
    if (d == TargetBox::Capital) return f.TargetCapitalPct;
    return e.GrowRate;
  };
  // Indexed by the number of the TargetBox, so the order here must follow that enum.
  QLineEdit* boxes[3] = {ui_.txtTargetActualNopat, ui_.txtTargetActualCapital, ui_.txtTargetActualWACC};

  f.TargetActualRun = kTrue;
  if (b != TargetBox::WACC) f.SensitivityRun = kFalse;
  if (b == TargetBox::WACC) {
    // The Sensitivity tab's change boxes count as confirmed when the Target
    // tab's actual change of their item is not 0.
    if (!is_true(session_.NegativeNopat))
      session_.NopatChangeEntered = to_vb(number_in(*ui_.txtTargetActualNopat) != 0);
    if (!is_true(session_.NegativeCapital))
      session_.CapitalChangeEntered = to_vb(number_in(*ui_.txtTargetActualCapital) != 0);
  }
  change_of(b) = number_in(*boxes[static_cast<int>(b)]);
  for (TargetBox d : {TargetBox::Nopat, TargetBox::Capital, TargetBox::WACC}) {
    if (d == b) continue;
    QLineEdit& box = *boxes[static_cast<int>(d)];
    // A blank box is filled with a zero change and not just read as 0, because retarget returns at
    // once for capital or WACC when the driver's own box is blank.
    if (blank(box)) {
      set_text(box, format_number(0, kPicRate));
      change_of(d) = 0;
    } else {
      change_of(d) = number_in(box);
    }
  }
  session_.events.specific_projection_asked();
  progress(5);
  if (b == TargetBox::WACC)
    f.ResetWACCGrowth = kTrue;
  else
    change_of(b) = 0;
  // Marks the second projection as the base, with b's change taken out: NOPAT and capital by the 0
  // just written, WACC by ResetWACCGrowth while GrowRate keeps its number.
  f.TargetBaseRun = kTrue;
  session_.events.specific_projection_asked();
  progress(5);
  f.TargetSolving = kTrue;
  if (b == TargetBox::WACC) f.TargetWACCFloor = kFalse;
  solve_target(static_cast<int>(b));
  // The order matters: a met WACC target switches TargetActualRun off, and only the NOPAT re-solve
  // switches it on again. So NOPAT follows WACC directly in the last two cases, and in the first
  // case WACC comes last.
  switch (b) {
    case TargetBox::Nopat:
      Retarget_Capital();
      Retarget_WACC();
      break;
    case TargetBox::Capital:
      Retarget_WACC();
      Retarget_Nopat();
      break;
    case TargetBox::WACC:
      Retarget_Nopat();
      progress(10);
      Retarget_Capital();
      break;
  }
  f.TargetActualRun = kFalse;
  f.TargetSolving = kFalse;
}

void TargetTab::Apply_Target_Actual_Nopat() { apply_target_actual(TargetBox::Nopat); }
void TargetTab::Apply_Target_Actual_Capital() { apply_target_actual(TargetBox::Capital); }
void TargetTab::Apply_Target_Actual_WACC() { apply_target_actual(TargetBox::WACC); }

void TargetTab::retarget(TargetBox b) {
  ValuationShell::RedrawOnce once(shell_);
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  QLineEdit* own = b == TargetBox::Nopat     ? ui_.txtTargetActualNopat
                   : b == TargetBox::Capital ? ui_.txtTargetActualCapital
                                             : ui_.txtTargetActualWACC;
  // A blank box ends the re-solve for capital and WACC. NOPAT goes on even when blank, because its
  // call also has to restore TargetActualRun.
  if (b != TargetBox::Nopat && blank(*own)) return;
  // The re-solve of NOPAT puts the run back on the actual changes (a met
  // WACC target has taken it off them) for the re-solves that follow it,
  // also when NOPAT itself is not solved.
  if (b == TargetBox::Nopat) f.TargetActualRun = kTrue;
  // An item whose opening figure is negative is never solved.
  if ((b == TargetBox::Nopat && is_true(session_.NegativeNopat)) ||
      (b == TargetBox::Capital && is_true(session_.NegativeCapital)))
    return;
  // The driver to be solved starts from no change while the others keep their actual ones, so the
  // solve finds what is still required of it beside them.
  f.TargetNopatPct = b == TargetBox::Nopat ? 0 : number_in(*ui_.txtTargetActualNopat);
  f.TargetCapitalPct = b == TargetBox::Capital ? 0 : number_in(*ui_.txtTargetActualCapital);
  if (b == TargetBox::WACC) {
    e.GrowRate = 0;
    f.ResetWACCGrowth = kTrue;
  } else {
    e.GrowRate = number_in(*ui_.txtTargetActualWACC);
  }
  f.TargetBaseRun = kTrue;
  session_.events.specific_projection_asked();
  f.TargetSolving = kTrue;
  if (b != TargetBox::WACC) f.TargetWACCFloor = kFalse;
  solve_target(static_cast<int>(b));
  QLineEdit* change = b == TargetBox::Nopat     ? ui_.txtTargetChangeNopat
                      : b == TargetBox::Capital ? ui_.txtTargetChangeCapital
                                                : ui_.txtTargetChangeWACC;
  QLineEdit* opening = b == TargetBox::Nopat     ? ui_.txtTargetOpenNopat
                       : b == TargetBox::Capital ? ui_.txtTargetOpenCapital
                                                 : ui_.txtTargetOpenWACC;
  // The text of the change box decides for both boxes, the opening one included: empty means the
  // target was not reached, whereas a met or accepted solve has written a number there.
  const std::string why = Unreachable_Reason(static_cast<TargetDriver>(b));
  for (QLineEdit* box : {change, opening}) change->text().isEmpty() ? Lock_TextBox_Red(*box, why) : Lock_TextBox(*box);
}

void TargetTab::Retarget_Nopat() { retarget(TargetBox::Nopat); }
void TargetTab::Retarget_Capital() { retarget(TargetBox::Capital); }
void TargetTab::Retarget_WACC() { retarget(TargetBox::WACC); }

}  // namespace qv
