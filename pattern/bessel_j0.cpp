#include "pattern/bessel_j0.h"

#include <cmath>
#include <numbers>

namespace orvessa {

double besselJ0(double x) {
    const int points = static_cast<int>(std::ceil(std::fabs(x) / 3)) + 8;
    const double step = std::numbers::pi / (2 * points);
    double sum = 0;
    for (int k = 0; k < points; ++k)
        sum += std::cos(x * std::sin((k + 0.5) * step));
    return sum / points;
}

} // namespace orvessa
