#include "pattern/dish_pattern.h"

#include "builder/angles.h"
#include "builder/feed_illumination.h"
#include "builder/feed_report.h"
#include "builder/ruze_loss.h"
#include "pattern/gauss_legendre.h"
#include "pattern/lobe_search.h"
#include "pattern/pattern_errors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace orvessa {

namespace {

constexpr double cmPerM = 100;
constexpr double mmPerM = 1000;
// Beyond the third sidelobe of every feed the model takes, with room for a defocused beam.
constexpr double largestScannedU = 60;
// A lobe is about π wide in u.
constexpr double scanStepU = 0.1;
constexpr double toleratedLossDb = 0.1;

// The dish as the aperture integrals see it.
struct Geometry {
    long double rimHalfAngle; // ψ0, as the feed model takes it
    double halfTan;           // tan(ψ0 / 2) = D / (4 f)
    double q;
    double ka;
    double wavenumber; // k, per m
};

Geometry geometryOf(const DishDesign &dish, double q) {
    const long double rim = primeFocusRimHalfAngle(dish.focalRatio);
    const double k = 2 * std::numbers::pi / dish.wavelengthM;
    return {rim, 1 / (4 * dish.focalRatio), q, k * dish.diameterCm / (2 * cmPerM), k};
}

// 1 - cos ψ at the aperture radius s, from tan(ψ/2) = s tan(ψ0/2).
double oneLessCos(double s, const Geometry &g) {
    const double t = s * g.halfTan;
    return 2 * t * t / (1 + t * t);
}

double apertureField(double s, const Geometry &g) {
    const double t = s * g.halfTan;
    return std::pow(1 - oneLessCos(s, g), g.q / 2) / (1 + t * t);
}

ApertureShape shapeOf(const Geometry &g, double blockedRadius, double strutShadow,
                      double defocusM) {
    ApertureShape shape{.field = [g](double s) { return apertureField(s, g); },
                        .phase = {},
                        .blockedRadius = blockedRadius,
                        .strutShadow = strutShadow,
                        .largestPhase = g.wavenumber * std::fabs(defocusM) * oneLessCos(1, g)};
    if (defocusM != 0)
        shape.phase = [g, defocusM](double s) {
            return g.wavenumber * defocusM * oneLessCos(s, g);
        };
    return shape;
}

ApertureShape requestedShape(const DishDesign &dish, const PatternRequest &request,
                             const Geometry &g) {
    const double radiusM = dish.diameterCm / (2 * cmPerM);
    return shapeOf(g, request.blockageCm / dish.diameterCm,
                   request.strutCount.value_or(0) * request.strutWidthMm / mmPerM /
                       (2 * std::numbers::pi * radiusM),
                   request.defocusMm / mmPerM);
}

// The shape, once the feed and the request are known to be sound.
ApertureShape checkedShape(const DishDesign &dish, const PatternRequest &request) {
    const Geometry g = geometryOf(dish, request.feedQ);
    illuminate(g.rimHalfAngle, request.feedQ);
    checkPatternRequest(request, dish.diameterCm, static_cast<double>(g.rimHalfAngle),
                        dish.wavelengthM);
    return requestedShape(dish, request, g);
}

double decibels(double ratio) {
    return 10 * std::log10(ratio);
}

double axialPower(const ApertureShape &shape) {
    return std::norm(ApertureSum(shape, 0).at(0));
}

// The first |δ| whose loss reaches 0.1 dB, bracketed by doubling from λ/64, then bisected.
double focusToleranceM(const Geometry &g, const ApertureShape &focused) {
    const double focusedPower = axialPower(focused);
    const auto loss = [&](double deltaM) {
        return -decibels(
            axialPower(shapeOf(g, focused.blockedRadius, focused.strutShadow, deltaM)) /
            focusedPower);
    };
    double low = 0;
    double high = std::numbers::pi / g.wavenumber / 32;
    while (loss(high) < toleratedLossDb) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (loss(middle) < toleratedLossDb ? low : high) = middle;
    }
    return (low + high) / 2;
}

double beamDeviationFactor(const Geometry &g, double blockedRadius) {
    double tilted = 0;
    double straight = 0;
    for (const QuadratureNode &node : gaussLegendre(64, blockedRadius, 1)) {
        const double s = node.x;
        const double moment = node.weight * apertureField(s, g) * s * s * s;
        const double t = s * g.halfTan;
        tilted += moment / (1 + t * t);
        straight += moment;
    }
    return tilted / straight;
}

double degrees(double radians) {
    return static_cast<double>(degreesFrom(radians));
}

} // namespace

DishPattern::DishPattern(const DishDesign &dish, const PatternRequest &request)
    : lit_(checkedShape(dish, request),
           std::min(largestScannedU, geometryOf(dish, request.feedQ).ka)) {
    const Geometry g = geometryOf(dish, request.feedQ);
    ka_ = g.ka;
    onAxis_ = std::norm(lit_.at(0));
    const ApertureShape whole = shapeOf(g, 0, 0, 0);
    const ApertureShape focused = [&] {
        ApertureShape shape = requestedShape(dish, request, g);
        shape.phase = {};
        shape.largestPhase = 0;
        return shape;
    }();
    // Shadows that take away more field than there is (C >= 1) have left the model.
    if (!(ApertureSum(focused, 0).at(0).real() > 0))
        throw EPatternRequest("給電と支柱の影", "開口の一部");
    const double blockage = axialPower(focused) / axialPower(whole);
    const double defocus = onAxis_ / axialPower(focused);
    const double ruzeDb = ruzeLossDb(request.rmsMm, dish.wavelengthM * mmPerM);
    const double efficiency = illuminate(g.rimHalfAngle, request.feedQ).apertureEfficiency *
                              blockage * defocus * std::pow(10, -ruzeDb / 10);
    const double limit = std::asin(std::min(1.0, largestScannedU / ka_));
    const std::optional<Lobes> lobes =
        findLobes([this](double angle) { return relativePower(angle); }, scanStepU / ka_, limit);
    if (!lobes)
        throw EPatternUnresolved();
    const double pi = std::numbers::pi;
    figures_ = {
        .gainDbi =
            decibels(std::pow(pi * dish.diameterCm / cmPerM / dish.wavelengthM, 2) * efficiency),
        .efficiency = efficiency,
        .blockageLossDb = -decibels(blockage),
        .defocusLossDb = -decibels(defocus),
        .ruzeLossDb = ruzeDb,
        .beamwidth3Deg = 2 * degrees(lobes->halfPower),
        .beamwidth10Deg = 2 * degrees(lobes->tenthPower),
        .firstNullDeg = degrees(lobes->firstNull),
        .firstSidelobeDb = decibels(lobes->firstSidelobeLevel),
        .firstSidelobeDeg = degrees(lobes->firstSidelobe),
        .focusToleranceMm = focusToleranceM(g, focused) * mmPerM,
        .beamDeviationFactor = beamDeviationFactor(g, focused.blockedRadius),
    };
    curveEndDeg_ = degrees(lobes->end);
}

double DishPattern::relativePower(double angle) const {
    const double obliquity = (1 + std::cos(angle)) / 2;
    return obliquity * obliquity * std::norm(lit_.at(ka_ * std::sin(angle))) / onAxis_;
}

double DishPattern::relativeDbAt(double angleDeg) const {
    const double power = relativePower(static_cast<double>(radiansFrom(angleDeg)));
    return decibels(std::max(power, std::numeric_limits<double>::min()));
}

} // namespace orvessa
