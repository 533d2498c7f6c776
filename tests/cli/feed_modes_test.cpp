// --feed and --feed-curve through the real program, read back as their users would.
#include "builder/angles.h"
#include "builder/feed_curve_csv.h"
#include "builder/feed_illumination.h"
#include "builder/feed_report.h"
#include "tests/builder/aperture_field.h"
#include "tests/cli/spreadsheet_rows.h"

#include <cmath>
#include <cstdlib>

namespace orvessa::test {
namespace {

const std::vector<std::string> germanLocale{"LC_ALL=de_DE.UTF-8", "LOCPATH=" ORVESSA_LOCALES};

std::vector<std::string> arguments(std::vector<std::string> options,
                                   const std::vector<std::string> &texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    return options;
}

const std::vector<std::string> workedDish{"60", "0.4", "10", "55", "10"};

TEST(FeedSummary, GivesTheWorkedFiguresAfterTheSummary) {
    const CalcRun plain = runCalc(arguments({"--summary"}, workedDish));
    const CalcRun run = runCalc(arguments({"--summary", "--feed", "q=2"}, workedDish));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, plain.out + "feed_q: 2.0000\n"
                                   "feed_bw10_deg: 143.13\n"
                                   "illumination_efficiency_pct: 90.30\n"
                                   "spillover_efficiency_pct: 91.59\n"
                                   "aperture_efficiency_pct: 82.71\n"
                                   "feed_rim_taper_db: 7.17\n"
                                   "edge_taper_db: 10.03\n"
                                   "best_feed_q: 2.1059\n"
                                   "best_feed_bw10_deg: 140.85\n"
                                   "best_aperture_efficiency_pct: 82.74\n");
}

struct FeedCase {
    const char *given;
    std::vector<std::string> texts;
    long double focalRatio; // as the texts give it
    double q;               // what the option gives, worked out here
    bool comma;
};

void PrintTo(const FeedCase &c, std::ostream *out) {
    *out << c.given << " on F/D " << c.texts[1];
}

double qOfWidth(double widthDeg, double level) {
    return std::log(level) / std::log(std::cos(widthDeg * std::numbers::pi / 360));
}

const FeedCase feedCases[] = {
    {"q=4", {"100", "0.5", "5", "50", "2.401"}, 0.5L, 4, false},
    {"q=0.3", {"120", "0.3", "3", "60", "5.76"}, 0.3L, 0.3, false},
    {"q=30", {"300", "1.2", "7", "65", "1.296"}, 1.2L, 30, false},
    {"bw10=125", {"100", "0.4", "5", "50", "2.401"}, 0.4L, qOfWidth(125, 0.1), false},
    {"bw3=60", {"60", "0.6", "10", "55", "10"}, 0.6L, qOfWidth(60, 0.5), false},
    {"bw10=170", {"100", "0.2501", "5", "50", "2.401"}, 0.2501L, qOfWidth(170, 0.1), false},
    {"bw10=112,5", {"60", "0,45", "10", "55", "10,45"}, 0.45L, qOfWidth(112.5, 0.1), true},
};

// The value after "key: " on the line, with its number of decimals.
struct Figure {
    double value;
    int decimals;
};

Figure figureOf(const std::string &line, const std::string &key) {
    EXPECT_EQ(line.rfind(key + ": ", 0), 0u) << line;
    const std::string text = line.substr(key.size() + 2);
    const auto point = text.find('.');
    return {std::strtod(text.c_str(), nullptr),
            point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1)};
}

void expectRounded(const std::string &line, const std::string &key, long double truth,
                   int decimals) {
    const Figure figure = figureOf(line, key);
    EXPECT_EQ(figure.decimals, decimals) << line;
    EXPECT_LE(std::fabs(figure.value - truth), std::pow(10.0L, -decimals) / 2 * (1 + 1e-9L))
        << line << " for " << truth;
}

long double minusTenDbWidth(double q) {
    return degreesFrom(2 * std::acos(std::pow(0.1L, 1 / static_cast<long double>(q))));
}

class FeedSummaries : public testing::TestWithParam<FeedCase> {};

