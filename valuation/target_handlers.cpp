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
#include "price_tab_support.h"
#include "progress_bar.h"
#include "quarvel_gen_func.h"
#include "screen_support.h"
#include "stored_target_results.h"
#include "target_results.h"
#include "target_solver.h"
#include "valuation_screen.h"
#include "refusal.h"

namespace qv {

using namespace price_tabs;

namespace {

std::string stored_text(const std::optional<double>& v, std::string_view picture) {
  return v ? format_number(*v, picture) : std::string();
}

std::optional<double> result_of(const QLineEdit& box) { return parse_numeric_text(box.text().toStdString()); }

}  // namespace

void frmValHist::Null_Period_Error() {
  edit_check(
      "This feature is only enabled when figures are present in the 'Number of Periods' "
      "and 'Targeted Price' boxes. ");
}

void frmValHist::Show_Min_Adjustment_Message() {
  edit_check("-99.9999999 is the smallest adjustment allowed. Please re-enter.");
}

// ---- Stored results ----

// The eight target-result boxes in the order their texts are kept.
static std::array<QLineEdit*, 8> target_result_boxes(SettingsTab& s) {
  return {s.Text1[6], s.Text1[7], s.Text1[8], s.Text1[9], s.Text1[10], s.Text1[11], s.Text2, s.Text3};
}

void frmValHist::Load_Projection_Table(int32_t CCode) {
  CompanyState& c = state_.company;
  // Results worked out since the company was opened, saved or not, stand
  // until its changes are discarded: the stored ones would hide them.
  const std::vector<std::string>& shown = c.ValResults.shown_texts;
  if (shown.size() == 8) {
    const std::array<QLineEdit*, 8> boxes = target_result_boxes(settings);
    for (size_t i = 0; i < boxes.size(); ++i) set_text(*boxes[i], shown[i]);
    return;
  }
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
  std::array<QLineEdit*, 12>& t = settings.Text1;
  set_text(*t[6], stored_text(stored->tgprice, kPicRate));
  set_text(*t[7], stored_text(stored->vfg, kPicAmount));
  set_text(*t[9], stored_text(stored->MVA, kPicAmount));
  set_text(*t[8], stored_text(stored->vfgpercent, kPicRate));
  if (stored->NoOfPeriods) set_text(*settings.Text2, number_text(*stored->NoOfPeriods));
  if (stored->nopatinc) set_text(*settings.Text3, number_text(*stored->nopatinc));
  set_text(*t[10], stored_text(stored->capgrprempercent, kPicRate));
  set_text(*t[11], stored_text(stored->MarketValue, kPicAmount));
  c.ValResults = Saved_Valuation_Results(stored);
}

void frmValHist::Refresh_Target_Results() {
  view_.set_progress_bar_visible(false);
  std::array<QLineEdit*, 12>& t = settings.Text1;
  t[6]->setText(target.txtTargetedPrice->text());
  const std::string targeted = text_of(*t[6]);
  if (targeted == " " || targeted.empty()) return;
  const TargetReportResults r = Target_Report_Results({.targeted = targeted,
                                                       .share_price = text_of(*settings.txtSharePrice[0]),
                                                       .opening_capital = text_of(*t[0]),
                                                       .mva = text_of(*t[1]),
                                                       .debt_and_other = text_of(*t[3]),
                                                       .shares = text_of(*t[5]),
                                                       .vfg = text_of(*t[7])});
  set_text(*t[9], r.mva_required);
  set_text(*t[11], r.market_value);
  set_text(*t[10], r.premium);
  set_text(*t[8], r.vfg_percent);
  settings.Text2->setText(target.txtTargetNumberOfYears->text());
  settings.Text3->setText(target.txtTargetChangeNopat->text());
  ValuationResults& kept = state_.company.ValResults;
  kept = ValuationResults{
      .tgprice = result_of(*t[6]), .vfg = result_of(*t[7]), .vfgpercent = result_of(*t[8]), .MVA = result_of(*t[9])};
  for (QLineEdit* box : target_result_boxes(settings)) kept.shown_texts.push_back(text_of(*box));
}

void frmValHist::Calc_Target_VFG() {
  screen_work([this] {
    int chosen = 0;
    for (int i = 0; i < 4; ++i)
      if (settings.optPerpetuity[static_cast<size_t>(i)]->isChecked()) chosen = i;
    const float growth = static_cast<float>(number_in(*settings.txtGrowth));
    if (!settings.optPerpetuity[0]->isChecked()) select_option(*settings.optPerpetuity[0]);
    // P0, the price without future growth, always comes from the base
    // projection of the target range (NOPAT and capital unchanged, the WACC
    // of the last actual period), whatever projection an earlier "Actual %"
    // or solve left behind, so that a targeted price has one VFG.
    set_text(*projection.txtNopat, format_number(0, kPicRate));
    set_text(*projection.txtCapital, format_number(0, kPicRate));
    Process_Constant_Projection();
    Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    Show_List_Text(*settings.cboEndDate, text_of(*target.txtTargetEndDate));
    cboEndDate_Click();
    cboStartDate_Click();
    const double P0 = number_in(*settings.txtSharePrice[0]);
    const double T = number_in(*target.txtTargetedPrice);
    set_text(*settings.Text1[7], Target_VFG_Text(text_of(*settings.Text1[5]), T, P0));
    if (chosen == 0) return;
    select_option(*settings.optPerpetuity[static_cast<size_t>(chosen)]);
    if (chosen == 2) {
      set_text(*settings.txtGrowth, number_text(growth));
      int16_t enter = 13;
      txtGrowth_KeyPress(enter);
    }
  });
}

// ---- Number of periods ----

void frmValHist::txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii) {
  if (!digit_box_enter(KeyAscii)) return;
  screen_work([this] {
    RedrawOnce once(*this);
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    QLineEdit& years = *target.txtTargetNumberOfYears;
    for (QLineEdit* box : {target.txtTargetIncrement, target.txtTargetedPrice, target.txtTargetNewSharePrice,
                           target.txtTargetChangeNopat, target.txtTargetChangeCapital, target.txtTargetChangeWACC,
                           target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC,
                           target.txtTargetNopat, target.txtTargetCapital, target.txtTargetWACC})
      box->clear();
    Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    f.TargetPeriodsTyped = kTrue;
    RunGuard down(view_, {&f.TargetPeriodsTyped, &f.SensitivityRun});
    if (!accept_price_periods(years, *target.txtTargetEndDate,
                              "The minimum/maximum period to target is 2 to 20. Please re-enter."))
      return;
    f.SensitivityRun = kTrue;
    start_price_periods(years);
    target.txtTargetedPrice->setFocus();
    Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    Show_List_Text(*settings.cboEndDate, text_of(*target.txtTargetEndDate));
    Update_Details();
    cboStartDate_Click();
  });
}

