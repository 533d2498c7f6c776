#include "builder/flat_petal_error.h"

#include "builder/ruze_loss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvessa {

namespace {

constexpr double mmPerCm = 10;

// The integrals over the petal of X^p y^q, q even, X from `inner` to 1 (the rim's chord
// taken as 1, so every moment is of order one), |y| <= t X.
class PetalMoments {
  public:
    PetalMoments(long double inner, long double t) : inner_(inner), t_(t) {}

    long double operator()(int p, int q) const {
        const int n = p + q + 2;
        return 2 * std::pow(t_, q + 1) * (1 - std::pow(inner_, n)) / ((q + 1) * n);
    }

  private:
    long double inner_;
    long double t_;
};

} // namespace

// With X and y over the chord a = R cos(pi/N), the gap is alpha X^2 - (k rho^2 + c) off
// the paraboloid k rho^2 + c, where alpha = a^2 / (4 f cos^2(pi/N)). Least squares over
// k and c is two normal equations; what is left is a quadratic in X^2 and y^2.
FlatPetalError flatPetalError(double rimRadiusCm, double hubRadiusCm, double focalLengthCm,
                              int count) {
    const long double half = std::numbers::pi_v<long double> / count;
    const long double chord = rimRadiusCm * std::cos(half);
    const long double alpha = chord * chord / (4 * focalLengthCm * std::cos(half) * std::cos(half));
    const PetalMoments m(hubRadiusCm / static_cast<long double>(rimRadiusCm), std::tan(half));
    const long double area = m(0, 0);
    const long double rho2 = m(2, 0) + m(0, 2);
    const long double rho4 = m(4, 0) + 2 * m(2, 2) + m(0, 4);
    const long double x2rho2 = m(4, 0) + m(2, 2);
    const long double det = rho4 * area - rho2 * rho2;
    const long double k = alpha * (x2rho2 * area - rho2 * m(2, 0)) / det;
    const long double c = alpha * (rho4 * m(2, 0) - rho2 * x2rho2) / det;
    const long double b = alpha - k; // of X^2; -k of y^2
    const long double square = b * b * m(4, 0) + k * k * m(0, 4) + c * c * area -
                               2 * b * k * m(2, 2) - 2 * b * c * m(2, 0) + 2 * k * c * m(0, 2);
    const long double sine = std::sin(half);
    return {
        .gapMm = static_cast<double>(mmPerCm * rimRadiusCm * rimRadiusCm * sine * sine /
                                     (4 * focalLengthCm)),
        .rmsMm = static_cast<double>(mmPerCm * std::sqrt(std::max(square, 0.0L) / area)),
        .bestFocalLengthCm = static_cast<double>(chord * chord / (4 * k)),
    };
}

double flatPetalLossDb(const DishDesign &dish, const PetalPattern &pattern) {
    constexpr double mmPerM = 1000;
    const FlatPetalError flat = flatPetalError(pattern.rimRadiusCm(), pattern.request().hubRadiusCm,
                                               pattern.focalLengthCm(), pattern.request().count);
    return ruzeLossDb(flat.rmsMm, dish.wavelengthM * mmPerM);
}

} // namespace orvessa
