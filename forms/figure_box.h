#pragma once
// Boxes that show a computed figure never show it with digits missing: the
// figure shows whole in the box's own font when it fits, else in a smaller
// font down to kSmallestAmountPoints, and beyond that the box shows "###"
// (as a spreadsheet does) with the whole figure in its tool tip. The box's
// text stays the whole figure, so whatever reads the box reads the figure.

#include <QString>

class QLineEdit;

namespace qv {

inline constexpr const char* kFigureTooWide = "###";

// Keeps the box fitted from now on, whenever its text or size changes; its
// present font is the one it shows a figure in when the figure fits.
void Fit_Figure_Box(QLineEdit& box);

// What the box shows: its text, or "###" when the figure cannot show whole.
QString Shown_Figure(const QLineEdit& box);

// The widest text a figure box of amounts with decimals must show without
// "###": the 32-bit amount farthest from zero, with its cents.
inline constexpr const char* kWidestFigure = "-2,147,483,648.00";

}  // namespace qv
