#include "ui/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

int placeAlong(int designed, int extent, int start, int length) {
    return std::max(start, std::min(designed, start + length - extent));
}

qint64 areaOf(const QRect &rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QPoint placeOnScreen(const QRect &available, const QSize &outerSize, const QPoint &designed) {
    return {placeAlong(designed.x(), outerSize.width(), available.x(), available.width()),
            placeAlong(designed.y(), outerSize.height(), available.y(), available.height())};
}

QPoint placeBeside(const QRect &available, const QRect &windowFrame, const QSize &outerSize) {
    // The sides first; the screen's corners where no side is clear of the window.
    const std::array<QPoint, 8> sides{
        QPoint(windowFrame.right() + 1, windowFrame.top()),
        QPoint(windowFrame.left() - outerSize.width(), windowFrame.top()),
        QPoint(windowFrame.left(), windowFrame.bottom() + 1),
        QPoint(windowFrame.left(), windowFrame.top() - outerSize.height()),
        available.bottomRight(),
        available.topRight(),
        available.bottomLeft(),
        available.topLeft(),
    };
    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint &side : sides) {
        const QPoint placed = placeOnScreen(available, outerSize, side);
        const qint64 covered = areaOf(QRect(placed, outerSize).intersected(windowFrame));
        if (leastCovered < 0 || covered < leastCovered) {
            best = placed;
            leastCovered = covered;
        }
    }
    return best;
}

void placeBesideWindow(QWidget &dialog, const QWidget &window) {
    const QRect available = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize inner = dialog.sizeHint()
                            .expandedTo(dialog.minimumSizeHint())
                            .boundedTo(available.size() - frame)
                            .expandedTo(dialog.minimumSize());
    dialog.resize(inner);
    dialog.move(placeBeside(available, window.frameGeometry(), inner + frame));
}

void showInFront(QWidget &dialog) {
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
