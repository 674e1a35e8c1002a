// The valuation screen's Target tab: the number of future periods, the
// targeted share price with the change of NOPAT, capital or WACC each
// needs alone to reach it, the analyst's own changes ("Actual %") valued
// alone and together, and the target results of the report frame with the
// ones stored with the company.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "form_helpers.h"
#include "open_company_codes.h"
#include "price_run.h"
#include "price_tab_reasons.h"
#include "price_tab_support.h"
#include "progress_bar.h"
#include "quarvel_gen_func.h"
#include "refusal.h"
#include "screen_support.h"
#include "projection_tables.h"
#include "target_results.h"
#include "target_solver.h"
#include "target_tab.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

using namespace price_tabs;
using valuation_screen::q;

void TargetTab::Null_Period_Error() {
  edit_check(
      "This feature is only enabled when figures are present in the 'Number of Periods' "
      "and 'Targeted Price' boxes. ");
}

// ---- Stored results ----

void TargetTab::Load_Projection_Table(int32_t CCode) {
  CompanyState& c = state_.company;
  // Results worked out since the company was opened, saved or not, stand
  // until its changes are discarded: the stored ones would hide them.
  const std::vector<std::string>& shown = c.ValResults.shown_texts;
  if (shown.size() == 8) {
    session_.events.target_result_texts_changed(shown);
    return;
  }
  // Cleared since: the stored ones no longer stand either.
  if (c.ValResults.cleared) return;
  // Without a working database there is no stored row.
  std::error_code no_file;
  if (c.CurrDB.empty() || !std::filesystem::exists(c.CurrDB, no_file)) return;
  int32_t SCode = 0;
  if (!c.CurrSubName.empty()) {
    QuarvelGenFunc genFunc;
    const auto codes = Open_Company_Codes(c, genFunc);
    if (!codes) return;
    SCode = codes->second;
  }
  const std::optional<StoredTargetResults> stored = Load_Stored_Target_Results(c.CurrDB, CCode, SCode);
  if (!stored) return;
  session_.events.stored_target_results_loaded(*stored);
  c.ValResults = Saved_Valuation_Results(stored);
}

void TargetTab::Refresh_Target_Results() {
  view_.set_progress_bar_visible(false);
  session_.events.target_results_changed(text_of(*ui_.txtTargetedPrice), text_of(*ui_.txtTargetNumberOfYears),
                                         text_of(*ui_.txtTargetChangeNopat));
}

void TargetTab::Calc_Target_VFG() {
  shell_.screen_work([this] {
    ValuationEvents& events = session_.events;
    const int chosen = std::max(session_.EndValueMethod, 0);
    const float growth = static_cast<float>(session_.Growth_Value().value_or(0));
    if (session_.EndValueMethod != 0) events.end_value_method_chosen(0);
    // P0, the price without future growth, always comes from the base
    // projection of the target range (NOPAT and capital unchanged, the WACC
    // of the last actual period), whatever projection an earlier "Actual %"
    // or solve left behind, so that a targeted price has one VFG.
    const QString none = q(format_number(0, kPicRate));
    Apply_Constant_Change(none, none, text_of(*ui_.txtTargetStartDate), text_of(*ui_.txtTargetEndDate));
    const double P0 = shell_.price_run().Price();
    const double T = number_in(*ui_.txtTargetedPrice);
    events.target_vfg_found(T, P0);
    if (chosen == 0) return;
    events.end_value_method_chosen(chosen);
    if (chosen == 2) events.growth_entered(number_text(growth));
  });
}

// ---- Number of periods ----

