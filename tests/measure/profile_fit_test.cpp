// The profile fit on points made from known paraboloids: exact ones come back
// exactly, noisy ones within the noise, and points that fix no dish are refused.
#include "measure/measure_errors.h"
#include "measure/profile_fit.h"
#include "tests/measure/error_text.h"
#include "tests/measure/numeric_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace orvessa::test {
namespace {

constexpr double degree = std::numbers::pi / 180;

struct Profile {
    double f;
    double vertexR;
    double vertexZ;
    double tiltDeg;
};

// The point at u across the dish's own frame, on its profile w = u^2 / (4 f), moved
// normal to it by offset (toward the concave side when positive).
MeasuredPoint pointOn(const Profile &p, double u, double offset = 0) {
    const double w = u * u / (4 * p.f);
    const double slope = u / (2 * p.f);
    const double n = std::sqrt(1 + slope * slope);
    const double across = u - offset * slope / n;
    const double along = w + offset / n;
    const double c = std::cos(p.tiltDeg * degree), s = std::sin(p.tiltDeg * degree);
    return {p.vertexR + across * c + along * s, p.vertexZ - across * s + along * c};
}

std::vector<MeasuredPoint> profilePoints(const Profile &p, double from, double to, int count) {
    std::vector<MeasuredPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(pointOn(p, from + (to - from) * i / (count - 1)));
    return points;
}

struct ExactCase {
    const char *note;
    Profile profile;
    double from, to; // u across the profile
    bool fitTilt;
};

void PrintTo(const ExactCase &c, std::ostream *out) {
    *out << c.note;
}

class ExactProfile : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactProfile, GivesBackEveryParameter) {
    const ExactCase &c = GetParam();
    const std::vector<MeasuredPoint> points = profilePoints(c.profile, c.from, c.to, 21);
    const ProfileFit fit = fitProfile(points, c.fitTilt);
    const double size = std::fabs(c.to - c.from) + std::fabs(c.profile.vertexZ);
    EXPECT_EQ(fit.points, points.size());
    EXPECT_NEAR(fit.focalLengthCm, c.profile.f, 1e-8 * c.profile.f);
    EXPECT_NEAR(fit.vertexRCm, c.profile.vertexR, 1e-8 * size);
    EXPECT_NEAR(fit.vertexZCm, c.profile.vertexZ, 1e-8 * size);
    EXPECT_NEAR(fit.axisTiltDeg, c.profile.tiltDeg, 1e-8);
    EXPECT_LT(fit.rmsNormalMm, 1e-8 * size);
    EXPECT_LT(fit.focalLengthSdCm, 1e-8 * c.profile.f);
    const double widest = std::max(std::fabs(c.from), std::fabs(c.to));
    EXPECT_NEAR(fit.diameterCm, 2 * widest, 1e-8 * size);
    EXPECT_NEAR(fit.focalRatio, c.profile.f / (2 * widest), 1e-9);
    // A tilt toward +r puts the lowest point at u = 2 f tan(tilt), inside the range
    // of a one-sided profile: read from a rim as far as the points tell.
    const bool lowestInside = c.from == 0 && c.profile.tiltDeg > 0;
    EXPECT_EQ(fit.parameters,
              2u + (c.profile.vertexR != 0 || c.from < 0 || lowestInside) + c.fitTilt);
    if (!c.fitTilt) {
        EXPECT_EQ(fit.axisTiltSdDeg, 0);
    }
}

const ExactCase exactCases[] = {
    {"across the centre", {40, 0.8, 0.3, 0}, -50, 50, false},
    {"tilted and shifted", {40, 1, 0.5, 2}, -50, 50, true},
    {"tilted the other way, asymmetric", {35, -2.5, -1, -3}, -40, 55, true},
    {"one side, axis at r = 0", {30, 0, 0.2, 0}, 0, 30, false},
    {"one side, tilted", {30, 0, 0.2, 1.5}, 0, 30, true},
    {"one side, read from a rim", {40, 50, 0, 0}, -50, 50, false},
    {"one side, read from a rim to past the vertex", {40, -30, 2, 0}, -20, 30, false},
    {"a deep dish", {25, 0.3, 0, 0}, -50, 50, false},
    {"a 30 m dish", {1050, 4, -2, 0.5}, -1500, 1500, true},
    {"a straightedge high above", {60, 0.5, 1000, 0}, -60, 60, false},
    {"a small flat dish", {200, 0.1, 0.01, 0}, -15, 15, false},
};

