#include "measure/prime_focus_dish.h"

#include "builder/angles.h"
#include "measure/finite_result.h"
#include "measure/measured_boxes.h"

#include <cmath>

namespace orvessa {

// In long double, whose range keeps D^2 finite where a double's would overflow.
PrimeFocusDish measurePrimeFocusDish(double diameterCm, double depthCm) {
    requirePositiveBox(diameterCm, box::diameter);
    requirePositiveBox(depthCm, box::depth);
    requireSquarable(diameterCm, box::diameter);
    requireSquarable(depthCm, box::depth);
    const long double d = diameterCm;
    const long double depth = depthCm;
    const long double f = d * d / (16 * depth);
    // f grows with D and as the depth shrinks.
    requireShortFigures({f, f / d, f - depth, f + depth},
                        diameterCm < largestWritten ? box::depth : box::diameter);
    return {
        .focalLengthCm = finiteResult(f),
        .focalRatio = finiteResult(f / d),
        .rimHalfAngleDeg = finiteResult(degreesFrom(2 * std::atan(d / (4 * f)))),
        .focusAboveRimCm = finiteResult(f - depth),
        .rimToFocusCm = finiteResult(f + depth),
    };
}

} // namespace orvessa