void TargetTab::txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii) {
  if (!digit_box_enter(KeyAscii)) return;
  shell_.screen_work([this] {
    PriceRunHolds holds(shell_, state_, session_, true);
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    QLineEdit& years = *ui_.txtTargetNumberOfYears;
    for (QLineEdit* box :
         {ui_.txtTargetIncrement, ui_.txtTargetedPrice, ui_.txtTargetNewSharePrice, ui_.txtTargetChangeNopat,
          ui_.txtTargetChangeCapital, ui_.txtTargetChangeWACC, ui_.txtTargetActualNopat, ui_.txtTargetActualCapital,
          ui_.txtTargetActualWACC, ui_.txtTargetNopat, ui_.txtTargetCapital, ui_.txtTargetWACC})
      box->clear();
    session_.events.start_date_shown(text_of(*ui_.txtTargetStartDate));
    f.TargetPeriodsTyped = kTrue;
    RunGuard down(view_, {&f.TargetPeriodsTyped, &f.SensitivityRun});
    if (!accept_price_periods(years, *ui_.txtTargetEndDate,
                              "The minimum/maximum period to target is 2 to 20. Please re-enter."))
      return;
    f.SensitivityRun = kTrue;
    session_.TargetPeriodsApplied = number_in(years);
    start_price_periods(years.text());
    ui_.txtTargetedPrice->setFocus();
    session_.events.start_date_shown(text_of(*ui_.txtTargetStartDate));
    session_.events.end_date_shown(text_of(*ui_.txtTargetEndDate));
    shell_.Update_Details();
    session_.events.start_date_chosen();
  });
}

// ---- Targeted price ----

void TargetTab::txtTargetedPrice_KeyPress(int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
    Refresh_Target_Results();
    return;
  }
  if (KeyAscii != 13) return;
  shell_.screen_work([this] {
    PriceRunHolds holds(shell_, state_, session_, false);
    CompanyState& c = state_.company;
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    QLineEdit& price = *ui_.txtTargetedPrice;
    f.RestoreTargetStart = kTrue;
    if (blank(*ui_.txtTargetNumberOfYears)) {
      Null_Period_Error();
      price.clear();
      ui_.txtTargetNumberOfYears->setFocus();
      return;
    }
    if (refuses_unapplied_periods(*ui_.txtTargetNumberOfYears, session_.TargetPeriodsApplied)) return;
    const std::optional<double> T = typed_figure(price);
    if (!T) return;
    if (*T < 0) {
      edit_check("You cannot target a negative price.Please re-enter.");
      price.setFocus();
      return;
    }
    if (no_shares()) return show_no_target_results(*T);
    const std::optional<double> current = value_of(*ui_.txtTargetCurrentPrice);
    if (!current) {
      Null_Period_Error();
      ui_.txtTargetNumberOfYears->setFocus();
      return;
    }
    set_text(*ui_.txtTargetIncrement, format_number(*T - *current, kPicRate));
    set_text(price, format_number(*T, kPicRate));
    for (QLineEdit* box : {ui_.txtTargetActualNopat, ui_.txtTargetActualCapital, ui_.txtTargetActualWACC,
                           ui_.txtTargetNopat, ui_.txtTargetCapital, ui_.txtTargetWACC, ui_.txtTargetNewSharePrice})
      box->clear();
    RunGuard down(view_, {&f.TargetWACCRun, &f.TargetProjRun, &f.TargetActualRun, &f.TargetBaseRun,
                          &f.TargetSolving, &f.TargetWACCFloor, &f.SensitivityRun});
    if (c.ProgressTotal <= 0) c.ProgressTotal = 100;
    Reset_Progress_Bar(c, view_);
    Calc_Target_VFG();
    // A required change found is cyan; one not found, or not solved for as
    // its opening figure is negative, red, saying which.
    auto colour = [](QLineEdit& change, QLineEdit& opening, TargetDriver d, bool solved) {
      const bool found = !change.text().isEmpty();
      const std::string why = solved ? Unreachable_Reason(d) : Negative_Opening_Reason(d);
      for (QLineEdit* box : {&change, &opening}) found ? Lock_TextBox(*box) : Lock_TextBox_Red(*box, why);
    };
    // The value of future growth leaves the constant projection of the range
    // revalued, and each NOPAT or capital solve leaves it so: their trials
    // go on from it on numbers.
    const bool nopat = leading_number(text_of(*ui_.txtTargetOpenNopat)) >= 0;
    if (nopat) solve_target(static_cast<int>(TargetDriver::Nopat), true);
    colour(*ui_.txtTargetChangeNopat, *ui_.txtTargetOpenNopat, TargetDriver::Nopat, nopat);
    const bool capital = leading_number(text_of(*ui_.txtTargetOpenCapital)) >= 0;
    if (capital) solve_target(static_cast<int>(TargetDriver::Capital), true);
    colour(*ui_.txtTargetChangeCapital, *ui_.txtTargetOpenCapital, TargetDriver::Capital, capital);
    Solve_Target_WACC();
    colour(*ui_.txtTargetChangeWACC, *ui_.txtTargetOpenWACC, TargetDriver::WACC, true);
    f.TargetWACCRun = kFalse;
    Get_Proj_Details();
    f.TargetProjRun = kFalse;
    session_.SavedActualNopat.clear();
    session_.SavedActualCapital.clear();
    session_.SavedActualWACC.clear();
    Refresh_Target_Results();
  });
}

