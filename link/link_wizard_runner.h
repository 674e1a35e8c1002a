#pragma once
// The program's link wizard over its own state: the wizard shown modally
// with the company's country, period count and working database, and the
// period count its write option recorded.

#include <functional>

#include "link_command.h"
#include "link_wizard.h"

class QWidget;

namespace qv {

class QtLinkWizardRunner : public LinkWizardRunner {
 public:
  // `adjust` lets a caller (a test) change the context or drive the wizard
  // before it is shown.
  QtLinkWizardRunner(QWidget* parent, IQuarvelGenFunc& lib, std::function<void(LinkWizardContext&)> adjust = {},
                     std::function<void(LinkWizard&)> before_show = {})
      : parent_(parent), lib_(lib), adjust_(std::move(adjust)), before_show_(std::move(before_show)) {}
  void run(AppState& state) override;

 private:
  QWidget* parent_;
  IQuarvelGenFunc& lib_;
  std::function<void(LinkWizardContext&)> adjust_;
  std::function<void(LinkWizard&)> before_show_;
};

}  // namespace qv
