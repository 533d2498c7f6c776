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

void writePatternCurveCsv(std::ostream &out, const DishPattern &pattern) {
    constexpr std::array<std::string_view, 3> header{"angle_deg", "relative_db", "gain_dbi"};
    writeCsvRecord(out, header);
    const CurveStep step = curveStepOf(pattern.figures().beamwidth3Deg);
    const long rows = std::min(std::lround(std::ceil(pattern.curveEndDeg() / step.degrees)),
                               std::lround(90 / step.degrees));
    for (long i = 0; i <= rows; ++i) {
        const double angle = i * step.degrees;
        const double relative = pattern.relativeDbAt(angle);
        const std::string fields[] = {fixedNumber(angle, step.decimals), shortestText(relative),
                                      shortestText(relative + pattern.figures().gainDbi)};
        const std::array<std::string_view, 3> record{fields[0], fields[1], fields[2]};
        writeCsvRecord(out, record);
    }
}

} // namespace orvessa
