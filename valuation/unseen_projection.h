#pragma once
// The period-by-period projection's OK, shown or not, and its work without
// the projection screen (a run of the Sensitivity or Target tab), without a
// widget: what the valuation screen does at the OK reaches it through
// ProjectionLinks.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"

namespace qv {

// A sensitivity or target run is under way (the projection confirms itself
// and takes the run's shares and WACC).
bool Projection_Run_Active(const Valuation_Run_Flags& f);

// What the screen reaches of the valuation screen.
struct ProjectionLinks {
  std::function<void()> cboEndDate_Click;
  std::function<void()> Update_Details;
  std::function<void()> Process_Specific_Projection;
  std::function<void(int16_t)> set_UserAction;
  std::function<std::string()> share_price;  // the value-based share price box
  std::function<void(const std::string&)> set_NewSharePrice;        // Sensitivity tab
  std::function<void(const std::string&)> set_WACCInc;              // Sensitivity tab
  std::function<void(const std::string&)> set_TargetNewSharePrice;  // Target tab
  std::function<void(int)> show_tab;
};

// OK of the projection screen, shown or not: when a sensitivity or target
// run is active (or the WACC was changed) or the analyst changed the data,
// `store` takes the shown shares and WACC into Projection_Arr (false: one
// was refused, nothing happens), which goes into SpecificProjArr; then the
// end date's revaluation, UserAction := 1, `close`, and what the run flags
// ask: the prices into the tabs' boxes, the combined sensitivity pass.
void Press_Projection_OK(AppState& state, const ProjectionLinks& links, const std::function<bool()>& store,
                         const std::function<void()>& close);

// The projection of a sensitivity or target run, done as the unseen
// projection screen does it but without the screen: Projection_Arr filled
// and projected afresh, the first six periods taken as its shown cells and,
// when `confirm` (a run flag asks for it), OK pressed and SensitivityRun
// lowered.
void Run_Unseen_Projection(AppState& state, const ProjectionLinks& links, int16_t DataType, int16_t StartYearInd,
                           bool confirm);

}  // namespace qv
