#pragma once

#include "dish_design.h"

namespace orvessa {

// What a builder needs beyond the profile, from f = F/D * D, R = D / 2 and
// h = R^2 / (4 f). Computed in floating point, outside the exact model of calcDish.
struct BuilderSummary {
    double focalLength;   // f, cm from the vertex
    double dishDepth;     // h, cm: depth at the rim
    double focusAboveRim; // f - h, cm; negative when the focus lies inside the dish
    double rimHalfAngle;  // 2 atan(R / (2 f)), degrees: the feed illuminates twice this
    double rimToFocus;    // f + h, cm: rim to focus, the feed strut
    double edgeSpaceLoss; // 20 log10(1 + (R / (2 f))^2), dB more spreading at the rim
    double feedEdgeTaper; // 10 - edgeSpaceLoss, dB: feed level at the rim for -10 dB edge
    double surfaceRms1dB; // lambda sqrt(1 / 685.81), mm: RMS error costing 1 dB (Ruze)
    double meshOpening;   // lambda / 10, mm: the largest mesh opening
};

BuilderSummary summarize(const DishDesign &dish);

} // namespace orvessa
