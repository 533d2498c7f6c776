#include "pattern/aperture_sum.h"

#include "pattern/bessel_j0.h"
#include "pattern/gauss_legendre.h"

#include <cmath>

namespace orvessa {

namespace {

// Gauss–Legendre integrates e^(jωs) on a unit interval to the last digits with well
// over ω / 2 nodes; the field's own curvature needs a few dozen.
int nodesFor(double largestU, double largestPhase) {
    return 48 + static_cast<int>(std::ceil(largestU + 2 * largestPhase));
}

} // namespace

ApertureSum::ApertureSum(const ApertureShape &shape, double largestU) {
    for (const QuadratureNode &node :
         gaussLegendre(nodesFor(largestU, shape.largestPhase), shape.blockedRadius, 1)) {
        const double phase = shape.phase ? shape.phase(node.x) : 0;
        rings_.push_back({node.x, node.weight * shape.field(node.x) * (node.x - shape.strutShadow) *
                                      std::polar(1.0, phase)});
    }
}

std::complex<double> ApertureSum::at(double u) const {
    std::complex<double> sum = 0;
    for (const Ring &ring : rings_)
        sum += ring.weight * besselJ0(u * ring.s);
    return sum;
}

} // namespace orvessa
