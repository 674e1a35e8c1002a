#pragma once
// A company context: a second program state beside the open company's, in
// which the exchange commands read or build another company without
// touching the open one.

#include <memory>

#include "app_state.h"

namespace qv {

// A fresh state with the paths, the message table and the country of
// `open`; its screen code is 0, so no open screen is ever redrawn from it,
// and its tables are not dimensioned yet.
std::unique_ptr<AppState> Make_Company_Context(const AppState& open);

}  // namespace qv
