#include "builder/dish_design.h"
#include "builder/flat_petal_error.h"
#include "builder/petal_csv.h"
#include "builder/petal_errors.h"
#include "builder/petal_pattern.h"
#include "builder/petal_summary_text.h"
#include "builder/ruze_loss.h"
#include "calc/decimal_separator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>

namespace {

using orvessa::PetalRequest;
using orvessa::PetalShape;

constexpr double pi = std::numbers::pi;

orvessa::DishDesign dishOf(const char *diameter, const char *focalRatio, const char *step = "10",
                           const char *gigahertz = "10.368") {
    orvessa::setDecimalSeparator(".");
    return orvessa::designDish(diameter, focalRatio, step, "55", gigahertz);
}

// Simpson's rule over [a, b] in n (even) panels.
template <typename F> double simpson(F f, double a, double b, int n = 2000) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * h) * (i % 2 == 1 ? 4 : 2);
    return sum * h / 3;
}

// The worked examples gathered from builders' pages, checked there with mpmath.
struct WorkedStation {
    const char *name;
    const char *diameter;
    const char *focalRatio;
    PetalRequest request;
    double radiusCm;
    double lengthCm; // NaN where the example gives none
    double halfWidthCm;
    double cutHalfWidthCm;
};

constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

const WorkedStation workedStations[] = {
    {"gore_r10",
     "120",
     "0.4",
     {12, 0, 0, PetalShape::gore},
     10,
     10.0180552,
     2.61799388,
     2.61799388},
    {"gore_r50",
     "120",
     "0.4",
     {12, 0, 0, PetalShape::gore},
     50,
     52.1764711,
     13.0899694,
     13.0899694},
    {"gore_rim",
     "120",
     "0.4",
     {12, 0, 0, PetalShape::gore},
     60,
     63.7043262,
     15.7079633,
     15.7079633},
    {"flat_r30",
     "120",
     "0.4",
     {12, 0, 0, PetalShape::flat},
     30,
     29.4756266,
     7.76457135,
     7.76457135},
    {"flat_rim",
     "120",
     "0.4",
     {12, 0, 0, PetalShape::flat},
     60,
     61.7773437,
     15.5291427,
     15.5291427},
    {"gore_hub", "300", "0.35", {16, 15, 15, PetalShape::gore}, 15, 0, 2.94524311, 4.44524311},
    {"gore_hub_r75",
     "300",
     "0.35",
     {16, 15, 15, PetalShape::gore},
     75,
     61.5524468,
     14.7262156,
     16.2262156},
    {"gore_hub_rim",
     "300",
     "0.35",
     {16, 15, 15, PetalShape::gore},
     150,
     146.909739,
     29.4524311,
     30.9524311},
    {"flat_hub_r75",
     "300",
     "0.35",
     {16, 15, 0, PetalShape::flat},
     75,
     60.4288521,
     14.6317742,
     14.6317742},
    {"flat_hub_rim",
     "300",
     "0.35",
     {16, 15, 0, PetalShape::flat},
     150,
     144.520346,
     29.2635483,
     29.2635483},
    {"small_gore_rim",
     "60",
     "0.4",
     {8, 0, 0, PetalShape::gore},
     30,
     31.8521631,
     11.7809725,
     11.7809725},
    {"small_flat_rim",
     "60",
     "0.4",
     {8, 0, 0, PetalShape::flat},
     30,
     unknown,
     11.4805030,
     11.4805030},
};

class PetalWorkedStations : public testing::TestWithParam<WorkedStation> {};

