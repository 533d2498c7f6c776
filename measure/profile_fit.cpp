#include "measure/profile_fit.h"

#include "builder/angles.h"
#include "builder/csv_writer.h"
#include "measure/finite_result.h"
#include "measure/foot_point.h"
#include "measure/measure_errors.h"
#include "measure/measured_boxes.h"
#include "measure/small_system.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace orvessa {

namespace {

constexpr double stepTolerance = 1e-11;
constexpr double mostDamping = 1e16;

// The unknowns by index; the fit takes a subset of them.
enum Unknown : std::size_t { curvature, vertexZ, vertexR, tilt, unknownCount };
using Parameters = std::array<double, unknownCount>; // curvature is 1 / (4 f)

struct FittedSet {
    std::array<std::size_t, unknownCount> index{};
    std::size_t count = 0;
    void add(Unknown unknown) { index[count++] = unknown; }
};

// The points moved and scaled into [-1, 1], so that no square overflows and the
// unknowns are of one size; the model is the same in either frame. Each is scaled
// where it is used, the same way each time, so that the fit holds no copy of them.
struct ScaledPoints {
    std::span<const MeasuredPoint> points;
    long double rOrigin = 0;
    long double zOrigin = 0;
    long double extent = 1;

    std::size_t size() const { return points.size(); }
    double r(std::size_t i) const {
        return static_cast<double>((points[i].rCm - rOrigin) / extent);
    }
    double z(std::size_t i) const {
        return static_cast<double>((points[i].zCm - zOrigin) / extent);
    }
    double scale() const { return static_cast<double>(extent); }
};

ScaledPoints scaled(std::span<const MeasuredPoint> points, bool moveR) {
    ScaledPoints s{.points = points};
    const auto n = static_cast<long double>(points.size());
    long double rSum = 0, zSum = 0;
    for (const MeasuredPoint &p : points) {
        rSum += p.rCm;
        zSum += p.zCm;
    }
    s.rOrigin = moveR ? static_cast<double>(rSum / n) : 0;
    s.zOrigin = static_cast<double>(zSum / n);
    long double extent = 0;
    for (const MeasuredPoint &p : points)
        extent = std::max({extent, std::fabs(p.rCm - s.rOrigin), std::fabs(p.zCm - s.zOrigin)});
    s.extent = extent;
    return s;
}

long double medianOf(std::span<const MeasuredPoint> points, double MeasuredPoint::*coordinate) {
    std::vector<double> values;
    values.reserve(points.size());
    for (const MeasuredPoint &p : points)
        values.push_back(p.*coordinate);
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The point whose distance from the others' median leaves the next one's under its
// rounding, as "12 番目の点 (1e+308, 1e+308)": beside it the others' squares are lost.
// Others all at one place are no spread.
std::optional<std::string> pointStandingOut(std::span<const MeasuredPoint> points) {
    const long double rMedian = medianOf(points, &MeasuredPoint::rCm);
    const long double zMedian = medianOf(points, &MeasuredPoint::zCm);
    long double largest = 0, next = 0;
    std::size_t farthest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const long double distance =
            std::max(std::fabs(points[i].rCm - rMedian), std::fabs(points[i].zCm - zMedian));
        if (distance > largest) {
            next = largest;
            largest = distance;
            farthest = i;
        } else {
            next = std::max(next, distance);
        }
    }
    if (!(next > 0 && next < largest * 1e-8L))
        return std::nullopt;
    const MeasuredPoint &p = points[farthest];
    return std::to_string(farthest + 1) + " 番目の点 (" + shortestText(p.rCm) + ", " +
           shortestText(p.zCm) + ")";
}

struct Residual {
    double distance;
    double foot; // u of the foot point
    Parameters gradient;
};

// The normal distance of (r, z) and its derivatives: d = n . ((u, w) - C(t)) at the
// nearest foot t, whose own change does not count, C(t) being nearest.
Residual residualOf(const Parameters &q, double r, double z) {
    const double cosTilt = std::cos(q[tilt]);
    const double sinTilt = std::sin(q[tilt]);
    const double dr = r - q[vertexR];
    const double dz = z - q[vertexZ];
    const double u = dr * cosTilt - dz * sinTilt;
    const double w = dr * sinTilt + dz * cosTilt;
    const FootPoint foot = nearestOnParabola(q[curvature], u, w);
    const double slope = 2 * q[curvature] * foot.t;
    const double length = std::sqrt(1 + slope * slope);
    const double nu = -slope / length;
    const double nw = 1 / length;
    return {foot.distance,
            foot.t,
            {-foot.t * foot.t * nw, nu * sinTilt - nw * cosTilt, -nu * cosTilt - nw * sinTilt,
             -nu * w + nw * u}};
}

struct NormalEquations {
    SmallMatrix a{};
    SmallVector g{};
    double rss = 0;
};

NormalEquations normalEquations(const ScaledPoints &s, const Parameters &q,
                                const FittedSet &fitted) {
    NormalEquations e;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Residual res = residualOf(q, s.r(i), s.z(i));
        e.rss += res.distance * res.distance;
        for (std::size_t a = 0; a < fitted.count; ++a) {
            const double ja = res.gradient[fitted.index[a]];
            e.g[a] += ja * res.distance;
            for (std::size_t b = 0; b < fitted.count; ++b)
                e.a[a][b] += ja * res.gradient[fitted.index[b]];
        }
    }
    return e;
}

