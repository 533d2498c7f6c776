#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size goes: at its designed position where it
// fits the screen's available area, else moved up and left just enough to fit,
// and never beyond the area's top or left edge, so its title bar stays in reach.
QPoint placeOnScreen(const QRect &available, const QSize &outerSize, const QPoint &designed);
