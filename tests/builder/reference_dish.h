// The builder's figures worked out afresh from the formulas in long double, to check
// the program's double arithmetic against.
#pragma once

#include <cmath>
#include <numbers>

namespace orvessa::test {

inline constexpr long double degreesPerRadian = 180 / std::numbers::pi_v<long double>;

struct ReferenceSummary {
    long double focalLength, dishDepth, focusAboveRim, rimHalfAngle, rimToFocus, edgeSpaceLoss,
        feedEdgeTaper, surfaceRms1dB, meshOpening;
};

inline ReferenceSummary referenceSummary(long double d, long double fd, long double gigahertz) {
    const long double f = fd * d;
    const long double r = d / 2;
    const long double h = r * r / (4 * f);
    const long double lambdaMm = 300 / (gigahertz * 1000) * 1000;
    const long double loss = 20 * std::log10(1 + (r / (2 * f)) * (r / (2 * f)));
    return {f,
            h,
            f - h,
            2 * std::atan(r / (2 * f)) * degreesPerRadian,
            f + h,
            loss,
            10 - loss,
            lambdaMm * std::sqrt(1 / 685.81L),
            lambdaMm / 10};
}

struct ReferencePoint {
    long double depthBelowRim, slope, focusAngle, distanceToFocus, arcLength;
};

inline ReferencePoint referencePoint(long double y, long double x, long double f, long double h) {
    const long double t = y / (2 * f);
    return {h - x, std::atan(t) * degreesPerRadian, 2 * std::atan(t) * degreesPerRadian, f + x,
            (y / 2) * std::sqrt(1 + t * t) + f * std::asinh(t)};
}

// Equal within a few units in the last place of a double, or absolutely near zero.
inline bool closeTo(double value, long double reference, long double scale) {
    return std::fabs(value - reference) <= 1e-13L * std::fmax(std::fabs(reference), scale);
}

} // namespace orvessa::test
