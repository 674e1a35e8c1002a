#pragma once
// What the Sensitivity and Target tabs' handlers share: reading their boxes
// as numbers, their key filters, checks and messages, and the guard that
// lowers the run flags a handler raised and hides the progress bar on every
// way out.

#include <QLineEdit>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "entry_checks.h"
#include "main_window_view.h"
#include "number_format.h"
#include "price_tab_reasons.h"
#include "prompter.h"
#include "refusal.h"
#include "screen_support.h"
#include "target_solver.h"
#include "valuation_projection.h"
#include "valuation_session.h"
#include "valuation_shell.h"
#include "vb_bool.h"

namespace qv::price_tabs {

using valuation_screen::kEditCheck;
inline constexpr const char* kBlankField = "This cannot be a blank field.";
inline constexpr const char* kValuePresent = "A value must be present before this feature is enabled.";
inline constexpr const char* kNotANumber = "This is not a valid number. Please re-enter.";
// A % change takes capital and WACC down by as much: its own largest value.
inline constexpr const char* kLargestAdjustment = "99.9999999 is the largest % change allowed. Please re-enter.";

using valuation_screen::edit_check;
using valuation_screen::number_box_enter;

using valuation_screen::text_of;
inline bool blank(const QLineEdit& box) { return is_true(isBlankText(Cell(text_of(box)))); }
// The box read whole ("." and "," alike in any locale); nothing when its
// text is no number.
inline std::optional<double> value_of(const QLineEdit& box) { return parse_numeric_text(text_of(box)); }
// The box read whole, a text that is no number (an empty box too) as 0.
inline double number_in(const QLineEdit& box) { return value_of(box).value_or(0); }
// The program's text in the box: a refusal mark goes with what it framed,
// also when the text is the one the box held.
inline void set_text(QLineEdit& box, const std::string& text) {
  box.setText(QString::fromStdString(text));
  Clear_Refusal(&box);
}

// The message, then the box emptied and given the focus.
inline void refuse(QLineEdit& box, const std::string& text) {
  edit_check(text);
  box.clear();
  box.setFocus();
}

// The figure typed into a box of either tab; nothing when the box is blank
// (the message, the focus kept in the box) or holds no number (refused).
inline std::optional<double> typed_figure(QLineEdit& box) {
  if (blank(box)) {
    edit_check(kBlankField);
    box.setFocus();
    return std::nullopt;
  }
  const std::optional<double> figure = value_of(box);
  if (!figure) refuse(box, kNotANumber);
  return figure;
}

// The key filter of a box that takes digits only: any other key beeps and
// is dropped (KeyAscii := 0). True for Enter, which applies the box.
inline bool digit_box_enter(int16_t& KeyAscii) {
  if (!is_true(isDigitKey(KeyAscii))) {
    Refuse_Focused_Entry(kDigitsRule);
    KeyAscii = 0;
    return false;
  }
  return KeyAscii == 13;
}

// The number of future periods both tabs accept: 2 to 20.
inline bool Valid_Price_Periods(double n) { return n > 1 && n <= 20; }

// The shortest text that reads back as the same number.
inline std::string exact_text(double v) {
  for (int digits = 15; digits <= 17; ++digits) {
    std::string text = fixed_number_text(v, digits);
    if (parse_numeric_text(text) == v) return text;
  }
  return fixed_number_text(v, 17);
}

// A change the program writes into a change box (a spinner's step, the
// changes a % change sets), as the screen shows a rate the analyst gives.
inline constexpr std::string_view kPicChange = valuation_screen::kPicRateAsGiven;
inline std::string change_text(double v) { return format_number(v, kPicChange); }

inline void Show_Min_Adjustment_Message() {
  edit_check("-99.9999999 is the smallest adjustment allowed. Please re-enter.");
}

// The number of periods of either tab: blank, or outside 2 to 20 (the
// message, "0" in the box, the range's end date emptied), refused with the
// focus kept in the box. True when accepted.
inline bool accept_price_periods(QLineEdit& years, QLineEdit& end_date, const std::string& range_message) {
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
  Clear_Refusal(&years);  // accepted: a key refused before leaves no frame
  return true;
}

// True, after refusing (the periods box framed, saying why, and focused),
// when the periods box does not show the number of periods the tab applied.
inline bool refuses_unapplied_periods(QLineEdit& years, double applied) {
  if (applied > 0 && value_of(years) == applied) return false;
  Refuse_Entry(&years, kPeriodsNotApplied);
  years.setFocus();
  return true;
}

// A change typed into a change box of either tab: blank, not a number, or
// below the smallest adjustment refused with its message. Nothing when
// refused.
inline std::optional<double> accepted_change(QLineEdit& box) {
  const std::optional<double> v = typed_figure(box);
  if (!v) return std::nullopt;
  if (*v < kSmallestAdjustment) {
    Show_Min_Adjustment_Message();
    box.clear();
    box.setFocus();
    return std::nullopt;
  }
  Clear_Refusal(&box);  // accepted: a key refused before leaves no frame
  return v;
}

// Lowers the flags and hides the progress bar when the handler ends, by
// whatever way.
class RunGuard {
 public:
  RunGuard(MainWindowView& view, std::initializer_list<VbBool*> flags) : view_(view), flags_(flags) {}
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
  ~RunGuard() {
    for (VbBool* f : flags_) *f = kFalse;
    view_.set_progress_bar_visible(false);
  }

