#include "ui/feed_plot.h"

#include "ui/box_numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t columnOf(std::string_view key) {
    return static_cast<std::size_t>(
        std::find(orvessa::feedCurveKeys.begin(), orvessa::feedCurveKeys.end(), key) -
        orvessa::feedCurveKeys.begin());
}

constexpr std::size_t widthColumn = columnOf("feed_bw10_deg");
constexpr std::size_t illuminationColumn = columnOf("illumination_efficiency_pct");
constexpr std::size_t spilloverColumn = columnOf("spillover_efficiency_pct");
constexpr std::size_t apertureColumn = columnOf("aperture_efficiency_pct");

constexpr double widthTickDeg = 20;
constexpr double efficiencyTickPct = 20;
constexpr qreal markRadius = 5;

// Room for the axis title and the tick labels at the left, and under the axis for the width's
// labels, the axis title and two rows of legend.
constexpr QMarginsF axisMargins(62, 10, 14, 78);

struct LegendEntry {
    QString text;
    QColor colour;
};

} // namespace

FeedPlot::FeedPlot(QWidget *parent) : PlotFrame(parent, axisMargins, {440, 320}) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void FeedPlot::setFeeds(std::vector<orvessa::FeedCurvePoint> curve, FeedMark chosen,
                        FeedMark best) {
    curve_ = std::move(curve);
    chosen_ = chosen;
    best_ = best;
    update();
}

void FeedPlot::clear() {
    curve_.clear();
    update();
}

QPointF FeedPlot::pointAt(double beamwidth10Deg, double efficiencyPct) const {
    const QRectF area = plotArea();
    const double first = curve_.front()[widthColumn];
    const double last = curve_.back()[widthColumn];
    return {area.left() + (beamwidth10Deg - first) / (last - first) * area.width(),
            area.bottom() - efficiencyPct / 100 * area.height()};
}

std::optional<QPointF> FeedPlot::centreOf(const FeedMark &mark) const {
    if (curve_.empty() || mark.beamwidth10Deg < curve_.front()[widthColumn] ||
        mark.beamwidth10Deg > curve_.back()[widthColumn])
        return std::nullopt;
    return pointAt(mark.beamwidth10Deg, mark.apertureEfficiencyPct);
}

std::optional<double> FeedPlot::beamwidth10At(QPointF point) const {
    const QRectF area = plotArea();
    if (curve_.empty() || !area.contains(point))
        return std::nullopt;
    const double first = curve_.front()[widthColumn];
    const double last = curve_.back()[widthColumn];
    return first + (point.x() - area.left()) / area.width() * (last - first);
}

QString FeedPlot::valueTextAt(QPointF point) const {
    const std::optional<double> width = beamwidth10At(point);
    if (!width)
        return {};
    const auto after = std::lower_bound(
        curve_.begin(), curve_.end(), *width,
        [](const orvessa::FeedCurvePoint &p, double w) { return p[widthColumn] < w; });
    const orvessa::FeedCurvePoint &nearest = after == curve_.end() ? curve_.back() : *after;
    return QStringLiteral("-10 dB ビーム幅 %1°: 照射 %2 %、スピルオーバー %3 %、開口 %4 %")
        .arg(localFixed(nearest[widthColumn], 1), localFixed(nearest[illuminationColumn], 1),
             localFixed(nearest[spilloverColumn], 1), localFixed(nearest[apertureColumn], 1));
}

void FeedPlot::mouseMoveEvent(QMouseEvent *event) {
    const QString text = valueTextAt(event->position());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(),
                           text + QStringLiteral("\n(クリックでこの給電を選ぶ)"), this);
}

void FeedPlot::mousePressEvent(QMouseEvent *event) {
    const std::optional<double> width = beamwidth10At(event->position());
    if (event->button() == Qt::LeftButton && width && feedChosen)
        feedChosen(*width);
}

std::optional<QPointF> FeedPlot::chosenMarkCentre() const {
    return centreOf(chosen_);
}

std::optional<QPointF> FeedPlot::bestMarkCentre() const {
    return centreOf(best_);
}

void FeedPlot::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (curve_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxes(painter);
    paintCurve(painter, illuminationColumn, feedPlotColours::illumination);
    paintCurve(painter, spilloverColumn, feedPlotColours::spillover);
    paintCurve(painter, apertureColumn, feedPlotColours::aperture);
    paintMarks(painter);
    paintLegend(painter);
}

void FeedPlot::paintAxes(QPainter &painter) const {
    std::vector<Tick> rows, columns;
    for (double pct = 0; pct <= 100; pct += efficiencyTickPct)
        rows.push_back(
            {pointAt(curve_.front()[widthColumn], pct).y(), QStringLiteral("%1 %").arg(pct)});
    for (double deg = curve_.front()[widthColumn]; deg <= curve_.back()[widthColumn];
         deg += widthTickDeg)
        columns.push_back({pointAt(deg, 0).x(), QStringLiteral("%1°").arg(deg)});
    paintFrame(painter, rows, columns, QStringLiteral("給電の -10 dB ビーム幅"),
               QStringLiteral("効率"));
}

void FeedPlot::paintCurve(QPainter &painter, std::size_t column, const QColor &colour) const {
    QPainterPath path(pointAt(curve_.front()[widthColumn], curve_.front()[column]));
    for (const orvessa::FeedCurvePoint &point : curve_)
        path.lineTo(pointAt(point[widthColumn], point[column]));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The best feed first, so that the chosen one shows whole when they meet.
void FeedPlot::paintMarks(QPainter &painter) const {
    painter.setPen(Qt::NoPen);
    if (const auto best = bestMarkCentre()) {
        painter.setBrush(feedPlotColours::bestFeed);
        painter.drawRect(QRectF(*best - QPointF(markRadius, markRadius),
                                QSizeF(2 * markRadius, 2 * markRadius)));
    }
    if (const auto chosen = chosenMarkCentre()) {
        const QRectF area = plotArea();
        painter.setPen(QPen(feedPlotColours::chosenFeed, 1, Qt::DashLine));
        painter.drawLine(QPointF(chosen->x(), area.top()), QPointF(chosen->x(), area.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(feedPlotColours::chosenFeed);
        painter.drawEllipse(*chosen, markRadius, markRadius);
    }
}

void FeedPlot::paintLegend(QPainter &painter) const {
    const std::vector<std::vector<LegendEntry>> rows = {
        {{QStringLiteral("照射効率"), feedPlotColours::illumination},
         {QStringLiteral("スピルオーバー効率"), feedPlotColours::spillover},
         {QStringLiteral("開口効率"), feedPlotColours::aperture}},
        {{QStringLiteral("選んだ給電"), feedPlotColours::chosenFeed},
         {QStringLiteral("最適な給電"), feedPlotColours::bestFeed}},
    };
    const QRectF area = plotArea();
    const qreal lineHeight = fontMetrics().height();
    qreal y = area.bottom() + 4 + 2.5 * lineHeight;
    for (const auto &row : rows) {
        qreal x = area.left();
        for (const LegendEntry &entry : row) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawRect(QRectF(x, y - 3, 16, 6));
            painter.setPen(palette().text().color());
            const QRectF label(x + 20, y - lineHeight / 2,
                               fontMetrics().horizontalAdvance(entry.text), lineHeight);
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
            x = label.right() + 16;
        }
        y += lineHeight;
    }
}
