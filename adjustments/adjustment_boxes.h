#pragma once
// The boxes of the adjustment table (chkStatus 0 to 88, no 31) for each
// layout: the caption, and the switch the box shows and receives. A hidden
// box belongs to no switch; a box that follows another mirrors it and is
// not written; box 79 is written into both operating-lease switches; boxes
// 84 to 88 are the asset switches. Captions use "&&" for one ampersand.

#include <array>
#include <string>

#include "adjustment_switches.h"
#include "app_state.h"

namespace qv {

inline constexpr int kAdjBoxCount = 89;   // indices 0 to 88
inline constexpr int kNoAdjBox = 31;      // the index no box has
inline constexpr int kLeaseBox = 79;      // Tot_PV_L and Int_Chrge
inline constexpr int kFirstAssetBox = 84;  // asset n is box 83 + n

enum class AdjBoxRole : int8_t { Hidden, Switch, Follows };

struct AdjBoxDef {
  const char* caption;   // "{label}" stands for the extraordinary line's label
  AdjBoxRole role;
  const SwitchDef* sw;   // the switch of a Switch box
  int8_t partner;        // the other box of a pair (a Follows box: the box it mirrors), else -1
};

using AdjBoxLayout = std::array<AdjBoxDef, kAdjBoxCount>;

// The boxes of the company's layout: Australian for "AUS", US otherwise.
const AdjBoxLayout& adjustment_boxes(bool australian);

// The StatPL_Labels row of the extraordinary line: 68 Australian, 186 US.
int extraordinary_label_row(bool australian);

// The caption of box `index` with the analyst's label of the extraordinary line.
std::string adjustment_box_caption(const AppState& state, bool australian, int index);

// The partner of a paired box (the box it follows, or the box that follows
// it), else -1.
int adjustment_box_partner(bool australian, int index);

// True for the three depreciation boxes (DepExp_COGS, DepExp_OC, ProvDep).
bool is_trio_box(bool australian, int index);

}  // namespace qv
