#include "builder/petal_count.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct CountText {
    const char *text;
    std::optional<int> count;
};

// The console's --petals and the page's box read a count alike.
const CountText countTexts[] = {
    {"12", 12},
    {"3", 3},
    {"360", 360},
    {"012", 12},
    {"-3", {}},
    {"0", 0},
    {"12.7", {}},
    {"1e1", {}},
    {"+12", 12},
    {"+", {}},
    {"++12", {}},
    {" 12", {}},
    {"12 ", {}},
    {"", {}},
    {"12,0", {}},
    {"0x10", {}},
    {"abc", {}},
    {"-", {}},
    {"2147483647", 2147483647},
    {"2147483648", {}},
    {"１２", {}},
};

class PetalCountText : public testing::TestWithParam<CountText> {};

TEST_P(PetalCountText, IsAWholeNumberOrNone) {
    const CountText &row = GetParam();
    EXPECT_EQ(orvessa::wholePetalCount(row.text), row.count);
}

TEST_P(PetalCountText, RefusedTextIsQuotedInTheError) {
    const CountText &row = GetParam();
    if (row.count) {
        EXPECT_EQ(orvessa::petalCountOf(row.text), *row.count);
        return;
    }
    try {
        orvessa::petalCountOf(row.text);
        FAIL() << "took '" << row.text << "'";
    } catch (const orvessa::CalcError &error) {
        EXPECT_STREQ(error.kind(), "EConvertError");
        EXPECT_EQ(error.what(), "'" + std::string(row.text) + "' は整数ではありません");
        EXPECT_EQ(error.quoted(), row.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PetalCountText, testing::ValuesIn(countTexts));

} // namespace
