#include "point_columns.h"

#include "angles.h"

#include <cmath>

namespace orvessa {

// In long double like the summary, so that a very deep dish's slope squared stays
// finite.
PointColumns pointColumns(const ProfilePoint &point, const BuilderSummary &summary) {
    const long double y = point.radius;
    const long double x = point.depth;
    const long double f = summary.focalLength;
    const long double slope = y / (2 * f);
    return {
        .radius = point.radius,
        .depth = point.depth,
        .depthBelowRim = summary.dishDepth - point.depth,
        .slope = static_cast<double>(degreesFrom(std::atan(slope))),
        .focusAngle = static_cast<double>(degreesFrom(2 * std::atan(slope))),
        .distanceToFocus = static_cast<double>(f + x),
        .arcLength =
            static_cast<double>((y / 2) * std::sqrt(1 + slope * slope) + f * std::asinh(slope)),
    };
}

std::array<double, pointColumnKeys.size()> columnValues(const PointColumns &c) {
    return {c.radius,     c.depth,           c.depthBelowRim, c.slope,
            c.focusAngle, c.distanceToFocus, c.arcLength};
}

} // namespace orvessa
