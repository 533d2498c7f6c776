#include "ui/pattern_plot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double levelTickDb = 10;
constexpr int angleTicks = 5;
constexpr qreal markRadius = 5;

// Room for the level labels at the left, and under the axis for the angle's labels
// and the axis title.
constexpr QMarginsF axisMargins(70, 10, 14, 44);

// A round step for about `ticks` labels over `span`: 1, 2 or 5 times a power of ten.
double tickStep(double span, int ticks) {
    const double rough = span / ticks;
    const double unit = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double mantissa : {1.0, 2.0, 5.0})
        if (mantissa * unit >= rough)
            return mantissa * unit;
    return 10 * unit;
}

} // namespace

PatternPlot::PatternPlot(QWidget *parent) : PlotFrame(parent, axisMargins, {440, 280}) {}

void PatternPlot::setPattern(std::vector<orvessa::PatternCurvePoint> curve, PatternMarks marks) {
    curve_ = std::move(curve);
    marks_ = marks;
    update();
}

void PatternPlot::clear() {
    curve_.clear();
    update();
}

QPointF PatternPlot::pointAt(double angleDeg, double levelDb) const {
    const QRectF area = plotArea();
    const double level = std::clamp(levelDb, floorDb, 0.0);
    return {area.left() + angleDeg / curve_.back().angleDeg * area.width(),
            area.top() + level / floorDb * area.height()};
}

std::optional<QPointF> PatternPlot::markAt(double angleDeg, double levelDb) const {
    if (curve_.empty())
        return std::nullopt;
    return pointAt(angleDeg, levelDb);
}

std::optional<QPointF> PatternPlot::halfPowerMarkCentre() const {
    return markAt(marks_.beamwidth3Deg / 2, -10 * std::log10(2.0));
}

std::optional<QPointF> PatternPlot::tenthPowerMarkCentre() const {
    return markAt(marks_.beamwidth10Deg / 2, -10);
}

std::optional<QPointF> PatternPlot::sidelobeMarkCentre() const {
    return markAt(marks_.firstSidelobeDeg, marks_.firstSidelobeDb);
}

void PatternPlot::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (curve_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxes(painter);
    paintCurve(painter);
    paintMarks(painter);
}

void PatternPlot::paintAxes(QPainter &painter) const {
    std::vector<Tick> rows, columns;
    for (double db = 0; db >= floorDb; db -= levelTickDb)
        rows.push_back({pointAt(0, db).y(), QStringLiteral("%1 dB").arg(db)});
    const double last = curve_.back().angleDeg;
    const double step = tickStep(last, angleTicks);
    for (int i = 0; i * step <= last; ++i)
        columns.push_back({pointAt(i * step, 0).x(), QStringLiteral("%1°").arg(i * step)});
    paintFrame(painter, rows, columns, QStringLiteral("軸からの角度"),
               QStringLiteral("ピークに対するレベル"));
}

void PatternPlot::paintCurve(QPainter &painter) const {
    QPainterPath path(pointAt(curve_.front().angleDeg, curve_.front().relativeDb));
    for (const orvessa::PatternCurvePoint &point : curve_)
        path.lineTo(pointAt(point.angleDeg, point.relativeDb));
    painter.setPen(QPen(patternPlotColours::pattern, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Each mark with its name to its right.
void PatternPlot::paintMarks(QPainter &painter) const {
    const QRectF area = plotArea();
    const qreal lineHeight = fontMetrics().height();
    const auto name = [&](QPointF centre, const QString &text, const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(QRectF(centre.x() + 2 * markRadius, centre.y() - lineHeight / 2,
                                fontMetrics().horizontalAdvance(text) + 2, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    const std::pair<QPointF, QString> widths[] = {
        {*halfPowerMarkCentre(), QStringLiteral("-3 dB")},
        {*tenthPowerMarkCentre(), QStringLiteral("-10 dB")}};
    for (const auto &[centre, text] : widths) {
        painter.setPen(QPen(patternPlotColours::widths, 1, Qt::DashLine));
        painter.drawLine(QPointF(centre.x(), area.top()), QPointF(centre.x(), area.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(patternPlotColours::widths);
        painter.drawEllipse(centre, markRadius, markRadius);
        name(centre, text, patternPlotColours::widths);
    }
    const QPointF sidelobe = *sidelobeMarkCentre();
    painter.setPen(Qt::NoPen);
    painter.setBrush(patternPlotColours::sidelobe);
    painter.drawRect(
        QRectF(sidelobe - QPointF(markRadius, markRadius), QSizeF(2 * markRadius, 2 * markRadius)));
    name(sidelobe - QPointF(0, 1.5 * lineHeight), QStringLiteral("第 1 サイドローブ"),
         patternPlotColours::sidelobe);
}
