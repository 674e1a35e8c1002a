// The Settings tab's "Report" frame: the share prices and the summary boxes
// from the report data, and the target results (worked out by the Target
// tab, or stored with the company).

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app_state.h"
#include "number_format.h"
#include "price_tab_reasons.h"
#include "price_tab_support.h"
#include "report_table.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "projection_tables.h"
#include "refusal.h"
#include "target_results.h"
#include "valuation_session.h"

namespace qv {

using namespace valuation_screen;
using price_tabs::set_text;

// Only entries of the six that hold a text are written, into Text1(0) to Text1(5). An entry
// without one leaves its box showing what it showed before.
void SettingsTab::Display_Report_Boxes() {
  Display_Share_Prices();
  const std::array<std::optional<std::string>, 6> boxes =
      Summary_Box_Texts(session_.report, session_.report_choice(), state_.engine.ValuationArr);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) ui_.Text1[i]->setText(q(*boxes[i]));
}

namespace {

// A box that shows "n/a" says why in its tip.
void show_box_with_reason(QLineEdit& box, const std::string& text, const char* why) {
  // The tip is written on every call, so a reason left by an earlier "n/a" goes as soon as the box
  // shows a figure.
  set_text(box, text);
  box.setToolTip(text == kNoSharePrice ? QString(why) : QString());
}

}  // namespace

// The first price is shown in every case, under the caption that goes with the report choice. The
// statutory pair is filled only when the choice calls for a second price.
void SettingsTab::Display_Share_Prices() {
  const SharePriceDisplay prices = Share_Price_Display(state_.engine.ValuationArr, session_.report_choice());
  show_box_with_reason(*ui_.txtSharePrice[0], prices.price0, kNoSharePriceReason);
  ui_.lblSharePrice[0]->setText(q(prices.caption0));
  if (prices.second_shown) {
    ui_.lblSharePrice[1]->setText("Statutory Share Price");
    show_box_with_reason(*ui_.txtSharePrice[1], prices.price1, kNoSharePriceReason);
  }
  // Visibility is set both ways on each call. A hidden pair keeps its last text, so code reading
  // txtSharePrice(1) cannot take it as current.
  ui_.lblSharePrice[1]->setVisible(prices.second_shown);
  ui_.txtSharePrice[1]->setVisible(prices.second_shown);
}

QString SettingsTab::Share_Price_Text() const { return ui_.txtSharePrice[0]->text(); }

// ---- Target results ----

std::array<QLineEdit*, 8> SettingsTab::target_result_boxes() const {
  // This order is the storage order of the kept texts: entries 0 to 5 are Text1(6) to Text1(11),
  // entry 6 is Text2 and entry 7 is Text3. Saving and showing again both go through it, so a
  // change here would put kept texts into the wrong boxes.
  const std::array<QLineEdit*, 12>& t = ui_.Text1;
  return {t[6], t[7], t[8], t[9], t[10], t[11], ui_.Text2, ui_.Text3};
}

void SettingsTab::Show_Target_Result_Texts(const std::vector<std::string>& texts) {
  const std::array<QLineEdit*, 8> boxes = target_result_boxes();
  // The shorter of the two lists ends the loop, so boxes beyond the texts given stay as they are.
  for (size_t i = 0; i < boxes.size() && i < texts.size(); ++i)
    show_box_with_reason(*boxes[i], texts[i], price_tabs::kNoTargetReason);
}

void SettingsTab::Show_Stored_Target_Results(const StoredTargetResults& stored) {
  auto stored_text = [](const std::optional<double>& v, std::string_view picture) {
    return v ? format_number(*v, picture) : std::string();
  };
  const std::array<QLineEdit*, 12>& t = ui_.Text1;
  set_text(*t[6], stored_text(stored.tgprice, kPicRate));
  set_text(*t[7], stored_text(stored.vfg, kPicAmount));
  set_text(*t[9], stored_text(stored.MVA, kPicAmount));
  set_text(*t[8], stored_text(stored.vfgpercent, kPicRate));
  // Unlike the other figures, which empty their box when absent, an absent number of periods or
  // NOPAT change leaves its box untouched.
  if (stored.NoOfPeriods) set_text(*ui_.Text2, number_text(*stored.NoOfPeriods));
  if (stored.nopatinc) set_text(*ui_.Text3, number_text(*stored.nopatinc));
  set_text(*t[10], stored_text(stored.capgrprempercent, kPicRate));
  set_text(*t[11], stored_text(stored.MarketValue, kPicAmount));
}

