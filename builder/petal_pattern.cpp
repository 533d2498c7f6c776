/*
 * Maps a dish radius to a petal's length from the hub and its half-widths. The constructor checks
 * the request, then sets the squeeze before the centre focal length and the hub's rho, which
 * depend on it. Both at and atCentre end in station, whose length comes from meridianBetween.
 */
#include "builder/petal_pattern.h"

#include "builder/builder_numbers.h"
#include "builder/double_double_functions.h"
#include "builder/petal_errors.h"
#include "builder/rounded_once.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvessa {

namespace {

constexpr int fewestPetals = 3;
constexpr int mostPetals = 360;
constexpr double mmPerCm = 10;

void checkRequest(const PetalRequest &request, double rimRadiusCm) {
    if (request.count < fewestPetals || request.count > mostPetals)
        throw EPetalCount();
    // The negated ranges also reject NaN, which fails every comparison.
    if (!(request.hubRadiusCm >= 0 && request.hubRadiusCm < rimRadiusCm))
        throw EPetalHub();
    if (!(request.marginMm >= 0 && std::isfinite(request.marginMm)))
        throw EPetalMargin();
}

using E = Enclosure;

// Where rho, g and t may lie for the double-double meridian to keep its bound; outside
// it MPFR alone.
bool trusted(double magnitude) {
    // Squares of magnitudes in this range stay between 2^-800 and 2^800, within a double's
    // exponents. Negatives and NaN give false.
    return magnitude == 0 || (magnitude > 0x1p-400 && magnitude < 0x1p400);
}

// S_g(rho) as the profile's arc length is figured (see pointColumns): within a relative
// 2^-80, each a few double-double operations and one function.
DoubleDouble fastMeridian(double rho, double g) {
    if (rho == 0)
        return DoubleDouble{0};
    const DoubleDouble t = DoubleDouble{rho} / DoubleDouble{2 * g};
    const DoubleDouble root = hypotenuseOfOne(t);
    return DoubleDouble{rho / 2} * root + DoubleDouble{g} * asinh(t, root);
}

E meridian(double rho, double g, mpfr_prec_t p) {
    const E t = E(rho, p) / (E(2, p) * E(g, p));
    return E(rho, p) / E(2, p) * sqrt(E(1, p) + t * t) + E(g, p) * asinh(t);
}

} // namespace

// The difference of two meridians within the sum of their bounds.
double meridianBetween(double from, double rho, double g) {
    // Equal ends return an exact zero; subtracting two enclosures of one inexact meridian would
    // straddle zero at every precision.
    if (rho == from)
        return 0;
    const DoubleDouble upper = fastMeridian(rho, g);
    const DoubleDouble lower = fastMeridian(from, g);
    const bool fast = trusted(rho) && trusted(from) && trusted(g) && trusted(rho / (2 * g));
    // The bound scales with the sum, not the difference, since cancellation keeps the absolute
    // error: meridians of 100 and 99 differ by 1 but carry 199 * 2^-80.
    const double bound =
        fast ? (std::fabs(upper.hi) + std::fabs(lower.hi)) * 0x1p-80 : double(INFINITY);
    return roundedOnce(upper - lower, bound,
                       [&](mpfr_prec_t p) { return meridian(rho, g, p) - meridian(from, g, p); });
}

PetalPattern::PetalPattern(const DishDesign &dish, const PetalRequest &request)
    : request_(request), rimRadiusCm_(dish.diameterCm / 2),
      focalLengthCm_(summarize(dish).focalLengthCm) {
    checkRequest(request, rimRadiusCm_);
    const double half = std::numbers::pi / request.count;
    const bool flat = request.shape == PetalShape::flat;
    // For N 12 and radius 60, a gore's half-width is the arc 60 pi/12 = 15.708, a flat petal's 60
    // cos(15°) tan(15°) = 15.529.
    spread_ = flat ? nearestOf(mpfr_tan, half) : half;
    squeeze_ = flat ? nearestOf(mpfr_cos, half) : 1;
    // A flat petal's middle has rho = r cos(pi/N) at the height of its edge at r, so the focal
    // length shrinks by the cosine squared: 48 becomes 44.785 for N 12.
    centreFocal_ = focalLengthCm_ * squeeze_ * squeeze_;
    hubRho_ = centreOf(request.hubRadiusCm);
}

double PetalPattern::centreOf(double radiusCm) const {
    return radiusCm * squeeze_;
}

double PetalPattern::lengthAtCentre(double rhoCm) const {
    return meridianBetween(hubRho_, rhoCm, centreFocal_);
}

PetalStation PetalPattern::at(double radiusCm) const {
    return station(radiusCm, centreOf(radiusCm));
}

PetalStation PetalPattern::atCentre(double rhoCm) const {
    return station(rhoCm / squeeze_, rhoCm);
}

PetalStation PetalPattern::station(double radiusCm, double rho) const {
    const double halfWidth = spread_ * rho;
    // Capping the margin at the half-width brings the cut edges to a point at the tip: a 5 mm
    // margin on a 0.2 cm half-width adds only 0.2 cm.
    const double margin = std::min(request_.marginMm / mmPerCm, halfWidth);
    return {radiusCm, lengthAtCentre(rho), halfWidth, halfWidth + margin};
}

} // namespace orvessa
