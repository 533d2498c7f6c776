#pragma once

#include "builder/feed_curve_csv.h"
#include "ui/plot_frame.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

// A feed as the plot marks it: its full -10 dB width, and the η_ap it gives in %.
struct FeedMark {
    double beamwidth10Deg;
    double apertureEfficiencyPct;
};

// The colours a reader tells the lines and the marks apart by.
namespace feedPlotColours {
inline const QColor illumination{0x1f, 0x77, 0xb4};
inline const QColor spillover{0x2c, 0xa0, 0x2c};
inline const QColor aperture{0x00, 0x00, 0x00};
inline const QColor chosenFeed{0xd6, 0x27, 0x28};
inline const QColor bestFeed{0xff, 0x7f, 0x0e};
} // namespace feedPlotColours

// The three efficiencies of feedCurve against the feed's -10 dB width, from 0 to
// 100 %, with the chosen feed (a dot on the η_ap line and a dashed upright through
// it) and the best feed (a square) marked. Empty until given a curve.
class FeedPlot : public PlotFrame {
  public:
    explicit FeedPlot(QWidget *parent = nullptr);

    void setFeeds(std::vector<orvessa::FeedCurvePoint> curve, FeedMark chosen, FeedMark best);
    void clear();

    // Where the marks' centres are drawn; none for a feed outside the curve's widths.
    std::optional<QPointF> chosenMarkCentre() const;
    std::optional<QPointF> bestMarkCentre() const;

    // The feed's -10 dB width at a point of the plot; none outside its axes.
    std::optional<double> beamwidth10At(QPointF point) const;

    // What the plot says of the point under the pointer: the width there and the
    // efficiencies of that feed; empty outside the axes.
    QString valueTextAt(QPointF point) const;

    // Called with the width of the feed a click on the plot chooses.
    std::function<void(double beamwidth10Deg)> feedChosen;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    QPointF pointAt(double beamwidth10Deg, double efficiencyPct) const;
    std::optional<QPointF> centreOf(const FeedMark &mark) const;
    void paintAxes(QPainter &painter) const;
    void paintCurve(QPainter &painter, std::size_t column, const QColor &colour) const;
    void paintMarks(QPainter &painter) const;
    void paintLegend(QPainter &painter) const;

    std::vector<orvessa::FeedCurvePoint> curve_;
    FeedMark chosen_{};
    FeedMark best_{};
};
