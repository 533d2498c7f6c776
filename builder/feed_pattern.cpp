#include "builder/feed_pattern.h"

#include "builder/angles.h"
#include "builder/design_errors.h"
#include "builder/rounded_once.h"
#include "builder/size_limits.h"
#include "builder/workable_values.h"

#include <cmath>

namespace orvessa {

namespace {

constexpr long double tenDbDown = 0.1L;

// The summary writes q to four decimals: no more than 18 digits before its point,
// nor one too small to compute with.
double writableQ(double q, const char *box) {
    requireWorkable(q, box);
    requireShort(q, box);
    return q;
}

// cos^q(width / 2) = 1 / fall, q = ln(fall) / -ln cos(width / 2), rounded once: the
// same on every machine. `fall` is 10 at the -10 dB width, 2 at the half-power one.
double qOfWidth(double widthDeg, int fall, const char *box) {
    if (!(widthDeg > 0 && widthDeg < 180))
        throw ENotPhysical(box, " 0° より大きく 180° 未満");
    using E = Enclosure;
    const double q = roundedOnce([&](mpfr_prec_t p) {
        return log(E(fall, p)) / minusLog(cosOfAcute(E(widthDeg, p) * E::pi(p) / E(360, p)));
    });
    if (std::isinf(q))
        throw EOverflow();
    return writableQ(q, box);
}

} // namespace

double feedQOf(FeedMeasure measure, double value) {
    switch (measure) {
    case FeedMeasure::beamwidth10Deg:
        return qOfWidth(value, 10, "給電の -10 dB ビーム幅");
    case FeedMeasure::beamwidth3Deg:
        return qOfWidth(value, 2, "給電の -3 dB ビーム幅");
    case FeedMeasure::q:
        break;
    }
    if (!(value > 0))
        throw ENotPhysical("給電の q", "正の数");
    return writableQ(value, "給電の q");
}

// From 1 - cos(BW10 / 2) = 1 - 0.1^(1/q), which keeps its digits for a narrow beam.
double beamwidth10DegOf(double q) {
    const long double oneLessCos = -std::expm1(std::log(tenDbDown) / q);
    return static_cast<double>(degreesFrom(4 * std::asin(std::sqrt(oneLessCos / 2))));
}

} // namespace orvessa