TEST_P(FeedSummaries, HoldTheApertureFieldToTheirDecimals) {
    const FeedCase &c = GetParam();
    const std::vector<std::string> environment =
        c.comma ? germanLocale : std::vector<std::string>{};
    const CalcRun run = runCalc(arguments({"--summary", "--feed", c.given}, c.texts), environment);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 21u) << run.out;
    const long double rim = 2 * std::atan(1 / (4 * c.focalRatio));
    const ApertureFigures truth = integrateAperture(rim, c.q);
    expectRounded(lines[11], "feed_q", c.q, 4);
    expectRounded(lines[12], "feed_bw10_deg", minusTenDbWidth(c.q), 2);
    expectRounded(lines[13], "illumination_efficiency_pct", 100 * truth.illumination, 2);
    expectRounded(lines[14], "spillover_efficiency_pct", 100 * truth.spillover, 2);
    expectRounded(lines[15], "aperture_efficiency_pct", 100 * truth.aperture, 2);
    expectRounded(lines[16], "feed_rim_taper_db", truth.feedRimTaperDb, 2);
    expectRounded(lines[17], "edge_taper_db", truth.edgeTaperDb, 2);
    expectRounded(lines[18], "best_feed_q", bestFeedQ(rim), 4);
    expectRounded(lines[19], "best_feed_bw10_deg", minusTenDbWidth(bestFeedQ(rim)), 2);
    const long double bestEfficiency = 100 * integrateAperture(rim, bestFeedQ(rim)).aperture;
    expectRounded(lines[20], "best_aperture_efficiency_pct", bestEfficiency, 2);
    // No printed feed does better than the best.
    EXPECT_LE(figureOf(lines[15], "aperture_efficiency_pct").value,
              figureOf(lines[20], "best_aperture_efficiency_pct").value);
}

INSTANTIATE_TEST_SUITE_P(Cli, FeedSummaries, testing::ValuesIn(feedCases));

TEST(FeedCurve, ReadsBackInASpreadsheetAsTheExactCurve) {
    const std::vector<std::string> dish{"100", "0.5", "5", "50", "2.401"};
    const CalcRun run = runCalc(arguments({"--feed-curve"}, dish));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(everyLineEndsInCrLf(run.out));
    EXPECT_EQ(run.out.rfind("feed_bw10_deg,feed_q,illumination_efficiency_pct,"
                            "spillover_efficiency_pct,aperture_efficiency_pct,edge_taper_db\r\n",
                            0),
              0u);
    const std::vector<std::string> rows = spreadsheetRows(run.out);
    ASSERT_EQ(rows.size(), 67u);
    const long double rim = 2 * std::atan(1 / (4 * 0.5L));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> fields = split(rows[i], '\t');
        ASSERT_EQ(fields.size(), 6u) << rows[i];
        const double width = std::strtod(fields[0].c_str(), nullptr);
        const double q = std::strtod(fields[1].c_str(), nullptr);
        EXPECT_EQ(width, 38 + 2 * i);
        EXPECT_NEAR(q, qOfWidth(width, 0.1), 1e-12 * q) << rows[i];
        const ApertureFigures truth = integrateAperture(rim, q);
        const long double expected[] = {100 * truth.illumination, 100 * truth.spillover,
                                        100 * truth.aperture, truth.edgeTaperDb};
        for (std::size_t column = 2; column < 6; ++column)
            EXPECT_NEAR(std::strtod(fields[column].c_str(), nullptr), expected[column - 2],
                        1e-9L * expected[column - 2])
                << rows[i] << " column " << column;
    }
}

TEST(FeedCurve, IsTheModelsCurveToTheLastBit) {
    const CalcRun run =
        runCalc(arguments({"--feed-curve"}, {"60", "0,4", "10", "55", "10"}), germanLocale);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<FeedCurvePoint> curve = feedCurve(FeedRim::ofFocalRatio(0.4));
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), curve.size() + 1);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::vector<std::string> fields =
            split(lines[i + 1].substr(0, lines[i + 1].size() - 1), ',');
        ASSERT_EQ(fields.size(), curve[i].size());
        for (std::size_t column = 0; column < fields.size(); ++column)
            EXPECT_EQ(std::strtod(fields[column].c_str(), nullptr), curve[i][column])
                << lines[i + 1];
    }
}

