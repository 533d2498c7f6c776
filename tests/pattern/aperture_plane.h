// The dish's aperture field integrated directly over the aperture plane, apart from the
// pattern's one-dimensional Bessel sum: the field from the feed and the path to the
// dish, Simpson's rule on the disc in Cartesian coordinates.
#pragma once

#include "builder/dish_design.h"

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

namespace orvessa::test {

// A dish lit by a cos^q feed at its focus, lengths in m.
struct LitDish {
    double focalLength;
    double radius;
    double wavenumber;
    double q;

    static LitDish of(const DishDesign &dish, double q) {
        const double diameter = dish.diameterCm / 100;
        return {dish.focalRatio * diameter, diameter / 2, 2 * std::numbers::pi / dish.wavelengthM,
                q};
    }
    // The ray to the aperture radius rho leaves the feed at psi and travels r to the dish.
    double feedAngle(double rho) const { return 2 * std::atan(rho / (2 * focalLength)); }
    // √(cos^q ψ) / r, against the centre's 1 / f.
    double field(double rho) const {
        const double r = focalLength + rho * rho / (4 * focalLength);
        return std::pow(std::cos(feedAngle(rho)), q / 2) * focalLength / r;
    }
};

inline std::vector<double> simpsonWeights(int intervals, double a, double b) {
    const double h = (b - a) / intervals;
    std::vector<double> weights(intervals + 1);
    for (int i = 0; i <= intervals; ++i)
        weights[i] = h / 3 * (i == 0 || i == intervals ? 1 : (i % 2 ? 4 : 2));
    return weights;
}

// The disc of radius R as x = R sin α, y = R cos α sin β: dx dy = R² cos²α cos β dα dβ,
// smooth to the rim. Holds ∫ field dy at each x, so that any tilt is one more sum.
class DiscStrips {
  public:
    DiscStrips(const std::function<std::complex<double>(double)> &field, double radius) {
        constexpr int across = 800, along = 400;
        const double half = std::numbers::pi / 2;
        const std::vector<double> outer = simpsonWeights(across, -half, half);
        const std::vector<double> inner = simpsonWeights(along, -half, half);
        for (int i = 0; i <= across; ++i) {
            const double alpha = -half + i * std::numbers::pi / across;
            const double x = radius * std::sin(alpha);
            std::complex<double> strip = 0;
            for (int j = 0; j <= along; ++j) {
                const double beta = -half + j * std::numbers::pi / along;
                const double y = radius * std::cos(alpha) * std::sin(beta);
                strip += inner[j] * field(std::hypot(x, y)) * std::cos(beta);
            }
            xs_.push_back(x);
            strips_.push_back(outer[i] * radius * radius * std::pow(std::cos(alpha), 2) * strip);
        }
    }

    // ∫∫ field e^(j κ x) dx dy.
    std::complex<double> tilted(double kappa) const {
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < xs_.size(); ++i)
            sum += strips_[i] * std::polar(1.0, kappa * xs_[i]);
        return sum;
    }

  private:
    std::vector<double> xs_;
    std::vector<std::complex<double>> strips_;
};

} // namespace orvessa::test
