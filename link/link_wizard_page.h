#pragma once
// What the link wizard's pages share: the session they show, the wizard
// around them, and their controls' events, which run at the wizard's
// command boundary.

#include <QWidget>
#include <functional>

#include "link_wizard_host.h"

namespace qv {

class LinkSession;

class LinkWizardPage : public QWidget {
 public:
  LinkWizardPage(LinkSession& session, LinkWizardHost& host) : session_(session), host_(host) {}

 protected:
  // `signal` of `control` runs `handler` at the wizard's command boundary.
  template <typename Control, typename Signal>
  void on(Control* control, Signal signal, std::function<void()> handler) {
    connect(control, signal, this, [this, handler] { host_.run_event(handler); });
  }

  LinkSession& session_;
  LinkWizardHost& host_;
};

}  // namespace qv
