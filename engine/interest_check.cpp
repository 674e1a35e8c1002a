#include "interest_check.h"

#include "quarvel_gen_func.h"

namespace qv {

VbBool Check_Interest_Debt_Equity(AppState& state) {
  EngineState& e = state.engine;
  std::string text;
  {
    QuarvelGenFunc lib;
    text = lib.CheckInterestDebtEquate(e.StatPLArr, e.BSArr, e.AdjArr, state.company.NumYrs,
                                       state.company.CurrCountry);
  }
  if (text.empty()) return kTrue;
  // Only an answer of 1 would refuse the command; the message is not shown.
  return to_vb(Confirm_Interest_Debt_Message("") != 1);
}

int16_t Confirm_Interest_Debt_Message(const std::string& /*text*/) { return 0; }

}  // namespace qv