// z = c0 + c1 r + c2 r^2 (c1 = 0 on one side) by linear least squares, as a vertex
// form: a start the normal fit descends from.
Parameters heightFit(const ScaledPoints &s, bool vertexRFitted) {
    const std::size_t n = vertexRFitted ? 3 : 2;
    SmallMatrix a{};
    SmallVector b{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double r = s.r(i);
        const SmallVector basis = vertexRFitted ? SmallVector{1, r, r * r} : SmallVector{1, r * r};
        for (std::size_t j = 0; j < n; ++j) {
            b[j] += basis[j] * s.z(i);
            for (std::size_t k = 0; k < n; ++k)
                a[j][k] += basis[j] * basis[k];
        }
    }
    const auto factor = choleskyFactor(a, n);
    if (!factor)
        throw EFarApart("");
    const SmallVector c = choleskySolve(*factor, b, n);
    const double c1 = vertexRFitted ? c[1] : 0;
    const double c2 = c[n - 1];
    if (!(c2 > 0))
        throw ENotConcave();
    // Points this flat give an f past what is printed before the descent could lose
    // its curvature to rounding.
    requireShort(s.scale() / (4.0L * c2), box::points);
    return {c2, c[0] - c1 * c1 / (4 * c2), -c1 / (2 * c2), 0};
}

bool isSmall(const SmallVector &step, const Parameters &q, const FittedSet &fitted) {
    for (std::size_t a = 0; a < fitted.count; ++a)
        if (!(std::fabs(step[a]) <= stepTolerance * (1 + std::fabs(q[fitted.index[a]]))))
            return false;
    return true;
}

// Levenberg-Marquardt with Marquardt's scaling of the diagonal. It stops on a step
// too small to matter, or when no step, however damped, lowers the sum: the minimum
// to the last bits.
Parameters descend(const ScaledPoints &s, Parameters q, const FittedSet &fitted,
                   int mostIterations) {
    NormalEquations e = normalEquations(s, q, fitted);
    double damping = 1e-3;
    for (int iteration = 0; iteration < mostIterations; ++iteration) {
        SmallMatrix damped = e.a;
        for (std::size_t a = 0; a < fitted.count; ++a)
            damped[a][a] *= 1 + damping;
        const auto factor = choleskyFactor(damped, fitted.count);
        SmallVector step{};
        if (factor) {
            step = choleskySolve(*factor, e.g, fitted.count);
            Parameters trial = q;
            for (std::size_t a = 0; a < fitted.count; ++a)
                trial[fitted.index[a]] -= step[a];
            const NormalEquations next = normalEquations(s, trial, fitted);
            if (next.rss <= e.rss) {
                const bool done = isSmall(step, q, fitted) || next.rss == 0;
                q = trial;
                e = next;
                if (done)
                    return q;
                damping = std::max(damping / 10, 1e-15);
                continue;
            }
        }
        damping *= 10;
        if (damping > mostDamping)
            return q;
    }
    throw ENoConvergence();
}

std::size_t distinctRadii(std::span<const MeasuredPoint> points) {
    std::vector<double> r;
    for (const MeasuredPoint &p : points)
        r.push_back(p.rCm);
    std::sort(r.begin(), r.end());
    return static_cast<std::size_t>(std::unique(r.begin(), r.end()) - r.begin());
}

FittedSet fittedSet(bool vertexRFitted, bool fitTilt) {
    FittedSet fitted;
    fitted.add(curvature);
    fitted.add(vertexZ);
    if (vertexRFitted)
        fitted.add(vertexR);
    if (fitTilt)
        fitted.add(tilt);
    return fitted;
}

// Each fitted unknown's standard deviation, 0 for one that is not fitted.
Parameters standardDeviations(const ScaledPoints &s, const Parameters &q, const FittedSet &fitted) {
    const NormalEquations e = normalEquations(s, q, fitted);
    const auto factor = choleskyFactor(e.a, fitted.count);
    if (!factor)
        throw EFarApart("");
    const SmallVector inverse = inverseDiagonal(*factor, fitted.count);
    const double variance = e.rss / static_cast<double>(s.size() - fitted.count);
    Parameters sd{};
    for (std::size_t a = 0; a < fitted.count; ++a)
        sd[fitted.index[a]] = std::sqrt(inverse[a] * variance);
    return sd;
}

