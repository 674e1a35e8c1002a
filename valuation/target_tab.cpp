/*
 * Builds the tab that works towards a targeted share price, wires its boxes to their handlers and
 * keeps what it shows in step with the valuation. The constructor fills ui_, and connect_events
 * then hangs signals and event filters on those widgets. Key presses, focus changes and double
 * clicks come through tab_event, while changed actual texts and spinner steps arrive as signals.
 * Shown compares the report's price with the prices on the tab and, when none matches, replays
 * Enter in the periods box. The applied periods and the run flags lie outside the tab, in session_
 * and state_.
 */
#include "target_tab.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app_state.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "price_tab_reasons.h"
#include "refusal.h"
#include "screen_support.h"
#include "spin_button.h"
#include "tab_controls.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

using namespace valuation_tabs;
using namespace valuation_screen;

// The panel helpers receive the addresses of the ui_ pointers and fill them while they lay out the
// boxes. A box may therefore be used only after the helper that makes it has run.
TargetTab::TargetTab(ValuationShell& shell) : PriceTab(shell) {
  Controls& t = ui_;
  t.Label7 = named(new QLabel("Targeting Price Using Value Based Data"), "Label7");
  QFrame* title = title_panel(t.Label7);

  QFrame* range = range_panel({&t.txtTargetNumberOfYears, "txtTargetNumberOfYears", &t.txtTargetStartDate,
                               "txtTargetStartDate", &t.txtTargetEndDate, "txtTargetEndDate"});

  QFrame* prices = panel();
  auto* price_grid = new QGridLayout(prices);
  add_row(*price_grid, 0,
          {{"Share Price(NoChanges)", &t.txtTargetCurrentPrice, "txtTargetCurrentPrice"},
           {"Targeted Price", &t.txtTargetedPrice, "txtTargetedPrice"}});
  add_row(*price_grid, 1,
          {{"Increment", &t.txtTargetIncrement, "txtTargetIncrement"},
           {"New Share Price", &t.txtTargetNewSharePrice, "txtTargetNewSharePrice"}});
  // The box starts with one space, so isEmpty() is false for it; worked_out_boxes leaves it out,
  // and Follow_Company_Shape does not take the space for a result.
  t.txtTargetedPrice->setText(" ");

  QFrame* changes = driver_panel({"Opening Data", "% Change Required", "Actual %", "", "Individual Result"},
                                 {{{&t.txtTargetOpenNopat, "txtTargetOpenNopat"},
                                   {&t.txtTargetChangeNopat, "txtTargetChangeNopat"},
                                   {&t.txtTargetActualNopat, "txtTargetActualNopat"},
                                   {.name = "spnNopatTarget", .spinner = &t.spnNopatTarget},
                                   {&t.txtTargetNopat, "txtTargetNopat"}},
                                  {{&t.txtTargetOpenCapital, "txtTargetOpenCapital"},
                                   {&t.txtTargetChangeCapital, "txtTargetChangeCapital"},
                                   {&t.txtTargetActualCapital, "txtTargetActualCapital"},
                                   {.name = "spnCapitalTarget", .spinner = &t.spnCapitalTarget},
                                   {&t.txtTargetCapital, "txtTargetCapital"}},
                                  {{&t.txtTargetOpenWACC, "txtTargetOpenWACC"},
                                   {&t.txtTargetChangeWACC, "txtTargetChangeWACC"},
                                   {&t.txtTargetActualWACC, "txtTargetActualWACC"},
                                   {.name = "spnWACCTarget", .spinner = &t.spnWACCTarget},
                                   {&t.txtTargetWACC, "txtTargetWACC"}}});

  t.cmdExit = named(new QPushButton("&Close"), "cmdExit");
  stack_panels(*this, {title, range, prices, changes}, t.cmdExit);
  // Comes last because it dereferences the widgets created above.
  connect_events();
}

void TargetTab::connect_events() {
  keep_text(*ui_.txtTargetStartDate, session_.TargetStartDate);
  keep_text(*ui_.txtTargetNumberOfYears, session_.TargetPeriodsText);
  keep_text(*ui_.txtTargetActualWACC, session_.TargetActualWACCText);
  connect(ui_.cmdExit, &QPushButton::clicked, this, on([this] { shell_.cmdExit_Click(); }));
  for (const Box b : {Box::Nopat, Box::Capital, Box::WACC}) {
    const ActualBoxRefs r = actual_refs(b);
    // textChanged also fires when code sets or clears the text, so Target_Actual_Change runs for
    // the tab's own writes as well as for typing. The box is captured by value because the lambda
    // outlives the loop.
    connect(r.actual, &QLineEdit::textChanged, this, [this, b] { Target_Actual_Change(b); });
    r.actual->installEventFilter(this);
    r.change->installEventFilter(this);
  }
  const std::pair<SpinButton*, Box> spins[] = {
      {ui_.spnNopatTarget, Box::Nopat}, {ui_.spnCapitalTarget, Box::Capital}, {ui_.spnWACCTarget, Box::WACC}};
  // The init capture copies the box out of the structured binding, so the spinner's handler keeps
  // its own value after the loop.
  for (const auto& [spin, b] : spins) connect_spinner(*spin, [this, b = b](bool up) { Target_Spin(b, up); });
  ui_.txtTargetedPrice->installEventFilter(this);
  ui_.txtTargetNumberOfYears->installEventFilter(this);
}

