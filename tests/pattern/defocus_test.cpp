// The loss of a feed off the focus along the axis, against the aperture integral taken
// over the feed's angle instead of the aperture's radius, and against published figures.
#include "builder/feed_illumination.h"
#include "builder/feed_report.h"
#include "pattern/dish_pattern.h"
#include "tests/builder/aperture_field.h"

#include <gtest/gtest.h>

#include <complex>

namespace orvessa::test {
namespace {

// |∫_0^ψ0 √G(ψ) tan(ψ/2) e^(jkδ(1 - cos ψ)) dψ|² against the same without the phase
// (Silver's form of ∫E dA), as a loss in dB.
double angularDefocusLossDb(double rimHalfAngle, double q, double kDelta) {
    const auto part = [&](auto take) {
        return integrate(
            [&](long double psi) {
                return std::pow(std::cos(psi), q / 2) * std::tan(psi / 2) *
                       take(kDelta * (1 - std::cos(psi)));
            },
            0, rimHalfAngle);
    };
    const long double re = part([](long double phase) { return std::cos(phase); });
    const long double im = part([](long double phase) { return std::sin(phase); });
    const long double focused = part([](long double) { return 1.0L; });
    return static_cast<double>(-10 * std::log10((re * re + im * im) / (focused * focused)));
}

struct DefocusCase {
    std::vector<std::string> texts;
    double defocusMm;
};

const DefocusCase defocusCases[] = {
    {{"120", "0.4", "10", "55", "10.368"}, 10}, {{"120", "0.4", "10", "55", "10.368"}, -3},
    {{"60", "0.5", "10", "55", "10"}, 15},      {{"300", "0.3", "10", "55", "1.296"}, 100},
    {{"200", "0.7", "10", "55", "5.76"}, 60},   {{"45", "0.26", "10", "55", "24.048"}, 1.5},
};

TEST(Defocus, LosesWhatTheIntegralOverTheFeedsAngleLoses) {
    for (const DefocusCase &c : defocusCases) {
        const DishDesign dish =
            designDish(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]);
        const long double rim = primeFocusRimHalfAngle(dish.focalRatio);
        const double q = bestFeedQ(rim);
        const DishPattern pattern(dish, {.feedQ = q, .defocusMm = c.defocusMm});
        const double k = 2 * std::numbers::pi / dish.wavelengthM;
        const PatternFigures &f = pattern.figures();
        EXPECT_NEAR(f.defocusLossDb, angularDefocusLossDb(rim, q, k * c.defocusMm / 1000), 1e-9)
            << c.texts[0] << " " << c.defocusMm;
        EXPECT_NEAR(angularDefocusLossDb(rim, q, k * f.focusToleranceMm / 1000), 0.1, 1e-9)
            << c.texts[0];
    }
}

// W1GHZ: a 20-wavelength dish of F/D 0.5 loses about 0.5 dB with the feed half a
// wavelength off the focus; the tolerances for 0.1 dB of the same table.
TEST(Defocus, AgreesWithThePublishedExamples) {
    const DishDesign twenty = designDish("60", "0.5", "10", "55", "10");
    const double q = bestFeedQ(primeFocusRimHalfAngle(0.5));
    const double halfWave = twenty.wavelengthM * 1000 / 2;
    const DishPattern shifted(twenty, {.feedQ = q, .defocusMm = halfWave});
    EXPECT_NEAR(shifted.figures().defocusLossDb, 0.55, 0.01);
    for (const auto &[focalRatio, tolerance] :
         {std::pair{"0.3", 0.103}, std::pair{"0.4", 0.152}, std::pair{"0.6", 0.290}}) {
        const DishDesign dish = designDish("120", focalRatio, "10", "55", "10.368");
        const DishPattern pattern(dish,
                                  {.feedQ = bestFeedQ(primeFocusRimHalfAngle(dish.focalRatio))});
        EXPECT_NEAR(pattern.figures().focusToleranceMm / (dish.wavelengthM * 1000), tolerance,
                    0.001)
            << focalRatio;
    }
}

} // namespace
} // namespace orvessa::test
