#include "point_columns.h"

#include "angles.h"

#include <cmath>

namespace orvessa {

PointColumns pointColumns(const ProfilePoint &point, const BuilderSummary &summary) {
    const double y = point.radius;
    const double x = point.depth;
    const double f = summary.focalLength;
    const double slope = y / (2 * f);
    return {
        .radius = y,
        .depth = x,
        .depthBelowRim = summary.dishDepth - x,
        .slope = degreesFrom(std::atan(slope)),
        .focusAngle = degreesFrom(2 * std::atan(slope)),
        .distanceToFocus = f + x,
        .arcLength = (y / 2) * std::sqrt(1 + slope * slope) + f * std::asinh(slope),
    };
}

std::array<double, 7> columnValues(const PointColumns &c) {
    return {c.radius,     c.depth,           c.depthBelowRim, c.slope,
            c.focusAngle, c.distanceToFocus, c.arcLength};
}

} // namespace orvessa
