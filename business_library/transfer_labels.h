#pragma once
// The label pairs of the transfer file's 70 lines.

#include <array>

#include "table.h"

namespace qv {

inline constexpr int kTransferLines = 70;

struct TransferLabel {
  const char* short_label;
  const char* long_label;
};

extern const std::array<TransferLabel, kTransferLines> kTransferLabels;

// Each writes both label columns of its lines into the caller's table.
void Load_TransLabel_1_23(Table& TransLabels);
void Load_TransLabel_24_47(Table& TransLabels);
void Load_TransLabel_48_70(Table& TransLabels);

}  // namespace qv
