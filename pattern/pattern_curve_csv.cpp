#include "pattern/pattern_curve_csv.h"

#include "builder/csv_writer.h"
#include "builder/plain_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace orvessa {

namespace {

constexpr int rowsPerBeamwidth = 50;

struct CurveStep {
    double degrees;
    int decimals;
};

CurveStep curveStepOf(double beamwidth3Deg) {
    const double most = beamwidth3Deg / rowsPerBeamwidth;
    const int exponent = static_cast<int>(std::floor(std::log10(most)));
    const double unit = std::pow(10.0, exponent);
    double mantissa = 1;
    for (const double candidate : {2.0, 5.0})
        if (candidate * unit <= most)
            mantissa = candidate;
    return {mantissa * unit, std::max(0, -exponent)};
}

} // namespace

double patternCurveStepDeg(double beamwidth3Deg) {
    return curveStepOf(beamwidth3Deg).degrees;
}

std::vector<PatternCurvePoint> patternCurve(const DishPattern &pattern) {
    const double step = patternCurveStepDeg(pattern.figures().beamwidth3Deg);
    const long rows =
        std::min(std::lround(std::ceil(pattern.curveEndDeg() / step)), std::lround(90 / step));
    std::vector<PatternCurvePoint> curve;
    for (long i = 0; i <= rows; ++i)
        curve.push_back({i * step, pattern.relativeDbAt(i * step)});
    return curve;
}

void writePatternCurveCsv(std::ostream &out, const DishPattern &pattern) {
    constexpr std::array<std::string_view, 3> header{"angle_deg", "relative_db", "gain_dbi"};
    writeCsvRecord(out, header);
    const int decimals = curveStepOf(pattern.figures().beamwidth3Deg).decimals;
    for (const PatternCurvePoint &point : patternCurve(pattern)) {
        const std::string fields[] = {fixedNumber(point.angleDeg, decimals),
                                      shortestText(point.relativeDb),
                                      shortestText(point.relativeDb + pattern.figures().gainDbi)};
        const std::array<std::string_view, 3> record{fields[0], fields[1], fields[2]};
        writeCsvRecord(out, record);
    }
}

} // namespace orvessa
