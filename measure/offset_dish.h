#pragma once

namespace orvessa {

// An offset dish from three tape readings: W, the rim's narrow diameter; H, its long
// diameter from the lower rim to the upper rim; d, the largest depth perpendicular to
// a straightedge along the long diameter.
//
// The rim is a plane cut of a parent paraboloid z = rho^2 / (4 f) with its focus at
// (0, 0, f). Seen along the parent axis the rim is a circle of diameter W, centred at
// x_c = 2 f tan(alpha), where the surface's slope is the rim plane's; so
//
//   cos(alpha) = W / H                 f = W^3 / (16 d H)
//   lower rim x1 = x_c - W/2           upper rim x2 = x1 + W   (from the parent axis)
//   tape to the focus  L = f + x^2 / (4 f)
//   angle at the focus psi = 2 atan(x / (2 f)), off the parent axis
//   feed tilt (psi1 + psi2) / 2        feed half-angle psi_s = (psi2 - psi1) / 2
//   equivalent F/D = 1 / (4 tan(psi_s / 2))
//
// With the lower rim as origin, u along the long diameter and w normal to the rim
// plane on the concave side, and z1 = x1^2 / (4 f), the focus is at
//
//   u_F = -x1 cos(alpha) + (f - z1) sin(alpha)
//   w_F =  x1 sin(alpha) + (f - z1) cos(alpha)
//
// and the foot of the deepest point at u = H/2 - d tan(alpha). Source: J. Legon,
// "Calculation of the Focal Length of an Offset Satellite Dish Antenna" (alpha and
// f); the rest follows from that geometry. Worked: W 46, H 50, d 4.3 -> alpha
// 23.07 degrees, f 28.295, deepest point 23.17 from the lower rim (W1GHZ measured
// 22.8 on such a dish).
struct OffsetDish {
    double offsetAngleDeg;        // alpha: the rim plane against the parent's aperture
    double focalLengthCm;         // f of the parent paraboloid
    double focalRatioToWidth;     // f / W
    double lowerRimToFocusCm;     // L1
    double upperRimToFocusCm;     // L2
    double focusAlongRimCm;       // u_F
    double focusAboveRimPlaneCm;  // w_F
    double feedTiltDeg;           // the bisector of the rim rays against the parent axis
    double feedHalfAngleDeg;      // psi_s
    double feedHalfAngleRad;      // psi_s, as the feed model takes it
    double equivalentFocalRatio;  // the prime-focus F/D whose feed suits this dish
    double deepestFromLowerRimCm; // along the long diameter
    bool parentVertexOnDish;      // x1 <= 0: the cut holds the vertex, not a pure offset
};

// Refuses (ENotPhysical naming the box) a reading that is not positive or so small
// that its square is no normal double, a width over the height, a depth that puts
// the deepest point off the straightedge (u < 0, beyond the lower rim), and figures
// of more than 18 digits before the point; figures beyond the double range raise
// EOverflow.
OffsetDish measureOffsetDish(double widthCm, double heightCm, double depthCm);

} // namespace orvessa
