#include "builder_numbers.h"

#include "angles.h"

#include <cmath>

namespace orvessa {

BuilderSummary summarize(const DishDesign &dish) {
    const double f = dish.focalRatio * dish.diameter;
    const double r = dish.diameter / 2;
    const double h = r * r / (4 * f);
    const double rimSlope = r / (2 * f);
    const double edgeSpaceLoss = 20 * std::log10(1 + rimSlope * rimSlope);
    const double wavelengthMm = dish.wavelength * 1000;
    return {
        .focalLength = f,
        .dishDepth = h,
        .focusAboveRim = f - h,
        .rimHalfAngle = degreesFrom(2 * std::atan(rimSlope)),
        .rimToFocus = f + h,
        .edgeSpaceLoss = edgeSpaceLoss,
        .feedEdgeTaper = 10 - edgeSpaceLoss,
        .surfaceRms1dB = wavelengthMm * std::sqrt(1 / 685.81),
        .meshOpening = wavelengthMm / 10,
    };
}

} // namespace orvessa
