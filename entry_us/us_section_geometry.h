#pragma once
// Where column 1 of a US balance-sheet section and of the provisions
// schedules it opens stands, and how wide their captions are, in twips: room
// for the captions and the boxes or "..." beside them.

namespace qv {

inline constexpr int kSectionFirstColumnLeft = 3500, kSectionCaptionWidth = 3100;

}  // namespace qv
