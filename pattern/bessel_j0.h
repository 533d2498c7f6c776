#pragma once

namespace orvessa {

// The Bessel function J0, from its integral J0(x) = (1/π) ∫_0^π cos(x sin t) dt. The
// integrand is smooth and periodic, so the midpoint rule on M points of the quarter
// period, which is the 4M-point rule on the whole period, errs by about 2 J_4M(x): with
// 4M >= 4|x|/3 + 32 that is below 1e-14 (J_n(x) falls as e^(-n (α - tanh α)), sech α =
// x / n). Unlike std::cyl_bessel_j it is in every C++ library, the page's too.
// Worked: J0(2.404825557695773) = 0 (its first zero), J0(1) = 0.7651976865579666.
double besselJ0(double x);

} // namespace orvessa
