#pragma once
// What the valuation screen's files share: text conversions, twips and the
// property that holds a control's help topic.

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cmath>
#include <string>
#include <string_view>

namespace qv::valuation_screen {

inline constexpr std::string_view kPicPercent = "#0.00";
inline constexpr const char* kHelpProperty = "HelpContextID";

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }

// The length in twips of `pixels` on this widget's screen.
inline int pixels_to_twips(const QWidget& widget, int pixels) {
  return static_cast<int>(std::lround(pixels * 1440.0 / widget.logicalDpiX()));
}

}  // namespace qv::valuation_screen
