#include "statpl_schedule_labels.h"

namespace qv {

void Load_StatPL_OthInc_Labels(AppState& /*state*/) {}
void Load_StatPL_Interest_Labels(AppState& /*state*/) {}
void Load_StatPL_NonOpCost_Labels(AppState& /*state*/) {}
void Load_StatPL_SellGenAdmin_Labels(AppState& /*state*/) {}
void Load_StatPL_PenRet_Labels(AppState& /*state*/) {}
void Load_StatPL_DefComp_Labels(AppState& /*state*/) {}
void Load_StatPL_UnrealRealLoss_Labels(AppState& /*state*/) {}
void Load_StatPL_DiscontOper_Labels(AppState& /*state*/) {}
void Load_StatPL_NetAccumEff_Labels(AppState& /*state*/) {}

}  // namespace qv
