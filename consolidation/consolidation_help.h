#pragma once
// The help topic of the consolidation's error boxes.

namespace qv::consolidation {

inline constexpr int kHelpTopic = 20;

}  // namespace qv::consolidation