// Every number the double nearest its exact value, as mpmath works it out apart from
// the program (the aperture efficiency by quadrature of its defining integral), from
// a deep dish to a flat one.
TEST(FeedCurve, HoldsTheDoublesNearestTheExactFigures) {
    for (const char *focalRatio : {"0.26", "0.4", "0.7", "1.3"}) {
        const CalcRun run =
            runCalc(arguments({"--feed-curve"}, {"60", focalRatio, "10", "55", "10"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string path = writeTemporary(run.out);
        const CalcRun check = runProgram(
            "/usr/bin/python3", {ORVESSA_FEED_CURVE_CHECK, path, focalRatio}, {}, Stdout::captured);
        std::remove(path.c_str());
        EXPECT_EQ(check.status, 0) << focalRatio << "\n" << check.out << check.err;
    }
}

struct FeedRefusal {
    const char *given;
    const char *why;
    bool comma;
};

void PrintTo(const FeedRefusal &c, std::ostream *out) {
    *out << c.given;
}

class FeedRefusals : public testing::TestWithParam<FeedRefusal> {};

TEST_P(FeedRefusals, ShowTheFormsAndExitWithTwo) {
    const FeedRefusal &c = GetParam();
    const CalcRun run =
        runCalc(arguments({"--summary", "--feed", c.given}, {"100", "0.5", "5", "50", "2"}),
                c.comma ? germanLocale : std::vector<std::string>{});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = split(run.err, '\n');
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0], std::string("orvessa-calc: --feed '") + c.given + "': " + c.why +
                            " (--feed は q=Q、bw10=DEG、bw3=DEG のいずれか)");
    EXPECT_EQ(lines[1].rfind("usage: orvessa-calc ", 0), 0u) << lines[1];
}

const FeedRefusal feedRefusals[] = {
    {"x=3", "給電の形が分かりません", false},
    {"Q=3", "給電の形が分かりません", false},
    {"3", "給電の形が分かりません", false},
    {"", "給電の形が分かりません", false},
    {"q=0", "給電の qは正の数でなければなりません", false},
    {"q=-2", "給電の qは正の数でなければなりません", false},
    {"q=1e-400", "給電の qは正の数でなければなりません", false},
    {"q=abc", "'abc' は浮動小数点数ではありません", false},
    {"q=", "'' は浮動小数点数ではありません", false},
    {"q=1e400", "浮動小数点数のオーバーフロー", false},
    {"bw10=180", "給電の -10 dB ビーム幅は 0° より大きく 180° 未満でなければなりません", false},
    {"bw10=0", "給電の -10 dB ビーム幅は 0° より大きく 180° 未満でなければなりません", false},
    {"bw10=-40", "給電の -10 dB ビーム幅は 0° より大きく 180° 未満でなければなりません", false},
    {"bw3=200", "給電の -3 dB ビーム幅は 0° より大きく 180° 未満でなければなりません", false},
    {"bw10=1e-200", "浮動小数点数のオーバーフロー", false},
    // Read as the five values are: with the locale's separator.
    {"bw10=112.5", "'112.5' は浮動小数点数ではありません", true},
    {"q=2,5", "'2,5' は浮動小数点数ではありません", false},
};

INSTANTIATE_TEST_SUITE_P(Cli, FeedRefusals, testing::ValuesIn(feedRefusals));

TEST(Feed, CannotLightADishOfF_D0_25OrLess) {
    const std::string why =
        "ENotPhysical: 縁の半角は 90° 未満でなければなりません: F/D 0.25 以下"
        "では焦点が皿の内側か縁の面にあり、皿を向いた給電では縁まで照らせません\n";
    for (const char *focalRatio : {"0.25", "0.2"}) {
        const std::vector<std::string> dish{"100", focalRatio, "5", "50", "2.401"};
        for (const std::vector<std::string> &options :
             {std::vector<std::string>{"--summary", "--feed", "q=2"}, {"--feed-curve"}}) {
            const CalcRun run = runCalc(arguments(options, dish));
            EXPECT_EQ(run.status, 1) << focalRatio;
            EXPECT_EQ(run.out, "") << focalRatio;
            EXPECT_EQ(run.err, why) << focalRatio;
        }
    }
}

TEST(Feed, JudgesTheDishBeforeTheFeed) {
    const CalcRun run =
        runCalc(arguments({"--summary", "--feed", "q=2"}, {"0", "0.2", "5", "50", "2"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ENotPhysical: 直径は正の数でなければなりません\n");
}

TEST(Feed, GoesWithTheSummaryOrTheOffsetDishOnly) {
    const std::vector<std::string> dish{"100", "0.5", "5", "50", "2.401"};
    for (const std::vector<std::string> &options : {std::vector<std::string>{"--feed", "q=2"},
                                                    {"--csv", "--feed", "q=2"},
                                                    {"--feed-curve", "--feed=q=2"}}) {
        const CalcRun run = runCalc(arguments(options, dish));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(
            split(run.err, '\n').at(0),
            "orvessa-calc: --feed goes with --summary, --offset, --pattern or --pattern-curve");
    }
    const CalcRun both = runCalc(arguments({"--summary", "--feed-curve"}, dish));
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(split(both.err, '\n').at(0),
              "orvessa-calc: --feed-curve and --summary exclude each other");
}

} // namespace
} // namespace orvessa::test

namespace orvessa::test {
namespace {

// With W = H the offset dish is a whole prime-focus dish seen square on: its rim
// rays are symmetric about the axis, so its feed lights it as a prime-focus feed
// lights the dish of the same f and D (100 cm across, 15.625 cm deep: f 40, F/D 0.4).
const std::vector<std::string> squareOnOffset{"--offset", "100", "100", "15.625"};
const std::vector<std::string> samePrimeFocus{"100", "0.4", "5", "50", "10"};

std::string feedLinesOf(const std::string &out) {
    return out.substr(out.find("feed_q: "));
}

TEST(OffsetFeed, LightsASquareOnOffsetDishAsItsPrimeFocusDish) {
    const CalcRun offset = runCalc(arguments(squareOnOffset, {"--feed", "bw10=120"}));
    const CalcRun prime = runCalc(arguments({"--summary", "--feed", "bw10=120"}, samePrimeFocus));
    ASSERT_EQ(offset.status, 0) << offset.err;
    ASSERT_EQ(prime.status, 0) << prime.err;
    const CalcRun plainOffset = runCalc(squareOnOffset);
    EXPECT_EQ(offset.out.substr(0, plainOffset.out.size()), plainOffset.out);
    EXPECT_EQ(feedLinesOf(offset.out), feedLinesOf(prime.out));
}

// The rim angle comes by another route (from the rim rays, not from F/D), so the
// full-precision fields agree to rounding only.
TEST(OffsetFeed, CurveOfASquareOnOffsetDishIsItsPrimeFocusDishs) {
    const CalcRun offset = runCalc(arguments(squareOnOffset, {"--feed-curve"}));
    const CalcRun prime = runCalc(arguments({"--feed-curve"}, samePrimeFocus));
    ASSERT_EQ(offset.status, 0) << offset.err;
    const std::vector<std::string> offsetRows = split(offset.out, '\n');
    const std::vector<std::string> primeRows = split(prime.out, '\n');
    ASSERT_EQ(offsetRows.size(), primeRows.size());
    EXPECT_EQ(offsetRows.front(), primeRows.front());
    for (std::size_t row = 1; row + 1 < offsetRows.size(); ++row) {
        const std::vector<std::string> got = split(offsetRows[row], ',');
        const std::vector<std::string> want = split(primeRows[row], ',');
        ASSERT_EQ(got.size(), want.size()) << row;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(std::stod(got[i]), std::stod(want[i]), 1e-9 * std::stod(want[i]))
                << "row " << row << ", column " << i;
    }
    const CalcRun reversed = runCalc({"--feed-curve", "--offset", "46", "50", "4.3"});
    EXPECT_EQ(reversed.status, 0) << reversed.err;
}

} // namespace
} // namespace orvessa::test
