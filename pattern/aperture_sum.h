#pragma once

#include <complex>
#include <functional>
#include <vector>

namespace orvessa {

// A round aperture of radius a lit with the field E(s) e^(jφ(s)), s = ρ / a, dark inside
// the blocked radius, and crossed by struts whose shadows are strips from the blocked
// radius to the rim.
struct ApertureShape {
    std::function<double(double)> field;      // E(s), real
    std::function<double(double)> phase = {}; // φ(s) in radians; empty for none
    double blockedRadius = 0;                 // s of the central blockage, below 1
    double strutShadow = 0;                   // N w / (2π a): the struts' widths against the rim
    double largestPhase = 0;                  // a bound on |φ|, for the number of nodes
};

// The far field of the aperture, F(u) = ∫_b^1 E e^(jφ) J0(u s) (s - σ) ds with u = k a
// sin θ, b the blocked radius and σ the strut shadow: the rotationally symmetric
// aperture integral (Silver, Microwave Antenna Theory and Design, 1949, ch. 12) with
// the struts' shadow taken as its mean round the axis, which at u = 0 is exactly the
// field they remove. Summed by Gauss–Legendre in s, with nodes enough for every u up
// to largestU and the phase.
class ApertureSum {
  public:
    ApertureSum(const ApertureShape &shape, double largestU);

    std::complex<double> at(double u) const;

  private:
    struct Ring {
        double s;
        std::complex<double> weight;
    };
    std::vector<Ring> rings_;
};

} // namespace orvessa
