#pragma once

#include <vector>

namespace orvessa {

struct QuadratureNode {
    double x;
    double weight;
};

// The n-point Gauss–Legendre rule on [a, b]: exact for polynomials of degree 2n - 1,
// its nodes the roots of the Legendre polynomial P_n found by Newton's method from
// cos(π (i - 1/4) / (n + 1/2)). Worked: n = 2 on [-1, 1] has the nodes ±1/√3, weights 1.
std::vector<QuadratureNode> gaussLegendre(int n, double a, double b);

} // namespace orvessa