// ---- Targeted price ----

void frmValHist::txtTargetedPrice_KeyPress(int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
    Refresh_Target_Results();
    return;
  }
  if (KeyAscii != 13) return;
  screen_work([this] {
    RedrawOnce once(*this);
    CompanyState& c = state_.company;
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    QLineEdit& price = *target.txtTargetedPrice;
    f.RestoreTargetStart = kTrue;
    if (blank(*target.txtTargetNumberOfYears)) {
      Null_Period_Error();
      price.clear();
      target.txtTargetNumberOfYears->setFocus();
      return;
    }
    if (blank(price)) {
      edit_check(kBlankField);
      price.setFocus();
      return;
    }
    const std::optional<double> T = value_of(price);
    if (!T) return refuse(price, kNotANumber);
    if (*T < 0) {
      edit_check("You cannot target a negative price.Please re-enter.");
      price.setFocus();
      return;
    }
    const std::optional<double> current = value_of(*target.txtTargetCurrentPrice);
    if (!current) {
      Null_Period_Error();
      target.txtTargetNumberOfYears->setFocus();
      return;
    }
    set_text(*target.txtTargetIncrement, format_number(*T - *current, kPicRate));
    set_text(price, format_number(*T, kPicRate));
    for (QLineEdit* box : {target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC,
                           target.txtTargetNopat, target.txtTargetCapital, target.txtTargetWACC,
                           target.txtTargetNewSharePrice})
      box->clear();
    RunGuard down(view_, {&f.TargetWACCRun, &f.TargetProjRun, &f.TargetActualRun, &f.TargetBaseRun,
                          &f.TargetSolving, &f.TargetWACCFloor, &f.SensitivityRun});
    if (c.ProgressTotal <= 0) c.ProgressTotal = 100;
    Reset_Progress_Bar(c, view_);
    Calc_Target_VFG();
    auto colour = [](QLineEdit& change, QLineEdit& opening) {
      const bool found = !change.text().isEmpty();
      for (QLineEdit* box : {&change, &opening}) found ? Lock_TextBox(*box) : Lock_TextBox_Red(*box);
    };
    if (leading_number(text_of(*target.txtTargetOpenNopat)) >= 0) Solve_Target_Nopat();
    colour(*target.txtTargetChangeNopat, *target.txtTargetOpenNopat);
    if (leading_number(text_of(*target.txtTargetOpenCapital)) >= 0) Solve_Target_Capital();
    colour(*target.txtTargetChangeCapital, *target.txtTargetOpenCapital);
    Solve_Target_WACC();
    colour(*target.txtTargetChangeWACC, *target.txtTargetOpenWACC);
    f.TargetWACCRun = kFalse;
    Get_Proj_Details();
    f.TargetProjRun = kFalse;
    SavedActualNopat.clear();
    SavedActualCapital.clear();
    SavedActualWACC.clear();
    Refresh_Target_Results();
  });
}

// ---- Actual changes ----

namespace {

struct ActualBoxRefs {
  QLineEdit* actual;
  QLineEdit* change;
  QLineEdit* opening;
  QLineEdit* individual;
  std::string* saved;
  VbBool* entered;
};

}  // namespace

