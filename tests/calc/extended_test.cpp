#include "errors.h"
#include "extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace orvessa {
namespace {

TEST(Extended, PiHasTheNearest64BitSignificand) {
    EXPECT_EQ(piExtended, 3.14159265358979323851L);
    EXPECT_LT(std::fabs(piExtended - 3.141592653589793238462643383279L), 0x1p-63L);
}

TEST(Extended, CarriesMoreThanDouble) {
    // 1 + 2^-60 is lost in double but kept in extended, then rounded on assignment.
    const Ext sum = Ext(1.0) + 0x1p-60;
    EXPECT_EQ(sum.value, 1.0L + 0x1p-60L);
    EXPECT_EQ(toDouble(sum), 1.0);
    EXPECT_EQ(toDouble(Ext(DBL_MAX) * 2 / 4), DBL_MAX / 2);
}

TEST(Extended, RaisesAtTheFailingOperation) {
    EXPECT_THROW(Ext(0) / 0, EInvalidOp);
    EXPECT_THROW(Ext(-0.0) / 0.0, EInvalidOp);
    EXPECT_THROW(Ext(1) / 0, EZeroDivide);
    EXPECT_THROW(Ext(-1) / -0.0, EZeroDivide);
    EXPECT_THROW(Ext(LDBL_MAX) * 2, EOverflow);
    EXPECT_THROW(Ext(LDBL_MAX) + LDBL_MAX, EOverflow);
    EXPECT_THROW(Ext(LDBL_MAX) / 0.5, EOverflow);
}

TEST(Extended, AssignmentOverflowsOnlyBeyondDouble) {
    EXPECT_THROW(toDouble(Ext(1e308) * 10), EOverflow);
    EXPECT_THROW(toDouble(Ext(-1e308) * 10), EOverflow);
    // Just above DBL_MAX but rounding to it is no overflow.
    EXPECT_EQ(toDouble(Ext(DBL_MAX) + 0x1p969), DBL_MAX);
    EXPECT_THROW(toDouble(Ext(DBL_MAX) + 0x1p970), EOverflow);
}

TEST(Extended, UnderflowIsSilent) {
    EXPECT_EQ(toDouble(Ext(1e-300) * 1e-300), 0.0);
    EXPECT_EQ(toDouble(Ext(1e-300) * 1e-20), 1e-320); // a denormal
    EXPECT_EQ((Ext(DBL_MIN) / 1e300).value,
              static_cast<long double>(DBL_MIN) / static_cast<long double>(1e300));
}

TEST(Extended, Log10) {
    EXPECT_NEAR(Log10(Ext(1000)).value, 3.0L, 0x1p-61L);
    EXPECT_EQ(Log10(Ext(1)).value, 0.0L);
    EXPECT_NEAR(static_cast<double>(Log10(Ext(2)).value), 0.30102999566398120, 1e-17);
    EXPECT_NEAR(static_cast<double>(Log10(Ext(4.9e-324)).value), -323.31, 0.01);
    EXPECT_THROW(Log10(Ext(0)), EZeroDivide);
    EXPECT_THROW(Log10(Ext(-0.0)), EZeroDivide);
    EXPECT_THROW(Log10(Ext(-1e-300)), EInvalidOp);
}

TEST(Extended, ErrorsCarryTheirKindAndMessage) {
    EXPECT_STREQ(EInvalidOp().what(), "不正な浮動小数点数演算命令");
    EXPECT_STREQ(EZeroDivide().what(), "0 による浮動小数点数除算");
    EXPECT_STREQ(EOverflow().what(), "浮動小数点数のオーバーフロー");
    EXPECT_STREQ(EOverflow().kind(), "EOverflow");
    EXPECT_STREQ(EConvertError("100%s ").what(), "'100%s ' は浮動小数点数ではありません");
    EXPECT_STREQ(EConvertError("x").kind(), "EConvertError");
}

} // namespace
} // namespace orvessa
