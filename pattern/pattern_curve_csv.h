#pragma once

#include "pattern/dish_pattern.h"

#include <ostream>
#include <vector>

namespace orvessa {

// The curve's angle step: a fiftieth of the -3 dB width, rounded down to 1, 2 or 5
// times a power of ten degrees (0.02° for a 1.593° beam).
double patternCurveStepDeg(double beamwidth3Deg);

struct PatternCurvePoint {
    double angleDeg;
    double relativeDb;
};

// The pattern every patternCurveStepDeg from the axis to the first step past the third
// sidelobe (or to 90°), for a plot.
std::vector<PatternCurvePoint> patternCurve(const DishPattern &pattern);

// The curve as RFC 4180 CSV, as the profile's: a header row angle_deg,relative_db,
// gain_dbi, then a row a point. The angle is written with the step's decimals, the
// levels as the shortest text that reads back to the same double.
void writePatternCurveCsv(std::ostream &out, const DishPattern &pattern);

} // namespace orvessa
