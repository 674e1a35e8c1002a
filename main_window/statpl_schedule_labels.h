#pragma once
// Captions of the statutory P&L schedules (other income, interest,
// non-operating expenses and the US expense and income schedules). Each fills
// only the items of its own schedule in StatPL_Labels. Their caption lists are
// not in this build yet: for now they write nothing and those items keep the
// empty caption.

#include "app_state.h"

namespace qv {

// Australian items 4-11, 13, 15; US items 124-134, 136.
void Load_StatPL_OthInc_Labels(AppState& state);
// Australian items 25-28, 30, 31, 33; US items 138-141, 143, 144, 146, 147, 149.
void Load_StatPL_Interest_Labels(AppState& state);
// Australian items 35, 36, 38, 39, 41; US items 94, 95, 97, 98, 100.
void Load_StatPL_NonOpCost_Labels(AppState& state);
// US items 35-37, 39.
void Load_StatPL_SellGenAdmin_Labels(AppState& state);
// US items 64-69, 71, 72, 74.
void Load_StatPL_PenRet_Labels(AppState& state);
// US items 76-78, 80.
void Load_StatPL_DefComp_Labels(AppState& state);
// US items 102-106, 108, 110-114, 116, 118.
void Load_StatPL_UnrealRealLoss_Labels(AppState& state);
// US items 156-160, 162-164, 166, 168-171, 173-175, 177, 179, 181.
void Load_StatPL_DiscontOper_Labels(AppState& state);
// US items 196-199, 201.
void Load_StatPL_NetAccumEff_Labels(AppState& state);

}  // namespace qv
