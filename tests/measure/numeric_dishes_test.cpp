// Dishes built numerically, a paraboloid cut by a plane, their rims and depths
// measured by root finding and searching, give back what they were built with.
#include "measure/offset_dish.h"
#include "measure/prime_focus_dish.h"
#include "tests/measure/error_text.h"
#include "tests/measure/numeric_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace orvessa::test {
namespace {

constexpr double degree = std::numbers::pi / 180;

using Vector = std::array<double, 3>; // x, y, z; the parent's axis is z, its focus (0, 0, f)

Vector minus(const Vector &a, const Vector &b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double dot(const Vector &a, const Vector &b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double length(const Vector &a) {
    return std::sqrt(dot(a, a));
}
Vector unit(const Vector &a) {
    const double l = length(a);
    return {a[0] / l, a[1] / l, a[2] / l};
}

// ---- prime focus: the paraboloid cut by the plane z = depth

struct PrimeCase {
    double f;
    double depth;
};

void PrintTo(const PrimeCase &c, std::ostream *out) {
    *out << "f " << c.f << ", depth " << c.depth;
}

class PrimeFocus : public testing::TestWithParam<PrimeCase> {};

TEST_P(PrimeFocus, GivesBackTheBuiltDish) {
    const double f = GetParam().f;
    const double depth = GetParam().depth;
    const double rim =
        bisectRoot([f, depth](double rho) { return rho * rho / (4 * f) - depth; }, 0, 1e4);
    const PrimeFocusDish dish = measurePrimeFocusDish(2 * rim, depth);
    const double tolerance = 1e-12 * f;
    EXPECT_NEAR(dish.focalLengthCm, f, tolerance);
    EXPECT_NEAR(dish.focalRatio, f / (2 * rim), 1e-12);
    EXPECT_NEAR(dish.rimHalfAngleDeg, std::atan2(rim, f - depth) / degree, 1e-10);
    EXPECT_NEAR(dish.focusAboveRimCm, f - depth, tolerance);
    EXPECT_NEAR(dish.rimToFocusCm, std::hypot(rim, f - depth), tolerance);
}

const PrimeCase primeCases[] = {
    {40, 15.625}, // the worked example: D 100
    {50, 18},     // D 120
    {30, 7.5},    // D 60, F/D 0.5
    {25, 25},     // F/D 0.25: the focus in the rim plane
    {12, 40},     // deep: the focus inside the dish
    {1800, 3.2},  // a shallow 4.8 m dish
};

INSTANTIATE_TEST_SUITE_P(Measure, PrimeFocus, testing::ValuesIn(primeCases));

TEST(Measure, PrimeFocusWorkedExample) {
    const PrimeFocusDish dish = measurePrimeFocusDish(100, 15.625);
    EXPECT_DOUBLE_EQ(dish.focalLengthCm, 40);
    EXPECT_DOUBLE_EQ(dish.focalRatio, 0.4);
    EXPECT_NEAR(dish.rimHalfAngleDeg, 64.0107664, 1e-7);
    EXPECT_DOUBLE_EQ(dish.focusAboveRimCm, 24.375);
    EXPECT_DOUBLE_EQ(dish.rimToFocusCm, 55.625);
}

// ---- offset: the paraboloid cut by a plane through two points of its x-z section

struct OffsetCase {
    double f;
    double lowerX; // x1, from the parent axis
    double upperX; // x2
};

void PrintTo(const OffsetCase &c, std::ostream *out) {
    *out << "f " << c.f << ", rim at x " << c.lowerX << " to " << c.upperX;
}

// What a builder reads off such a dish with a tape and a straightedge, and what the
// geometry gives directly.
struct BuiltOffsetDish {
    double width, height, depth;
    double alphaDeg, lowerTape, upperTape, focusAlong, focusAbove;
    double feedTiltDeg, feedHalfAngleDeg, deepestFromLower;
};

BuiltOffsetDish build(const OffsetCase &c) {
    const double f = c.f;
    auto surface = [f](double x, double y) { return (x * x + y * y) / (4 * f); };
    const Vector lower{c.lowerX, 0, surface(c.lowerX, 0)};
    const Vector upper{c.upperX, 0, surface(c.upperX, 0)};
    const double slope = (upper[2] - lower[2]) / (upper[0] - lower[0]);
    auto plane = [&](double x) { return lower[2] + (x - lower[0]) * slope; };
    const Vector along = unit(minus(upper, lower));
    const Vector normal = unit({-slope, 0, 1}); // toward the concave side

    // The rim's half-width across the long diameter at x: where the plane meets the
    // surface, found by bisection on y.
    auto halfWidthAt = [&](double x) {
        if (plane(x) <= surface(x, 0))
            return 0.0;
        const double reach = 4 * std::sqrt(f * plane(x)) + 1;
        return bisectRoot([&](double y) { return surface(x, y) - plane(x); }, 0, reach);
    };
    const double widestX = goldenMaximum(halfWidthAt, lower[0], upper[0]);
    // The depth perpendicular to the rim plane along the long diameter.
    auto depthAt = [&](double x) { return dot(minus(lower, {x, 0, surface(x, 0)}), normal); };
    const double deepestX = goldenMaximum(depthAt, lower[0], upper[0]);

    const Vector focus{0, 0, f};
    const Vector toLower = unit(minus(lower, focus));
    const Vector toUpper = unit(minus(upper, focus));
    const Vector bisector = unit({toLower[0] + toUpper[0], 0, toLower[2] + toUpper[2]});
    return {
        .width = 2 * halfWidthAt(widestX),
        .height = length(minus(upper, lower)),
        .depth = depthAt(deepestX),
        .alphaDeg = std::atan(slope) / degree,
        .lowerTape = length(minus(lower, focus)),
        .upperTape = length(minus(upper, focus)),
        .focusAlong = dot(minus(focus, lower), along),
        .focusAbove = dot(minus(focus, lower), normal),
        .feedTiltDeg = std::atan2(bisector[0], -bisector[2]) / degree,
        .feedHalfAngleDeg = std::acos(dot(toLower, toUpper)) / 2 / degree,
        .deepestFromLower = dot(minus(Vector{deepestX, 0, surface(deepestX, 0)}, lower), along),
    };
}

class Offset : public testing::TestWithParam<OffsetCase> {};

TEST_P(Offset, GivesBackTheBuiltDish) {
    const BuiltOffsetDish built = build(GetParam());
    const OffsetDish dish = measureOffsetDish(built.width, built.height, built.depth);
    // The searches find a maximum to about the square root of the double's precision
    // in its place, and its value far closer.
    const double length = 1e-6 * GetParam().f;
    EXPECT_NEAR(dish.focalLengthCm, GetParam().f, length);
    EXPECT_NEAR(dish.offsetAngleDeg, built.alphaDeg, 1e-6);
    EXPECT_NEAR(dish.focalRatioToWidth, GetParam().f / built.width, 1e-7);
    EXPECT_NEAR(dish.lowerRimToFocusCm, built.lowerTape, length);
    EXPECT_NEAR(dish.upperRimToFocusCm, built.upperTape, length);
    EXPECT_NEAR(dish.focusAlongRimCm, built.focusAlong, length);
    EXPECT_NEAR(dish.focusAboveRimPlaneCm, built.focusAbove, length);
    EXPECT_NEAR(dish.feedTiltDeg, built.feedTiltDeg, 1e-6);
    EXPECT_NEAR(dish.feedHalfAngleDeg, built.feedHalfAngleDeg, 1e-6);
    EXPECT_NEAR(dish.equivalentFocalRatio, 1 / (4 * std::tan(built.feedHalfAngleDeg * degree / 2)),
                1e-7);
    EXPECT_NEAR(dish.deepestFromLowerRimCm, built.deepestFromLower, 1e-5 * GetParam().f);
    EXPECT_EQ(dish.parentVertexOnDish, GetParam().lowerX <= 0);
}

const OffsetCase offsetCases[] = {
    {37.5, 37.5 * 2 * std::tan(22.6 * degree) - 30, 37.5 * 2 * std::tan(22.6 * degree) + 30},
    {48, 48 * 2 * std::tan(26 * degree) - 40, 48 * 2 * std::tan(26 * degree) + 40},
    {30, 30 * 2 * std::tan(20 * degree) - 22.5, 30 * 2 * std::tan(20 * degree) + 22.5}, // vertex on
    {28.3, 1.1, 47.1}, // a 46 x 50 TV dish
    {60, 30, 150},     // far off the axis
    {40, -50, 50},     // round: a prime-focus dish, alpha 0
    {40, -20, 60},     // the vertex well inside the cut
    {900, 120, 1320},  // a 12 m offset antenna
};

INSTANTIATE_TEST_SUITE_P(Measure, Offset, testing::ValuesIn(offsetCases));

TEST(Measure, OffsetWorkedExample) {
    const OffsetDish dish = measureOffsetDish(46, 50, 4.3);
    EXPECT_NEAR(dish.offsetAngleDeg, 23.0739181, 1e-7);
    EXPECT_NEAR(dish.focalLengthCm, 28.2953488, 1e-7);
    EXPECT_NEAR(dish.deepestFromLowerRimCm, 23.1682077, 1e-7);
    EXPECT_NEAR(dish.equivalentFocalRatio, 0.712817596, 1e-9);
    EXPECT_FALSE(dish.parentVertexOnDish);
}

std::string refusal(double width, double height, double depth) {
    return errorOf([&] { measureOffsetDish(width, height, depth); });
}

std::string primeRefusal(double diameter, double depth) {
    return errorOf([&] { measurePrimeFocusDish(diameter, depth); });
}

TEST(Measure, RefusesWhatNoDishGives) {
    EXPECT_EQ(primeRefusal(0, 5), "ENotPhysical: 直径は正の数でなければなりません");
    EXPECT_EQ(primeRefusal(100, -5), "ENotPhysical: 深さは正の数でなければなりません");
    EXPECT_EQ(primeRefusal(1e300, 1e-300), "ENotPhysical: 深さが小さすぎて計算できません");
    EXPECT_EQ(refusal(0, 50, 4), "ENotPhysical: 幅は正の数でなければなりません");
    EXPECT_EQ(refusal(46, -50, 4), "ENotPhysical: 高さは正の数でなければなりません");
    EXPECT_EQ(refusal(46, 50, 0), "ENotPhysical: 深さは正の数でなければなりません");
    EXPECT_EQ(refusal(51, 50, 4), "ENotPhysical: 幅は高さ以下でなければなりません");
    EXPECT_EQ(refusal(46, 50, std::nan("")), "ENotPhysical: 深さは正の数でなければなりません");
    EXPECT_EQ(refusal(50, 50, 4), "");
}

// A dish deep for its offset has its deepest point, seen along the long diameter,
// beyond the lower rim: off a straightedge laid there, so that no tape reads that
// depth. Built for one rim at shrinking f, each is taken exactly while the point
// lies on the straightedge.
TEST(Measure, ADepthIsTakenWhileItsDeepestPointLiesOnTheStraightedge) {
    const double tanAlpha = std::tan(23 * degree), halfWidth = 23;
    int taken = 0, refused = 0;
    for (const double f : {10.0, 4.0, 2.5, 1.7, 1.0, 0.5}) {
        const double centre = 2 * f * tanAlpha;
        const BuiltOffsetDish built = build({f, centre - halfWidth, centre + halfWidth});
        const std::string error = refusal(built.width, built.height, built.depth);
        if (built.deepestFromLower >= 0) {
            EXPECT_EQ(error, "") << f;
            ++taken;
        } else {
            EXPECT_EQ(error, "ENotPhysical: 深さは最深点が直定規の上、両縁の間に来る値でなければ"
                             "なりません")
                << f;
            ++refused;
        }
    }
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(refused, 3);
}

struct LongFigureCase {
    double first, second, third; // the third unused by a prime-focus dish
    bool offset;
    const char *error;
};

void PrintTo(const LongFigureCase &c, std::ostream *out) {
    *out << c.first << ' ' << c.second << ' ' << c.third;
}

class LongFigures : public testing::TestWithParam<LongFigureCase> {};

// As the summary refuses a dish: no figure of more than 18 digits before its point,
// no reading whose square the formulas lose, each naming the box to blame.
TEST_P(LongFigures, AreRefusedNamingTheBox) {
    const LongFigureCase &c = GetParam();
    EXPECT_EQ(c.offset ? refusal(c.first, c.second, c.third) : primeRefusal(c.first, c.second),
              c.error);
}

const LongFigureCase longFigures[] = {
    {1e300, 1e300, 0, false, "ENotPhysical: 直径の値では整数部が 18 桁を超えます"},
    {1e300, 1e-10, 0, false, "ENotPhysical: 直径の値では整数部が 18 桁を超えます"},
    {1e17, 1e-10, 0, false, "ENotPhysical: 深さの値では整数部が 18 桁を超えます"},
    {1e-300, 1e-300, 0, false, "ENotPhysical: 直径が小さすぎて計算できません"},
    {100, 1e-170, 0, false, "ENotPhysical: 深さが小さすぎて計算できません"},
    {1e300, 1e300, 1e300, true, "ENotPhysical: 高さの値では整数部が 18 桁を超えます"},
    {46, 50, 1e-150, true, "ENotPhysical: 深さの値では整数部が 18 桁を超えます"},
    {1e-200, 1e-200, 1e-200, true, "ENotPhysical: 幅が小さすぎて計算できません"},
    // Just short of the limits, every figure printed.
    {1e9, 1, 0, false, ""},
    {4e9, 1, 0, false, "ENotPhysical: 深さの値では整数部が 18 桁を超えます"},
    {1e-150, 1e-150, 0, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Measure, LongFigures, testing::ValuesIn(longFigures));

} // namespace
} // namespace orvessa::test
