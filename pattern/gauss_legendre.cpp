#include "pattern/gauss_legendre.h"

#include <cmath>
#include <numbers>

namespace orvessa {

namespace {

struct Legendre {
    long double value;      // P_n(x)
    long double derivative; // P_n'(x)
};

Legendre legendreAt(int n, long double x) {
    long double previous = 1;
    long double current = x;
    for (int k = 2; k <= n; ++k) {
        const long double next = ((2 * k - 1) * x * current - (k - 1) * previous) / k;
        previous = current;
        current = next;
    }
    return {current, n * (x * current - previous) / (x * x - 1)};
}

long double rootNear(int n, long double x) {
    for (int i = 0; i < 100; ++i) {
        const Legendre p = legendreAt(n, x);
        const long double change = p.value / p.derivative;
        x -= change;
        if (std::fabs(change) < 1e-19L)
            break;
    }
    return x;
}

} // namespace

std::vector<QuadratureNode> gaussLegendre(int n, double a, double b) {
    std::vector<QuadratureNode> nodes;
    nodes.reserve(n);
    const long double middle = (a + b) / 2.0L;
    const long double half = (b - a) / 2.0L;
    for (int i = 1; i <= n; ++i) {
        const long double x =
            rootNear(n, std::cos(std::numbers::pi_v<long double> * (i - 0.25L) / (n + 0.5L)));
        const long double slope = legendreAt(n, x).derivative;
        const long double weight = 2 / ((1 - x * x) * slope * slope);
        nodes.push_back(
            {static_cast<double>(middle - half * x), static_cast<double>(half * weight)});
    }
    return nodes;
}

} // namespace orvessa
