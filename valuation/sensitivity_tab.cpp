/*
 * Builds the Sensitivity tab's controls and routes their events to its handlers. Text changes and
 * arrow clicks arrive through signals; key presses and loss of focus come through an event filter,
 * which lets the handlers drop a key before the box sees it. The number of periods goes through
 * the shell, both when typed and when the tab is shown, while the change boxes are handled here.
 * The tab also hands its boxes to the shared PriceTab routines and clears its results when the
 * company's shape changes.
 */
#include "sensitivity_tab.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "entry_checks.h"
#include "form_helpers.h"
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

SensitivityTab::SensitivityTab(ValuationShell& shell) : PriceTab(shell) {
  Controls& t = ui_;
  t.lblTitle = named(new QLabel("Sensitivity on Price Using Value Based Data"), "lblTitle");
  t.bttnCostInfo = named(new QPushButton("?"), "bttnCostInfo");
  t.bttnCostInfo->setFixedWidth(28);
  QFrame* title = title_panel(t.lblTitle, t.bttnCostInfo);

  // The panel helpers receive the addresses of the pointers in ui_ along with the object names,
  // and fill them as they create the boxes.
  QFrame* range = range_panel(
      {&t.txtNumberOfYears, "txtNumberOfYears", &t.txtStartDate, "txtStartDate", &t.txtEndDate, "txtEndDate"});

  QFrame* items = driver_panel({"Opening Data", "% Change", "", "New Price"},
                               {{{&t.txtNopat1, "txtNopat1"},
                                 {&t.txtNopatChange, "txtNopatChange"},
                                 {.name = "spnNopatInc", .spinner = &t.spnNopatInc},
                                 {&t.txtNopatInc, "txtNopatInc"}},
                                {{&t.txtCapital1, "txtCapital1"},
                                 {&t.txtCapitalChange, "txtCapitalChange"},
                                 {.name = "spnCapitalInc", .spinner = &t.spnCapitalInc},
                                 {&t.txtCapitalInc, "txtCapitalInc"}},
                                {{&t.txtWACC1, "txtWACC1"},
                                 {&t.txtWACCChange, "txtWACCChange"},
                                 {.name = "spnWACCInc", .spinner = &t.spnWACCInc},
                                 {&t.txtWACCInc, "txtWACCInc"}}});

  QFrame* prices = panel();
  add_row(*new QGridLayout(prices), 0,
          {{"Current Share Price", &t.txtCurrentSharePrice, "txtCurrentSharePrice"},
           {"% Change", &t.txtPercentChange, "txtPercentChange", 8},
           {.name = "spnGlobalInc", .spinner = &t.spnGlobalInc},
           {"New Share Price", &t.txtNewSharePrice, "txtNewSharePrice"}});

  t.cmdClose = named(new QPushButton("&Close"), "cmdClose");
  stack_panels(*this, {title, range, items, prices}, t.cmdClose);
  // Comes last because it dereferences the control pointers, which are set only once the panels
  // are built.
  connect_events();
}

void SensitivityTab::connect_events() {
  keep_text(*ui_.txtStartDate, session_.SensStartDate);
  keep_text(*ui_.txtNumberOfYears, session_.SensPeriodsText);
  keep_text(*ui_.txtWACCChange, session_.SensWACCChangeText);
  connect(ui_.cmdClose, &QPushButton::clicked, this, on([this] { shell_.cmdClose_Click(); }));
  connect(ui_.bttnCostInfo, &QPushButton::clicked, this, on([this] { bttnCostInfo_Click(); }));
  const std::pair<QLineEdit*, Box> boxes[] = {{ui_.txtNopatChange, Box::Nopat},
                                              {ui_.txtCapitalChange, Box::Capital},
                                              {ui_.txtWACCChange, Box::WACC},
                                              {ui_.txtPercentChange, Box::Percent}};
  for (const auto& [box, b] : boxes) {
    // textChanged also fires when code sets the text, so the entered flag drops then as well. Each
    // lambda keeps its own copy of b, which outlasts the loop.
    connect(box, &QLineEdit::textChanged, this, [this, b = b] { Sensitivity_Change_Change(b); });
    box->installEventFilter(this);
  }
  const std::pair<SpinButton*, Box> spins[] = {{ui_.spnNopatInc, Box::Nopat},
                                               {ui_.spnCapitalInc, Box::Capital},
                                               {ui_.spnWACCInc, Box::WACC},
                                               {ui_.spnGlobalInc, Box::Percent}};
  for (const auto& [spin, b] : spins) connect_spinner(*spin, [this, b = b](bool up) { Sensitivity_Spin(b, up); });
  ui_.txtNumberOfYears->installEventFilter(this);
}