INSTANTIATE_TEST_SUITE_P(Examples, PetalWorkedStations, testing::ValuesIn(workedStations),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(PetalWorkedStations, MatchTheWorkedExample) {
    const WorkedStation &c = GetParam();
    const orvessa::PetalPattern pattern(dishOf(c.diameter, c.focalRatio), c.request);
    const orvessa::PetalStation station = pattern.at(c.radiusCm);
    if (!std::isnan(c.lengthCm)) {
        EXPECT_NEAR(station.lengthCm, c.lengthCm, 5e-7 * std::max(1.0, c.lengthCm));
    }
    EXPECT_NEAR(station.halfWidthCm, c.halfWidthCm, 5e-8 * c.halfWidthCm);
    EXPECT_NEAR(station.cutHalfWidthCm, c.cutHalfWidthCm, 5e-8 * c.cutHalfWidthCm);
}

struct AreaCase {
    const char *name;
    const char *diameter;
    const char *focalRatio;
    int count;
};

const AreaCase areaCases[] = {
    {"worked", "120", "0.4", 12}, {"three", "120", "0.4", 3},    {"deep", "100", "0.2", 24},
    {"shallow", "300", "1.2", 7}, {"many", "1000", "0.35", 360},
};

class GoreArea : public testing::TestWithParam<AreaCase> {};

INSTANTIATE_TEST_SUITE_P(Dishes, GoreArea, testing::ValuesIn(areaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// N gores laid flat cover the paraboloid's area exactly, (8 pi f^2 / 3)[(1 + R^2/4f^2)^1.5 - 1];
// the gore's area is integrated from its own outline, width against length.
TEST_P(GoreArea, NGoresHaveTheDishsArea) {
    const AreaCase &c = GetParam();
    const orvessa::DishDesign dish = dishOf(c.diameter, c.focalRatio);
    const orvessa::PetalPattern pattern(dish, {c.count, 0, 0, PetalShape::gore});
    const double rim = dish.diameterCm / 2;
    const double f = dish.diameterCm * dish.focalRatio;
    const int steps = 200000;
    double gore = 0;
    orvessa::PetalStation last = pattern.at(0);
    for (int i = 1; i <= steps; ++i) {
        const orvessa::PetalStation next = pattern.at(rim * i / steps);
        gore += (next.lengthCm - last.lengthCm) * (next.halfWidthCm + last.halfWidthCm);
        last = next;
    }
    const double dishArea = 8 * pi * f * f / 3 * (std::pow(1 + rim * rim / (4 * f * f), 1.5) - 1);
    EXPECT_NEAR(c.count * gore, dishArea, 1e-8 * dishArea);
}

TEST(GoreArea, WorkedDishAreaIsTheGatheredOne) {
    const double f = 48;
    const double rim = 60;
    EXPECT_NEAR(8 * pi * f * f / 3 * (std::pow(1 + rim * rim / (4 * f * f), 1.5) - 1),
                12351.1459106, 1e-6);
}

struct FlatCase {
    const char *name;
    const char *diameter;
    const char *focalRatio;
    int count;
    double hubCm;
};

const FlatCase flatCases[] = {
    {"worked", "120", "0.4", 12, 0}, {"sixteen", "300", "0.35", 16, 0},
    {"hub", "300", "0.35", 16, 15},  {"eight", "60", "0.4", 8, 0},
    {"three", "200", "0.5", 3, 20},  {"many", "1000", "0.3", 180, 40},
};

class FlatPetal : public testing::TestWithParam<FlatCase> {};

INSTANTIATE_TEST_SUITE_P(Dishes, FlatPetal, testing::ValuesIn(flatCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The centre line runs through the middles of the chords between the edges at r on the
// meridians +-pi/N: (r cos(pi/N), r^2 / 4f). Its length from the hub is integrated here.
TEST_P(FlatPetal, CentreLengthIsTheIntegratedOne) {
    const FlatCase &c = GetParam();
    const orvessa::DishDesign dish = dishOf(c.diameter, c.focalRatio);
    const orvessa::PetalPattern pattern(dish, {c.count, c.hubCm, 0, PetalShape::flat});
    const double f = dish.diameterCm * dish.focalRatio;
    const double across = std::cos(pi / c.count);
    const double rim = dish.diameterCm / 2;
    const double integrated =
        simpson([&](double r) { return std::hypot(across, r / (2 * f)); }, c.hubCm, rim);
    EXPECT_NEAR(pattern.lengthCm(), integrated, 1e-9 * integrated);
    EXPECT_NEAR(pattern.at(rim).halfWidthCm, rim * std::sin(pi / c.count), 1e-12 * rim);
}

// The gap is sampled over the petal's triangle beyond the hub, |y| <= X tan(pi/N), on a
// fine grid of equal cells; the best paraboloid k rho^2 + c is fitted to it here.
TEST_P(FlatPetal, RmsAboutTheBestFitIsTheQuadraturesOne) {
    const FlatCase &c = GetParam();
    const orvessa::DishDesign dish = dishOf(c.diameter, c.focalRatio);
    const double f = dish.diameterCm * dish.focalRatio;
    const double rim = dish.diameterCm / 2;
    const double t = std::tan(pi / c.count);
    const double inner = c.hubCm * std::cos(pi / c.count);
    const double outer = rim * std::cos(pi / c.count);
    const int n = 1200;
    // Sums of w, w g, w g^2, w g u, w u, w u^2 over the cells, g the gap and u = rho^2.
    double s1 = 0, sg = 0, sgg = 0, sgu = 0, su = 0, suu = 0;
    for (int i = 0; i < n; ++i) {
        const double x = inner + (outer - inner) * (i + 0.5) / n;
        const double dx = (outer - inner) / n;
        for (int j = 0; j < n; ++j) {
            const double y = -x * t + 2 * x * t * (j + 0.5) / n;
            const double w = dx * 2 * x * t / n;
            const double gap = (x * x * t * t - y * y) / (4 * f);
            const double u = x * x + y * y;
            s1 += w, sg += w * gap, sgg += w * gap * gap, sgu += w * gap * u, su += w * u,
                suu += w * u * u;
        }
    }
    // Normal equations for gap ~ k u + c.
    const double det = suu * s1 - su * su;
    const double k = (sgu * s1 - su * sg) / det;
    const double c0 = (suu * sg - su * sgu) / det;
    const double residual =
        sgg - 2 * k * sgu - 2 * c0 * sg + k * k * suu + 2 * k * c0 * su + c0 * c0 * s1;
    const double rmsMm = 10 * std::sqrt(residual / s1);
    const orvessa::FlatPetalError error = orvessa::flatPetalError(rim, c.hubCm, f, c.count);
    EXPECT_NEAR(error.rmsMm, rmsMm, 1e-4 * rmsMm);
    const double sine = std::sin(pi / c.count);
    EXPECT_NEAR(error.gapMm, 10 * rim * rim * sine * sine / (4 * f), 1e-12 * error.gapMm);
}

TEST(FlatPetal, WorkedErrorAndLossAreTheGatheredOnes) {
    const orvessa::FlatPetalError error = orvessa::flatPetalError(60, 0, 48, 12);
    EXPECT_NEAR(error.gapMm, 12.56012, 1e-5);
    EXPECT_NEAR(error.rmsMm, 2.261095, 1e-6);
    EXPECT_NEAR(error.bestFocalLengthCm, 45.9365696, 1e-7);
    EXPECT_NEAR(error.rmsMm / error.gapMm, 0.1800, 1e-4);
    EXPECT_NEAR(orvessa::ruzeLossDb(error.rmsMm, 299.792458 / 10.368), 4.1936, 1e-4);
    EXPECT_NEAR(orvessa::ruzeLossDb(error.rmsMm, 299.792458 / 1.296), 0.0655, 1e-4);
    const orvessa::FlatPetalError sixteen = orvessa::flatPetalError(150, 0, 105, 16);
    EXPECT_NEAR(sixteen.gapMm, 20.38941, 1e-5);
    EXPECT_NEAR(sixteen.rmsMm, 3.600078, 1e-6);
}

TEST(PetalSummary, WritesTheChosenPatternAndWhatFlatPetalsCost) {
    const auto summaryOf = [](const char *gigahertz, PetalShape shape) {
        const orvessa::DishDesign dish = dishOf("120", "0.4", "10", gigahertz);
        std::ostringstream out;
        orvessa::writePetalSummary(out, dish, orvessa::PetalPattern(dish, {12, 0, 0, shape}));
        return out.str();
    };
    EXPECT_EQ(summaryOf("10.368", PetalShape::gore), "petal_count: 12\n"
                                                     "petal_length_cm: 63.704\n"
                                                     "petal_rim_width_cm: 31.416\n"
                                                     "petal_hub_width_cm: 0.000\n"
                                                     "flat_petal_gap_mm: 12.56\n"
                                                     "flat_petal_rms_mm: 2.26\n"
                                                     "flat_petal_loss_db: 4.19\n");
    EXPECT_NE(summaryOf("2.4", PetalShape::flat)
                  .find("petal_length_cm: 61.777\npetal_rim_width_cm: 31.058\n"),
              std::string::npos);
    EXPECT_NE(summaryOf("2.4", PetalShape::flat).find("flat_petal_loss_db: 0.22\n"),
              std::string::npos);
}

// A row at the hub, then the listed radii beyond it; the margin narrows to the petal's
// own half-width where that is smaller, so the tips meet.
TEST(PetalCsv, StartsAtTheHubAndNarrowsTheMarginAtTheTip) {
    const orvessa::DishDesign dish = dishOf("120", "0.4", "10");
    std::ostringstream hub;
    orvessa::writePetalCsv(hub, dish, {12, 25, 0, PetalShape::gore});
    EXPECT_EQ(hub.str().substr(0, hub.str().find("\r\n30,")),
              "radius_cm,length_cm,half_width_cm,cut_half_width_cm\r\n"
              "25,0,6.544984694978735,6.544984694978735");
    const orvessa::PetalPattern tip(dish, {12, 0, 30, PetalShape::gore});
    const std::vector<orvessa::PetalStation> stations = orvessa::petalStations(dish, tip);
    ASSERT_EQ(stations.size(), 7U);
    EXPECT_EQ(stations[0].cutHalfWidthCm, 0);
    EXPECT_DOUBLE_EQ(stations[1].cutHalfWidthCm, 2 * stations[1].halfWidthCm); // 2.6 cm < 3
    EXPECT_DOUBLE_EQ(stations[2].cutHalfWidthCm, stations[2].halfWidthCm + 3);
    EXPECT_EQ(stations.back().radiusCm, 60);
}

struct Refusal {
    const char *name;
    PetalRequest request;
    const char *field; // as the window labels its box
};

const Refusal refusals[] = {
    {"two_petals", {2, 0, 0, PetalShape::gore}, "花弁の数"},
    {"too_many", {361, 0, 0, PetalShape::flat}, "花弁の数"},
    {"hub_at_rim", {12, 60, 0, PetalShape::gore}, "ハブの半径"},
    {"hub_beyond_rim", {12, 61, 0, PetalShape::gore}, "ハブの半径"},
    {"negative_hub", {12, -1, 0, PetalShape::gore}, "ハブの半径"},
    {"nan_hub", {12, std::numeric_limits<double>::quiet_NaN(), 0, PetalShape::gore}, "ハブの半径"},
    {"negative_margin", {12, 0, -0.5, PetalShape::gore}, "のりしろ"},
    {"infinite_margin",
     {12, 0, std::numeric_limits<double>::infinity(), PetalShape::gore},
     "のりしろ"},
};

class PetalRefusal : public testing::TestWithParam<Refusal> {};

INSTANTIATE_TEST_SUITE_P(Requests, PetalRefusal, testing::ValuesIn(refusals),
                         [](const auto &info) { return std::string(info.param.name); });

// The field, never a front's way to it: the console adds its option, the window its box.
TEST_P(PetalRefusal, NamesTheField) {
    try {
        orvessa::PetalPattern(dishOf("120", "0.4"), GetParam().request);
        FAIL() << "taken";
    } catch (const orvessa::EPetalRequest &error) {
        EXPECT_STREQ(error.kind(), "ENotPhysical");
        EXPECT_EQ(error.field(), GetParam().field);
        EXPECT_TRUE(std::string(error.what()).starts_with(std::string(GetParam().field) + "は"))
            << error.what();
        EXPECT_EQ(std::string(error.what()).find("--"), std::string::npos) << error.what();
    }
}

TEST(PetalRefusal, TakesTheEdgesOfTheRange) {
    const orvessa::DishDesign dish = dishOf("120", "0.4");
    EXPECT_NO_THROW(orvessa::PetalPattern(dish, {3, 59.99, 0, PetalShape::gore}));
    EXPECT_NO_THROW(orvessa::PetalPattern(dish, {360, 0, 0, PetalShape::flat}));
}

} // namespace
