#include "builder/feed_report.h"

#include "builder/feed_pattern.h"
#include "builder/size_limits.h"

#include <cmath>

namespace orvessa {

FeedReport reportFeed(long double rimHalfAngle, double q) {
    const FeedIllumination illumination = illuminate(rimHalfAngle, q);
    // The levels grow with q; the rest stays small.
    for (const double level : {illumination.feedRimTaperDb, illumination.edgeTaperDb})
        requireShort(level, "給電の q");
    const double bestQ = bestFeedQ(rimHalfAngle);
    return {.q = q,
            .beamwidth10Deg = beamwidth10DegOf(q),
            .illumination = illumination,
            .bestQ = bestQ,
            .bestBeamwidth10Deg = beamwidth10DegOf(bestQ),
            .bestApertureEfficiency = illuminate(rimHalfAngle, bestQ).apertureEfficiency};
}

long double primeFocusRimHalfAngle(double focalRatio) {
    return 2 * std::atan(1 / (4.0L * focalRatio));
}

} // namespace orvessa
