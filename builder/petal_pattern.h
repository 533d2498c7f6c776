#pragma once

#include "builder/dish_design.h"

namespace orvessa {

// How the petals take the dish's double curvature.
enum class PetalShape {
    gore, // formed (hammered, spun) or mesh: each is the N-th of every circle of the dish
    flat, // bent only along its length, its edges on the meridians, meeting at chords
};

// What a builder asks for besides the dish.
struct PetalRequest {
    int count = 12;         // N, 3 to 360
    double hubRadiusCm = 0; // the hub cuts the inner ends; 0 lets the petals meet in a point
    double marginMm = 0;    // lap or rivet margin outside each edge
    PetalShape shape = PetalShape::gore;
};

// One place along the petal, where it lies at `radiusCm` from the dish's axis.
struct PetalStation {
    double radiusCm;
    double lengthCm;       // along the centre line from the hub (from the tip without one)
    double halfWidthCm;    // centre line to the net edge, where the neighbour meets it
    double cutHalfWidthCm; // to the cut edge: the margin, narrowed where the petal is
                           // narrower than it so the tips still meet
};

// The unrolled petal of a paraboloid z = r^2 / (4 f). Both shapes are the curve
// (S_g(rho), k rho) with the meridian length S_g(rho) = (rho/2) sqrt(1 + (rho/2g)^2) +
// g asinh(rho / (2g)) of a parabola of focal length g:
// - gore: rho = r, g = f, k = pi / N, so the half-width is pi r / N, the petal's share
//   of the circle at r laid along the meridian. N gores have exactly the dish's area,
//   (8 pi f^2 / 3) [(1 + R^2 / (4 f^2))^1.5 - 1].
// - flat: rho = r cos(pi/N), g = f cos^2(pi/N), k = tan(pi/N): the parabolic cylinder
//   through the petal's centre line and its edges at r on the meridians +-pi/N, so the
//   half-width is r sin(pi/N) at the length of its centre line to the chord there.
// Its numbers are the same on every machine: k and cos(pi/N) are the doubles nearest
// their exact values, rho = r cos(pi/N) and g = f cos^2(pi/N) rounded as written, and
// each length the double nearest S_g(rho) - S_g(rho_hub) of those doubles.
// Derived here and checked against the worked example of D 120 cm, F/D 0.4, N 12
// gathered from builders' accounts (Straight Dope "Constructing a parabolic dish",
// PA3CSG's 8.5 m dish): s(60) = 63.7043262 cm, gore half-width at the rim
// 15.7079633 cm, flat 15.5291427 cm at a centre length of 61.7773437 cm.
class PetalPattern {
  public:
    // Raises EPetalCount, EPetalHub, EPetalMargin for a request it cannot lay out.
    PetalPattern(const DishDesign &dish, const PetalRequest &request);

    PetalStation at(double radiusCm) const;
    // The same where the centre line has reached rho (cm).
    PetalStation atCentre(double rhoCm) const;
    // rho of the dish radius, and the length along the centre line from the hub to
    // rho, cm.
    double centreOf(double radiusCm) const;
    double lengthAtCentre(double rhoCm) const;

    const PetalRequest &request() const { return request_; }
    double rimRadiusCm() const { return rimRadiusCm_; }
    double focalLengthCm() const { return focalLengthCm_; }
    double spread() const { return spread_; }                   // k: half-width over rho
    double centreFocalLengthCm() const { return centreFocal_; } // g
    double lengthCm() const { return at(rimRadiusCm_).lengthCm; }

  private:
    PetalStation station(double radiusCm, double rhoCm) const;

    PetalRequest request_;
    double rimRadiusCm_;
    double focalLengthCm_;
    double spread_;
    double centreFocal_;
    double squeeze_; // rho over r
    double hubRho_;
};

// S_g(rho) - S_g(from), the meridian length of a parabola of focal length g between
// two distances from its axis, rounded once from its exact value.
double meridianBetween(double from, double rho, double g);

} // namespace orvessa
