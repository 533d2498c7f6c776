#include "builder_numbers.h"

#include "angles.h"

#include <cmath>

namespace orvessa {

// In long double, whose range keeps squares such as (R / (2 f))^2 finite where a
// double's would overflow; each result is a double again.
BuilderSummary summarize(const DishDesign &dish) {
    const long double f = static_cast<long double>(dish.focalRatio) * dish.diameter;
    const long double r = dish.diameter / 2.0L;
    const long double h = r * r / (4 * f);
    const long double rimSlope = r / (2 * f);
    const long double edgeSpaceLoss = 20 * std::log10(1 + rimSlope * rimSlope);
    const long double wavelengthMm = dish.wavelength * 1000.0L;
    return {
        .focalLength = static_cast<double>(f),
        .dishDepth = static_cast<double>(h),
        .focusAboveRim = static_cast<double>(f - h),
        .rimHalfAngle = static_cast<double>(degreesFrom(2 * std::atan(rimSlope))),
        .rimToFocus = static_cast<double>(f + h),
        .edgeSpaceLoss = static_cast<double>(edgeSpaceLoss),
        .feedEdgeTaper = static_cast<double>(10 - edgeSpaceLoss),
        .surfaceRms1dB = static_cast<double>(wavelengthMm * std::sqrt(1 / 685.81L)),
        .meshOpening = static_cast<double>(wavelengthMm / 10),
    };
}

} // namespace orvessa