// Key presses go to the box's handler (a dropped key goes no further);
// leaving an actual box shows the change last applied unless the box was
// applied; a double click on a required change applies it as the actual.
bool TargetTab::tab_event(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  auto key_press = [&](const std::function<void(int16_t&)>& handler) {
    // The cast holds only for key events, so each caller tests for QEvent::KeyPress before it
    // calls key_press.
    int16_t code = key_ascii(*static_cast<QKeyEvent*>(event));
    // A key without a character code is left to the line edit, which can still move the cursor or
    // delete.
    if (code == 0) return false;
    // The handler gets the code by reference and sets it to 0 to drop the key. The code is read
    // again right after this call: a "5" (53) left alone returns false and reaches the box, while
    // 0 or Enter (13) returns true and stops here.
    shell_.on_event([&] { handler(code); });
    return code == 0 || code == 13;  // dropped, or used up by the handler
  };
  if (watched == ui_.txtTargetNumberOfYears) {
    if (type == QEvent::KeyPress && key_press([this](int16_t& k) { shell_.txtTargetNumberOfYears_KeyPress(k); }))
      return true;
    return QWidget::eventFilter(watched, event);
  }
  if (watched == ui_.txtTargetedPrice) {
    if (type == QEvent::KeyPress) return key_press([this](int16_t& k) { txtTargetedPrice_KeyPress(k); });
    return false;
  }
  for (const Box b : {Box::Nopat, Box::Capital, Box::WACC}) {
    const ActualBoxRefs r = actual_refs(b);
    if (watched == r.actual) {
      if (type == QEvent::KeyPress) return key_press([this, b](int16_t& k) { Target_Actual_KeyPress(b, k); });
      // A popup, such as the box's context menu, takes the focus for a moment without the analyst
      // leaving the box. Handling that as a loss would replace a half-typed change with the one
      // last applied.
      if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        shell_.on_event([this, b] { Target_Actual_LostFocus(b); });
      return false;
    }
    if (watched == r.change) {
      // The event is not used up, so the box still does its own double-click selection.
      if (type == QEvent::MouseButtonDblClick) shell_.on_event([this, b] { Target_Change_DblClick(b); });
      return false;
    }
  }
  return QWidget::eventFilter(watched, event);
}

PriceTab::TabBoxes TargetTab::range_boxes() const {
  // The boxes are matched by position, so this order has to follow the members of TabBoxes.
  return {ui_.txtTargetNumberOfYears, ui_.txtTargetStartDate, ui_.txtTargetEndDate, ui_.txtTargetCurrentPrice,
          ui_.txtTargetNewSharePrice};
}

PriceTab::DriverBoxes TargetTab::driver_boxes(TargetDriver driver) const {
  switch (driver) {
    case TargetDriver::Nopat:
      return {ui_.txtTargetOpenNopat, ui_.txtTargetChangeNopat, ui_.txtTargetNopat, ui_.spnNopatTarget, false};
    case TargetDriver::Capital:
      return {ui_.txtTargetOpenCapital, ui_.txtTargetChangeCapital, ui_.txtTargetCapital, ui_.spnCapitalTarget, false};
    // WACC leaves the switch for the return below, which gives the function a result on every
    // path.
    case TargetDriver::WACC: break;
  }
  return {ui_.txtTargetOpenWACC, ui_.txtTargetChangeWACC, ui_.txtTargetWACC, ui_.spnWACCTarget, false};
}

// Five boxes stay open for typing: the number of periods, the targeted price and the three actual
// changes.
void TargetTab::Lock_Boxes() {
  for (QLineEdit* box :
       {ui_.txtTargetStartDate, ui_.txtTargetEndDate, ui_.txtTargetCurrentPrice, ui_.txtTargetIncrement,
        ui_.txtTargetOpenNopat, ui_.txtTargetOpenCapital, ui_.txtTargetOpenWACC, ui_.txtTargetNopat,
        ui_.txtTargetCapital, ui_.txtTargetWACC, ui_.txtTargetChangeNopat, ui_.txtTargetChangeCapital,
        ui_.txtTargetChangeWACC, ui_.txtTargetNewSharePrice})
    Lock_TextBox(*box);
}

