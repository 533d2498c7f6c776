// The whole pattern, the beam deviation and the struts' shadow against integrals over
// the aperture plane itself.
#include "builder/feed_illumination.h"
#include "builder/feed_report.h"
#include "pattern/dish_pattern.h"
#include "tests/pattern/aperture_plane.h"

#include <gtest/gtest.h>

namespace orvessa::test {
namespace {

struct PlaneCase {
    const char *name;
    std::vector<std::string> texts;
    double blockageCm;
    double defocusMm;
};

void PrintTo(const PlaneCase &c, std::ostream *out) {
    *out << c.name;
}

DishDesign designOf(const std::vector<std::string> &t) {
    return designDish(t[0], t[1], t[2], t[3], t[4]);
}

double bestQ(const DishDesign &dish) {
    return bestFeedQ(primeFocusRimHalfAngle(dish.focalRatio));
}

const PlaneCase planeCases[] = {
    {"worked", {"120", "0.4", "10", "55", "10.368"}, 0, 0},
    {"blocked 15 %", {"120", "0.4", "10", "55", "10.368"}, 18, 0},
    {"10 mm off the focus", {"120", "0.4", "10", "55", "10.368"}, 0, 10},
    {"small 2.4 GHz", {"60", "0.4", "10", "55", "2.4"}, 9.2, 0},
    {"deep and blocked, defocused", {"300", "0.3", "10", "55", "1.296"}, 40, 60},
};

class PlanePatterns : public testing::TestWithParam<PlaneCase> {};

// The levels where they are above -40 dB, and the landmarks, in the plane's pattern.
TEST_P(PlanePatterns, MatchTheIntegralOverTheAperturePlane) {
    const PlaneCase &c = GetParam();
    const DishDesign dish = designOf(c.texts);
    const double q = bestQ(dish);
    const LitDish lit = LitDish::of(dish, q);
    const DishPattern pattern(dish,
                              {.feedQ = q, .blockageCm = c.blockageCm, .defocusMm = c.defocusMm});
    const auto field = [&](double rho) {
        const double oneLessCos = 1 - std::cos(lit.feedAngle(rho));
        return lit.field(rho) * std::polar(1.0, lit.wavenumber * c.defocusMm / 1000 * oneLessCos);
    };
    const DiscStrips whole(field, lit.radius);
    const DiscStrips blocked(field, c.blockageCm / 200);
    const auto planeDb = [&](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        const auto at = [&](double kappa) { return whole.tilted(kappa) - blocked.tilted(kappa); };
        const double obliquity = (1 + std::cos(angle)) / 2;
        return 10 * std::log10(obliquity * obliquity *
                               std::norm(at(lit.wavenumber * std::sin(angle))) / std::norm(at(0)));
    };
    const PatternFigures &f = pattern.figures();
    const double step = f.beamwidth3Deg / 100;
    int compared = 0;
    for (double degrees = 0; degrees <= pattern.curveEndDeg(); degrees += step) {
        const double plane = planeDb(degrees);
        if (plane > -40) {
            EXPECT_NEAR(pattern.relativeDbAt(degrees), plane, 0.002) << degrees;
            ++compared;
        }
    }
    EXPECT_GT(compared, 300);
    EXPECT_NEAR(planeDb(f.beamwidth3Deg / 2), -10 * std::log10(2.0), 0.002);
    EXPECT_NEAR(planeDb(f.beamwidth10Deg / 2), -10, 0.002);
    EXPECT_NEAR(planeDb(f.firstSidelobeDeg), f.firstSidelobeDb, 0.002);
    // The plane's own null and sidelobe, searched for near the pattern's, where the
    // console's 0.001° needs them.
    const double near = f.beamwidth3Deg / 20;
    const auto lowestNear = [&](double degrees, double sign) {
        double low = degrees - near, high = degrees + near;
        for (int i = 0; i < 60; ++i) {
            const double left = low + (high - low) / 3, right = high - (high - low) / 3;
            if (sign * planeDb(left) < sign * planeDb(right))
                high = right;
            else
                low = left;
        }
        return (low + high) / 2;
    };
    EXPECT_NEAR(lowestNear(f.firstNullDeg, 1), f.firstNullDeg, 2e-4 * f.firstNullDeg);
    EXPECT_NEAR(lowestNear(f.firstSidelobeDeg, -1), f.firstSidelobeDeg, 2e-4 * f.firstSidelobeDeg);
}

INSTANTIATE_TEST_SUITE_P(Pattern, PlanePatterns, testing::ValuesIn(planeCases));

// The feed moved sideways by dx: the exact path from it to the dish, the beam's peak
// searched on the aperture plane, in polar coordinates this time.
double measuredDeviation(const LitDish &lit, double dx) {
    constexpr int radii = 400, turns = 96;
    const std::vector<double> weights = simpsonWeights(radii, 0, lit.radius);
    struct Point {
        double x, weight;
        std::complex<double> field;
    };
    std::vector<Point> points;
    const double f = lit.focalLength;
    for (int i = 0; i <= radii; ++i) {
        const double rho = i * lit.radius / radii;
        const double z = rho * rho / (4 * f);
        for (int j = 0; j < turns; ++j) {
            const double phi = 2 * std::numbers::pi * j / turns;
            const double x = rho * std::cos(phi), y = rho * std::sin(phi);
            const double shift = std::hypot(x - dx, y, f - z) - std::hypot(x, y, f - z);
            points.push_back({x, weights[i] * rho * 2 * std::numbers::pi / turns,
                              lit.field(rho) * std::polar(1.0, -lit.wavenumber * shift)});
        }
    }
    const auto power = [&](double angle) {
        std::complex<double> sum = 0;
        for (const Point &p : points)
            sum += p.weight * p.field * std::polar(1.0, lit.wavenumber * std::sin(angle) * p.x);
        return std::norm(sum);
    };
    double low = -3 * dx / f, high = 3 * dx / f;
    for (int i = 0; i < 120; ++i) {
        const double left = low + (high - low) / 3, right = high - (high - low) / 3;
        if (power(left) < power(right))
            low = left;
        else
            high = right;
    }
    return (low + high) / 2 / (dx / f);
}

TEST(BeamDeviation, IsWhereTheBeamOfAFeedMovedSidewaysPeaks) {
    for (const char *focalRatio : {"0.3", "0.4", "0.6"}) {
        const DishDesign dish = designOf({"120", focalRatio, "10", "55", "10.368"});
        const double q = bestQ(dish);
        const DishPattern pattern(dish, {.feedQ = q});
        const double dx = dish.wavelengthM / 20;
        const double deviation = measuredDeviation(LitDish::of(dish, q), dx);
        // The other way from the feed.
        EXPECT_NEAR(-deviation, pattern.figures().beamDeviationFactor, 0.001) << focalRatio;
        // Lo's closed form, made for a typical taper: within a few hundredths.
        const double t = 1 / (4 * dish.focalRatio);
        EXPECT_NEAR(pattern.figures().beamDeviationFactor, (1 + 0.36 * t * t) / (1 + t * t), 0.03);
    }
}

// The feed's disc and N strips w wide from its edge to the rim, integrated over the
// aperture plane.
double planeBlockageLossDb(const LitDish &lit, double feedRadius, int struts, double width) {
    const auto field = [&](double rho) { return std::complex<double>(lit.field(rho)); };
    const double whole = DiscStrips(field, lit.radius).tilted(0).real();
    const double disc = DiscStrips(field, feedRadius).tilted(0).real();
    constexpr int across = 40, along = 4000;
    const std::vector<double> ys = simpsonWeights(across, -width / 2, width / 2);
    double strip = 0;
    for (int i = 0; i <= across; ++i) {
        const double y = -width / 2 + i * width / across;
        const double from =
            std::sqrt(feedRadius * feedRadius - std::min(y * y, feedRadius * feedRadius));
        const double to = std::sqrt(lit.radius * lit.radius - y * y);
        const std::vector<double> xs = simpsonWeights(along, from, to);
        for (int j = 0; j <= along; ++j)
            strip += ys[i] * xs[j] * lit.field(std::hypot(from + j * (to - from) / along, y));
    }
    return -20 * std::log10(1 - (disc + struts * strip) / whole);
}

TEST(Blockage, IsTheShareOfTheFieldTheFeedAndItsStrutsShade) {
    struct Case {
        std::vector<std::string> texts;
        double feedCm;
        int struts;
        double widthMm;
    };
    const Case cases[] = {
        {{"300", "0.4", "10", "55", "1.296"}, 42.6, 4, 25},
        {{"60", "0.4", "10", "55", "2.4"}, 9.2, 3, 10},
        {{"120", "0.35", "10", "55", "10.368"}, 0, 3, 6},
        {{"120", "0.5", "10", "55", "10.368"}, 30, 0, 0},
    };
    for (const Case &c : cases) {
        const DishDesign dish = designOf(c.texts);
        const double q = bestQ(dish);
        const DishPattern pattern(dish,
                                  {.feedQ = q,
                                   .blockageCm = c.feedCm,
                                   .strutCount = c.struts ? std::optional(c.struts) : std::nullopt,
                                   .strutWidthMm = c.widthMm});
        const double plane =
            planeBlockageLossDb(LitDish::of(dish, q), c.feedCm / 200, c.struts, c.widthMm / 1000);
        EXPECT_NEAR(pattern.figures().blockageLossDb, plane, 0.002) << c.texts[0];
    }
}

} // namespace
} // namespace orvessa::test
