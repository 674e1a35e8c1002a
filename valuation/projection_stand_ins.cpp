// STAND-INs for the valuation screen's projection procedures and for the
// unseen, self-confirming specific projection screen, as far as the
// Sensitivity and Target tabs drive them: the constant projection from its
// three boxes, and the specific projection with its growth bases, seeding,
// the working table filled the way the raised run flags prescribe, and the
// confirmation with its second (combined) pass. The shown projection screen
// is not here. This file goes when the projection procedures are built.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "busy_cursor.h"
#include "number_format.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "screen_support.h"
#include "valuation_periods.h"
#include "valuation_projection.h"
#include "valuation_results.h"
#include "valuation_screen.h"

namespace qv {

using namespace valuation_screen;

namespace {

constexpr std::string_view kPicWACC6 = "#,##0.000000";

// Text that does not parse counts as 0, so a sensitivity or target box without a number gives a
// growth factor of 1 instead of a refusal.
double box_double_text(const std::string& text) { return parse_numeric_text(text).value_or(0); }
double box_double(const QLineEdit& box) { return box_double_text(text_of(box)); }

}  // namespace

// All three boxes are read and checked before any engine state is written, so a refused projection
// leaves the earlier settings as they were.
void frmValHist::Process_Constant_Projection() {
  screen_work([this] {
    EngineState& e = state_.engine;
    Projection_Settings& ps = e.ProjectionSettings;
    const auto nopat = parse_numeric_text(text_of(*projection.txtNopat));
    const auto capital = parse_numeric_text(text_of(*projection.txtCapital));
    const auto years = parse_numeric_text(text_of(*projection.txtNumYears));
    // The tests for a missing number come first, so the range test only reads a value that exists.
    // The range is tested before rounding: -0.4 is refused although it would round to 0.
    if (!nopat || !capital || !years || *years < 0 || *years > kMaxProjPeriods) {
      message_box("Invalid Constant Projection data.", MsgButtons::Ok, MsgIcon::Information, "Invalid Data");
      return;
    }
    // Halves go to the even number: 2.5 gives 2 periods and 3.5 gives 4.
    const auto n = static_cast<int16_t>(round_half_even(*years));
    {
      HourglassGuard hourglass;
      // Actual and projected periods together, so 5 actual years and 3 projected ones give 8. It
      // must be set before the dates are loaded, as Load_Valuation_Dates takes this count.
      e.NumValPeriods = static_cast<int16_t>(state_.company.NumYrs + n);
      ps.ProjectionMethod = 1;
      ps.numprojyears = n;
      ps.Nopat = *nopat;
      ps.Capital = *capital;
      Set_Projected_Periods(state_, n);
      Load_Valuation_Dates(state_, e.NumValPeriods);
      Display_Years_On_StartDate_List();
      Display_Years_On_EndDate_List();
    }
    Update_Details();
    if (!is_true(ProjectFromTab)) SSTab1->setCurrentIndex(0);
  });
}

// Works out the first projected WACC from the run flags, seeds the shares and WACC rows, then has
// the projection confirmed. confirm_unseen_projection can call this method again for the combined
// pass, so it runs nested once in that case, with combined_pass_ set.
void frmValHist::Process_Specific_Projection() {
  screen_work([this] {
    CompanyState& c = state_.company;
    EngineState& e = state_.engine;
    Projection_Settings& ps = e.ProjectionSettings;
    Valuation_Run_Flags& f = e.RunFlags;
    const Cell years(text_of(*projection.txtNumYearToProject));
    if (!is_true(Is_Valid_Proj_Years(years))) return;
    const int16_t n = cell_to_int16(years);
    const Cell& shares_cell = valuation_cell(13, c.NumYrs);
    // Row 13 of the last actual year gives the shares, with 0 for a cell that is not a number. Row
    // 14 gives the WACC.
    const int32_t S = is_numeric_cell(shares_cell) ? cell_to_int32(shares_cell) : 0;
    LastActualWACC = cell_to_single(valuation_cell(14, c.NumYrs));
    const double m = e.GrowMonths;
    const double law = LastActualWACC;
    const double sens = box_double(*sensitivity.txtWACCChange);
    const double actual = box_double(*target.txtTargetActualWACC);
    if (is_true(f.SensitivityRun)) {
      // GrowBase becomes the WACC of the first projected period, with the yearly rate scaled to
      // GrowMonths. With a WACC of 10, a change of 6 and 6 months: (1 + 0.06 * 6 / 12) * 10 =
      // 10.3.
      e.GrowBase = (1 + sens / 100 * m / 12) * law;
      e.GrowRate = sens;
    }
    // Tested separately from the sensitivity run, so when both flags are up the target values
    // replace the ones just set.
    if (is_true(f.TargetWACCRun)) {
      if (is_true(TargetWACCTyped)) {
        e.GrowBase = (1 + actual / 100 * m / 12) * law;
        e.GrowRate = actual;
      } else if (is_true(f.WACCChangeSet)) {
        // Takes the rate already in the engine, not the one in the target box.
        e.GrowBase = (1 + m / 12 * e.GrowRate / 100) * law;
      } else {
        // The whole rate is applied here, without scaling by months: a rate of 5 on a WACC of 10
        // gives 10.5. Going through text rounds the base to six decimals.
        e.GrowBase = box_double_text(format_number((e.GrowRate + 100) / 100 * law, kPicWACC6));
      }
    } else if (is_true(f.TargetActualRun)) {
      e.GrowBase = (1 + actual / 100 * m / 12) * law;
      e.GrowRate = actual;
    }
    // Kept apart from GrowBase, because the first pass moves GrowBase on from period to period and
    // the combined pass has to start afresh.
    if (is_true(f.SensWACCRun)) e.PriceChanges.SensWACCBase = (1 + sens / 100 * m / 12) * law;
    // Comes after the cases above so that it overrides their base and rate. The flag works once
    // and is then lowered.
    if (is_true(f.ResetWACCGrowth)) {
      e.GrowBase = law;
      e.GrowRate = 0;
      f.ResetWACCGrowth = kFalse;
    }
    // The earlier number of periods is saved before it is overwritten, since the seeding below
    // needs it to tell which periods are new.
    const int16_t k = ps.numprojyears;
    ps.numprojyears = n;
    ps.ProjectionMethod = 2;
    Table& spec = ps.SpecificProjArr;
    QuarvelGenFunc genFunc;
    if (is_true(genFunc.isBlankLine(spec, n, 12))) {
      for (int j = 1; j <= n; ++j) {
        spec(11, j) = Cell(S);
        spec(12, j) = Cell(LastActualWACC);
      }
    } else {
      // Only the added periods are filled, each from the one before: going from 3 to 5 periods
      // copies period 3 into 4 and then 4 into 5. Starting at 2 or later keeps j - 1 on a real
      // period, and with fewer periods than before the loop does nothing.
      for (int j = std::max<int>(k, 1) + 1; j <= n; ++j) {
        spec(11, j) = spec(11, j - 1);
        spec(12, j) = spec(12, j - 1);
      }
    }
    Set_Projected_Periods(state_, n);
    if (!is_true(ProjectFromTab)) return;  // the shown projection screen is not here
    // combined_pass_ is in this list so that the nested call made for the second pass is confirmed
    // as well.
    if (is_true(f.SensYearsChanged) || is_true(f.TargetWACCRun) || is_true(f.TargetActualRun) ||
        is_true(f.SensWACCRun) || is_true(f.TargetProjRun) || is_true(combined_pass_))
      confirm_unseen_projection();
    f.SensYearsChanged = kFalse;
    // confirm_unseen_projection sets UserAction to 1 as its OK. With another value the dates and
    // the valuation are left alone.
    if (UserAction != 1) return;
    {
      HourglassGuard hourglass;
      e.NumValPeriods = static_cast<int16_t>(c.NumYrs + n);
      ps.ProjectData = projection.optProjection[0]->isChecked() ? 1 : 2;
      Load_Valuation_Dates(state_, e.NumValPeriods);
      Display_Years_On_StartDate_List();
      Display_Years_On_EndDate_List();
      const bool on_target =
          is_true(f.TargetWACCRun) || is_true(f.TargetActualRun) || is_true(f.TargetProjRun);
      SSTab1->setCurrentIndex(on_target ? 6 : 5);
      rethrow_pending();
    }
    Update_Details();
  });
}

// The unseen projection screen: its working table filled as the run flags
// say, written back into SpecificProjArr, and its OK.
void frmValHist::confirm_unseen_projection() {
  EngineState& e = state_.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  Valuation_Run_Flags& f = e.RunFlags;
  Price_Change_Rates& r = e.PriceChanges;
  const int n = ps.numprojyears;
  Table& spec = ps.SpecificProjArr;
  // Starts as a copy, so rows a branch below does not fill go back with the values they had.
  Table work = spec;
  // The result is left in GrowResult. Each caller moves it into GrowBase before the next period,
  // which is how the growth compounds.
  auto grow = [&] {
    Calc_Growth_Value(state_);
    return e.GrowResult;
  };
  // The first matching branch wins, so the order of these tests decides which rates a run with
  // several flags gets.
  if (is_true(f.TargetActualRun) || is_true(f.TargetProjRun)) {
    for (int j = 1; j <= n; ++j) {
      work(1, j) = Cell(r.TargetNopatPct);
      work(2, j) = Cell(r.TargetCapitalPct);
      if (j == 1) {
        // Period 1 takes the base as it is, because the growth up to that period is already in it.
        work(12, j) = Cell(format_number(e.GrowBase, kPicWACC6));
      } else if (is_true(f.WACCChangeSet) && is_true(f.TargetWACCFloor)) {
        work(12, j) = Cell(e.GrowBase);
      } else {
        work(12, j) = Cell(format_number(grow(), kPicWACC6));
        // The unrounded result is carried on and only the table gets six decimals. The sensitivity
        // branch below differs: it carries on the rounded figure.
        e.GrowBase = e.GrowResult;
      }
    }
  } else if (is_true(f.SensitivityRun) || is_true(f.TargetWACCRun)) {
    const Cell& first_shares = spec(11, 1);
    const int32_t shares = is_numeric_cell(first_shares) ? cell_to_int32(first_shares) : 0;
    for (int j = 1; j <= n; ++j) {
      // With NOPAT and capital growth at 0, the WACC is the only rate this run varies.
      work(1, j) = Cell(int16_t{0});
      work(2, j) = Cell(int16_t{0});
      work(11, j) = Cell(shares);
      if (j == 1) {
        work(12, j) = Cell(format_number(e.GrowBase, kPicWACC6));
      } else if (is_true(f.WACCChangeSet) && is_true(f.TargetWACCFloor)) {
        // Stored as a number, because the six-decimal format would turn it into 0.000000.
        work(12, j) = Cell(0.0000001);
      } else {
        const std::string grown = format_number(grow(), kPicWACC6);
        work(12, j) = Cell(grown);
        e.GrowBase = box_double_text(grown);
      }
    }
    // Lowered only after the loop, which reads it for each period after the first.
    f.TargetWACCFloor = kFalse;
  } else if (is_true(combined_pass_)) {
    // SensitivityRun is off in this pass, so the caller has not rebuilt GrowBase and it may still
    // hold the first pass's last WACC.
    e.GrowBase = r.SensWACCBase;
    f.SensWACCRun = kTrue;
    for (int j = 1; j <= n; ++j) {
      work(1, j) = Cell(r.SensitivityNopatPct);
      work(2, j) = Cell(r.SensitivityCapitalPct);
      if (j == 1) {
        work(12, j) = Cell(e.GrowBase);
      } else {
        work(12, j) = Cell(grow());
        e.GrowBase = e.GrowResult;
      }
    }
  } else if (is_true(e.WACCChanged)) {
    for (int j = 1; j <= n; ++j) work(12, j) = Cell(e.LastWACC);
  } else {
    f.TargetWACCFloor = kFalse;
  }
  // OK.
  for (int j = 1; j <= n; ++j)
    for (int item = 1; item <= kSpecificProjItems; ++item) spec(item, j) = work(item, j);
  e.WACCChanged = kFalse;
  // Runs after the table is written back and before the share price box is read; keep that order.
  cboEndDate_Click();
  UserAction = 1;
  const QString price = settings.txtSharePrice[0]->text();
  if (is_true(combined_pass_)) {
    sensitivity.txtNewSharePrice->setText(settings.txtSharePrice[0]->text());
    SSTab1->setCurrentIndex(5);
    rethrow_pending();
    combined_pass_ = kFalse;
    f.WACCChangeSet = kFalse;
    // Without this the test at the end of the method would start another combined pass.
    f.SensWACCRun = kFalse;
  } else if (is_true(f.TargetActualRun)) {
    // A base run only lowers its own flag, and a solving run shows no price, so the new share
    // price appears only for a final target run.
    if (is_true(f.TargetBaseRun))
      f.TargetBaseRun = kFalse;
    else if (!is_true(f.TargetSolving))
      target.txtTargetNewSharePrice->setText(price);
  } else if (!is_true(f.TargetWACCRun)) {
    if (!is_true(f.TargetProjRun)) {
      Update_Details();
      // The price is read from the box again, since Update_Details has run after the copy above
      // was taken.
      sensitivity.txtWACCInc->setText(settings.txtSharePrice[0]->text());
    }
  }
  if (is_true(f.SensWACCRun)) {
    combined_pass_ = kTrue;
    f.WACCChangeSet = kTrue;
    // The sensitivity branch is tested before the combined one, so leaving this flag up would
    // repeat the first pass.
    f.SensitivityRun = kFalse;
    Process_Specific_Projection();
    f.SensWACCRun = kFalse;
    Update_Details();
    sensitivity.txtNewSharePrice->setText(settings.txtSharePrice[0]->text());
  }
}

}  // namespace qv
