#include "pattern/bessel_j0.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace orvessa {

namespace {

constexpr int fewestPoints = 8;
// Enough for every argument the pattern takes (|x| up to 60 or so); beyond, the sines
// are worked out each time.
constexpr int mostTabulated = 64;

double sineAt(int k, int points) {
    return std::sin((k + 0.5) * std::numbers::pi / (2 * points));
}

// The midpoint rule's sines for each number of points, which the pattern's many
// evaluations share.
const std::vector<std::vector<double>> &sineTables() {
    static const std::vector<std::vector<double>> tables = [] {
        std::vector<std::vector<double>> made(mostTabulated + 1);
        for (int points = fewestPoints; points <= mostTabulated; ++points)
            for (int k = 0; k < points; ++k)
                made[points].push_back(sineAt(k, points));
        return made;
    }();
    return tables;
}

} // namespace

double besselJ0(double x) {
    const int points = static_cast<int>(std::ceil(std::fabs(x) / 3)) + fewestPoints;
    double sum = 0;
    if (points <= mostTabulated) {
        for (const double sine : sineTables()[points])
            sum += std::cos(x * sine);
    } else {
        for (int k = 0; k < points; ++k)
            sum += std::cos(x * sineAt(k, points));
    }
    return sum / points;
}

} // namespace orvessa
