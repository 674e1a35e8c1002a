#pragma once
// The title of the import's message boxes.

namespace qv {

inline constexpr const char* kImportTitle = "Quarvex";

}  // namespace qv
