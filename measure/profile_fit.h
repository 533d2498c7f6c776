#pragma once

#include "measure/measured_points.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace orvessa {

// How far one point lies from the fitted surface, in mm, positive on its concave side.
struct PointError {
    double normalMm;    // the shortest distance from the fitted profile
    double effectiveMm; // normal * cos(psi / 2): half the path-length error it causes
};

// A parabolic profile fitted to measured points by least squares of their normal
// (shortest) distances from it. In the dish's own frame (u across, w along its axis)
// the profile is w = u^2 / (4 f); the frame's origin is the vertex (r0, z0) and its
// axis points along (sin(tilt), cos(tilt)) in (r, z), so that
//
//   u = (r - r0) cos(tilt) - (z - z0) sin(tilt)
//   w = (r - r0) sin(tilt) + (z - z0) cos(tilt)
//
// f and z0 are always fitted; r0 when the points lie on both sides of r = 0 or on
// one side with their lowest point inside their range, a profile read from a rim
// (else, for points that run from the vertex outward, the axis is r = 0); the tilt
// when asked. Solved by Levenberg-Marquardt on the exact
// normal distances (foot_point.h), started from the quadratic z = c0 + c1 r + c2 r^2
// fitted to the heights. Each standard deviation is from the covariance
// (J^T J)^-1 RSS / (n - p). RMS values divide by n. psi is the angle at the focus of
// each point's foot on the profile, tan(psi / 2) = u / (2 f); the effective error is
// the one Ruze's formula takes (J. Ruze, "Antenna tolerance theory", 1966). Worked:
// a 1 m dish read every 10 cm under a straightedge, (-50, 16.43) (-40, 10.56)
// (-30, 6.32) (-20, 3.09) (-10, 0.89) (0, 0.30) (10, 0.97) (20, 2.52) (30, 5.54)
// (40, 10.05) (50, 15.43), gives f 39.994 +- 0.268, the vertex at (0.762 +- 0.095,
// 0.300), RMS normal error 0.94 mm, effective 0.90 mm.
struct ProfileFit {
    std::size_t points;
    std::size_t parameters;
    double focalLengthCm;
    double focalLengthSdCm;
    double vertexRCm; // 0, with sd 0, when not fitted
    double vertexRSdCm;
    double vertexZCm;
    double axisTiltDeg; // 0, with sd 0, when not fitted; positive toward +r
    double axisTiltSdDeg;
    double diameterCm; // twice the largest distance of a point from the axis
    double focalRatio; // f / diameter
    double rmsNormalMm;
    double maxNormalMm; // the largest in size
    double rmsEffectiveMm;
    std::vector<PointError> errors; // one per point, in their order
};

// Raises ETooFewPoints without one point more than parameters, ENoParabola for points
// that cannot fix a parabola (all at one r), EFarApart for points spread beyond what
// the double holds, ENoConvergence, ENotConcave for a surface that is not concave
// toward +z, ENotPhysical naming 実測点 for a figure of more than 18 digits before the
// point, and EOverflow for figures beyond the double range.
// mostIterations bounds the descent; past it the fit does not converge.
inline constexpr int fitIterations = 500;
ProfileFit fitProfile(std::span<const MeasuredPoint> points, bool fitTilt,
                      int mostIterations = fitIterations);

// How z reads in a front's points: a height growing toward the rim, or a depth down
// from a straightedge across the rim, largest at the centre.
enum class PointsZ { height, depth };

// The fit of points as a front reads them: depths are turned into the heights the
// fit takes (z -> -z, in place, so that vertex_z is minus the vertex's depth). A
// surface that is not concave raises ENotConcave saying how z must run and naming
// depthChoice, the front's way to give z as the other reading.
ProfileFit fitPoints(std::vector<MeasuredPoint> &points, PointsZ z, bool fitTilt,
                     std::string_view depthChoice);

} // namespace orvessa