INSTANTIATE_TEST_SUITE_P(Measure, ExactProfile, testing::ValuesIn(exactCases));

// A straightedge along a chord c off the centre cuts z = (x^2 + y^2) / (4 f) in
// z = (x^2 + c^2) / (4 f): the same f, its vertex higher.
TEST(Measure, AChordOffTheCentreGivesTheSameFocalLength) {
    const double f = 45, chord = 12;
    std::vector<MeasuredPoint> points;
    for (double x = -40; x <= 40; x += 4)
        points.push_back({x, (x * x + chord * chord) / (4 * f)});
    const ProfileFit fit = fitProfile(points, false);
    EXPECT_NEAR(fit.focalLengthCm, f, 1e-9 * f);
    EXPECT_NEAR(fit.vertexZCm, chord * chord / (4 * f), 1e-9);
}

std::vector<MeasuredPoint> noisyPoints(const Profile &p, double sigma, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    std::vector<MeasuredPoint> points;
    for (double u = -50; u <= 50; u += 1)
        points.push_back(pointOn(p, u, noise(random)));
    return points;
}

const Profile noisyDish{40, 0.5, 0.2, 0};
constexpr double millimetre = 0.1;

TEST(Measure, ANoisyProfileGivesFWithinTheNoise) {
    for (const bool tilt : {false, true}) {
        const ProfileFit fit = fitProfile(noisyPoints(noisyDish, millimetre, 7), tilt);
        EXPECT_GT(fit.focalLengthSdCm, 0);
        EXPECT_NEAR(fit.focalLengthCm, noisyDish.f, 3 * fit.focalLengthSdCm) << tilt;
        EXPECT_NEAR(fit.rmsNormalMm, 1, 0.2) << tilt;
        EXPECT_GE(fit.maxNormalMm, fit.rmsNormalMm);
        EXPECT_LT(fit.rmsEffectiveMm, fit.rmsNormalMm);
    }
}

// The standard deviation the fit reports is the spread of f over many measurements.
TEST(Measure, TheFocalLengthsDeviationIsItsSpread) {
    for (const bool tilt : {false, true}) {
        constexpr int trials = 300;
        double sum = 0, squares = 0, reported = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const ProfileFit fit =
                fitProfile(noisyPoints(noisyDish, millimetre, 100 + trial), tilt);
            sum += fit.focalLengthCm;
            squares += fit.focalLengthCm * fit.focalLengthCm;
            reported += fit.focalLengthSdCm;
        }
        const double mean = sum / trials;
        const double spread = std::sqrt((squares - trials * mean * mean) / (trials - 1));
        EXPECT_NEAR(reported / trials, spread, 0.15 * spread) << tilt;
        EXPECT_NEAR(mean, noisyDish.f, 3 * spread / std::sqrt(trials)) << tilt;
    }
}

// Each point's error is its distance from the fitted curve, found here by scanning
// the curve, and the effective error that times cos(psi / 2) at its foot.
TEST(Measure, PointErrorsAreDistancesFromTheFittedCurve) {
    const std::vector<MeasuredPoint> points = noisyPoints({40, 1, 0.5, 2}, 3 * millimetre, 3);
    const ProfileFit fit = fitProfile(points, true);
    const Profile fitted{fit.focalLengthCm, fit.vertexRCm, fit.vertexZCm, fit.axisTiltDeg};
    double squares = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto distance = [&](double u) {
            const MeasuredPoint c = pointOn(fitted, u);
            return std::hypot(points[i].rCm - c.rCm, points[i].zCm - c.zCm);
        };
        const double foot = scannedMinimum(distance, -80, 80);
        const double nearestMm = distance(foot) * 10;
        EXPECT_NEAR(std::fabs(fit.errors[i].normalMm), nearestMm, 1e-6) << i;
        const double cosHalfPsi = 1 / std::hypot(1, foot / (2 * fit.focalLengthCm));
        EXPECT_NEAR(fit.errors[i].effectiveMm, fit.errors[i].normalMm * cosHalfPsi, 1e-6) << i;
        // Positive on the concave side: the point lies toward the focus.
        const MeasuredPoint inward = pointOn(fitted, foot, 1);
        const MeasuredPoint onCurve = pointOn(fitted, foot);
        const double side = (points[i].rCm - onCurve.rCm) * (inward.rCm - onCurve.rCm) +
                            (points[i].zCm - onCurve.zCm) * (inward.zCm - onCurve.zCm);
        if (nearestMm > 1e-6) {
            EXPECT_EQ(fit.errors[i].normalMm > 0, side > 0) << i;
        }
        squares += nearestMm * nearestMm;
    }
    EXPECT_NEAR(fit.rmsNormalMm, std::sqrt(squares / points.size()), 1e-6);
}

