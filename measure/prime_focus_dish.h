#pragma once

namespace orvessa {

// A prime-focus dish from its rim diameter D and its depth d, read from a
// straightedge across the whole rim down to the centre. The rim point (D/2, d) lies
// on z = r^2 / (4 f), so
//
//   f = D^2 / (16 d)         rim half-angle = 2 atan(D / (4 f))
//   focus above rim = f - d  rim to focus = sqrt((D/2)^2 + (f - d)^2) = f + d
//
// (the last by D^2 / 4 = 4 f d). Source: Ham Radio Stack Exchange q/7817; the
// half-angle form F/D = 1 / (4 tan(psi/2)) as in astronomy.me.uk "How to calculate
// F/D". Worked: D 100, d 15.625 -> f 40, F/D 0.4, 64.01 degrees, 24.375, 55.625.
struct PrimeFocusDish {
    double focalLengthCm;
    double focalRatio;
    double rimHalfAngleDeg;
    double focusAboveRimCm; // negative: the focus lies inside the dish
    double rimToFocusCm;
};

// Refuses a diameter or depth that is not positive or so small that its square is no
// normal double (ENotPhysical naming the box), and figures of more than 18 digits
// before the point, naming the diameter when it is itself that long and the depth
// otherwise; figures beyond the double range raise EOverflow.
PrimeFocusDish measurePrimeFocusDish(double diameterCm, double depthCm);

} // namespace orvessa