void measureErrors(const ScaledPoints &s, const Parameters &q, ProfileFit &fit) {
    long double normalSquares = 0, effectiveSquares = 0, largestU = 0, largest = 0;
    const long double toMm = 10.0L * s.scale();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Residual res = residualOf(q, s.r(i), s.z(i));
        const double halfAngleTan = 2 * q[curvature] * res.foot; // tan(psi / 2)
        const long double normal = res.distance * toMm;
        const long double effective = normal / std::sqrt(1 + halfAngleTan * halfAngleTan);
        normalSquares += normal * normal;
        effectiveSquares += effective * effective;
        largest = std::max(largest, std::fabs(normal));
        largestU = std::max(largestU, static_cast<long double>(std::fabs(res.foot)));
        fit.errors.push_back({finiteResult(normal), finiteResult(effective)});
    }
    const auto n = static_cast<long double>(s.size());
    fit.rmsNormalMm = finiteResult(std::sqrt(normalSquares / n));
    fit.maxNormalMm = finiteResult(largest);
    fit.rmsEffectiveMm = finiteResult(std::sqrt(effectiveSquares / n));
    fit.diameterCm = finiteResult(2 * largestU * s.scale());
}

// Points on both sides of r = 0, or on one side with their lowest inside their
// range (a profile read from a rim), fix the vertex's r; only points that run from
// the vertex outward keep the axis at r = 0.
bool fixesVertexR(std::span<const MeasuredPoint> points) {
    if (points.empty())
        return false;
    const auto [least, most] = std::minmax_element(points.begin(), points.end(),
                                                   [](auto &a, auto &b) { return a.rCm < b.rCm; });
    if (least->rCm < 0 && most->rCm > 0)
        return true;
    const auto lowest = std::min_element(points.begin(), points.end(),
                                         [](auto &a, auto &b) { return a.zCm < b.zCm; });
    return lowest->rCm > least->rCm && lowest->rCm < most->rCm;
}

} // namespace

ProfileFit fitProfile(std::span<const MeasuredPoint> points, bool fitTilt, int mostIterations) {
    const bool vertexRFitted = fixesVertexR(points);
    const FittedSet fitted = fittedSet(vertexRFitted, fitTilt);
    if (points.size() <= fitted.count)
        throw ETooFewPoints(points.size(), fitted.count);
    const std::size_t neededRadii = vertexRFitted ? 3 : 2;
    if (distinctRadii(points) < neededRadii)
        throw ENoParabola(neededRadii);
    if (const std::optional<std::string> point = pointStandingOut(points))
        throw EFarApart(*point);

    const ScaledPoints s = scaled(points, vertexRFitted);
    const Parameters q = descend(s, heightFit(s, vertexRFitted), fitted, mostIterations);
    if (!(q[curvature] > 0) || !(std::cos(q[tilt]) > 0))
        throw ENotConcave();
    const Parameters sd = standardDeviations(s, q, fitted);

    const long double scale = s.scale();
    const long double k = q[curvature];
    ProfileFit fit{};
    fit.points = points.size();
    fit.parameters = fitted.count;
    fit.focalLengthCm = finiteResult(scale / (4 * k));
    fit.focalLengthSdCm = finiteResult(scale * sd[curvature] / (4 * k * k));
    fit.vertexRCm = finiteResult(scale * q[vertexR] + static_cast<double>(s.rOrigin));
    fit.vertexRSdCm = finiteResult(scale * sd[vertexR]);
    fit.vertexZCm = finiteResult(scale * q[vertexZ] + static_cast<double>(s.zOrigin));
    fit.axisTiltDeg = finiteResult(degreesFrom(q[tilt]));
    fit.axisTiltSdDeg = finiteResult(degreesFrom(sd[tilt]));
    measureErrors(s, q, fit);
    fit.focalRatio = finiteResult(fit.focalLengthCm / static_cast<long double>(fit.diameterCm));
    requireShortFigures({fit.focalLengthCm, fit.focalLengthSdCm, fit.vertexRCm, fit.vertexRSdCm,
                         fit.vertexZCm, fit.diameterCm, fit.focalRatio, fit.rmsNormalMm,
                         fit.maxNormalMm, fit.rmsEffectiveMm},
                        box::points);
    return fit;
}

ProfileFit fitPoints(std::vector<MeasuredPoint> &points, PointsZ z, bool fitTilt,
                     std::string_view depthChoice) {
    if (z == PointsZ::depth)
        for (MeasuredPoint &point : points)
            point.zCm = -point.zCm;
    try {
        return fitProfile(points, fitTilt);
    } catch (const ENotConcave &) {
        const std::string choice(depthChoice);
        throw ENotConcave(z == PointsZ::depth
                              ? choice + " では z は直定規の下の深さ、中心で最も大きい値です"
                              : "z は中心から縁へ増える値です (直定規の下の深さなら " + choice +
                                    ")");
    }
}

} // namespace orvessa
