/*
 * Copies chosen company fields one by one into a new state, so the engine state and every other
 * field keep their defaults unless a line is added here.
 */
#include "company_context.h"

namespace qv {

std::unique_ptr<AppState> Make_Company_Context(const AppState& open) {
  auto context = std::make_unique<AppState>();
  CompanyState& c = context->company;
  const CompanyState& o = open.company;
  c.CurrDB = o.CurrDB;
  c.DBNamesFileName = o.DBNamesFileName;
  c.HelpFileName = o.HelpFileName;
  c.AdjFileName = o.AdjFileName;
  c.IniFileName = o.IniFileName;
  c.AppPath = o.AppPath;
  c.ErrorMessages = o.ErrorMessages;
  c.CurrCountry = o.CurrCountry;
  c.CurrScreenType = ScreenCode::None;
  return context;
}

}  // namespace qv
