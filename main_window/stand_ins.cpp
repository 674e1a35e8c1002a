#include "stand_ins.h"

#include <utility>

#include "country_code.h"

namespace qv {

namespace {

StandInObserver& observer() {
  static StandInObserver instance;
  return instance;
}

void report(std::string_view procedure, const AppState& state) {
  if (observer()) observer()(procedure, state);
}

}  // namespace

StandInObserver set_stand_in_observer(StandInObserver next) { return std::exchange(observer(), std::move(next)); }

void Load_VBAPL_Other_Labels(AppState& state) { report("Load_VBAPL_Other_Labels", state); }
void Load_ValRes_Nopat_Labels(AppState& state) { report("Load_ValRes_Nopat_Labels", state); }
void Load_ValRes_Capital_Labels(AppState& state) { report("Load_ValRes_Capital_Labels", state); }
void Load_ValRes_CapChrg_Labels(AppState& state) { report("Load_ValRes_CapChrg_Labels", state); }
void Load_ValRes_SVA_Labels(AppState& state) { report("Load_ValRes_SVA_Labels", state); }
void Load_ValRes_EcRoce_Labels(AppState& state) { report("Load_ValRes_EcRoce_Labels", state); }
void Load_ValRes_Spread_Labels(AppState& state) { report("Load_ValRes_Spread_Labels", state); }

void Load_AT_FixExp_Labels(AppState& state) { report("Load_AT_FixExp_Labels", state); }
void Load_AT_VarExp_Labels(AppState& state) { report("Load_AT_VarExp_Labels", state); }
void Load_AT_PPE_Prov_Labels(AppState& state) { report("Load_AT_PPE_Prov_Labels", state); }
void Load_AT_OthCAAdj_Labels(AppState& state) { report("Load_AT_OthCAAdj_Labels", state); }
void Load_AT_PenRet_Labels(AppState& state) { report("Load_AT_PenRet_Labels", state); }
void Load_AT_PoolInt_Labels(AppState& state) { report("Load_AT_PoolInt_Labels", state); }


}  // namespace qv