void SettingsTab::Show_Target_Results(const QString& targeted_price, const QString& periods,
                                      const QString& nopat_change) {
  const std::array<QLineEdit*, 12>& t = ui_.Text1;
  t[6]->setText(targeted_price);
  const std::string targeted = text_of(*t[6]);
  // A blank price stops here, after Text1(6) has taken it. The other boxes and the kept results
  // stay as they were.
  if (targeted == " " || targeted.empty()) return;
  // The inputs are read from the boxes on screen, so the share price, the summary boxes and
  // Text1(7), which Show_Target_VFG fills, have to be up to date before this call.
  const TargetReportResults r = Target_Report_Results({.targeted = targeted,
                                                       .share_price = text_of(*ui_.txtSharePrice[0]),
                                                       .opening_capital = text_of(*t[0]),
                                                       .mva = text_of(*t[1]),
                                                       .debt_and_other = text_of(*t[3]),
                                                       .shares = text_of(*t[5]),
                                                       .vfg = text_of(*t[7])});
  set_text(*t[9], r.mva_required);
  set_text(*t[11], r.market_value);
  set_text(*t[10], r.premium);
  set_text(*t[8], r.vfg_percent);
  ui_.Text2->setText(periods);
  ui_.Text3->setText(nopat_change);
  // An earlier run may have left its reason for "n/a" or for emptied boxes in these tips.
  for (QLineEdit* box : target_result_boxes()) box->setToolTip(QString());
  // Comes last because it reads the results back from the boxes.
  keep_target_results();
}

void SettingsTab::Show_No_Target_Results(const QString& targeted, const QString& periods, const std::string& why) {
  const std::array<QLineEdit*, 12>& t = ui_.Text1;
  t[6]->setText(targeted);
  // Text1(6) is left out because it holds the targeted price itself, which stays readable.
  for (size_t i : {7u, 8u, 9u, 10u, 11u}) {
    set_text(*t[i], kNoSharePrice);
    t[i]->setToolTip(QString::fromStdString(why));
  }
  ui_.Text2->setText(periods);
  ui_.Text3->clear();
  keep_target_results();
}

void SettingsTab::keep_target_results() {
  // Numbers are taken from the displayed text, so they carry the rounding of the boxes, and a text
  // that is no number gives no value.
  auto result_of = [](const QLineEdit& box) { return parse_numeric_text(box.text().toStdString()); };
  const std::array<QLineEdit*, 12>& t = ui_.Text1;
  ValuationResults& kept = state_.company.ValResults;
  // Starting from a new object empties shown_texts, so the loop below leaves exactly eight entries
  // instead of adding to those of the previous run.
  kept = ValuationResults{
      .tgprice = result_of(*t[6]), .vfg = result_of(*t[7]), .vfgpercent = result_of(*t[8]), .MVA = result_of(*t[9])};
  for (QLineEdit* box : target_result_boxes()) kept.shown_texts.push_back(text_of(*box));
  kept.basis = Target_Result_Basis(state_);
}

void SettingsTab::Follow_Target_Results(bool projection_applied) {
  CompanyState& c = state_.company;
  ValuationResults& kept = c.ValResults;
  const std::array<QLineEdit*, 8> boxes = target_result_boxes();
  const bool shown =
      std::any_of(boxes.begin(), boxes.end(), [](const QLineEdit* box) { return !box->text().isEmpty(); });
  // With empty boxes and nothing held for the save there is nothing that could be outdated.
  if (!shown && !kept.held()) return;
  const TargetResultBasis now = Target_Result_Basis(state_);
  if (!kept.basis) {
    kept.basis = now;
    return;
  }
  // After a projection the whole basis must match, otherwise only the share count. If the shares
  // stay at 1000 but another part of the basis differs, the results go when projection_applied is
  // true and stay when it is false.
  if (projection_applied ? *kept.basis == now : kept.basis->shares == now.shares) return;
  clear_target_results(price_tabs::kTargetResultsCleared);
  // Reopening the screen shows them cleared too, and the save stores none.
  kept = ValuationResults{};
  // Set after the reset, which would wipe it. Follow_Company_Shape reads it to give the reason
  // even when the boxes are already empty.
  kept.cleared = true;
  c.FileChanged = 1;
  session_.events.target_results_outdated();
}

void SettingsTab::Follow_Company_Shape() {
  // The valuation steps have cleared the results kept for the save (also
  // while the screen was closed).
  const std::array<QLineEdit*, 8> boxes = target_result_boxes();
  if (state_.company.ValResults.cleared ||
      std::any_of(boxes.begin(), boxes.end(), [](const QLineEdit* box) { return !box->text().isEmpty(); }))
    clear_target_results(price_tabs::kCompanyShapeChanged);
}

void SettingsTab::clear_target_results(const char* why) {
  for (QLineEdit* box : target_result_boxes()) {
    set_text(*box, std::string());
    box->setToolTip(why);
  }
  Show_Status_Text(why);
}

void SettingsTab::Show_Target_VFG(double T, double P0) {
  // Text1(5) must already show the number of shares. The result lands in Text1(7), from where
  // Show_Target_Results takes it.
  set_text(*ui_.Text1[7], Target_VFG_Text(text_of(*ui_.Text1[5]), T, P0));
}

}  // namespace qv
