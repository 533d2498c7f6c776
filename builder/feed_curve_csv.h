#pragma once

#include "builder/mpfr_enclosure.h"

#include <array>
#include <ostream>
#include <string_view>
#include <vector>

namespace orvessa {

inline constexpr std::array<std::string_view, 6> feedCurveKeys{"feed_bw10_deg",
                                                               "feed_q",
                                                               "illumination_efficiency_pct",
                                                               "spillover_efficiency_pct",
                                                               "aperture_efficiency_pct",
                                                               "edge_taper_db"};

// One point of the curve, the values of feedCurveKeys in their order.
using FeedCurvePoint = std::array<double, feedCurveKeys.size()>;

// The rim a feed at the focus lights, by cot²(ψ0 / 2): of a prime-focus dish exactly
// from F/D, as tan(ψ0 / 2) = 1 / (4 F/D), or from the double nearest ψ0.
// EFeedCannotLight at 90° or more (F/D 0.25 or less).
class FeedRim {
  public:
    static FeedRim ofFocalRatio(double focalRatio);
    static FeedRim ofHalfAngle(long double radians);

    Enclosure cotHalfSquared(mpfr_prec_t precision) const;

  private:
    FeedRim(double value, bool isAngle) : value_(value), isAngle_(isAngle) {}

    double value_;
    bool isAngle_;
};

// The efficiencies (in %) and the edge taper (positive dB) of cos^q feeds whose
// -10 dB width runs from 40° to 170° every 2°, on the rim, by the formulas of
// illuminate (see feed_illumination.h). Each number is the double nearest its exact
// value from the rim's double and the width's q (itself rounded once), alike on every
// machine: MPFR enclosures of growing precision, the integral I by its accelerated
// series at 3p + 64 bits with p / 2 terms, whose error the acceleration bounds by
// 2 I / 5.8^(p/2).
std::vector<FeedCurvePoint> feedCurve(const FeedRim &rim);

// The same on a rim seen at rimHalfAngle (ψ0, in radians).
std::vector<FeedCurvePoint> feedCurve(long double rimHalfAngle);

// The curve as RFC 4180 CSV, as the profile's: a header row of feedCurveKeys, then one
// row per point, each number the shortest text that reads back to the same double.
void writeFeedCurveCsv(std::ostream &out, const std::vector<FeedCurvePoint> &curve);

} // namespace orvessa
