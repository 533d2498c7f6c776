#pragma once

#include "builder/feed_illumination.h"

namespace orvessa {

// How a given feed lights a dish, beside the feed that would light it best.
struct FeedReport {
    double q;
    double beamwidth10Deg; // the feed's full -10 dB width
    FeedIllumination illumination;
    double bestQ;
    double bestBeamwidth10Deg;
    double bestApertureEfficiency;
};

// rimHalfAngle is ψ0 in radians, as illuminate takes it; q is positive. A level of
// more than 18 digits before its point is refused (ENotPhysical) naming the q.
FeedReport reportFeed(long double rimHalfAngle, double q);

// ψ0 = 2 atan(1 / (4 F/D)) of a prime-focus dish, in radians.
long double primeFocusRimHalfAngle(double focalRatio);

} // namespace orvessa
