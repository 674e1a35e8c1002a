// The valuation screen's Sensitivity tab: how the share price reacts to
// yearly changes of NOPAT, capital and WACC over a number of future
// periods, and the five routines the Target tab shares (the base
// projection, the NOPAT, capital and specific changes, the range's end).
// Every price is the one the report shows for the valuation start
// (txtSharePrice(0)) after a revaluation.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "price_tab_support.h"
#include "range_dates.h"
#include "screen_support.h"
#include "spin_button.h"
#include "statement_item.h"
#include "target_solver.h"
#include "valuation_screen.h"
#include "refusal.h"

namespace qv {

using namespace price_tabs;

namespace {

constexpr int kSensitivityTab = 5;
constexpr int kTargetTab = 6;

}  // namespace

// ---- Messages ----

void frmValHist::Null_Period_Error2() {
  edit_check(
      "This feature is only enabled when figures are present in the 'Number of Periods' "
      "and 'Percent Change' boxes. ");
}

void frmValHist::Null_Period_Error3() {
  edit_check("This feature is only enabled when a figure is present in the 'Number of Periods' box ");
}

void frmValHist::bttnCostInfo_Click() {
  show_info(
      "For End Value Calculation, the Share Price Calculation "
      "also uses data from the Settings screen "
      "(eg: Method and WACC in Perpetuity figure.");
}

// True (after the message, with the box emptied and focused) when a WACC
// change of w per year would take the WACC of the last projected period to
// the growth rate of the growth end value or below it, or down to 0 (within
// kLowestPerpetuityWACC) under any end value: such a change never reaches
// the projections, whose end value divides by the perpetuity WACC (less the
// growth rate).
bool frmValHist::wacc_limit_refuses(float w, QLineEdit& box) {
  EngineState& e = state_.engine;
  const std::optional<double> g = value_of(*settings.txtGrowth);
  const bool growth_bound =
      settings.optPerpetuity[2]->isChecked() && g && *g + 0.001 >= kLowestPerpetuityWACC;
  std::string because;
  if (growth_bound && Growth_Routine()) {
    MaxWACCReduction = static_cast<float>(e.GrowRate);
    because = std::string(" This is because Perpetuity WACC % cannot be ") + "less than or equal to Growth %.";
  } else {
    const std::optional<double> n = value_of(*projection.txtNumYears);
    if (!n || *n < 1 || *n > kMaxProjPeriods || *n != std::floor(*n)) return false;
    const float W = cell_to_single(valuation_cell(14, state_.company.NumYrs));
    MaxWACCReduction = static_cast<float>(
        Growth_Limit(W, 0, static_cast<int>(*n), e.GrowMonths, nullptr, kLowestPerpetuityWACC));
    because = " This is because the WACC % cannot come down to 0.";
  }
  if (!(w < MaxWACCReduction)) return false;
  edit_check("The maximum reduction in WACC % is  " + fixed_number_text(MaxWACCReduction, 7) + "." + because);
  box.clear();
  box.setFocus();
  return true;
}

// ---- Shared routines ----

void frmValHist::Set_Price_Period_End_Date() {
  const CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  const int16_t m = cell_to_int16(e.StatPLArr(pl::Months, c.NumYrs));
  e.GrowMonths = m;
  int k = m;
  if (is_true(e.RunFlags.TargetPeriodsTyped))
    k = cell_to_int16(Cell(number_in(*target.txtTargetNumberOfYears) * m - 1));
  else if (is_true(e.RunFlags.NumYearsTyped))
    k = cell_to_int16(Cell(number_in(*sensitivity.txtNumberOfYears) * m - 1));
  const std::string end = Range_End_Date(text_of(*sensitivity.txtStartDate), k);
  set_text(SSTab1->currentIndex() == kSensitivityTab ? *sensitivity.txtEndDate : *target.txtTargetEndDate, end);
}

bool frmValHist::accept_price_periods(QLineEdit& years, QLineEdit& end_date, const std::string& range_message) {
  if (blank(years)) {
    edit_check(kBlankField);
    years.setFocus();
    return false;
  }
  if (!Valid_Price_Periods(number_in(years))) {
    edit_check(range_message);
    years.setText("0");
    years.setFocus();
    end_date.clear();
    return false;
  }
  return true;
}

void frmValHist::start_price_periods(const QLineEdit& years) {
  projection.txtNumYears->setText(years.text());
  Set_Price_Period_End_Date();
  Set_Base_Projection();
}

std::optional<double> frmValHist::accepted_change(QLineEdit& box) {
  if (blank(box)) {
    edit_check(kBlankField);
    box.setFocus();
    return std::nullopt;
  }
  const std::optional<double> v = value_of(box);
  if (!v) {
    refuse(box, kNotANumber);
    return std::nullopt;
  }
  if (*v < kSmallestAdjustment) {
    Show_Min_Adjustment_Message();
    box.clear();
    box.setFocus();
    return std::nullopt;
  }
  return v;
}

void frmValHist::Set_Base_Projection() {
  screen_work([this] {
    state_.engine.ProjectionSettings.ProjectData = 1;
    projection.optProjectionMethod[0]->setChecked(true);
    const bool on_sensitivity = SSTab1->currentIndex() == kSensitivityTab;
    if (on_sensitivity) {
      const bool nopat_alone = is_true(NegativeNopat) && !is_true(NegativeCapital);
      const bool capital_alone = is_true(NegativeCapital) && !is_true(NegativeNopat);
      set_text(*sensitivity.txtPercentChange, format_number(1, kPicRate));
      set_text(*sensitivity.txtWACCChange, format_number(-1, kPicRate));
      set_text(*sensitivity.txtNopatChange, capital_alone ? format_number(1, kPicRate) : "");
      set_text(*sensitivity.txtCapitalChange, nopat_alone ? format_number(-1, kPicRate) : "");
    }
    set_text(*projection.txtNopat, format_number(0, kPicRate));
    set_text(*projection.txtCapital, format_number(0, kPicRate));
    Process_Constant_Projection();
    cboEndDate_Click();
    cboStartDate_Click();
    if (on_sensitivity) {
      sensitivity.txtCurrentSharePrice->setText(settings.txtSharePrice[0]->text());
    } else {
      SSTab1->setCurrentIndex(kTargetTab);
      rethrow_pending();
      target.txtTargetCurrentPrice->setText(settings.txtSharePrice[0]->text());
    }
  });
}

void frmValHist::Apply_Nopat_Change() { apply_item_change(true); }

void frmValHist::Apply_Capital_Change() { apply_item_change(false); }

void frmValHist::apply_item_change(bool nopat) {
  screen_work([this, nopat] {
    QLineEdit& changed = nopat ? *projection.txtNopat : *projection.txtCapital;
    changed.setText((nopat ? sensitivity.txtNopatChange : sensitivity.txtCapitalChange)->text());
    (nopat ? projection.txtCapital : projection.txtNopat)->setText("0");
    Process_Constant_Projection();
    Show_List_Text(*settings.cboEndDate, text_of(*sensitivity.txtEndDate));
    Show_List_Text(*settings.cboStartDate, text_of(*sensitivity.txtStartDate));
    cboEndDate_Click();
    cboStartDate_Click();
    SSTab1->setCurrentIndex(kSensitivityTab);
    rethrow_pending();
    (nopat ? sensitivity.txtNopatInc : sensitivity.txtCapitalInc)->setText(settings.txtSharePrice[0]->text());
  });
}

void frmValHist::Apply_Specific_Change() {
  screen_work([this] {
    const bool target_run = is_true(state_.engine.RunFlags.TargetWACCRun);
    projection.optProjectionMethod[1]->setChecked(true);
    projection.txtNumYearToProject->setText(target_run ? target.txtTargetNumberOfYears->text()
                                                       : sensitivity.txtNumberOfYears->text());
    Process_Specific_Projection();
    cboEndDate_Click();
    cboStartDate_Click();
    SSTab1->setCurrentIndex(target_run ? kTargetTab : kSensitivityTab);
    rethrow_pending();
  });
}

// ---- Number of periods ----

void frmValHist::txtNumberOfYears_KeyPress(int16_t& KeyAscii) {
  if (!digit_box_enter(KeyAscii)) return;
  screen_work([this] {
    RedrawOnce once(*this);
    EngineState& e = state_.engine;
    Valuation_Run_Flags& f = e.RunFlags;
    QLineEdit& years = *sensitivity.txtNumberOfYears;
    Show_List_Text(*settings.cboStartDate, text_of(*sensitivity.txtStartDate));
    f.NumYearsTyped = kTrue;
    RunGuard down(view_, {&f.NumYearsTyped, &f.SensitivityRun, &f.SensYearsChanged, &f.SensWACCRun});
    if (!accept_price_periods(years, *sensitivity.txtEndDate,
                              "The minimum/maximum period to project is 2 to 20. Please re-enter."))
      return;
    f.SensitivityRun = kTrue;
    f.SensYearsChanged = kTrue;
    f.SensWACCRun = kTrue;
    start_price_periods(years);
    set_text(*sensitivity.txtPercentChange, format_number(1, kPicRate));
    const double p = 1;
    if (is_true(NegativeNopat)) {
      f.SensitivityNopatPct = 0;
    } else {
      sensitivity.txtNopatChange->setText(sensitivity.txtPercentChange->text());
      f.SensitivityNopatPct = number_in(*sensitivity.txtNopatChange);
      Apply_Nopat_Change();
    }
    if (is_true(NegativeCapital)) {
      f.SensitivityCapitalPct = 0;
    } else {
      set_text(*sensitivity.txtCapitalChange, format_number(-p, kPicRate));
      f.SensitivityCapitalPct = number_in(*sensitivity.txtCapitalChange);
      Apply_Capital_Change();
    }
    set_text(*sensitivity.txtWACCChange, format_number(-p, kPicRate));
    Apply_Specific_Change();
    LastNopatChange = text_of(*sensitivity.txtNopatChange);
    LastCapitalChange = text_of(*sensitivity.txtCapitalChange);
    LastWACCChange = text_of(*sensitivity.txtWACCChange);
    LastPercentChange = text_of(*sensitivity.txtPercentChange);
  });
}

// ---- Changes ----

namespace {

struct SensitivityBoxRefs {
  QLineEdit* box;
  std::string* last;
  VbBool* entered;
};

}  // namespace

static SensitivityBoxRefs refs_of(frmValHist& s, frmValHist::SensBox b) {
  switch (b) {
    case frmValHist::SensBox::Nopat: return {s.sensitivity.txtNopatChange, &s.LastNopatChange, &s.NopatChangeEntered};
    case frmValHist::SensBox::Capital:
      return {s.sensitivity.txtCapitalChange, &s.LastCapitalChange, &s.CapitalChangeEntered};
    case frmValHist::SensBox::WACC: return {s.sensitivity.txtWACCChange, &s.LastWACCChange, &s.WACCChangeEntered};
    case frmValHist::SensBox::Percent: break;
  }
  return {s.sensitivity.txtPercentChange, &s.LastPercentChange, &s.PercentChangeEntered};
}

void frmValHist::Sensitivity_Change_Change(SensBox b) { *refs_of(*this, b).entered = kFalse; }

void frmValHist::Sensitivity_Change_LostFocus(SensBox b) {
  const SensitivityBoxRefs r = refs_of(*this, b);
  if (!is_true(*r.entered)) set_text(*r.box, *r.last);
}

void frmValHist::Sensitivity_Change_KeyPress(SensBox b, int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13) return;
  screen_work([this, b] {
    RedrawOnce once(*this);
    const SensitivityBoxRefs r = refs_of(*this, b);
    QLineEdit& box = *r.box;
    QLineEdit& years = *sensitivity.txtNumberOfYears;
    if (b == SensBox::Percent) {
      if (blank(box)) {
        edit_check(kBlankField);
        box.setFocus();
        return;
      }
      const std::optional<double> p = value_of(box);
      if (!p) return refuse(box, kNotANumber);
      // Every check before any box changes: a refused % changes no other box.
      if (wacc_limit_refuses(static_cast<float>(round_by_picture(-*p, kPicRate)), box)) return;
      if (blank(years)) {
        Null_Period_Error3();
        box.clear();
        years.setFocus();
        return;
      }
      if (*p < kSmallestAdjustment) {
        Show_Min_Adjustment_Message();
        box.clear();
        box.setFocus();
        return;
      }
      // Capital and WACC take -p.
      if (-*p < kSmallestAdjustment) return refuse(box, kLargestAdjustment);
      set_text(*sensitivity.txtWACCChange, format_number(-*p, kPicRate));
      PercentChangeEntered = kTrue;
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
    const std::optional<double> v = accepted_change(box);
    if (!v) return;
    if (b == SensBox::WACC && wacc_limit_refuses(static_cast<float>(*v), box)) return;
    apply_sensitivity_change(b, *v);
  });
}

void frmValHist::Sensitivity_Spin(SensBox b, bool up) {
  screen_work([this, b, up] {
    RedrawOnce once(*this);
    const SensitivityBoxRefs r = refs_of(*this, b);
    QLineEdit& box = *r.box;
    QLineEdit& years = *sensitivity.txtNumberOfYears;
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
    const std::optional<double> current = value_of(box);
    if (!current) return refuse(box, kNotANumber);
    // The up arrow moves the figure the way that raises the share price.
    const bool adds = (b == SensBox::Nopat || b == SensBox::Percent) ? up : !up;
    const double v = *current + (adds ? 1 : -1);
    if (b == SensBox::Percent) {
      if (up) {
        if (wacc_limit_refuses(static_cast<float>(-v), box)) return;
        if (-v < kSmallestAdjustment) return refuse(box, kLargestAdjustment);
      } else if (v < kSmallestAdjustment) {
        return refuse_floor();
      }
      set_text(box, plain(v));
      apply_global_change(v, true);
      return;
    }
    set_text(box, plain(v));
    // Either arrow: a limit the growth rate or the period count moved since
    // may stand above the box's value.
    if (b == SensBox::WACC && wacc_limit_refuses(static_cast<float>(v), box)) return;
    if (up && (b == SensBox::WACC || b == SensBox::Capital) && v < kSmallestAdjustment) return refuse_floor();
    apply_sensitivity_change(b, v);
  });
}

void frmValHist::apply_sensitivity_change(SensBox b, double v) {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.SensitivityRun = kTrue;
  f.SensWACCRun = kTrue;
  f.WACCChangeSet = kTrue;
  RunGuard down(view_, {&f.SensitivityRun, &f.SensWACCRun});
  const SensitivityBoxRefs refs = refs_of(*this, b);
  *refs.last = text_of(*refs.box);
  if (b == SensBox::Nopat) {
    f.SensitivityNopatPct = v;
    Apply_Nopat_Change();
  } else if (b == SensBox::Capital) {
    f.SensitivityCapitalPct = v;
    Apply_Capital_Change();
  }
  if (b != SensBox::Nopat) f.SensitivityNopatPct = is_true(NegativeNopat) ? 0 : number_in(*sensitivity.txtNopatChange);
  if (b != SensBox::Capital)
    f.SensitivityCapitalPct = is_true(NegativeCapital) ? 0 : number_in(*sensitivity.txtCapitalChange);
  Apply_Specific_Change();
}

void frmValHist::apply_global_change(double p, bool stepped) {
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  f.SensitivityRun = kTrue;
  f.SensWACCRun = kTrue;
  RunGuard down(view_, {&f.SensitivityRun, &f.SensWACCRun});
  auto text = [stepped](double v) { return stepped ? plain(v) : format_number(v, kPicRate); };
  if (is_true(NegativeNopat)) {
    f.SensitivityNopatPct = 0;
  } else {
    set_text(*sensitivity.txtNopatChange, text(p));
    f.SensitivityNopatPct = p;
    Apply_Nopat_Change();
  }
  if (is_true(NegativeCapital)) {
    f.SensitivityCapitalPct = 0;
  } else {
    set_text(*sensitivity.txtCapitalChange, text(-p));
    f.SensitivityCapitalPct = -p;
    Apply_Capital_Change();
  }
  if (stepped) set_text(*sensitivity.txtWACCChange, plain(-p));
  Apply_Specific_Change();
  LastPercentChange = text_of(*sensitivity.txtPercentChange);
  LastNopatChange = text_of(*sensitivity.txtNopatChange);
  LastCapitalChange = text_of(*sensitivity.txtCapitalChange);
  LastWACCChange = text_of(*sensitivity.txtWACCChange);
}

}  // namespace qv