// Empties typed entries too, the targeted price and the actual changes, unlike
// Clear_Worked_Out_Boxes. The range, the current price and the opening data stay. Clearing a
// filled actual box fires textChanged and so runs Target_Actual_Change.
void TargetTab::Clear_Target_Boxes() {
  for (QLineEdit* box :
       {ui_.txtTargetIncrement, ui_.txtTargetedPrice, ui_.txtTargetNewSharePrice, ui_.txtTargetChangeNopat,
        ui_.txtTargetChangeCapital, ui_.txtTargetChangeWACC, ui_.txtTargetActualNopat, ui_.txtTargetActualCapital,
        ui_.txtTargetActualWACC, ui_.txtTargetNopat, ui_.txtTargetCapital, ui_.txtTargetWACC})
    box->clear();
}

// The range's end date is not in this list; Follow_Company_Shape, which must empty it as well,
// adds it itself.
std::vector<QLineEdit*> TargetTab::worked_out_boxes() const {
  return {ui_.txtTargetCurrentPrice, ui_.txtTargetIncrement,     ui_.txtTargetNewSharePrice,
          ui_.txtTargetChangeNopat,  ui_.txtTargetChangeCapital, ui_.txtTargetChangeWACC,
          ui_.txtTargetNopat,        ui_.txtTargetCapital,       ui_.txtTargetWACC};
}

void TargetTab::Clear_Worked_Out_Boxes() {
  for (QLineEdit* box : worked_out_boxes()) box->clear();
}

void TargetTab::Follow_Company_Shape() {
  // Reset before the early return below, so the periods count as not applied even when the tab has
  // nothing to empty.
  session_.TargetPeriodsApplied = 0;
  std::vector<QLineEdit*> boxes = worked_out_boxes();
  boxes.push_back(ui_.txtTargetEndDate);
  // With nothing shown there is nothing to withdraw, and the status text stays as it is.
  if (std::none_of(boxes.begin(), boxes.end(), [](const QLineEdit* box) { return !box->text().isEmpty(); })) return;
  for (QLineEdit* box : boxes) box->clear();
  Show_Status_Text(price_tabs::kCompanyShapeChanged);
}

void TargetTab::Shown(const QString& price) {
  Valuation_Run_Flags& flags = state_.engine.RunFlags;
  QLineEdit& years = *ui_.txtTargetNumberOfYears;
  if (!years.text().isEmpty()) session_.events.start_date_shown(text_of(*ui_.txtTargetStartDate));
  years.setFocus();
  flags.RestoreTargetStart = kTrue;
  // Lowered before the periods are applied below, because Projection_Run_Active counts this flag
  // as a run under way.
  flags.SensitivityRun = kFalse;

  // The prices are compared as texts, so "4.2" and "4.20" differ. One match among the three boxes
  // is enough to keep the tab as it stands: with a report price of "4.20" and "4.20" in the
  // current price box, nothing is applied again.
  if (!is_true(isBlankText(Cell(text_of(years)))) && ui_.txtTargetNewSharePrice->text() != price &&
      ui_.txtTargetedPrice->text() != price && ui_.txtTargetCurrentPrice->text() != price) {
    years.setFocus();
    Clear_Target_Boxes();
    // The handler takes its key by reference, so Enter needs a variable; what it leaves there is
    // not used.
    int16_t enter = 13;
    shell_.txtTargetNumberOfYears_KeyPress(enter);
    for (QLineEdit* box : {ui_.txtTargetOpenNopat, ui_.txtTargetOpenCapital, ui_.txtTargetOpenWACC,
                           ui_.txtTargetChangeNopat, ui_.txtTargetChangeCapital, ui_.txtTargetChangeWACC})
      Lock_TextBox(*box);
    for (QLineEdit* box : {ui_.txtTargetActualNopat, ui_.txtTargetActualCapital, ui_.txtTargetActualWACC})
      Unlock_TextBox(*box);
  }
  // Opening figures and their required changes by sign: 0 counts as positive.
  for (const TargetDriver d : {TargetDriver::Nopat, TargetDriver::Capital, TargetDriver::WACC}) {
    // The cast relies on TargetDriver and Box numbering the drivers alike; reordering one alone
    // would mark the wrong row.
    const ActualBoxRefs r = actual_refs(static_cast<Box>(d));
    const bool positive = leading_number(text_of(*r.opening)) >= 0;
    const std::string why = price_tabs::Negative_Opening_Reason(d);
    // Both branches lock the boxes; only the marking differs. An opening of "-350" reads as -350
    // and turns its opening and required change red with the reason, while "0" gets the plain
    // lock.
    for (QLineEdit* box : {r.opening, r.change}) positive ? Lock_TextBox(*box) : Lock_TextBox_Red(*box, why);
  }
}

void TargetTab::Show_End_Date(const std::string& date) { ui_.txtTargetEndDate->setText(q(date)); }
// An empty box and a typed 0 give the same result, so a caller cannot tell them apart.
double TargetTab::Actual_WACC() const { return parse_numeric_text(text_of(*ui_.txtTargetActualWACC)).value_or(0); }

}  // namespace qv
