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

#include "form_helpers.h"
#include "price_tab_support.h"
#include "progress_bar.h"
#include "screen_support.h"
#include "target_solver.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "valuation_screen.h"

namespace qv {

using namespace price_tabs;

// ---- Growth limit ----

bool frmValHist::Growth_Routine() {
  EngineState& e = state_.engine;
  const std::optional<double> g = value_of(*settings.txtGrowth);
  const std::optional<double> n = value_of(*projection.txtNumYears);
  // Without a growth rate or a whole number of periods no limit applies.
  if (!g || !n || *n < 1 || *n > kMaxProjPeriods || *n != std::floor(*n)) return false;
  const float W = cell_to_single(valuation_cell(14, state_.company.NumYrs));
  e.GrowRate = Growth_Limit(W, *g, static_cast<int>(*n), e.GrowMonths, &e.GrowResult);
  e.GrowBase = W;
  return true;
}

// ---- One trial ----

void frmValHist::Revalue_Specific_Projection() {
  screen_work([this] {
    Process_Specific_Projection();
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    if (is_true(f.RestoreTargetStart)) Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    cboEndDate_Click();
    cboStartDate_Click();
    f.RestoreTargetStart = kFalse;
  });
}

void frmValHist::Revalue_Constant_Projection() {
  screen_work([this] {
    Process_Constant_Projection();
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    if (is_true(f.RestoreTargetStart)) Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    cboEndDate_Click();
    cboStartDate_Click();
    f.RestoreTargetStart = kFalse;
  });
}

// ---- Not reachable ----

void frmValHist::Clear_Nopat_Target_Result() {
  Lock_TextBox_Red(*target.txtTargetOpenNopat);
  Lock_TextBox_Red(*target.txtTargetChangeNopat);
  target.txtTargetChangeNopat->clear();
}

void frmValHist::Clear_Capital_Target_Result() {
  Lock_TextBox_Red(*target.txtTargetOpenCapital);
  Lock_TextBox_Red(*target.txtTargetChangeCapital);
  target.txtTargetChangeCapital->clear();
}

void frmValHist::Clear_WACC_Target_Result() {
  Lock_TextBox_Red(*target.txtTargetOpenWACC);
  Lock_TextBox_Red(*target.txtTargetChangeWACC);
  target.txtTargetChangeWACC->clear();
}

// ---- The solvers ----

double frmValHist::constant_trial(double nopat, double capital) {
  Projection_Settings& ps = state_.engine.ProjectionSettings;
  ps.Nopat = nopat;
  ps.Capital = capital;
  Calc_Projected_Periods(state_);
  Calc_Valuation_Results(state_);
  Value_Range_Economic_Value();
  return valuation_price();
}

void frmValHist::Solve_Target_Nopat() { solve_target(static_cast<int>(TargetDriver::Nopat)); }
void frmValHist::Solve_Target_Capital() { solve_target(static_cast<int>(TargetDriver::Capital)); }
void frmValHist::Solve_Target_WACC() { solve_target(static_cast<int>(TargetDriver::WACC)); }

void frmValHist::solve_target(int which) {
  screen_work([this, which] {
    RedrawOnce once(*this);
    const auto driver = static_cast<TargetDriver>(which);
    CompanyState& c = state_.company;
    EngineState& e = state_.engine;
    Valuation_Run_Flags& f = e.RunFlags;
    QLineEdit* change = target.txtTargetChangeNopat;
    QLineEdit* individual = target.txtTargetNopat;
    QLineEdit* others[2] = {target.txtTargetActualCapital, target.txtTargetActualWACC};
    if (driver == TargetDriver::Capital) {
      change = target.txtTargetChangeCapital;
      individual = target.txtTargetCapital;
      others[0] = target.txtTargetActualNopat;
    } else if (driver == TargetDriver::WACC) {
      change = target.txtTargetChangeWACC;
      individual = target.txtTargetWACC;
      others[0] = target.txtTargetActualNopat;
      others[1] = target.txtTargetActualCapital;
    }
    const double T = number_in(*target.txtTargetedPrice);
    // The result for this target already stands.
    if (leading_number(text_of(*individual)) == T && leading_number(text_of(*others[0])) == 0 &&
        leading_number(text_of(*others[1])) == 0)
      return;
    if (driver == TargetDriver::WACC) {
      f.SensitivityRun = kFalse;
      f.WACCChangeSet = kTrue;
      f.TargetWACCRun = kTrue;
    }
    const auto price = [this] { return valuation_price(); };
    double start = 0;
    if (is_true(f.TargetActualRun)) {
      project_without_change(static_cast<TargetBox>(which));
      start = price();
    } else {
      start = number_in(*target.txtTargetCurrentPrice);
    }

    bool constant_set = false;
    bool last_constant_quick = false;
    TargetSolverHooks hooks;
    hooks.trial = [&, driver](double x) {
      if (driver == TargetDriver::WACC) {
        e.GrowRate = x;
        Apply_Specific_Change();
        return price();
      }
      const bool nopat = driver == TargetDriver::Nopat;
      set_text(nopat ? *projection.txtNopat : *projection.txtCapital, exact_text(x));
      set_text(nopat ? *projection.txtCapital : *projection.txtNopat, "0");
      if (is_true(f.TargetActualRun)) {
        (nopat ? f.TargetNopatPct : f.TargetCapitalPct) = x;
        Revalue_Specific_Projection();
      } else if (!constant_set) {
        // The first trial sets the projection's periods, dates and range;
        // the later ones go on from it once it has taken the change.
        Revalue_Constant_Projection();
        const Projection_Settings& ps = e.ProjectionSettings;
        constant_set = ps.ProjectionMethod == 1 && ps.Nopat == (nopat ? x : 0) && ps.Capital == (nopat ? 0 : x);
      } else {
        last_constant_quick = true;
        return constant_trial(nopat ? x : 0, nopat ? 0 : x);
      }
      last_constant_quick = false;
      return price();
    };
    hooks.progress = [&](float k) { Advance_Progress_Bar(c, view_, k, kTrue); };
    hooks.wacc_floor = [&](bool at) { f.TargetWACCFloor = to_vb(at); };
    hooks.growth_limit = [&]() -> std::optional<double> {
      f.WACCChangeSet = kFalse;
      if (!Growth_Routine()) return std::nullopt;
      MaxWACCReduction = static_cast<float>(e.GrowRate);
      return e.GrowRate;
    };
    const TargetSolution s =
        Solve_Target({driver, T, start, settings.optPerpetuity[2]->isChecked()}, hooks);
    // The last trial once more in full: the screen's boxes and lists as that
    // trial leaves them.
    if (last_constant_quick) Revalue_Constant_Projection();

    if (s.outcome == TargetOutcome::Unreachable) {
      if (driver == TargetDriver::Nopat) Clear_Nopat_Target_Result();
      if (driver == TargetDriver::Capital) Clear_Capital_Target_Result();
      if (driver == TargetDriver::WACC) Clear_WACC_Target_Result();
      return;
    }
    set_text(*change, s.text);
    const bool met = s.outcome == TargetOutcome::Met;
    if (driver == TargetDriver::Capital) {
      Lock_TextBox(*target.txtTargetOpenCapital);
      Lock_TextBox(*target.txtTargetChangeCapital);
    }
    if (!met && driver != TargetDriver::WACC) individual->setText(target.txtTargetedPrice->text());
    if (driver == TargetDriver::WACC || (!met && driver == TargetDriver::Capital)) f.TargetWACCRun = kFalse;
    if (met && driver == TargetDriver::WACC) f.TargetActualRun = kFalse;
  });
}

// ---- Starting projections ----

void frmValHist::project_without_change(TargetBox b) {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.TargetNopatPct = b == TargetBox::Nopat ? 0 : number_in(*target.txtTargetActualNopat);
  f.TargetCapitalPct = b == TargetBox::Capital ? 0 : number_in(*target.txtTargetActualCapital);
  e.GrowRate = b == TargetBox::WACC ? 0 : number_in(*target.txtTargetActualWACC);
  e.GrowBase = LastActualWACC;
  Process_Specific_Projection();
}

void frmValHist::Project_Without_Nopat_Change() { project_without_change(TargetBox::Nopat); }
void frmValHist::Project_Without_Capital_Change() { project_without_change(TargetBox::Capital); }
void frmValHist::Project_Without_WACC_Change() { project_without_change(TargetBox::WACC); }

void frmValHist::Get_Proj_Details() {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.TargetProjRun = kTrue;
  f.TargetNopatPct = number_in(*target.txtTargetActualNopat);
  f.TargetCapitalPct = number_in(*target.txtTargetActualCapital);
  const double a = number_in(*target.txtTargetActualWACC);
  if (!target.txtTargetActualWACC->text().isEmpty() && a != 0) {
    e.GrowBase = (a / 100 * e.GrowMonths / 12 + 1) * LastActualWACC;
    e.GrowRate = a;
  } else {
    e.GrowRate = 0;
    e.GrowBase = LastActualWACC;
  }
  Process_Specific_Projection();
}

// ---- Re-solving after an "Actual %" ----

void frmValHist::apply_target_actual(TargetBox b) {
  RedrawOnce once(*this);
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  auto progress = [&](float k) { Advance_Progress_Bar(c, view_, k, kTrue); };
  auto change_of = [&](TargetBox d) -> double& {
    if (d == TargetBox::Nopat) return f.TargetNopatPct;
    if (d == TargetBox::Capital) return f.TargetCapitalPct;
    return e.GrowRate;
  };
  QLineEdit* boxes[3] = {target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC};

  f.TargetActualRun = kTrue;
  if (b != TargetBox::WACC) f.SensitivityRun = kFalse;
  if (b == TargetBox::WACC) {
    // The Sensitivity tab's change boxes count as confirmed when the Target
    // tab's actual change of their item is not 0.
    if (!is_true(NegativeNopat)) NopatChangeEntered = to_vb(number_in(*target.txtTargetActualNopat) != 0);
    if (!is_true(NegativeCapital)) CapitalChangeEntered = to_vb(number_in(*target.txtTargetActualCapital) != 0);
  }
  change_of(b) = number_in(*boxes[static_cast<int>(b)]);
  for (TargetBox d : {TargetBox::Nopat, TargetBox::Capital, TargetBox::WACC}) {
    if (d == b) continue;
    QLineEdit& box = *boxes[static_cast<int>(d)];
    if (blank(box)) {
      set_text(box, format_number(0, kPicRate));
      change_of(d) = 0;
    } else {
      change_of(d) = number_in(box);
    }
  }
  Process_Specific_Projection();
  progress(5);
  if (b == TargetBox::WACC)
    f.ResetWACCGrowth = kTrue;
  else
    change_of(b) = 0;
  f.TargetBaseRun = kTrue;
  Process_Specific_Projection();
  progress(5);
  f.TargetSolving = kTrue;
  if (b == TargetBox::WACC) f.TargetWACCFloor = kFalse;
  solve_target(static_cast<int>(b));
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

void frmValHist::Apply_Target_Actual_Nopat() { apply_target_actual(TargetBox::Nopat); }
void frmValHist::Apply_Target_Actual_Capital() { apply_target_actual(TargetBox::Capital); }
void frmValHist::Apply_Target_Actual_WACC() { apply_target_actual(TargetBox::WACC); }

void frmValHist::retarget(TargetBox b) {
  RedrawOnce once(*this);
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  QLineEdit* own = b == TargetBox::Nopat     ? target.txtTargetActualNopat
                   : b == TargetBox::Capital ? target.txtTargetActualCapital
                                             : target.txtTargetActualWACC;
  if (b != TargetBox::Nopat && blank(*own)) return;
  // An item whose opening figure is negative is never solved.
  if ((b == TargetBox::Nopat && is_true(NegativeNopat)) || (b == TargetBox::Capital && is_true(NegativeCapital)))
    return;
  f.TargetNopatPct = b == TargetBox::Nopat ? 0 : number_in(*target.txtTargetActualNopat);
  f.TargetCapitalPct = b == TargetBox::Capital ? 0 : number_in(*target.txtTargetActualCapital);
  if (b == TargetBox::Nopat) f.TargetActualRun = kTrue;
  if (b == TargetBox::WACC) {
    e.GrowRate = 0;
    f.ResetWACCGrowth = kTrue;
  } else {
    e.GrowRate = number_in(*target.txtTargetActualWACC);
  }
  f.TargetBaseRun = kTrue;
  Process_Specific_Projection();
  f.TargetSolving = kTrue;
  if (b != TargetBox::WACC) f.TargetWACCFloor = kFalse;
  solve_target(static_cast<int>(b));
  QLineEdit* change = b == TargetBox::Nopat     ? target.txtTargetChangeNopat
                      : b == TargetBox::Capital ? target.txtTargetChangeCapital
                                                : target.txtTargetChangeWACC;
  QLineEdit* opening = b == TargetBox::Nopat     ? target.txtTargetOpenNopat
                       : b == TargetBox::Capital ? target.txtTargetOpenCapital
                                                 : target.txtTargetOpenWACC;
  for (QLineEdit* box : {change, opening}) change->text().isEmpty() ? Lock_TextBox_Red(*box) : Lock_TextBox(*box);
}

void frmValHist::Retarget_Nopat() { retarget(TargetBox::Nopat); }
void frmValHist::Retarget_Capital() { retarget(TargetBox::Capital); }
void frmValHist::Retarget_WACC() { retarget(TargetBox::WACC); }

}  // namespace qv
