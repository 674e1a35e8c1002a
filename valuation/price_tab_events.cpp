// The events of the Sensitivity and Target tabs' boxes and spinners: key
// presses to the box's handler (a dropped key goes no further), text
// changes, leaving a box, double clicks and spinner arrows.

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "screen_support.h"
#include "spin_button.h"
#include "valuation_screen.h"

namespace qv {

using namespace valuation_screen;

namespace {

// Two mechanisms carry the boxes' events. Signals (text changes, the spinner arrows, the cost
// button) are connected once in connect_price_tab_events, while key presses, focus losses and
// double clicks come through an event filter to price_tab_event. That method looks the watched box
// up in the table routes_of builds and runs the handler bound there, an empty handler meaning that
// the event stays with the box. The same table decides which boxes get the filter, so a box added
// to it is both watched and routed.
struct KeyRoute {
  QLineEdit* box;
  // Takes the code by reference: the handler sets it to 0 to drop the key.
  std::function<void(int16_t&)> key_press;
  std::function<void()> lost_focus;
  std::function<void()> double_click;
};

}  // namespace

// Built afresh on each call; the handlers hold a reference to the screen, so a table must not
// outlive it. Each box may appear once only, since the lookup stops at the first match.
static std::vector<KeyRoute> routes_of(frmValHist& s) {
  using SB = frmValHist::SensBox;
  using TB = frmValHist::TargetBox;
  std::vector<KeyRoute> routes;
  const std::pair<QLineEdit*, SB> sens[] = {{s.sensitivity.txtNopatChange, SB::Nopat},
                                            {s.sensitivity.txtCapitalChange, SB::Capital},
                                            {s.sensitivity.txtWACCChange, SB::WACC},
                                            {s.sensitivity.txtPercentChange, SB::Percent}};
  for (const auto& [box, b] : sens)
    routes.push_back({box, [&s, b](int16_t& k) { s.Sensitivity_Change_KeyPress(b, k); },
                      [&s, b] { s.Sensitivity_Change_LostFocus(b); }, nullptr});
  const std::tuple<QLineEdit*, QLineEdit*, TB> targets[] = {
      {s.target.txtTargetActualNopat, s.target.txtTargetChangeNopat, TB::Nopat},
      {s.target.txtTargetActualCapital, s.target.txtTargetChangeCapital, TB::Capital},
      {s.target.txtTargetActualWACC, s.target.txtTargetChangeWACC, TB::WACC}};
  for (const auto& [actual, change, b] : targets) {
    routes.push_back({actual, [&s, b](int16_t& k) { s.Target_Actual_KeyPress(b, k); },
                      [&s, b] { s.Target_Actual_LostFocus(b); }, nullptr});
    // The change box takes a double click only; its keys and focus losses pass through unhandled.
    routes.push_back({change, nullptr, nullptr, [&s, b] { s.Target_Change_DblClick(b); }});
  }
  routes.push_back({s.target.txtTargetedPrice, [&s](int16_t& k) { s.txtTargetedPrice_KeyPress(k); }, nullptr,
                    nullptr});
  return routes;
}

void frmValHist::connect_price_tab_events() {
  using SB = SensBox;
  using TB = TargetBox;
  // The handler is copied into the returned closure, because the signal fires long after this
  // method has ended.
  auto on = [this](std::function<void()> handler) { return [this, handler] { on_event(handler); }; };
  connect(sensitivity.bttnCostInfo, &QPushButton::clicked, this, on([this] { bttnCostInfo_Click(); }));
  const std::pair<QLineEdit*, SB> sens[] = {{sensitivity.txtNopatChange, SB::Nopat},
                                            {sensitivity.txtCapitalChange, SB::Capital},
                                            {sensitivity.txtWACCChange, SB::WACC},
                                            {sensitivity.txtPercentChange, SB::Percent}};
  // Connected without the on_event wrapper. textChanged also fires when the program sets the text,
  // so these handlers run for both typed and written figures.
  for (const auto& [box, b] : sens)
    connect(box, &QLineEdit::textChanged, this, [this, b = b] { Sensitivity_Change_Change(b); });
  const std::pair<SpinButton*, SB> sens_spins[] = {{sensitivity.spnNopatInc, SB::Nopat},
                                                   {sensitivity.spnCapitalInc, SB::Capital},
                                                   {sensitivity.spnWACCInc, SB::WACC},
                                                   {sensitivity.spnGlobalInc, SB::Percent}};
  for (const auto& [spin, b] : sens_spins) {
    connect(spin, &SpinButton::SpinUp, this, on([this, b = b] { Sensitivity_Spin(b, true); }));
    connect(spin, &SpinButton::SpinDown, this, on([this, b = b] { Sensitivity_Spin(b, false); }));
  }
  const std::pair<QLineEdit*, TB> actual[] = {{target.txtTargetActualNopat, TB::Nopat},
                                              {target.txtTargetActualCapital, TB::Capital},
                                              {target.txtTargetActualWACC, TB::WACC}};
  for (const auto& [box, b] : actual)
    connect(box, &QLineEdit::textChanged, this, [this, b = b] { Target_Actual_Change(b); });
  const std::pair<SpinButton*, TB> target_spins[] = {{target.spnNopatTarget, TB::Nopat},
                                                     {target.spnCapitalTarget, TB::Capital},
                                                     {target.spnWACCTarget, TB::WACC}};
  for (const auto& [spin, b] : target_spins) {
    connect(spin, &SpinButton::SpinUp, this, on([this, b = b] { Target_Spin(b, true); }));
    connect(spin, &SpinButton::SpinDown, this, on([this, b = b] { Target_Spin(b, false); }));
  }
  // The table is temporary; only the filter on each box stays behind.
  for (const KeyRoute& r : routes_of(*this)) r.box->installEventFilter(this);
}

bool frmValHist::price_tab_event(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Tested first, so that other events do not cost a table build.
  if (type != QEvent::KeyPress && type != QEvent::FocusOut && type != QEvent::MouseButtonDblClick) return false;
  for (const KeyRoute& r : routes_of(*this)) {
    if (watched != r.box) continue;
    if (type == QEvent::KeyPress && r.key_press) {
      int16_t code = key_ascii(*static_cast<QKeyEvent*>(event));
      // A key without a character code goes straight to the box. This must precede the handler,
      // after which 0 means dropped.
      if (code == 0) return false;
      on_event([&] { r.key_press(code); });
      // True stops the event before the box sees it. A "5" (code 53) left unchanged gives false
      // and is typed; set to 0, it gives true and never appears.
      return code == 0 || code == 13;  // dropped, or used up by the handler
    }
    // A popup such as the box's context menu takes the focus only for a while, so it does not
    // count as leaving the box.
    if (type == QEvent::FocusOut && r.lost_focus &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      on_event(r.lost_focus);
    if (type == QEvent::MouseButtonDblClick && r.double_click) on_event(r.double_click);
    return false;
  }
  return false;
}

}  // namespace qv