bool TargetTab::no_shares() const { return session_.RunShares && *session_.RunShares <= 0; }

void TargetTab::show_no_target_results(double T) {
  set_text(*ui_.txtTargetedPrice, format_number(T, kPicRate));
  set_text(*ui_.txtTargetIncrement, kNoSharePrice);
  for (QLineEdit* box : {ui_.txtTargetActualNopat, ui_.txtTargetActualCapital, ui_.txtTargetActualWACC,
                         ui_.txtTargetNopat, ui_.txtTargetCapital, ui_.txtTargetWACC, ui_.txtTargetNewSharePrice})
    box->clear();
  for (QLineEdit* change : {ui_.txtTargetChangeNopat, ui_.txtTargetChangeCapital, ui_.txtTargetChangeWACC}) {
    change->clear();
    Lock_TextBox_Red(*change, kNoTargetReason);
  }
  session_.SavedActualNopat.clear();
  session_.SavedActualCapital.clear();
  session_.SavedActualWACC.clear();
  session_.events.target_results_cleared(text_of(*ui_.txtTargetedPrice), text_of(*ui_.txtTargetNumberOfYears),
                                         kNoTargetReason);
  Show_Status_Text(kNoTargetReason);
}

// ---- Actual changes ----

TargetTab::ActualBoxRefs TargetTab::actual_refs(Box b) {
  ValuationSession& v = session_;
  switch (b) {
    case Box::Nopat:
      return {ui_.txtTargetActualNopat, ui_.txtTargetChangeNopat, ui_.txtTargetOpenNopat,
              ui_.txtTargetNopat,       &v.SavedActualNopat,      &v.ActualNopatEntered};
    case Box::Capital:
      return {ui_.txtTargetActualCapital, ui_.txtTargetChangeCapital, ui_.txtTargetOpenCapital,
              ui_.txtTargetCapital,       &v.SavedActualCapital,      &v.ActualCapitalEntered};
    case Box::WACC: break;
  }
  return {ui_.txtTargetActualWACC, ui_.txtTargetChangeWACC, ui_.txtTargetOpenWACC,
          ui_.txtTargetWACC,       &v.SavedActualWACC,      &v.ActualWACCEntered};
}

void TargetTab::Target_Actual_Change(TargetBox b) { *actual_refs(b).entered = kFalse; }

void TargetTab::Target_Actual_LostFocus(TargetBox b) {
  const ActualBoxRefs r = actual_refs(b);
  if (!is_true(*r.entered)) set_text(*r.actual, *r.saved);
}

void TargetTab::Target_Change_DblClick(TargetBox b) {
  const ActualBoxRefs r = actual_refs(b);
  if (blank(*r.change)) return;
  r.actual->setText(r.change->text());
  int16_t enter = 13;
  Target_Actual_KeyPress(b, enter);
}

void TargetTab::Target_Actual_KeyPress(TargetBox b, int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
  }
  if (KeyAscii != 13) {
    set_text(*ui_.txtTargetNewSharePrice, session_.SharePriceText);
    view_.set_progress_bar_visible(false);
    return;
  }
  shell_.screen_work([this, b] {
    PriceRunHolds holds(shell_, state_, session_, false);
    const ActualBoxRefs r = actual_refs(b);
    QLineEdit& box = *r.actual;
    if (b == TargetBox::WACC && !blank(box)) {
      const std::optional<double> w = value_of(box);
      if (!w) return refuse(box, kNotANumber);
      if (wacc_limit_refuses(static_cast<float>(*w), box)) return;
    }
    *r.entered = kTrue;
    if (blank(*ui_.txtTargetNumberOfYears) || blank(*ui_.txtTargetedPrice)) {
      Null_Period_Error();
      box.clear();
      ui_.txtTargetNumberOfYears->setFocus();
      return;
    }
    if (refuses_unapplied_periods(*ui_.txtTargetNumberOfYears, session_.TargetPeriodsApplied)) return;
    // What is wrong is the number of shares, not the entry: no frame on it.
    if (no_shares()) return Refuse_Entry(nullptr, kNoTargetReason);
    const std::optional<double> v = accepted_change(box);
    if (!v) return;
    apply_actual_change(b, *v, true);
    set_text(*ui_.txtTargetNewSharePrice, session_.SharePriceText);
  });
}

