#include "group_labels.h"

namespace qv {

void Load_GRP_Labels(AppState& state, int32_t /*CCode*/, int32_t /*SCode*/) {
  static constexpr const char* kDefaults[] = {"CVA", "SWC", "SVC", "SVA", "Ecn.V"};
  for (int i = 1; i <= 5; ++i) state.engine.GRP_Labels(i) = kDefaults[i - 1];
}

void Save_GRP_Labels(AppState& /*state*/, Database& /*db*/, int32_t /*CCode*/, int32_t /*SCode*/) {}

}  // namespace qv
