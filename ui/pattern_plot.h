#pragma once

#include "pattern/pattern_curve_csv.h"
#include "ui/plot_frame.h"

#include <QColor>

#include <optional>
#include <vector>

// The landmarks the plot marks, off the axis.
struct PatternMarks {
    double beamwidth3Deg; // full widths: marked at half of them
    double beamwidth10Deg;
    double firstSidelobeDeg;
    double firstSidelobeDb;
};

namespace patternPlotColours {
inline const QColor pattern{0x00, 0x00, 0x00};
inline const QColor widths{0x1f, 0x77, 0xb4};
inline const QColor sidelobe{0xd6, 0x27, 0x28};
} // namespace patternPlotColours

// The dish's pattern in dB against the angle off the axis, from 0 dB down to -50 dB,
// with the -3 and -10 dB half-widths (a dot on the curve and a dashed upright) and the
// first sidelobe (a square) marked. Empty until given a curve.
class PatternPlot : public PlotFrame {
  public:
    static constexpr double floorDb = -50;

    explicit PatternPlot(QWidget *parent = nullptr);

    void setPattern(std::vector<orvessa::PatternCurvePoint> curve, PatternMarks marks);
    void clear();

    // Where the marks' centres are drawn; none while the plot is empty.
    std::optional<QPointF> halfPowerMarkCentre() const;
    std::optional<QPointF> tenthPowerMarkCentre() const;
    std::optional<QPointF> sidelobeMarkCentre() const;

    // Its axes span 0° to the curve's last angle across, 0 dB to floorDb down.

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPointF pointAt(double angleDeg, double levelDb) const;
    std::optional<QPointF> markAt(double angleDeg, double levelDb) const;
    void paintAxes(QPainter &painter) const;
    void paintCurve(QPainter &painter) const;
    void paintMarks(QPainter &painter) const;

    std::vector<orvessa::PatternCurvePoint> curve_;
    PatternMarks marks_{};
};
