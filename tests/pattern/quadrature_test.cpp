// The two numerical tools of the pattern against the C++ library and exact integrals.
#include "pattern/bessel_j0.h"
#include "pattern/gauss_legendre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orvessa {
namespace {

// Both lose about x ulps to the rounding of cos(x sin t) and its kin.
TEST(BesselJ0, IsTheLibrarysJ0FromZeroToFarPastThePattern) {
    for (double x = 0; x <= 120; x += 0.37) {
        EXPECT_NEAR(besselJ0(x), std::cyl_bessel_j(0.0, x), 2e-16 * (8 + x)) << x;
        EXPECT_EQ(besselJ0(-x), besselJ0(x)) << x;
    }
}

TEST(BesselJ0, VanishesAtItsTabulatedZeros) {
    // Abramowitz and Stegun, table 9.5.
    for (const double zero : {2.404825557695773, 5.520078110286311, 8.653727912911012,
                              11.79153443901428, 14.93091770848779})
        EXPECT_NEAR(besselJ0(zero), 0, 1e-15) << zero;
}

struct RuleCase {
    int n;
    double a, b;
};

class GaussLegendreRules : public testing::TestWithParam<RuleCase> {};

TEST_P(GaussLegendreRules, IntegrateEveryPowerUpToTwoNLessOneExactly) {
    const RuleCase c = GetParam();
    const std::vector<QuadratureNode> nodes = gaussLegendre(c.n, c.a, c.b);
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(c.n));
    for (int power = 0; power < 2 * c.n; ++power) {
        long double sum = 0;
        for (const QuadratureNode &node : nodes)
            sum += node.weight * std::pow(static_cast<long double>(node.x), power);
        const long double exact = (std::pow(static_cast<long double>(c.b), power + 1) -
                                   std::pow(static_cast<long double>(c.a), power + 1)) /
                                  (power + 1);
        EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(exact), 1e-14) << "x^" << power;
    }
    for (const QuadratureNode &node : nodes) {
        EXPECT_GT(node.x, c.a);
        EXPECT_LT(node.x, c.b);
        EXPECT_GT(node.weight, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pattern, GaussLegendreRules,
                         testing::Values(RuleCase{1, -1, 1}, RuleCase{2, -1, 1}, RuleCase{7, 0, 1},
                                         RuleCase{24, 0.15, 1}, RuleCase{60, 0, 1}));

TEST(GaussLegendre, HasTheTwoPointRuleOfTheTextbooks) {
    const std::vector<QuadratureNode> nodes = gaussLegendre(2, -1, 1);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_NEAR(std::min(nodes[0].x, nodes[1].x), -1 / std::sqrt(3.0), 3e-16);
    EXPECT_NEAR(std::max(nodes[0].x, nodes[1].x), 1 / std::sqrt(3.0), 3e-16);
    EXPECT_DOUBLE_EQ(nodes[0].weight, 1);
    EXPECT_DOUBLE_EQ(nodes[1].weight, 1);
}

} // namespace
} // namespace orvessa
