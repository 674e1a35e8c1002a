// The program's link wizard over its own state.

#include "link_wizard_runner.h"

namespace qv {

// Copies the company's state into a context; adjust_ must run before that context is moved into
// the wizard, and before_show_ after construction but before the modal loop starts.
void QtLinkWizardRunner::run(AppState& state) {
  LinkWizardContext context;
  context.Settings = Program_Link_Settings(state.company);
  context.CurrDB = state.company.CurrDB;
  context.HelpFileName = state.company.HelpFileName;
  context.NumYrs = state.company.NumYrs;
  context.CompanyOpen = state.company.NumYrs >= 1;
  context.Lib = &lib_;
  if (adjust_) adjust_(context);
  LinkWizard wizard(state.link, std::move(context), parent_);
  if (before_show_) before_show_(wizard);
  wizard.exec();
}

}  // namespace qv