struct RefusalCase {
    const char *note;
    std::vector<MeasuredPoint> points;
    bool tilt;
    std::string error;
};

void PrintTo(const RefusalCase &c, std::ostream *out) {
    *out << c.note;
}

class FitRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(FitRefusal, SaysWhy) {
    EXPECT_EQ(errorOf([] { fitProfile(GetParam().points, GetParam().tilt); }), GetParam().error);
}

const RefusalCase fitRefusals[] = {
    {"no points",
     {},
     false,
     "ETooFewPoints: 点が 0 個では足りません: 2 個のパラメータの当てはめには 3 個以上必要です"},
    {"one side, two points",
     {{1, 1}, {2, 4}},
     false,
     "ETooFewPoints: 点が 2 個では足りません: 2 個のパラメータの当てはめには 3 個以上必要です"},
    {"both sides, three points",
     {{-1, 1}, {0, 0}, {1, 1}},
     false,
     "ETooFewPoints: 点が 3 個では足りません: 3 個のパラメータの当てはめには 4 個以上必要です"},
    {"tilted, four points",
     {{-1, 1}, {0, 0}, {1, 1}, {2, 4}},
     true,
     "ETooFewPoints: 点が 4 個では足りません: 4 個のパラメータの当てはめには 5 個以上必要です"},
    {"all at one r",
     {{5, 1}, {5, 2}, {5, 3}, {5, 4}},
     false,
     "ENoParabola: 点が放物線を決めません: 異なる r の点が 2 個以上必要です"},
    {"two radii across the centre",
     {{-1, 1}, {1, 1}, {-1, 2}, {1, 2}},
     false,
     "ENoParabola: 点が放物線を決めません: 異なる r の点が 3 個以上必要です"},
    {"convex",
     {{-2, -4}, {-1, -1}, {0, 0}, {1, -1}, {2, -4}},
     false,
     "ENotConcave: 当てはめた面は +z の側に凹んでいません: z は中心から縁へ増える値です"},
    {"convex, one side",
     {{0, 0}, {1, -1}, {2, -4}},
     false,
     "ENotConcave: 当てはめた面は +z の側に凹んでいません: z は中心から縁へ増える値です"},
    {"one point far beyond the others",
     {{-50, 15.625},
      {-30, 5.625},
      {-10, 0.625},
      {0, 0},
      {10, 0.625},
      {30, 5.625},
      {50, 15.625},
      {1e308, 1e308}},
     false,
     "EFarApart: 8 番目の点 (1e+308, 1e+308) が他の点から離れすぎていて当てはめを計算できません"},
    {"radii too close to tell a curvature",
     {{1, 1.0 / 160},
      {1 + 1e-9, (1 + 1e-9) * (1 + 1e-9) / 160},
      {1 + 2e-9, (1 + 2e-9) * (1 + 2e-9) / 160},
      {1 + 3e-9, (1 + 3e-9) * (1 + 3e-9) / 160}},
     false,
     "EFarApart: 点の r が近すぎて当てはめを計算できません"},
    {"beyond the double range",
     {{-1e300, 2.5e289}, {0, 0}, {1e300, 2.5e289}, {5e299, 6.25e288}},
     false,
     "ENotPhysical: 実測点の値では整数部が 18 桁を超えます"},
    {"too flat to print f",
     {{-50, 2.5e-297}, {-20, 4e-298}, {0, 0}, {20, 4e-298}, {50, 2.5e-297}},
     false,
     "ENotPhysical: 実測点の値では整数部が 18 桁を超えます"},
    {"f just printed",
     {{-50, 2.5e-14}, {-20, 4e-15}, {0, 0}, {20, 4e-15}, {50, 2.5e-14}},
     false,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Measure, FitRefusal, testing::ValuesIn(fitRefusals));

TEST(Measure, AFitThatRunsOutOfStepsDoesNotConverge) {
    const std::vector<MeasuredPoint> points = noisyPoints({40, 1, 0.5, 2}, millimetre, 5);
    EXPECT_THROW(fitProfile(points, true, 1), ENoConvergence);
    EXPECT_NO_THROW(fitProfile(points, true));
}

} // namespace
} // namespace orvessa::test
