#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given outer size goes: at its designed position where it
// fits the screen's available area, else moved up and left just enough to fit,
// and never beyond the area's top or left edge, so its title bar stays in reach.
QPoint placeOnScreen(const QRect &available, const QSize &outerSize, const QPoint &designed);

// Where a dialog of the given outer size goes beside a window's frame: to its right,
// else its left, below or above, or in a corner of the available area, whichever of
// those, kept on the available area, covers the least of the window (the first of
// them on a tie).
QPoint placeBeside(const QRect &available, const QRect &windowFrame, const QSize &outerSize);

// Sizes the dialog to its natural size, but no larger than the window's screen's
// available area allows, and moves it beside the window (placeBeside). The frame a
// window manager adds is taken to be the window's own.
void placeBesideWindow(QWidget &dialog, const QWidget &window);

// Shows the dialog, or brings it forward, with the keyboard in it.
void showInFront(QWidget &dialog);