void TargetTab::apply_actual_change(TargetBox b, double v, bool typed) {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  const ActualBoxRefs r = actual_refs(b);
  QLineEdit& box = *r.actual;
  RunGuard down(view_, {&f.TargetWACCRun, &f.TargetProjRun, &f.TargetActualRun, &f.TargetBaseRun, &f.TargetSolving,
                        &f.TargetWACCFloor, &f.SensitivityRun, &session_.TargetWACCTyped});
  if (c.ProgressTotal <= 0) c.ProgressTotal = 100;
  if (b == TargetBox::WACC) {
    f.SensitivityRun = kFalse;
    f.TargetWACCRun = kTrue;
    f.WACCChangeSet = kTrue;
    // A typed change is the WACC growth of the projection itself.
    if (typed) session_.TargetWACCTyped = kTrue;
  }
  Reset_Progress_Bar(c, view_);
  set_text(box, change_text(v));  // typed or stepped, shown as the changes beside it
  *r.saved = text_of(box);
  if (b == TargetBox::WACC) {
    e.GrowRate = v;
    Apply_Specific_Change();
    if (typed) {
      session_.TargetWACCTyped = kFalse;
      Advance_Progress_Bar(c, view_, 5, kTrue);
    }
  } else {
    const bool nopat = b == TargetBox::Nopat;
    const QString rate = q(format_number(v, kPicRate));
    session_.events.constant_rates_set((nopat ? rate : "0.00").toStdString(), (nopat ? "0.00" : rate).toStdString());
    if (typed) Advance_Progress_Bar(c, view_, 5, kTrue);
    Revalue_Constant_Projection();
  }
  set_text(*r.individual, session_.SharePriceText);
  f.TargetWACCRun = kFalse;
  apply_target_actual(b);
  f.TargetWACCRun = kFalse;
  f.TargetWACCFloor = kFalse;
  Get_Proj_Details();
  f.TargetProjRun = kFalse;
}

void TargetTab::Target_Spin(TargetBox b, bool up) {
  shell_.screen_work([this, b, up] {
    PriceRunHolds holds(shell_, state_, session_, false);
    const ActualBoxRefs r = actual_refs(b);
    QLineEdit& box = *r.actual;
    QLineEdit& years = *ui_.txtTargetNumberOfYears;
    const bool periods_or_price_blank = blank(years) || blank(*ui_.txtTargetedPrice);
    if (b == TargetBox::WACC) session_.ActualWACCEntered = kTrue;
    if (b == TargetBox::Nopat && !up) {
      if (blank(box)) {
        edit_check(kValuePresent);
        box.clear();
        years.setFocus();
        return;
      }
      if (periods_or_price_blank) {
        Null_Period_Error();
        box.setFocus();
        return;
      }
    } else {
      if (periods_or_price_blank) {
        Null_Period_Error();
        box.clear();
        years.setFocus();
        return;
      }
      if (blank(box)) {
        edit_check(kBlankField);
        box.setFocus();
        return;
      }
    }
    if (refuses_unapplied_periods(years, session_.TargetPeriodsApplied)) return;
    // What is wrong is the number of shares, not the entry: no frame on it.
    if (no_shares()) return Refuse_Entry(nullptr, kNoTargetReason);
    const std::optional<double> before = value_of(box);
    if (!before) return refuse(box, kNotANumber);
    // The up arrow moves the driver the way that raises the share price.
    const double v = *before + ((b == TargetBox::Nopat) == up ? 1 : -1);
    // NOPAT tests the value before the step; capital and WACC the value after
    // it, so that no step reaches a change of -100.
    if ((b == TargetBox::Nopat ? *before : v) < kSmallestAdjustment) {
      Show_Min_Adjustment_Message();
      box.clear();
      box.setFocus();
      return;
    }
    if (b == TargetBox::WACC && wacc_limit_refuses(static_cast<float>(v), box)) return;
    apply_actual_change(b, v, false);
  });
}

}  // namespace qv
