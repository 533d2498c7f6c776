#include "ui/offset_drawing.h"

#include "measure/measure_text.h"
#include "ui/box_numbers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int arcSteps = 200;
constexpr qreal margin = 28;
constexpr qreal focusRadius = 5;
constexpr qreal labelOffset = 14;

} // namespace

OffsetDrawing::OffsetDrawing(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize OffsetDrawing::sizeHint() const {
    return {420, 300};
}

void OffsetDrawing::setDish(double widthCm, double heightCm, const orvessa::OffsetDish &dish) {
    const double cosAlpha = widthCm / heightCm;
    const double sinAlpha = std::sqrt((heightCm - widthCm) * (heightCm + widthCm)) / heightCm;
    const double f = dish.focalLengthCm;
    const double lower = 2 * f * sinAlpha / cosAlpha - widthCm / 2;
    cut_ = Cut{cosAlpha, sinAlpha, f, lower, lower + widthCm, lower + widthCm / 2};
    dish_ = dish;
    update();
}

void OffsetDrawing::setPrimeFocusDish(double diameterCm, double focalLengthCm,
                                      double rimToFocusCm) {
    cut_ = Cut{1, 0, focalLengthCm, -diameterCm / 2, diameterCm / 2, 0};
    dish_ = orvessa::OffsetDish{};
    dish_.lowerRimToFocusCm = rimToFocusCm;
    dish_.upperRimToFocusCm = rimToFocusCm;
    update();
}

void OffsetDrawing::clear() {
    cut_.reset();
    update();
}

// The parent's point (x, x^2 / 4f) turned by alpha about the lower rim.
QPointF OffsetDrawing::onDish(double parentX) const {
    const Cut &c = *cut_;
    const double dx = parentX - c.lowerRimX;
    const double dz = (parentX * parentX - c.lowerRimX * c.lowerRimX) / (4 * c.focalLengthCm);
    return {dx * c.cosAlpha + dz * c.sinAlpha, -dx * c.sinAlpha + dz * c.cosAlpha};
}

QPointF OffsetDrawing::focusCm() const {
    const Cut &c = *cut_;
    const double dx = -c.lowerRimX;
    const double dz = c.focalLengthCm - c.lowerRimX * c.lowerRimX / (4 * c.focalLengthCm);
    return {dx * c.cosAlpha + dz * c.sinAlpha, -dx * c.sinAlpha + dz * c.cosAlpha};
}

QRectF OffsetDrawing::extentCm() const {
    const QPointF focus = focusCm();
    const QPointF upper = onDish(cut_->upperRimX);
    const QPointF deepest = onDish(cut_->deepestX);
    const double left = std::min({0.0, focus.x(), upper.x()});
    const double right = std::max({0.0, focus.x(), upper.x()});
    const double bottom = std::min({0.0, deepest.y(), focus.y()});
    const double top = std::max({0.0, focus.y(), upper.y()});
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

std::optional<double> OffsetDrawing::pixelsPerCm() const {
    if (!cut_)
        return std::nullopt;
    const QRectF extent = extentCm();
    return std::min((width() - 2 * margin) / extent.width(),
                    (height() - 2 * margin) / extent.height());
}

// Centred, w upwards.
QPointF OffsetDrawing::at(QPointF cm) const {
    const double scale = *pixelsPerCm();
    const QRectF extent = extentCm();
    const QPointF middle(width() / 2.0, height() / 2.0);
    return middle +
           QPointF((cm.x() - extent.center().x()) * scale, -(cm.y() - extent.center().y()) * scale);
}

QPointF OffsetDrawing::lowerRimMark() const {
    return at(onDish(cut_->lowerRimX));
}

QPointF OffsetDrawing::upperRimMark() const {
    return at(onDish(cut_->upperRimX));
}

QPointF OffsetDrawing::focusMark() const {
    return at(focusCm());
}

QPointF OffsetDrawing::deepestMark() const {
    return at(onDish(cut_->deepestX));
}

QPointF OffsetDrawing::deepestFootMark() const {
    return at(QPointF(onDish(cut_->deepestX).x(), 0));
}

void OffsetDrawing::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!cut_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(offsetDrawingColours::straightedge, 1, Qt::DashLine));
    painter.drawLine(lowerRimMark(), upperRimMark());
    painter.setPen(QPen(offsetDrawingColours::depth, 2));
    painter.drawLine(deepestFootMark(), deepestMark());

    QPainterPath arc(lowerRimMark());
    const double step = (cut_->upperRimX - cut_->lowerRimX) / arcSteps;
    for (int i = 1; i <= arcSteps; ++i)
        arc.lineTo(at(onDish(cut_->lowerRimX + i * step)));
    painter.setPen(QPen(offsetDrawingColours::dish, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);

    painter.setPen(QPen(offsetDrawingColours::tape, 2));
    painter.drawLine(lowerRimMark(), focusMark());
    painter.drawLine(upperRimMark(), focusMark());
    painter.setPen(Qt::NoPen);
    painter.setBrush(offsetDrawingColours::focus);
    painter.drawEllipse(focusMark(), focusRadius, focusRadius);
    painter.setPen(palette().text().color());
    for (const Label &label : labels())
        painter.drawText(label.box, Qt::AlignCenter, label.text);
}

std::vector<OffsetDrawing::Label> OffsetDrawing::labels() const {
    if (!cut_)
        return {};
    const QString depth =
        QStringLiteral("深さ ") +
        localFixed(std::abs(onDish(cut_->deepestX).y()), orvessa::measuredDecimals::cm) +
        QStringLiteral(" cm");
    const QPointF depthMiddle = (deepestFootMark() + deepestMark()) / 2;
    const QFontMetricsF metrics(font());
    const bool symmetric = cut_->sinAlpha == 0;
    return {
        tapeLabel(lowerRimMark(), dish_.lowerRimToFocusCm),
        tapeLabel(upperRimMark(), dish_.upperRimToFocusCm),
        labelAt(symmetric ? QStringLiteral("縁") : QStringLiteral("下の縁"),
                lowerRimMark() + QPointF(0, metrics.height())),
        labelAt(symmetric ? QStringLiteral("縁") : QStringLiteral("上の縁"),
                upperRimMark() + QPointF(0, metrics.height())),
        labelAt(depth, depthMiddle + QPointF(metrics.horizontalAdvance(depth) / 2 + 6, 0)),
        labelAt(QStringLiteral("焦点"),
                focusMark() +
                    QPointF(focusRadius + 3 + metrics.horizontalAdvance(QStringLiteral("焦点")) / 2,
                            -focusRadius - metrics.height() / 2)),
    };
}

// Centred on the point where the widget has room, else moved in just enough.
OffsetDrawing::Label OffsetDrawing::labelAt(const QString &text, QPointF centre) const {
    const QFontMetricsF metrics(font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, height() - box.height())));
    return {text, box};
}

// The tape's length beside its middle, on the side away from the dish.
OffsetDrawing::Label OffsetDrawing::tapeLabel(QPointF rim, double lengthCm) const {
    const QPointF focus = focusMark();
    const QPointF along = focus - rim;
    const double length = std::hypot(along.x(), along.y());
    QPointF away(along.y() / length, -along.x() / length);
    if ((rim.x() < focus.x()) != (away.x() < 0))
        away = -away;
    const QString text =
        localFixed(lengthCm, orvessa::measuredDecimals::cm) + QStringLiteral(" cm");
    const double halfWidth = QFontMetricsF(font()).horizontalAdvance(text) / 2;
    return labelAt(text, (rim + focus) / 2 + away * (labelOffset + halfWidth));
}
