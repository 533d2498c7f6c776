// The points file reader: what it takes and the lines it refuses.
#include "calc/decimal_separator.h"
#include "measure/measured_points.h"
#include "tests/measure/error_text.h"

#include <gtest/gtest.h>

namespace orvessa::test {
namespace {

using Points = std::vector<std::pair<double, double>>;

Points pointsOf(std::string_view text) {
    Points points;
    for (const MeasuredPoint &p : readMeasuredPoints(text))
        points.emplace_back(p.rCm, p.zCm);
    return points;
}

struct TakenCase {
    const char *note;
    std::string_view text;
    Points points;
};

void PrintTo(const TakenCase &c, std::ostream *out) {
    *out << c.note;
}

class Taken : public testing::TestWithParam<TakenCase> {};

TEST_P(Taken, ReadsThePoints) {
    EXPECT_EQ(pointsOf(GetParam().text), GetParam().points);
}

const TakenCase takenCases[] = {
    {"blanks", "1 2\n-3.5   4\n", {{1, 2}, {-3.5, 4}}},
    {"comma", "1,2\n-3.5 , 4\n5, 6", {{1, 2}, {-3.5, 4}, {5, 6}}},
    {"tabs", "\t1\t2\t\n", {{1, 2}}},
    {"comments and blank lines", "# r z\n\n   \n1 2 # rim\n#\n3 4", {{1, 2}, {3, 4}}},
    {"column names", "r_cm z_cm\n1 2\n", {{1, 2}}},
    {"column names in Japanese", "半径, 深さ\n1, 2\n", {{1, 2}}},
    {"names after a comment", "# measured 2026\n\nr z\n1 2\n", {{1, 2}}},
    {"CRLF and a byte order mark", "\xEF\xBB\xBFr,z\r\n1,2\r\n3,4\r\n", {{1, 2}, {3, 4}}},
    {"exponents and signs", "1e1 -2.5E-1\n+.5 5.\n", {{10, -0.25}, {0.5, 5}}},
    {"nothing", "", {}},
    {"only comments", "# nothing yet\n", {}},
};

INSTANTIATE_TEST_SUITE_P(Measure, Taken, testing::ValuesIn(takenCases));

struct RefusedCase {
    std::string text;
    std::string error;
};

void PrintTo(const RefusedCase &c, std::ostream *out) {
    *out << c.error;
}

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NamesTheLineAndQuotesIt) {
    EXPECT_EQ(errorOf([] { readMeasuredPoints(GetParam().text); }), GetParam().error);
}

const std::string notTwo = " 行目は r z の二つの数ではありません: ";
const std::string comma = " 行目の小数点はコンマです (点の数は \".\" で書いてください): ";

const std::string notText = " 行目は UTF-8 のテキストではありません";
using namespace std::string_literals;

const RefusedCase refusedCases[] = {
    {"1 2\n1 2\0"
     "3\n"s,
     "EBadPoint: 2" + notText +
         ": '1 2\0"
         "3'"s},
    {"1 2\n3\xB5 4\n", "EBadPoint: 2" + notText + ": '3\xB5 4'"},
    {"\xFF\xFEr\0 \0z\0\n\0"s, "EBadPoint: 1" + notText + " (UTF-16 です): '\xFF\xFEr\0 \0z\0'"s},
    {"\xFE\xFF\0r\0 \0z\n"s, "EBadPoint: 1" + notText + " (UTF-16 です): '\xFE\xFF\0r\0 \0z'"s},
    // Without a mark, the NUL beside each character gives it away, names or not.
    {"r\0 \0z\0\n\0"s, "EBadPoint: 1" + notText + ": 'r\0 \0z\0'"s},
    {"\0"
     "1\0 \0"
     "2\0\n\0"s,
     "EBadPoint: 1" + notText +
         ": '\0"
         "1\0 \0"
         "2\0'"s},
    {std::string(mostLineBytes + 1, '1'), "ETooLarge: 1 行目が上限の 4096 バイトを超えます"},
    {"1 2\n" + std::string(mostLineBytes + 1, ' ') + "\n",
     "ETooLarge: 2 行目が上限の 4096 バイトを超えます"},
    {std::string(mostPointsBytes + 1, '\n'), "ETooLarge: 点の表が上限の 33554432 バイトを超えます"},
    {"1 2\nabc\n", "EBadPoint: 2" + notTwo + "'abc'"},
    {"1 2 3", "EBadPoint: 1" + notTwo + "'1 2 3'"},
    {"1", "EBadPoint: 1" + notTwo + "'1'"},
    {"1,,2", "EBadPoint: 1" + notTwo + "'1,,2'"},
    {"1,2,3", "EBadPoint: 1" + notTwo + "'1,2,3'"},
    {"1 2\nr z\n", "EBadPoint: 2" + notTwo + "'r z'"}, // names come first or not at all
    {"r z\nx y\n", "EBadPoint: 2" + notTwo + "'x y'"},
    {"# c\n\n1 2\n3 x # note\n", "EBadPoint: 4" + notTwo + "'3 x'"},
    {"1 2\r\n1 0x10\r\n", "EBadPoint: 2" + notTwo + "'1 0x10'"},
    {"1 inf", "EBadPoint: 1" + notTwo + "'1 inf'"},
    {"1 2\n1,5 2,5\n", "EBadPoint: 2" + comma + "'1,5 2,5'"},
    {"1,5;2,5", "EBadPoint: 1" + comma + "'1,5;2,5'"},
    {"-1,5,2,5", "EBadPoint: 1" + comma + "'-1,5,2,5'"},
    {"1\t2,5", "EBadPoint: 1" + comma + "'1\t2,5'"},
    {"1e400 2", "EBadPoint: 1 行目の数は範囲を超えます: '1e400 2'"},
    {"1 " + std::string(70, 'x'), "EBadPoint: 1" + notTwo + "'1 " + std::string(58, 'x') + "...'"},
    // Cut where a character begins, never inside one.
    {"1 " + std::string(57, 'x') + "深さ",
     "EBadPoint: 1" + notTwo + "'1 " + std::string(57, 'x') + "...'"},
};

INSTANTIATE_TEST_SUITE_P(Measure, Refused, testing::ValuesIn(refusedCases));

// The limits themselves are still taken.
TEST(Measure, InputUpToTheLimitsIsRead) {
    EXPECT_EQ(pointsOf("1 2" + std::string(mostLineBytes - 3, ' ')), (Points{{1, 2}}));
    std::string blankLines(mostPointsBytes - 4, '\n');
    EXPECT_EQ(pointsOf(blankLines + "1 2\n"), (Points{{1, 2}}));
    std::string manyPoints;
    for (std::size_t i = 0; i < mostPoints; ++i)
        manyPoints += "1 2\n";
    EXPECT_EQ(readMeasuredPoints(manyPoints).size(), mostPoints);
    EXPECT_EQ(errorOf([&] { readMeasuredPoints(manyPoints + "3 4\n"); }),
              "ETooLarge: 点が上限の 1000000 個を超えます");
}

// A text given a piece at a time, as a pipe gives it, reads as the whole.
TEST(Measure, PiecesReadAsTheWholeText) {
    const std::string text = "\xEF\xBB\xBFr z\r\n# note\n1 2\n\n-3.5 4 # rim\n5,6";
    const Points whole = pointsOf(text);
    for (std::size_t at = 0; at <= text.size(); ++at) {
        for (const std::size_t step : {std::size_t{1}, at + 1}) {
            PointsReader reader;
            for (std::size_t from = 0; from < text.size(); from += step)
                reader.add(std::string_view(text).substr(from, step));
            Points read;
            for (const MeasuredPoint &p : reader.finish())
                read.emplace_back(p.rCm, p.zCm);
            EXPECT_EQ(read, whole) << at << ' ' << step;
        }
    }
    EXPECT_EQ(whole, (Points{{1, 2}, {-3.5, 4}, {5, 6}}));
}

TEST(Measure, PointsReadWithAPointWhateverTheLocale) {
    setDecimalSeparator(",");
    const Points points = pointsOf("1.5 2.5\n3,4\n");
    setDecimalSeparator(".");
    EXPECT_EQ(points, (Points{{1.5, 2.5}, {3, 4}}));
}

} // namespace
} // namespace orvessa::test