// Key presses go to the box's handler (a dropped key goes no further),
// leaving a change box shows the change last applied unless the box was
// applied.
bool SensitivityTab::tab_event(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == ui_.txtNumberOfYears) {
    if (type == QEvent::KeyPress) {
      int16_t code = key_ascii(*static_cast<QKeyEvent*>(event));
      // A code of 0 before the call means a key the box handles itself, such as an arrow; a 0
      // after it means the handler refused the key. Only the second is swallowed.
      if (code != 0) {
        shell_.on_event([this, &code] { shell_.txtNumberOfYears_KeyPress(code); });
        if (code == 0 || code == 13) return true;  // dropped, or used up by the handler
      }
    }
    return QWidget::eventFilter(watched, event);
  }
  for (const Box b : {Box::Nopat, Box::Capital, Box::WACC, Box::Percent}) {
    if (watched != refs_of(b).box) continue;
    if (type == QEvent::KeyPress) {
      int16_t code = key_ascii(*static_cast<QKeyEvent*>(event));
      // As above, a key without a code stays with the box. An accepted digit keeps its code
      // through the handler, so the filter returns false and the box types it.
      if (code == 0) return false;
      shell_.on_event([this, b, &code] { Sensitivity_Change_KeyPress(b, code); });
      return code == 0 || code == 13;  // dropped, or used up by the handler
    }
    // Opening a popup such as the box's context menu also takes the focus, but the analyst has not
    // left the box, so the entry is not reset.
    if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      shell_.on_event([this, b] { Sensitivity_Change_LostFocus(b); });
    return false;
  }
  return QWidget::eventFilter(watched, event);
}

PriceTab::TabBoxes SensitivityTab::range_boxes() const {
  return {ui_.txtNumberOfYears, ui_.txtStartDate, ui_.txtEndDate, ui_.txtCurrentSharePrice, ui_.txtNewSharePrice};
}

PriceTab::DriverBoxes SensitivityTab::driver_boxes(TargetDriver driver) const {
  switch (driver) {
    case TargetDriver::Nopat: return {ui_.txtNopat1, ui_.txtNopatChange, ui_.txtNopatInc, ui_.spnNopatInc, true};
    case TargetDriver::Capital:
      return {ui_.txtCapital1, ui_.txtCapitalChange, ui_.txtCapitalInc, ui_.spnCapitalInc, true};
    case TargetDriver::WACC: break;
  }
  return {ui_.txtWACC1, ui_.txtWACCChange, ui_.txtWACCInc, ui_.spnWACCInc, true};
}

// Locks the boxes that only show dates, opening data and prices. The number of periods and the
// four change boxes stay open for typing.
void SensitivityTab::Lock_Boxes() {
  for (QLineEdit* box :
       {ui_.txtStartDate, ui_.txtEndDate, ui_.txtCurrentSharePrice, ui_.txtNewSharePrice, ui_.txtNopat1,
        ui_.txtNopatInc, ui_.txtCapital1, ui_.txtCapitalInc, ui_.txtWACC1, ui_.txtWACCInc})
    Lock_TextBox(*box);
}

void SensitivityTab::Set_Help_Context_IDs(int topic) {
  for (QWidget* w : {ui_.txtNumberOfYears, ui_.txtStartDate, ui_.txtEndDate, ui_.txtCurrentSharePrice,
                     ui_.txtPercentChange, ui_.txtNewSharePrice})
    w->setProperty(kHelpProperty, topic);
}

void SensitivityTab::Follow_Company_Shape() {
  // Done even when there is nothing to clear: 0 is outside the accepted 2 to 20, so no period
  // count applied to the earlier shape still counts as applied.
  session_.SensPeriodsApplied = 0;
  const std::array<QLineEdit*, 6> boxes{ui_.txtEndDate,    ui_.txtCurrentSharePrice, ui_.txtNopatInc,
                                        ui_.txtCapitalInc, ui_.txtWACCInc,           ui_.txtNewSharePrice};
  // With every result box already blank there is nothing to withdraw, so the status text is not
  // shown either. The periods and changes the analyst entered are kept in both cases.
  if (std::none_of(boxes.begin(), boxes.end(), [](const QLineEdit* box) { return !box->text().isEmpty(); })) return;
  for (QLineEdit* box : boxes) box->clear();
  Show_Status_Text(price_tabs::kCompanyShapeChanged);
}

void SensitivityTab::Shown() {
  ui_.txtNumberOfYears->setFocus();
  // A period count still in its box is applied again as if Enter had been pressed, after its start
  // date is announced. The key code needs a variable because the handler takes it by reference and
  // may change it.
  if (!is_true(isBlankText(Cell(text_of(*ui_.txtNumberOfYears))))) {
    session_.events.start_date_shown(text_of(*ui_.txtStartDate));
    int16_t enter = 13;
    shell_.txtNumberOfYears_KeyPress(enter);
  }
}

}  // namespace qv
