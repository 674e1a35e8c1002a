#pragma once
// The layout of a screen whose whole face is one grid: the grid in a
// frameless scroll area that fills the screen edge to edge, so a window
// smaller than the grid scrolls it.

class QScrollArea;
class QWidget;

namespace qv {

// Puts `content` into a new frameless scroll area and lays that area over
// the whole of `screen` (no margins); the area, owned by `screen`.
QScrollArea* Fill_With_Scroll_Area(QWidget& screen, QWidget* content);

}  // namespace qv