 private:
  MainWindowView& view_;
  std::vector<VbBool*> flags_;
};

// Holds the run's number of shares in the engine while a handler of the
// Sensitivity or Target tab runs, so that every projection it makes, and so
// every price and target result it shows, divides by that one count. A
// handler that applies a number of periods takes the count afresh from the
// valuation as it stands (`fresh`); the others keep the one taken then (or
// take it now when none was). The engine's earlier value comes back at the
// end.
class RunSharesHold {
 public:
  RunSharesHold(AppState& state, std::optional<int32_t>& kept, bool fresh)
      : flag_(state.engine.RunFlags.PriceRunShares), before_(flag_) {
    if (fresh || !kept) kept = Price_Run_Shares(state);
    flag_ = kept;
  }
  RunSharesHold(const RunSharesHold&) = delete;
  RunSharesHold& operator=(const RunSharesHold&) = delete;
  ~RunSharesHold() { flag_ = before_; }

 private:
  std::optional<int32_t>& flag_;
  std::optional<int32_t> before_;
};

// Puts the constant projection's growth rates (the Projection tab's NOPAT
// and capital boxes and the settings behind them) back as they stood when a
// handler of the Sensitivity or Target tab began, when the handler leaves
// the valuation on the period-by-period projection: its constant passes and
// a solve's trials are the run's own, and Project must not take them for the
// analyst's rates. A handler that leaves the valuation on a constant
// projection leaves the rates it stands on.
class ConstantRatesHold {
 public:
  ConstantRatesHold(AppState& state, ValuationSession& session)
      : settings_(state.engine.ProjectionSettings),
        events_(session.events),
        nopat_(settings_.Nopat),
        capital_(settings_.Capital),
        nopat_text_(session.ConstantNopatText),
        capital_text_(session.ConstantCapitalText) {}
  ConstantRatesHold(const ConstantRatesHold&) = delete;
  ConstantRatesHold& operator=(const ConstantRatesHold&) = delete;
  ~ConstantRatesHold() {
    if (settings_.ProjectionMethod != 2) return;
    settings_.Nopat = nopat_;
    settings_.Capital = capital_;
    events_.constant_rates_set(nopat_text_, capital_text_);
  }

 private:
  Projection_Settings& settings_;
  ValuationEvents& events_;
  double nopat_, capital_;
  std::string nopat_text_, capital_text_;
};

// What a handler of the Sensitivity or Target tab holds while it runs, let
// go in the reverse order: the shell's redraws until it ends, the run's
// share count (RunSharesHold, `fresh` as there) and the constant
// projection's rates (ConstantRatesHold).
class PriceRunHolds {
 public:
  PriceRunHolds(ValuationShell& shell, AppState& state, ValuationSession& session, bool fresh)
      : once_(shell), shares_(state, session.RunShares, fresh), rates_(state, session) {}

 private:
  ValuationShell::RedrawOnce once_;
  RunSharesHold shares_;
  ConstantRatesHold rates_;
};

}  // namespace qv::price_tabs
