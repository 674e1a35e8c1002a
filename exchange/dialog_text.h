#pragma once
// The texts of the import, export and transfer dialogs as Qt holds them.

#include <QString>
#include <string>

namespace qv::exchange_dialog {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace qv::exchange_dialog
