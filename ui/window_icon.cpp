#include "ui/window_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The side of the SVG's view box, in the units below.
constexpr qreal designSide = 64;

const QColor face(0xf4, 0xf4, 0xf4);
const QColor support(0x1a, 0x3c, 0x6e);
const QColor feed(0xd0, 0x40, 0x2b);

// The elements of orvessa.svg in its order: the rounded square, the dish, the support
// below it, the feed and its arm. A line's ends are cut square, as SVG's are unless
// told otherwise.
void drawDesign(QPainter &painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(0, 0, designSide, designSide), 8, 8);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(support, 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath dish(QPointF(8, 14));
    dish.quadTo(QPointF(30, 58), QPointF(56, 14));
    painter.drawPath(dish);
    painter.setPen(QPen(support, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(32, 36, 32, 58));

    painter.setPen(Qt::NoPen);
    painter.setBrush(feed);
    painter.drawEllipse(QRectF(28, 20, 8, 8));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(feed, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(32, 28, 32, 36));
}

// The icon is square: a request of another shape gets the largest square inside it.
QSize squareIn(const QSize &size) {
    const int side = std::max(0, std::min(size.width(), size.height()));
    return {side, side};
}

class PaintedIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        const QSize square = squareIn(size);
        if (square.isEmpty())
            return {};
        QImage image(square, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal scale = square.width() / designSide;
        painter.scale(scale, scale);
        drawDesign(painter);
        painter.end();
        return styled(QPixmap::fromImage(image), mode);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        return squareIn(size);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(
            rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QIconEngine *clone() const override { return new PaintedIconEngine; }

    // Qt takes an engine that lists no sizes for an empty icon unless told.
    bool isNull() override { return false; }

  private:
    // Disabled, active and selected looks come from the style, as for any icon.
    static QPixmap styled(const QPixmap &normal, QIcon::Mode mode) {
        if (mode == QIcon::Normal)
            return normal;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }
};

} // namespace

QIcon orvessaIcon() {
    return QIcon(new PaintedIconEngine);
}
