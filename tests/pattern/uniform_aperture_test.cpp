// The aperture sum and the lobe search on the evenly lit aperture, whose pattern
// (2 J1(u) / u)² every textbook tabulates.
#include "pattern/aperture_sum.h"
#include "pattern/lobe_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvessa {
namespace {

TEST(UniformAperture, HasTheTextbooksNullSidelobeAndHalfPowerPoint) {
    const ApertureSum sum(ApertureShape{.field = [](double) { return 1.0; }}, 30);
    const double axis = std::norm(sum.at(0));
    EXPECT_NEAR(axis, 0.25, 1e-15); // (∫_0^1 s ds)²
    const auto power = [&](double u) { return std::norm(sum.at(u)) / axis; };
    const std::optional<Lobes> lobes = findLobes(power, 0.1, 30);
    ASSERT_TRUE(lobes);
    // The zeros of J1 and the level of the first maximum of (2 J1(u) / u)².
    EXPECT_NEAR(lobes->firstNull, 3.831706, 1e-6);
    EXPECT_NEAR(lobes->firstSidelobe, 5.135622, 1e-6);
    EXPECT_NEAR(10 * std::log10(lobes->firstSidelobeLevel), -17.57, 0.005);
    EXPECT_NEAR(lobes->halfPower, 1.616340, 1e-6);
    EXPECT_NEAR(lobes->end, 13.323692, 0.1); // as sampled
    for (const double u : {0.5, 2.0, 4.5, 9.0, 17.0}) {
        const double exact = 2 * std::cyl_bessel_j(1.0, u) / u;
        EXPECT_NEAR(power(u), exact * exact, 1e-14) << u;
    }
}

TEST(UniformAperture, BlockedInTheMiddleIsTheDifferenceOfTwoDiscs) {
    const double b = 0.3;
    const ApertureSum sum(ApertureShape{.field = [](double) { return 1.0; }, .blockedRadius = b},
                          30);
    for (const double u : {0.0, 1.0, 3.0, 6.5, 12.0, 25.0}) {
        const auto disc = [u](double radius) {
            return u == 0 ? radius * radius / 2 : radius * std::cyl_bessel_j(1.0, u * radius) / u;
        };
        EXPECT_NEAR(sum.at(u).real(), disc(1) - disc(b), 1e-15) << u;
        EXPECT_EQ(sum.at(u).imag(), 0) << u;
    }
}

TEST(LobeSearch, RefusesABeamThatRisesOffTheAxis) {
    const auto ring = [](double x) { return 1 + x * x * std::exp(-x); };
    EXPECT_FALSE(findLobes(ring, 0.1, 30));
    const auto noSidelobe = [](double x) { return std::exp(-x); };
    EXPECT_FALSE(findLobes(noSidelobe, 0.1, 30));
}

} // namespace
} // namespace orvessa
