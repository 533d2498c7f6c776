#include "builder/rounded_once.h"

#include <cmath>

namespace orvessa {

namespace {

// Within these magnitudes no part of a double-double underflows and no bound
// overflows.
constexpr double smallestTrusted = 0x1p-900;
constexpr double largestTrusted = 0x1p900;

// Adding 0.0 turns -0 into 0.
std::optional<double> common(double lower, double upper) {
    if (lower != upper)
        return std::nullopt;
    return upper + 0.0;
}

} // namespace

// The ends are widened by as much again, which covers the rounding of lo -/+ error
// many times over: |lo| <= ulp(hi) / 2, and an error below 2^-100 |hi| is raised to
// that, so that those roundings weigh at most 2^-6 of it.
std::optional<double> certainRounding(DoubleDouble approximation, double error) {
    if (approximation.hi == 0 && approximation.lo == 0 && error == 0)
        return 0.0;
    const double magnitude = std::fabs(approximation.hi);
    if (!(magnitude > smallestTrusted && magnitude < largestTrusted))
        return std::nullopt;
    const double margin = 2 * std::fmax(error, magnitude * 0x1p-100);
    return common(approximation.hi + (approximation.lo - margin),
                  approximation.hi + (approximation.lo + margin));
}

// mpfr_get_d rounds once to nearest, to the denormals' fewer bits where they are.
std::optional<double> certainRounding(const Enclosure &enclosure) {
    return common(mpfr_get_d(enclosure.lower(), MPFR_RNDN),
                  mpfr_get_d(enclosure.upper(), MPFR_RNDN));
}

// Results of normal magnitude only: the functions it serves take arguments near 1.
double nearestOf(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
    const MpfrStateGuard guard;
    MpfrNumber argument(53);
    MpfrNumber value(53);
    mpfr_set_d(argument, x, MPFR_RNDN);
    function(value, argument, MPFR_RNDN);
    return mpfr_get_d(value, MPFR_RNDN);
}

} // namespace orvessa
