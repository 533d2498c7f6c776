#include "measure/offset_dish.h"

#include "builder/angles.h"
#include "measure/finite_result.h"
#include "measure/measured_boxes.h"

#include <cmath>
#include <utility>

namespace orvessa {

namespace {

long double angleAtFocus(long double x, long double f) {
    return 2 * std::atan(x / (2 * f));
}

} // namespace

OffsetDish measureOffsetDish(double widthCm, double heightCm, double depthCm) {
    requirePositiveBox(widthCm, box::width);
    requirePositiveBox(heightCm, box::height);
    requirePositiveBox(depthCm, box::depth);
    if (widthCm > heightCm)
        throw ENotPhysical(box::width, std::string(box::height) + "以下");
    for (const auto &[value, name] :
         {std::pair{widthCm, box::width}, {heightCm, box::height}, {depthCm, box::depth}})
        requireSquarable(value, name);

    const long double w = widthCm;
    const long double h = heightCm;
    const long double d = depthCm;
    const long double cosAlpha = w / h;
    // From the sides rather than as tan(acos()), exact for a round rim.
    const long double sinAlpha = std::sqrt((h - w) * (h + w)) / h;
    const long double tanAlpha = sinAlpha / cosAlpha;
    const long double f = w * w * w / (16 * d * h);
    const long double x1 = 2 * f * tanAlpha - w / 2;
    const long double x2 = x1 + w;
    const long double z1 = x1 * x1 / (4 * f);
    const long double psi1 = angleAtFocus(x1, f);
    const long double psi2 = angleAtFocus(x2, f);
    const long double halfAngle = (psi2 - psi1) / 2;
    const long double deepestFromLowerRim = h / 2 - d * tanAlpha;
    // Deeper than that, the deepest point would lie beyond the lower rim, off the
    // straightedge the depth was read from.
    if (deepestFromLowerRim < 0)
        throw ENotPhysical(box::depth, "最深点が直定規の上、両縁の間に来る値");
    const long double z2 = x2 * x2 / (4 * f);
    const long double focusAlong = -x1 * cosAlpha + (f - z1) * sinAlpha;
    const long double focusAbove = x1 * sinAlpha + (f - z1) * cosAlpha;
    const long double equivalentRatio = 1 / (4 * std::tan(halfAngle / 2));
    // f = W^3 / (16 d H) grows with the rim and as the depth shrinks.
    requireShortFigures({f, f / w, f + z1, f + z2, focusAlong, focusAbove, equivalentRatio},
                        heightCm < largestWritten ? box::depth : box::height);
    return {
        .offsetAngleDeg = finiteResult(degreesFrom(std::atan2(sinAlpha, cosAlpha))),
        .focalLengthCm = finiteResult(f),
        .focalRatioToWidth = finiteResult(f / w),
        .lowerRimToFocusCm = finiteResult(f + z1),
        .upperRimToFocusCm = finiteResult(f + z2),
        .focusAlongRimCm = finiteResult(focusAlong),
        .focusAboveRimPlaneCm = finiteResult(focusAbove),
        .feedTiltDeg = finiteResult(degreesFrom((psi1 + psi2) / 2)),
        .feedHalfAngleDeg = finiteResult(degreesFrom(halfAngle)),
        .feedHalfAngleRad = finiteResult(halfAngle),
        .equivalentFocalRatio = finiteResult(equivalentRatio),
        .deepestFromLowerRimCm = finiteResult(deepestFromLowerRim),
        .parentVertexOnDish = x1 <= 0,
    };
}

} // namespace orvessa