static ActualBoxRefs actual_refs(frmValHist& s, frmValHist::TargetBox b) {
  TargetTab& t = s.target;
  switch (b) {
    case frmValHist::TargetBox::Nopat:
      return {t.txtTargetActualNopat, t.txtTargetChangeNopat, t.txtTargetOpenNopat, t.txtTargetNopat,
              &s.SavedActualNopat, &s.ActualNopatEntered};
    case frmValHist::TargetBox::Capital:
      return {t.txtTargetActualCapital, t.txtTargetChangeCapital, t.txtTargetOpenCapital, t.txtTargetCapital,
              &s.SavedActualCapital, &s.ActualCapitalEntered};
    case frmValHist::TargetBox::WACC: break;
  }
  return {t.txtTargetActualWACC, t.txtTargetChangeWACC, t.txtTargetOpenWACC, t.txtTargetWACC, &s.SavedActualWACC,
          &s.ActualWACCEntered};
}

void frmValHist::Target_Actual_Change(TargetBox b) { *actual_refs(*this, b).entered = kFalse; }

void frmValHist::Target_Actual_LostFocus(TargetBox b) {
  const ActualBoxRefs r = actual_refs(*this, b);
  if (!is_true(*r.entered)) set_text(*r.actual, *r.saved);
}

void frmValHist::Target_Change_DblClick(TargetBox b) {
  const ActualBoxRefs r = actual_refs(*this, b);
  if (blank(*r.change)) return;
  r.actual->setText(r.change->text());
  int16_t enter = 13;
  Target_Actual_KeyPress(b, enter);
}

void frmValHist::Target_Actual_KeyPress(TargetBox b, int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
  }
  if (KeyAscii != 13) {
    target.txtTargetNewSharePrice->setText(settings.txtSharePrice[0]->text());
    view_.set_progress_bar_visible(false);
    return;
  }
  screen_work([this, b] {
    RedrawOnce once(*this);
    const ActualBoxRefs r = actual_refs(*this, b);
    QLineEdit& box = *r.actual;
    if (b == TargetBox::WACC && !blank(box)) {
      const std::optional<double> w = value_of(box);
      if (!w) return refuse(box, kNotANumber);
      if (wacc_limit_refuses(static_cast<float>(*w), box)) return;
    }
    *r.entered = kTrue;
    if (blank(*target.txtTargetNumberOfYears) || blank(*target.txtTargetedPrice)) {
      Null_Period_Error();
      box.clear();
      target.txtTargetNumberOfYears->setFocus();
      return;
    }
    const std::optional<double> v = accepted_change(box);
    if (!v) return;
    apply_actual_change(b, *v, true);
    target.txtTargetNewSharePrice->setText(settings.txtSharePrice[0]->text());
  });
}

void frmValHist::apply_actual_change(TargetBox b, double v, bool typed) {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  const ActualBoxRefs r = actual_refs(*this, b);
  QLineEdit& box = *r.actual;
  RunGuard down(view_, {&f.TargetWACCRun, &f.TargetProjRun, &f.TargetActualRun, &f.TargetBaseRun, &f.TargetSolving,
                        &f.TargetWACCFloor, &f.SensitivityRun, &TargetWACCTyped});
  if (c.ProgressTotal <= 0) c.ProgressTotal = 100;
  if (b == TargetBox::WACC) {
    f.SensitivityRun = kFalse;
    f.TargetWACCRun = kTrue;
    f.WACCChangeSet = kTrue;
    // A typed change is the WACC growth of the projection itself.
    if (typed) TargetWACCTyped = kTrue;
  }
  Reset_Progress_Bar(c, view_);
  if (!typed) set_text(box, plain(v));
  *r.saved = text_of(box);
  if (b == TargetBox::WACC) {
    e.GrowRate = v;
    Apply_Specific_Change();
    if (typed) {
      TargetWACCTyped = kFalse;
      Advance_Progress_Bar(c, view_, 5, kTrue);
    }
  } else {
    const bool nopat = b == TargetBox::Nopat;
    set_text(nopat ? *projection.txtNopat : *projection.txtCapital, format_number(v, kPicRate));
    set_text(nopat ? *projection.txtCapital : *projection.txtNopat, "0.00");
    if (typed) Advance_Progress_Bar(c, view_, 5, kTrue);
    Revalue_Constant_Projection();
  }
  r.individual->setText(settings.txtSharePrice[0]->text());
  f.TargetWACCRun = kFalse;
  apply_target_actual(b);
  f.TargetWACCRun = kFalse;
  f.TargetWACCFloor = kFalse;
  Get_Proj_Details();
  f.TargetProjRun = kFalse;
}

void frmValHist::Target_Spin(TargetBox b, bool up) {
  screen_work([this, b, up] {
    RedrawOnce once(*this);
    const ActualBoxRefs r = actual_refs(*this, b);
    QLineEdit& box = *r.actual;
    QLineEdit& years = *target.txtTargetNumberOfYears;
    const bool periods_or_price_blank = blank(years) || blank(*target.txtTargetedPrice);
    if (b == TargetBox::WACC) ActualWACCEntered = kTrue;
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
